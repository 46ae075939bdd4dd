#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "hostsim/FaultInjection.h"

#include <string>
#include <string_view>
#include <vector>

#include "hostsim/BoltCatalogue.h"
#include "hostsim/Host.h"
#include "platform/com/vb.h"
#include "platform/forms/ComboBox.h"

namespace hostsim {

namespace bc = bolt_catalogue;

namespace {
[[noreturn]] void unknownBoltDataId(int32_t id) {
  throwInvalidArg("BoltDataId: unknown bolt data id " + std::to_string(id));
}
}  // namespace

ZeLMBoltDefinitionImpl::ZeLMBoltDefinitionImpl(Host& host)
    : host_(&host), metric_(host.metric()), diameter_(metric_ ? 16.0 : 0.5), grade_(metric_ ? std::string_view("8.8") : std::string_view("A325")) {
  Reset();
}

void ZeLMBoltDefinitionImpl::BindCombos(forms::ComboBox* diameterCombo, forms::ComboBox* gradeCombo,
                                        const std::string& boltDataText,
                                        const std::shared_ptr<host::ZeLMStructureService>&, int32_t& connectionId,
                                        int32_t code, const com::Variant& extra) {
  HOSTSIM_CALL();
  if (!diameterCombo || !gradeCombo) throwInvalidArg("BindCombos: missing combo");
  metric_ = host_->metric();
  // The bolt the text names; a text naming none keeps the current bolt.
  if (const BoltData* data = bc::byId(bc::idOfText(boltDataText))) {
    diameter_ = data->diameter;
    grade_ = data->grade;
  }
  code_ = code;
  connectionId_ = connectionId;
  extra_ = extra;
  // Each list is refilled and the bolt shown in one write: the dialog's Change handler of a combo passes what the
  // combo shows on to this set (events on or off), so an emptied list passing "" on its way would overwrite the
  // bolt being shown. Change fires only with the bound value, when the combo showed another before. Both texts are
  // taken before either show, since the diameter's handler may write the set.
  std::vector<std::string> diameters;
  for (double d : bc::diameters(metric_)) diameters.push_back(vb::CStr(d));
  const std::string diameter = vb::CStr(diameter_);
  const std::string grade = grade_;
  diameterCombo->refill(diameters, diameter);
  gradeCombo->refill(bc::grades(metric_), grade);
  diameterCombo_ = control_access::ControlRef(diameterCombo);
  gradeCombo_ = control_access::ControlRef(gradeCombo);
  bound_ = true;
}

void ZeLMBoltDefinitionImpl::SetDiameterAndGrade(double d, const std::string& grade,
                                                 const std::shared_ptr<host::ZeLMStructureService>&) {
  HOSTSIM_CALL();
  diameter_ = d;
  grade_ = grade;
}

double ZeLMBoltDefinitionImpl::HoleDiameter(double d, int16_t unitFlag) { HOSTSIM_CALL(); return bc::holeDiameter(d, unitFlag != 0); }

void ZeLMBoltDefinitionImpl::BoltDataId(int32_t id) {
  HOSTSIM_CALL();
  const BoltData* data = bc::byId(id);
  if (!data)
    unknownBoltDataId(id);
  diameter_ = data->diameter;
  grade_ = data->grade;
  metric_ = data->metric;
}

int32_t ZeLMBoltDefinitionImpl::CurrentBoltDataId() { HOSTSIM_CALL(); return bc::idOf(diameter_, grade_, metric_); }

std::string ZeLMBoltDefinitionImpl::BoltDataText() { HOSTSIM_CALL(); return bc::text(diameter_, grade_, metric_); }

void ZeLMBoltDefinitionImpl::Reset() { HOSTSIM_CALL(); groupOptions_ = {0, 1, 0, 0, 0, 0}; }

void ZeLMBoltDefinitionImpl::SetGroupOptions(int32_t a, int32_t b, double c, int32_t d, double e, double f) {
  HOSTSIM_CALL();
  groupOptions_ = {double(a), double(b), c, double(d), e, f};
}

void ZeLMBoltDefinitionImpl::ShowSettingsDialog() {
  HOSTSIM_CALL();
  // The host's own dialog: recorded; the set keeps its bolt unless a script changed the bound combos meanwhile.
  ++settingsRuns_;
  host_->events.push_back("BoltSettingsDialog " + BoltDataText());
}

std::map<std::string, com::Variant> ZeLMBoltDefinitionImpl::snapshot() const {
  return {{"diameter", com::Variant(diameter_)},
          {"grade", com::Variant(grade_)},
          {"metric", com::Variant(metric_)},
          {"option", com::Variant(option_)}};
}

void ZeLMBoltDefinitionImpl::restore(const std::map<std::string, com::Variant>& data) {
  auto get = [&](const char* key) -> const com::Variant* {
    auto it = data.find(key);
    return it == data.end() ? nullptr : &it->second;
  };
  if (auto* v = get("diameter")) diameter_ = v->toDouble();
  if (auto* v = get("grade")) grade_ = v->toString();
  if (auto* v = get("metric")) metric_ = v->toBool();
  if (auto* v = get("option")) option_ = pendingOption_ = v->toBool();
}

}  // namespace hostsim
