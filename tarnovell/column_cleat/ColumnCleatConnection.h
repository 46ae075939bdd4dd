#pragma once
// The connection class the one-sided column-cleat types (beam to column web, beam to column flange) are built on:
// their ids and host services, the registration of a parameter table with the column's profile family in it, the
// generation stored with its parameters and a picked connection's parameters taken into the dialog's set. Each type
// keeps its table's rows, its bolt sets, its entry commands' own steps and its geometry. No dialog code: a dialog
// reaches its connection, never the other way round.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/SelectedConnection.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/GeometryNames.h"
#include "host/DorvApplication.h"
#include "host/Forward.h"
#include "host/PvexDocument.h"
#include "host/Types.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/ConnectionServices.h"
#include "tarnovell/geometry/clZELM_NDS.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {
using host::PlaneSet;
}  // namespace tarnovell

namespace tarnovell::column_cleat {

// How a registered value is set up beyond its default and unit.
enum class RowSetting { None, Text, Spacing, LowerBoundZero };

// One registered parameter of the type C: its id, the member holding its value, its default and its unit.
template <class C>
struct ParamRow {
  int32_t id;
  ParamPtr C::*member;
  com::Variant defaultValue;
  const char* unit;
  RowSetting setting = RowSetting::None;
};

// A type's parameter table in registration order: the rows before the column's profile family, the family's id
// (its default the first family name), the rows after it; the families are read once the row `familiesReadAfter`
// is registered.
template <class C>
struct ParamTable {
  std::vector<ParamRow<C>> before;
  int32_t familyId;
  std::vector<ParamRow<C>> after;
  int32_t familiesReadAfter;
};

void RegisterRow(host::ZeLMParamSet& set, const ParamPtr& value, const com::Variant& defaultValue, const char* unit,
                 int32_t id, RowSetting setting);

// Derived names its table (`static const ParamTable<Derived>& parameterRows()`), its profile family's value
// (`ctcboProfileFamily`), its type key (`typeKey`), its generation (`Generate`), the dimensions its snapshot holds
// (`snapshotValues`) and its hole ranges (`SetHoleDiamRange`); for the entry commands its own steps: the stored set
// refused (`RefuseUnusableStoredValues`), the cleat kinds read (`cleatKindFromSection`), a stored rolled cleat on a
// pair that is not square refused (`RefusedCleatOnPair`), the bolt sets from a
// connection (`boltSetsFromConnection`) and from their bolt data (`boltSetIds`), what only the Generate command
// does (`generateModeSteps`), the copied set's preparation (`prepareCopiedSet`), the pair's qualification
// (`PreGenerateCheck`), the refit to the members' dimensions (`refitToMembers`), the shown positions worked out
// again from the members the connection was built on (`settleShownPositions`) and the bolt sets saved as defaults in
// index order (`defaultBoltSets`).
template <class Derived, class NDS>
class ColumnCleatConnection : public OneSidedConnection, public NDS, public ConnectionServices {
 public:
  // Each registered value (the family's aside) that the connection `id` does not store, or stores as an empty
  // text, given its default from the table by a program write (shown in its control where it is bound): what a
  // regeneration of a set that lacks the value builds. A value stored empty is read over it from the connection.
  void showRegisteredDefaultsOfUnstored(int32_t id) {
    const auto& t = Derived::parameterRows();
    Derived& d = self();
    host::ZeLMStructureService& store = *com::checked(struct_);
    for (const auto* rows : {&t.before, &t.after})
      for (const auto& r : *rows) {
        std::string stored;
        store.StoredValueText(id, r.id, stored, 0);
        if (!stored.empty()) continue;
        host::ZeLMParamValue& value = *com::checked(d.*(r.member));
        if (r.setting == RowSetting::Text || r.setting == RowSetting::Spacing || r.defaultValue.isString())
          value.Text(r.defaultValue);
        else
          value.SetNumericValue(r.defaultValue, value.DisplayPrecision());
      }
  }

