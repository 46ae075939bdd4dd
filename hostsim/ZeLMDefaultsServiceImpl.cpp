/*
 * Stores and recalls defaults per connection type in the host's model. InitForType chooses the
 * type key; after that the save methods write through defaultsForSave, which creates the type's
 * entry, while the load methods go through stored, which never creates one. Loading without a
 * matching entry leaves the caller's data as it was. RefitBoltColumns stands apart: it needs no
 * type key and reworks live parameter values to a new length.
 */
#include "hostsim/ZeLMDefaultsServiceImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/ZeLMBoltDefinitionImpl.h"
#include "hostsim/ZeLMParamSetImpl.h"
#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "platform/com/vb.h"

namespace hostsim {

void ZeLMDefaultsServiceImpl::InitForType(const std::string& typeKey, int32_t boltSetCount,
                                          const std::shared_ptr<host::ZeLMStructureService>&) {
  HOSTSIM_CALL();
  // An empty typeKey_ marks a service that is not yet initialised, so an empty key cannot be
  // accepted as a type.
  if (typeKey.empty()) throwInvalidArg("InitForType: empty type key");
  typeKey_ = typeKey;
  boltSetCount_ = boltSetCount;
}

const TypeDefaults* ZeLMDefaultsServiceImpl::stored() const {
  if (typeKey_.empty()) return nullptr;
  auto& all = host_->model().typeDefaults;
  auto it = all.find(typeKey_);
  // Uses find, not operator[], so that asking for defaults does not add an empty entry to the
  // model.
  return it == all.end() ? nullptr : &it->second;
}

TypeDefaults& ZeLMDefaultsServiceImpl::defaultsForSave() {
  if (typeKey_.empty()) throwFail("defaults service used before InitForType");
  return host_->model().typeDefaults[typeKey_];
}

bool ZeLMDefaultsServiceImpl::HasStoredDefaults() {
  HOSTSIM_CALL();
  const TypeDefaults* td = stored();
  // An entry alone is not enough: saving a bolt definition or a dimension snapshot creates one
  // too, without setting saved.
  return td && td->saved;
}

std::optional<com::Variant> ZeLMDefaultsServiceImpl::storedParameter(int32_t id) const {
  const TypeDefaults* td = stored();
  // The saved test keeps this in step with HasStoredDefaults; an id missing from the saved set
  // also gives none.
  if (!td || !td->saved) return std::nullopt;
  auto it = td->parameters.find(id);
  if (it == td->parameters.end()) return std::nullopt;
  return it->second;
}

void ZeLMDefaultsServiceImpl::SaveParameterSet(const std::shared_ptr<host::ZeLMParamSet>& set) {
  HOSTSIM_CALL();
  auto s = ownParamSet(set);
  std::map<int32_t, com::Variant> values;
  for (const auto& [id, value] : s->entries()) values[id] = value->Value();
  // The values are gathered before the entry is touched, so a failure while reading one leaves the
  // earlier defaults whole. The new map then replaces the old one, and ids missing from this set
  // are forgotten.
  TypeDefaults& td = defaultsForSave();
  td.parameters = std::move(values);
  td.saved = true;
}

void ZeLMDefaultsServiceImpl::SaveBoltDefinition(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt,
                                                 int16_t index, int16_t) {
  HOSTSIM_CALL();
  auto b = std::dynamic_pointer_cast<ZeLMBoltDefinitionImpl>(bolt);
  if (!b) throwInvalidArg("SaveBoltDefinition: not a bolt definition of this host");
  if (index < 0) throwInvalidArg("SaveBoltDefinition: negative bolt-set index");
  // A snapshot is stored under its index, replacing any earlier one there.
  defaultsForSave().boltDefinitions[index] = b->snapshot();
}

void ZeLMDefaultsServiceImpl::LoadBoltDefinition(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt,
                                                 int16_t index) {
  HOSTSIM_CALL();
  auto b = std::dynamic_pointer_cast<ZeLMBoltDefinitionImpl>(bolt);
  if (!b) throwInvalidArg("LoadBoltDefinition: not a bolt definition of this host");
  const TypeDefaults* td = stored();
  if (!td) return;
  auto it = td->boltDefinitions.find(index);
  // An index that was never saved leaves the bolt definition unchanged.
  if (it != td->boltDefinitions.end()) b->restore(it->second);
}

void ZeLMDefaultsServiceImpl::SaveDimensionSnapshot(const std::vector<double>& values) {
  HOSTSIM_CALL();
  std::vector<com::Variant> v(values.begin(), values.end());
  defaultsForSave().dimensionSnapshot = std::move(v);
}

void ZeLMDefaultsServiceImpl::LoadDimensionSnapshot(std::vector<double>& values, int16_t count) {
  HOSTSIM_CALL();
  const TypeDefaults* td = stored();
  // On this return values keeps its content and size, so a caller can fill in its own fallback
  // beforehand.
  if (!td || !td->dimensionSnapshot || count <= 0) return;
  std::vector<double> r(static_cast<std::size_t>(count), 0.0);
  const auto& s = *td->dimensionSnapshot;
  // The result has exactly count entries: a snapshot of {10, 20} read with count 4 gives {10, 20,
  // 0, 0}, and with count 1 gives {10}.
  for (std::size_t i = 0; i < r.size() && i < s.size(); ++i) r[i] = s[i].toDouble();
  values = std::move(r);
}

void ZeLMDefaultsServiceImpl::RefitBoltColumns(const std::shared_ptr<host::ZeLMParamValue>& middle,
                                               const std::shared_ptr<host::ZeLMParamValue>& edge1,
                                               const std::shared_ptr<host::ZeLMParamValue>& edge2, double newLength,
                                               double& /*oldLength*/, int16_t& precision,
                                               const std::shared_ptr<host::ZeLMParamValue>& count, int16_t) {
  HOSTSIM_CALL();
  if (!middle || !edge1 || !edge2) throwInvalidArg("RefitBoltColumns: missing parameter");
  const bool imperial = !host_->metric();
  // A precision of 0 asks for the usual length decimals of the host's units; the number chosen is
  // handed back through the same argument.
  const int16_t prec = precision != 0 ? precision : common::LengthDecimals(imperial);
  std::vector<double> spacing;
  int16_t k = -1;
  middle->ParseSpacingList(middle->Value(), spacing, k);
  // k is taken as the last index in use, not as a count: k = 2 keeps three spacings, and the
  // starting -1 keeps none.
  spacing.resize(static_cast<std::size_t>(k + 1));
  const common::BoltGroupFit fit =
      common::FitBoltGroup(edge1->NumericValue(), spacing, edge2->NumericValue(), newLength, prec, imperial);
  // Joins the spacings with single blanks and no trailing one, so 70 and 70 become "70 70".
  std::string list;
  for (double d : fit.spacings) {
    if (!list.empty()) list += ' ';
    list += vb::CStr(d);
  }
  precision = prec;
  edge1->SetNumericValue(com::Variant(fit.first), prec);
  middle->Text(com::Variant(list));
  edge2->SetNumericValue(com::Variant(fit.last), prec);
  // When the fit fell back on its default group, the count parameter is set to 2 to go with it.
  // The count is optional, unlike the three parameters checked above.
  if (fit.defaultGroup && count) count->SetNumericValue(com::Variant(int16_t{2}), -1);
}

}  // namespace hostsim
