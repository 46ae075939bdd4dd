// Units and the binding of the 159 parameters to the dialog's controls, with metric or imperial defaults: one binding
// step reading the binding table.
#include <string>

#include "common/DrawingUnits.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "platform/forms/ComboBox.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Tables.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;
using com::Variant;

namespace {

// The follow-up calls of a row that come after its binding or registration; each is a step of its own.
std::string unitText(BCW2Unit u, bool imperial) {
  // Len is the one unit that follows the measurement: "in" for an imperial binding, "mm" for a
  // metric one. In and Mm keep their text under both.
  switch (u) {
    case BCW2Unit::None:
      return "***";
    case BCW2Unit::Len:
      return imperial ? "in" : "mm";
    case BCW2Unit::In:
      return "in";
    case BCW2Unit::Mm:
      return "mm";
  }
  return "***";
}

}  // namespace

// A conversion that fails leaves the result at 0 instead of raising, so callers such as
// tableDefault receive 0 for that length.
double clZELM_ConAngBCW2::uni(double v, bool isM) const {
  double result = 0;
  com::ResumeNext rn;
  rn([&] { result = common::DefaultLengthInDrawingUnits(v, isM, common::InchesMeasurement(uniPVEX)); });
  return result;
}

int16_t clZELM_ConAngBCW2::columnCountFor(int beam) {
  // Only channels with these codes take one column; a code the host cannot give counts as any other section.
  int32_t code = 0;
  com::ResumeNext rn;
  rn.get(code, [&] {
    const BCW2RoleSet& r = gBCW2Roles.current;
    // Beam 1 reads FirstBeam; any other number reads SecondBeam. A role that is not set ends this
    // step with code still 0, which gives two columns below.
    return static_cast<int32_t>(checked(beam == 1 ? r.FirstBeam : r.SecondBeam)->SectionTypeCode());
  });
  return (code == 37 || code == 38 || code == 42) ? int16_t{1} : int16_t{2};
}

void clZELM_ConAngBCW2::UpdateFam() {
  com::ResumeNext rn;
  // The new table is set before the combo box is looked up, so a dialog without that control
  // leaves an empty table, not a null or stale one.
  colFamily = std::make_shared<FamilyTable>();
  forms::ComboBox* family = nullptr;
  // The cast gives null for a control of another type, which is then handled like a missing one.
  rn([&] { family = dynamic_cast<forms::ComboBox*>(checked(Dialog)->controlByName("cmbFamily")); });
  if (!family) return;
  // The host fills the list only for the length of the call; the dialog owns the control.
  const std::vector<std::shared_ptr<com::Object>> combos{
      std::shared_ptr<com::Object>(std::shared_ptr<com::Object>(), family)};
  rn([&] { checked(interf)->FillFamilyCombos(combos, "Sub parts"); });
  // The names are copied out here because the same control is filled again for "Profile" and its
  // list is read a second time.
  const std::vector<std::string> subParts = family->items();
  for (const auto& name : subParts) colFamily->Add(name, kFamilyCodeSubParts);
  rn([&] { checked(interf)->FillFamilyCombos(combos, "Profile"); });
  for (const auto& name : family->items()) colFamily->Add(name, kFamilyCodeProfile);
  // The sub part names are put back last, so they follow the profile names in the dialog's list.
  for (const auto& name : subParts) family->AddItem(name);
}

// The order matters: BindInUnits chooses its defaults from the measurement InitUnits reads, and
// the defaults service is attached before the first control is bound. A failed attach does not
// stop the binding.
void clZELM_ConAngBCW2::Init() {
  InitUnits();
  {
    com::ResumeNext rn;
    rn([&] { checked(param)->AttachDefaults(DefServ, gEditExisting); });
  }
  BindInUnits();
}

void clZELM_ConAngBCW2::InitUnits() {
  com::ResumeNext rn;
  // If the measurement cannot be read, uniPVEX keeps the value it had.
  rn.get(uniPVEX, [&] { return common::DrawingMeasurement(); });
  // A design code that cannot be read counts as "CM 66".
  if (!rn.get(gCM66, [&] { return designCodeIsCM66(); })) gCM66 = -1;
}

void clZELM_ConAngBCW2::BindInUnits() {
  com::ResumeNext rn;
  // Starts as true so that a failed measurement check binds with the imperial defaults.
  bool imperial = true;
  rn.get(imperial, [&] { return common::InchesMeasurement(uniPVEX); });
  // Must be set before initImperial or initMetric runs, since bindAll passes uniPrec on as the
  // precision of its rows.
  uniPrec = common::LengthDecimals(imperial);
  if (imperial) {
    uniPrecTh = 5;
    initImperial();
  } else {
    initMetric();
  }
}

