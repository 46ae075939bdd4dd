#include "hostsim/ZeLMInteractionServiceImpl.h"

#include "hostsim/Host.h"

namespace hostsim {

com::Variant ZeLMInteractionServiceImpl::PickObject(const std::string& prompt) {
  host_->prompt(prompt);
  status_ = host_->takePick();
  return com::Variant(status_);
}

void ZeLMInteractionServiceImpl::ShowDialog(std::shared_ptr<com::Object> form) {
  if (!form) throw com::ComError::objectNotSet();
  host_->events.push_back("ShowDialog");
}

void ZeLMInteractionServiceImpl::HideUntilEscape(std::shared_ptr<com::Object> form, const std::string& prompt,
                                                 int16_t& /*asyncMode*/) {
  if (!form) throw com::ComError::objectNotSet();
  host_->prompt(prompt);
  host_->events.push_back("HideUntilEscape");
}

void ZeLMInteractionServiceImpl::FillFamilyCombos(const std::vector<std::shared_ptr<com::Object>>& /*combos*/,
                                                  const std::string& group) {
  if (!host_->familyGroups.count(group)) throwInvalidArg("no family group \"" + group + "\"");
  host_->events.push_back("FillFamilyCombos " + group);
}

// Standard plate thicknesses: millimetres for the metric unit code 1, inches otherwise.
com::Variant ZeLMInteractionServiceImpl::PlateThicknesses(int32_t unitCode, int32_t /*flag*/) {
  const std::vector<double> mm{5, 6, 8, 10, 12, 15, 20, 25, 30};
  const std::vector<double> in{0.1875, 0.25, 0.3125, 0.375, 0.5, 0.625, 0.75, 1.0};
  std::vector<com::Variant> v;
  for (double t : unitCode == 1 ? mm : in) v.emplace_back(t);
  return com::SafeArray::ofVariants(std::move(v));
}

// The smallest standard thickness not below the web's.
double ZeLMInteractionServiceImpl::PlateThicknessFor(double webThickness, int32_t unitCode) {
  const com::Variant list = PlateThicknesses(unitCode, 1);
  const com::SafeArray& a = list.array();
  for (int32_t i = a.lbound(); i <= a.ubound(); ++i)
    if (a.get(i).toDouble() >= webThickness) return a.get(i).toDouble();
  return a.get(a.ubound()).toDouble();
}

}  // namespace hostsim