  int32_t IDmaster = 0;  // the column
  int32_t IdSlave = 0;   // the beam
  int32_t idc = 0;
  int32_t ConCopyId = 0;

  std::shared_ptr<host::ZeLMDefaultsService> DefServ;
  std::shared_ptr<FamilyTable> colFamily;
  std::vector<std::string> FamilyNames;

  // The registered parameters in registration order, with their ids.
  std::vector<std::pair<int32_t, ParamPtr>> parameterTable() const {
    const auto& t = Derived::parameterRows();
    const Derived& d = self();
    std::vector<std::pair<int32_t, ParamPtr>> out;
    for (const auto& r : t.before) out.emplace_back(r.id, d.*(r.member));
    out.emplace_back(t.familyId, d.ctcboProfileFamily);
    for (const auto& r : t.after) out.emplace_back(r.id, d.*(r.member));
    return out;
  }

  // Copies the stored parameters of a picked connection of the type into the dialog's set.
  void MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2) {
    const int32_t id = common::PickConnectionOfType(Derived::typeKey, conn_str, err_str1, err_str2);
    if (id == 0) return;
    exchange(id, -1, true);
    self().SetHoleDiamRange();
    param->TransferValues(0);
  }

  // ---- the entry commands ----
  // Apply and OK: the dialog's set generated, stored with the connection and saved as the type's defaults (the
  // type's bolt sets under their indexes, in the order `defaultBoltSets` gives them).
  void onApply() { applyOrOk(); }
  void onOk() { applyOrOk(); }

  // Generate and Update: the stored set read, taken over and the connection regenerated in place.
  void onGen() override {
    Derived& d = self();
    exchange(idc, -1, false);
    takeOverStoredSet();
    // The driver has checked the pair.
    common::RefuseStoredValue(d.RefusedCleatOnPair());
    d.generateModeSteps();
    d.boltSetIds();
    d.refitToMembers();
    generateAndStore();
  }

  // Copy: a new connection on the object's members from the set stored with `updateIdCon` (the registered defaults
  // when it is 0).
  void onCopy(int32_t& NewCon, int32_t& updateIdCon) override {
    Derived& d = self();
    ConCopyId = NewCon;
    if (updateIdCon != 0) {
      exchange(updateIdCon, -1, false);
      // The copy bolts with the copied connection's bolts, not with those of connection 0.
      d.boltSetsFromConnection(updateIdCon);
    }
    takeOverStoredSet();
    d.prepareCopiedSet();
    if (updateIdCon != 0) d.boltSetIds();
    buildCopy(0);
  }

  // Multiple copy: `idc` names the source connection; each target pair gets a new connection of its own.
  void onMCopy() override {
    exchange(idc, -1, false);
    takeOverStoredSet();
    self().boltSetIds();
    // The dimensions are compared with the source's snapshot.
    buildCopy(idc);
  }

  // ---- the command layer's and the host's view ----
  int32_t get_IDmaster() override { return IDmaster; }
  int32_t get_IdSlave() override { return IdSlave; }
  int32_t get_idc() override { return idc; }
  std::shared_ptr<host::ZeLMStructureService> get_struct() override { return struct_; }
  void set_idc(int32_t v) override { idc = v; }
  void set_IDmaster(int32_t v) override { IDmaster = v; }
  void set_IdSlave(int32_t v) override { IdSlave = v; }
  NDSServices NDSServiceObjects() override { return {struct_, utils, DefServ}; }

 protected:
  ColumnCleatConnection() = default;

  // The table's value objects, the family's among them.
  void makeParamValues(host::ZeLMServiceFactory& env) {
    const auto& t = Derived::parameterRows();
    Derived& d = self();
    for (const auto& r : t.before) d.*(r.member) = env.NewParamValue();
    d.ctcboProfileFamily = env.NewParamValue();
    for (const auto& r : t.after) d.*(r.member) = env.NewParamValue();
  }

  // The parameter sets and the host services; the defaults service (made first) is bound to the type.
  void makeServices(host::ZeLMServiceFactory& env, int32_t defaultsKind) {
    makeServiceSet(env);
    com::checked(DefServ)->InitForType(Derived::typeKey, defaultsKind, struct_);
  }

