// The dialog's set-up after the binding: its lists (materials, weld types, cleat sections, families), the stored
// values of an edited connection, the five bolt lists, the bolt option of the design code "CM 66", the transfer of the
// values to the controls, and an entry shown in every cleat-section list.
#include "common/StoredValueChecks.h"
#include "common/geometry/section_codes.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/ComboBox.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

constexpr const char* kCleatSectionLists[4] = {"cmbAngleSide1", "cmbAngleTop1", "cmbAngleSide2", "cmbAngleTop2"};
constexpr const char* kWeldLists[8] = {"cmbWeldColUp1", "cmbWeldBeamUp1", "cmbWeldBeamSide1", "cmbWeldColSide1",
                                       "cmbWeldColUp2", "cmbWeldBeamUp2", "cmbWeldBeamSide2", "cmbWeldColSide2"};

}  // namespace

void ReadCleatSectionCodes() {
  com::ResumeNext rn;
  int32_t n = 0;
  rn.get(n, [] { return checked(checked(gObjDorv)->NameList())->Count(); });
  if (n <= 0) return;
  gBCW2SectionCodes.assign(static_cast<std::size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i)
    rn.get(gBCW2SectionCodes[static_cast<std::size_t>(i)],
           [&] { return static_cast<int32_t>(checked(gObjDorv->NameList())->SectionTypeCode(i)); });
}

bool KeepsStoredSelection(const std::string& list) {
  if (gEditExisting != -1) return false;
  return list == "cmbFamily" || list.rfind("cmbAngle", 0) == 0;
}

void FillCleatSectionCombo(forms::ComboBox& combo, int16_t anglesAllowed) {
  const std::string before = combo.ListCount() > 0 ? combo.Text() : std::string();
  combo.Clear();
  com::ResumeNext rn;
  rn([&] {
    auto names = checked(checked(gObjDorv)->NameList());
    const int32_t n = names->Count();
    for (int32_t i = 0; i < n && static_cast<std::size_t>(i) < gBCW2SectionCodes.size(); ++i) {
      const int32_t code = gBCW2SectionCodes[static_cast<std::size_t>(i)];
      if (IsBentPlateCode(code) || (anglesAllowed == -1 && common::IsRolledAngleCode(code)))
        combo.AddItem(names->Name(i));
    }
  });
  if (combo.ListCount() == 0) return;
  const int32_t row = before.empty() ? -1 : combo.findItem(before);
  combo.setListIndex(row >= 0 ? row : 0);
}

void clZELM_ConAngBCW2::setUp(bool imperial) {
  com::ResumeNext rn;
  auto combo = [&](const char* name) -> forms::ComboBox* {
    forms::ComboBox* c = nullptr;
    rn([&] { c = dynamic_cast<forms::ComboBox*>(checked(Dialog)->controlByName(name)); });
    return c;
  };
  auto storedDefaults = [&] {
    bool has = false;
    rn.get(has, [&] { return common::OpensOnStoredDefaults(*com::checked(DefServ)); });
    return has;
  };
  auto lists = [&] {
    ReadCleatSectionCodes();
    for (int k = 0; k < 4; ++k)
      if (forms::ComboBox* c = combo(kCleatSectionLists[k])) FillCleatSectionCombo(*c, gBCW2AngleAllowed[static_cast<std::size_t>(k)]);
    UpdateFam();
  };
  // The design code's bolt option: every set off for "CM 66"; otherwise on for the beam sets, off for the column set.
  auto boltOption = [&] {
    for (auto* bolt : {&BoltW1, &BoltW2, &BoltF1, &BoltF2}) {
      rn([&] { checked(*bolt)->DesignCodeOption(gCM66 != -1); });
      rn([&] { checked(*bolt)->Apply(); });
    }
    rn([&] { checked(BoltC)->DesignCodeOption(false); });
    rn([&] { checked(BoltC)->Apply(); });
  };

  // Stored values (the type's defaults, or the edited connection's) fill the lists before the transfer.
  if (storedDefaults() || gEditExisting != 0) rn([&] { checked(struct_)->FillMaterialCombo(combo("cmbMaterial"), 2); });
  for (const char* name : kWeldLists) rn([&] { checked(struct_)->FillWeldTypeCombo(combo(name)); });
  if (gEditExisting == -1) rn([&] { exchange(gBCW2Roles.current.ConnectionId, -1, true); });
  bindBoltCombos();
  if (gEditExisting == -1) boltValuesNotStored(gBCW2Roles.current.ConnectionId);
  if (imperial) boltOption();
  if (storedDefaults() || gEditExisting != 0) lists();
  if (!imperial) boltOption();
  rn([&] { checked(param)->TransferValues(0); });
  if (!storedDefaults() && gEditExisting == 0) {
    rn([&] { checked(struct_)->FillMaterialCombo(combo("cmbMaterial"), 2); });
    lists();
  }
  // A cleat-section list left without text shows its first entry (not a stored connection's).
  for (const char* name : kCleatSectionLists) {
    forms::ComboBox* c = combo(name);
    if (c && c->Text().empty() && c->ListCount() > 0 && !KeepsStoredSelection(name)) c->setListIndex(0);
  }
}

}  // namespace tarnovell