// Turns a table row's default into a value, in drawing units where the kind is a length. It may
// throw, for example when the bolt grade cannot be read; bindAll calls it inside the row's own
// step, so only that row stays unbound.
Variant clZELM_ConAngBCW2::tableDefault(BCW2Default kind, double value, BCW2Size size1, BCW2Size size2,
                                        bool imperial) {
  // A row that names no size counts it as 0, so a fraction of it is 0 as well.
  const double s1 = size1 == BCW2Size::None ? 0.0 : size(size1);
  const double s2 = size2 == BCW2Size::None ? 0.0 : size(size2);
  switch (kind) {
    case BCW2Default::True:
      return Variant(true);
    case BCW2Default::False:
      return Variant(false);
    case BCW2Default::Empty:
      return Variant(std::string());
    case BCW2Default::Blank:
      return Variant(std::string(" "));
    case BCW2Default::Whole:
      return Variant(static_cast<int16_t>(value));
    case BCW2Default::Mm:
      // The metric value is stored as a whole number and the cast drops any fraction: 19.05 would
      // become 19. The imperial one is converted and keeps its decimals.
      return imperial ? Variant(uni(value, true)) : Variant(static_cast<int16_t>(value));
    case BCW2Default::Uni:
      return Variant(uni(value, true));
    case BCW2Default::Frac:
      return Variant(value * s1);
    case BCW2Default::HalfPlusQuarter:
      // With sizes of 200 and 40 this gives 100 + 10 = 110.
      return Variant(s1 / 2 + 0.25 * s2);
    case BCW2Default::QuarterLessGap:
      // The gap is 2 mm, converted first for an imperial binding. In metric a size of 200 gives 50
      // - 2 = 48.
      return Variant(0.25 * s1 - (imperial ? uni(2, true) : 2.0));
    case BCW2Default::QuarterLessTwo:
      return Variant(0.25 * s1 - 2);
    case BCW2Default::BoltDiam:
      return imperial ? Variant(0.625) : Variant(int16_t{16});
    case BCW2Default::BoltDiamInch:
      return Variant(0.625);
    case BCW2Default::Grade:
      return Variant(checked(struct_)->DefaultBoltGrade());
    case BCW2Default::FlangeCount1:
      return Variant(columnCountFor(1));
    case BCW2Default::FlangeCount2:
      return Variant(columnCountFor(2));
    case BCW2Default::ColumnCountU:
      // Only the imperial default depends on beam 1's section; the metric one is fixed at two
      // columns.
      return Variant(imperial ? columnCountFor(1) : int16_t{2});
  }
  return Variant();
}

// Each call is a separate step, so one that fails does not keep the later ones from being made.
void clZELM_ConAngBCW2::applyFollowUps(com::ResumeNext& rn, const ParamPtr& p, BCW2Bound bound, uint8_t flags) {
  if (flags & kText) rn([&] { checked(p)->ValueType(8); });
  if (flags & kCoded) rn([&] { checked(p)->CodedListFlag(-1); });
  switch (bound) {
    case BCW2Bound::None:
      break;
    case BCW2Bound::Above0:
      // Above0 and From0 pass the same bound of 0 and differ only in the second argument, 0 here
      // and -1 there.
      rn([&] { checked(p)->LowerBound(Variant(int16_t{0}), 0, -1); });
      break;
    case BCW2Bound::From0:
      rn([&] { checked(p)->LowerBound(Variant(int16_t{0}), -1, -1); });
      break;
    case BCW2Bound::From1:
      rn([&] { checked(p)->LowerBound(Variant(int16_t{1}), -1, -1); });
      break;
  }
}


void clZELM_ConAngBCW2::initMetric() {
  bindAll(false);
  setUp(false);
}
void clZELM_ConAngBCW2::initImperial() {
  bindAll(true);
  setUp(true);
}

// Goes through the table row by row; a row that fails is passed over and the rest are still bound.
void clZELM_ConAngBCW2::bindAll(bool imperial) {
  com::ResumeNext rn;
  for (const BCW2BindRow& row : bcw2BindingTable()) {
    const ParamPtr& p = P(row.id);
    // Set ahead of BindControl, unlike the flags in applyFollowUps, which come after it.
    if (row.flags & kSpacing) rn([&] { checked(p)->SpacingListFlag(-1); });
    rn([&] {
      const Variant def = tableDefault(row.def, row.value, row.size1, row.size2, imperial);
      // The control is looked up by the parameter's name less its CT/ct prefix; a dialog without it leaves the
      // parameter unbound.
      forms::Control* control = checked(Dialog)->controlByName(bcw2ParameterName(row.id).substr(2));
      // Ends this row's binding step only; the follow-up calls below still run for the parameter.
      if (!control) throw com::ComError(com::rt::ObjectNotSet);
      // Rows without uniPrecision pass -1. A row that has it and is flagged kMetricTenths gets 1
      // in metric but uniPrec in imperial; the others get uniPrec in both.
      const int16_t precision =
          !row.uniPrecision ? int16_t{-1} : (!imperial && (row.flags & kMetricTenths)) ? int16_t{1} : uniPrec;
      const int16_t lengthFlag = (imperial && (row.flags & kImperialNoLength)) ? int16_t{0} : int16_t{-1};
      checked(param)->BindControl(p, control, def, unitText(row.unit, imperial), row.id, -1, 0, precision,
                                  lengthFlag);
    });
    applyFollowUps(rn, p, row.bound, row.flags);
  }
}

}  // namespace tarnovell