  // The design code read, then the table registered in the dialog-less set. An empty "Profile" group offers no
  // first name: the family then starts empty rather than leaving the rest of the table and the bolt sets
  // unregistered, which would fail every later command.
  void registerParameters() {
    gCM66 = designCodeIsCM66();
    const auto& t = Derived::parameterRows();
    Derived& d = self();
    host::ZeLMParamSet& set = *com::checked(pparam);
    for (const auto& r : t.before) {
      RegisterRow(set, d.*(r.member), r.defaultValue, r.unit, r.id, r.setting);
      if (r.id == t.familiesReadAfter) FillFamilies(*com::checked(gObjDorv), colFamily, FamilyNames);
    }
    const std::string family = FamilyNames.empty() ? std::string() : FamilyNames.front();
    set.Register(d.ctcboProfileFamily, com::Variant(family), "***", t.familyId);
    for (const auto& r : t.after) RegisterRow(set, d.*(r.member), r.defaultValue, r.unit, r.id, r.setting);
  }

  void exchange(int32_t id, int16_t dir, bool dialogSet) {
    ExchangeConnectionParameters(*com::checked(utils), id, dir, dialogSet, param, pparam);
  }

  // The set read from a connection: refused when the generator cannot build it (nothing is cleared yet), else the
  // cleat kinds taken from its sections.
  void takeOverStoredSet() {
    Derived& d = self();
    d.RefuseUnusableStoredValues();
    d.cleatKindFromSection();
  }

  // A copy's new connection on the object's members. The pair is qualified first, with no connection of its own: a
  // pair that does not qualify gets nothing and the object names no connection, so that the command tells the host
  // of no result. The refit to the members' dimensions compares with the snapshot of `refitAgainst`.
  void buildCopy(int32_t refitAgainst) {
    Derived& d = self();
    idc = 0;
    if (d.PreGenerateCheck() == 1) return;
    // The set was taken over before the pair was qualified: what it asks of the members' shapes (a web cleat's leg
    // between the column's flanges) is judged now, as an Update on the same members judges it.
    d.RefuseUnusableStoredValues();
    common::RefuseStoredValue(d.RefusedCleatOnPair());
    idc = refitAgainst;
    d.refitToMembers();
    idc = 0;
    generateAndStore();
  }

  // The dimension snapshot of the generation stored with the connection.
  void storeSnapshot() { struct_->StoreDimensionSnapshot(self().snapshotValues(), idc); }

  // Generation, then the parameters and the snapshot stored with the connection and the connection finished.
  // Nothing is stored when the generation failed or was refused. The positions the dialog shows beside the row and
  // column edges follow the beam's section; they are worked out again as the dialog would show them on opening, so
  // that the set stored after a section change is the one the dialog leaves.
  bool generateAndStore() {
    Derived& d = self();
    if (!d.Generate()) return false;
    d.settleShownPositions();
    exchange(idc, 0, false);
    d.storeSnapshot();
    struct_->FinishConnection(idc);
    return true;
  }

 private:
  bool applyOrOk() {
    Derived& d = self();
    return ApplyOrOkSteps(param, [&d] { return d.Generate(); }, [this, &d](com::ResumeNext& rn) {
      rn([&] { exchange(idc, 0, true); });
      rn([&] { storeSnapshot(); });
      rn([&] { DefServ->SaveParameterSet(param); });
      int16_t index = 0;
      for (const auto& bolt : d.defaultBoltSets()) {
        rn([&] { DefServ->SaveBoltDefinition(bolt, index, 0); });
        ++index;
      }
      rn([&] { DefServ->SaveDimensionSnapshot(d.snapshotValues()); });
      rn([&] { struct_->FinishConnection(idc); });
      rn([&] { com::checked(gActiveDoc)->Regenerate(0); });
    });
  }

  Derived& self() { return static_cast<Derived&>(*this); }
  const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace tarnovell::column_cleat
