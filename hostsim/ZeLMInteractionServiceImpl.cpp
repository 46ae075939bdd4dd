#include "hostsim/ZeLMInteractionServiceImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/PlateCatalogue.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/UiDriver.h"
#include "platform/forms/UserForm.h"

namespace hostsim {

com::Variant ZeLMInteractionServiceImpl::PickObject(const std::string& prompt) {
  HOSTSIM_CALL();
  host_->prompt(prompt);
  status_ = host_->takePick();
  return com::Variant(status_);
}

namespace {
std::shared_ptr<forms::UserForm> formOf(const std::shared_ptr<com::Object>& form) {
  if (!form) throw com::ComError::objectNotSet();
  auto f = std::dynamic_pointer_cast<forms::UserForm>(form);
  if (!f) throw com::ComError::typeMismatch();
  return f;
}
}  // namespace

// Modeless and visible; returns at once.
void ZeLMInteractionServiceImpl::ShowDialog(std::shared_ptr<com::Object> form) {
  HOSTSIM_CALL();
  auto f = formOf(form);
  host_->events.push_back("ShowDialog");
  f->Show(forms::vbModeless);
}

// The user works in the drawing until Escape (the end of the key script is Escape); then the dialog comes back the
// way it was shown: modeless under an asynchronous command, modally otherwise.
void ZeLMInteractionServiceImpl::HideUntilEscape(std::shared_ptr<com::Object> form, const std::string& prompt,
                                                 int16_t& asyncMode) {
  HOSTSIM_CALL();
  auto f = formOf(form);
  f->Hide();
  host_->prompt(prompt);
  host_->events.push_back("HideUntilEscape");
  while (forms::UiDriver::current().readKey() != forms::vbKeyEscape) {
  }
  f->Show(asyncMode != 0 ? forms::vbModeless : forms::vbModal);
}

// Each combo lists exactly the group's family names, in the host's order.
void ZeLMInteractionServiceImpl::FillFamilyCombos(const std::vector<std::shared_ptr<com::Object>>& combos,
                                                  const std::string& group) {
  HOSTSIM_CALL();
  auto it = host_->familyGroups.find(group);
  if (it == host_->familyGroups.end()) throwInvalidArg("no family group \"" + group + "\"");
  host_->events.push_back("FillFamilyCombos " + group);
  for (const auto& c : combos) {
    auto combo = std::dynamic_pointer_cast<forms::ComboBox>(c);
    if (!combo) throw com::ComError::typeMismatch();
    // Refilled in one write, keeping the text where the group lists it: a list-only combo never passes through an
    // empty text that its Change handler would take.
    combo->refill(it->second, combo->Text());
  }
}

// Standard plate thicknesses: inches for the imperial unit code 0, millimetres for every other ("MEASUREMENT" is
// metric whenever it is not 0).
com::Variant ZeLMInteractionServiceImpl::PlateThicknesses(int32_t unitCode, int32_t /*flag*/) {
  HOSTSIM_CALL();
  std::vector<com::Variant> v;
  for (double t : plate_catalogue::thicknesses(unitCode != 0)) v.emplace_back(t);
  return com::SafeArray::ofVariants(std::move(v));
}

// The smallest standard thickness not below the web's.
double ZeLMInteractionServiceImpl::PlateThicknessFor(double webThickness, int32_t unitCode) {
  HOSTSIM_CALL();
  const com::Variant list = PlateThicknesses(unitCode, 1);
  const com::SafeArray& a = list.array();
  for (int32_t i = a.lbound(); i <= a.ubound(); ++i)
    if (a.get(i).toDouble() >= webThickness) return a.get(i).toDouble();
  return a.get(a.ubound()).toDouble();
}

}  // namespace hostsim
