// The connection class's data, construction, the dialog-less parameter table, the family table, Match properties and
// the hole-diameter bound, the helpers nothing in the connection calls, and the type's place in the command layer.
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"

#include <algorithm>
#include <cmath>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/StartBCPin.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

using PinC = clZELM_TarnovellBCPin;

// The kind settles how initWithOutForm registers a row: Number and Spacing get the unit "mm", the
// other kinds "***"; Text and Flag also get value type 8, and Spacing is marked as a spacing list.
// Family gets neither of these two extra settings.
enum class Kind { Number, Text, Flag, Spacing, Family };
// Given uses the value written in the row. The other three ignore that value and ask the structure
// service at registration, so the result follows the service's defaults at that time.
enum class Default { Given, PlateMaterial, ProfileMaterial, Grade };

struct PinParamRow {
  int32_t id;
  // A pointer to member rather than a parameter, so one shared table serves every connection
  // object; each use applies it to its own object with this->*.
  ParamPtr PinC::*member;
  Kind kind;
  com::Variant value;
  Default from = Default::Given;
};

// The 41 rows in id order. Lengths, thicknesses and counts default to the Integer 3 without a dialog.
const std::vector<PinParamRow>& pinRows() {
  // Built on the first call and shared by all objects afterwards, so nothing belonging to a single
  // connection may be put in it.
  static const std::vector<PinParamRow> table = [] {
    const com::Variant three(int16_t{3}), E("");
    // Shorthands for the two commonest rows, a number defaulting to 3 and an empty text; rows with
    // another default or kind are written out in full.
    const auto num = [&](int32_t id, ParamPtr PinC::*m) { return PinParamRow{id, m, Kind::Number, three}; };
    const auto txt = [&](int32_t id, ParamPtr PinC::*m) { return PinParamRow{id, m, Kind::Text, E}; };
    return std::vector<PinParamRow>{
        {1, &PinC::ctcboPlatesMaterial, Kind::Text, E, Default::PlateMaterial},
        {2, &PinC::ctcboSpacerMaterial, Kind::Text, E, Default::PlateMaterial},
        num(3, &PinC::cttxtAngleToUpper), num(4, &PinC::cttxtEndPlateGap), num(5, &PinC::cttxtEndPlateToUpper),
        num(6, &PinC::ctcboEndPlateTick), num(7, &PinC::cttxtEndPlateWidth), num(8, &PinC::cttxtSpacerToUpper),
        num(9, &PinC::cttxtEndPlateLenght), num(10, &PinC::cttxtAngleLenght),
        {11, &PinC::ctchkSpacer, Kind::Flag, com::Variant(false)},
        num(12, &PinC::ctcboSpacerTick), num(13, &PinC::cttxtSpacerWidth), num(14, &PinC::cttxtSupportToLower),
        num(15, &PinC::cttxtSupportHeight),
        {16, &PinC::ctchkSupport, Kind::Flag, com::Variant(true)},
        num(17, &PinC::ctcboSupportTick), txt(18, &PinC::ctcboAngleSec),
        {19, &PinC::ctcboAngleMatirial, Kind::Text, E, Default::ProfileMaterial},
        num(20, &PinC::cttxtSupportWidth), num(21, &PinC::cttxtColLeft),
        {22, &PinC::cttxtColMidle, Kind::Spacing, three},
        num(23, &PinC::cttxtColRight), num(24, &PinC::cttxtRowUp),
        {25, &PinC::cttxtRowMidle, Kind::Spacing, three},
        num(26, &PinC::cttxtRowDown), num(27, &PinC::cttxtColumns), num(28, &PinC::cttxtRows),
        {29, &PinC::cttxtHoleDiam, Kind::Number, com::Variant(int16_t{18})},
        txt(30, &PinC::cttxtBoltDataBC),
        {31, &PinC::ctcboBoltDiamBC, Kind::Number, com::Variant(int16_t{16})},
        {32, &PinC::ctcboGradeBC, Kind::Text, E, Default::Grade},
        num(33, &PinC::cttxtAngleWeldTick), txt(34, &PinC::ctcboAngleWeldType), num(35, &PinC::cttxtEndPlateWeldTick),
        txt(36, &PinC::ctcboEndPlateWeldType), num(37, &PinC::cttxtSupportWeldTick), txt(38, &PinC::ctcboSupportWeldType),
        num(39, &PinC::cttxtAngleToColWeldTick), txt(40, &PinC::ctcboAngleToColWeldType),
        {41, &PinC::ctcboProfileFamily, Kind::Family, E},
    };
  }();
  return table;
}

}  // namespace

// Every parameter member is filled through pinRows(), so a parameter left out of that table would
// stay unset and fail at its first use. The parameters get their values only in initWithOutForm.
clZELM_TarnovellBCPin::clZELM_TarnovellBCPin() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  for (const PinParamRow& r : pinRows()) this->*(r.member) = env.NewParamValue();
  param = env.NewFormParamSet();
  pparam = env.NewParamSet();
  struct_ = env.NewStructureService();
  EndPlateBolt = env.NewBoltDefinition();
  utils = env.NewConnectionUtils();
  geom = env.NewGeometryService();
  DefServ = env.NewDefaultsService();
  // Has to come after struct_ is made, because the defaults service is initialised with it.
  checked(DefServ)->InitForType(kBCPinTypeKey, 1, struct_);
  Pi = 4.0 * std::atan(1.0);
}

clZELM_TarnovellBCPin::~clZELM_TarnovellBCPin() = default;

std::vector<std::pair<int32_t, ParamPtr>> clZELM_TarnovellBCPin::parameterTable() const {
  std::vector<std::pair<int32_t, ParamPtr>> out;
  for (const PinParamRow& r : pinRows()) out.emplace_back(r.id, this->*(r.member));
  return out;
}

// Registers each parameter in pparam under its row's id. Row 22, for instance, goes in as 3 with
// unit "mm" and is then flagged as a spacing list; row 11 goes in as False with unit "***" and
// value type 8.
void clZELM_TarnovellBCPin::initWithOutForm() {
  host::ZeLMParamSet& set = *checked(pparam);
  for (const PinParamRow& r : pinRows()) {
    const ParamPtr& v = this->*(r.member);
    // A copy, since the switch below may replace it and the table is shared by all connections.
    com::Variant value = r.value;
    switch (r.from) {
      case Default::PlateMaterial: value = com::Variant(struct_->DefaultPlateMaterial()); break;
      case Default::ProfileMaterial: value = com::Variant(struct_->DefaultProfileMaterial()); break;
      case Default::Grade: value = com::Variant(struct_->DefaultBoltGrade()); break;
      case Default::Given: break;
    }
    // Counts are of kind Number too, so the columns and rows (ids 27 and 28) are registered with
    // "mm" like the lengths.
    const bool measured = r.kind == Kind::Number || r.kind == Kind::Spacing;
    set.Register(v, value, measured ? "mm" : "***", r.id);
    if (r.kind == Kind::Text || r.kind == Kind::Flag) v->ValueType(8);
    if (r.kind == Kind::Spacing) v->SpacingListFlag(-1);
  }
  FillFamilies();
}

void clZELM_TarnovellBCPin::FillFamilies() {
  try {
    // The namespace has to be spelled out: inside the class the plain name finds this member and
    // hides the free function. The catalogue check stands within the try, so its failure is
    // swallowed as well.
    tarnovell::FillFamilies(*checked(gObjDorv), colFamily, colFamilyNames);
  } catch (...) {
    // The family list is a convenience of the angles' family code; without a catalogue the code stays 4.
  }
}

int32_t clZELM_TarnovellBCPin::FamilyId(const std::string& name) const { return tarnovell::FamilyId(colFamily, name); }

// The bound is the bolt diameter read at the moment of the call, so it has to be set again after
// the bolt changes. With the dialog-less defaults it is 16, under a hole of 18.
void clZELM_TarnovellBCPin::SetHoleDiamRange() {
  cttxtHoleDiam->LowerBound(com::Variant(ctcboBoltDiamBC->NumericValue()), -1, -1);
}

void clZELM_TarnovellBCPin::MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2) {
  MatchPickedProperties(*this, kBCPinTypeKey, conn_str, err_str1, err_str2);
}

void clZELM_TarnovellBCPin::exchange(int32_t id, int16_t dir, bool dialogSet) {
  ExchangeConnectionParameters(*checked(utils), id, dir, dialogSet, param, pparam);
}

// Works from the accessor's CentrePoint, so access must be set and its CountCentrePoint must have
// found the members meeting; until then the point is still the origin.
std::array<Vector3, 4> clZELM_TarnovellBCPin::CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2) {
  return common::CountPointAndVectors(*checked(geom), checked(access)->CentrePoint, Plane1, Plane2,
                                      common::PointAndVectorsRule{});
}

void clZELM_TarnovellBCPin::movePointByVector(Point3& Point, const Vector3& vect, double Dist) const {
  common::movePointByVector(Point, vect, Dist);
}

void clZELM_TarnovellBCPin::ReverseArray(std::vector<com::Variant>& values) { std::reverse(values.begin(), values.end()); }

// ---- the type's place in the command layer ----

void installBCPinConnectionClass() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BCPin);
  // Starts from a copy of the row already in the table, because set writes a whole row: starting
  // empty would drop what else was registered for the type. Only the six drivers below are
  // replaced, so a repeated call changes nothing further.
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.drivers[MacroCommand::Create] = Start::CreateTarnovellBCPin;
  row.drivers[MacroCommand::Modify] = Start::ModifyTarnovellBCPin;
  row.drivers[MacroCommand::Update] = Start::UpdateTarnovellBCPin;
  row.drivers[MacroCommand::Generate] = Start::GenerateTarnovellBCPin;
  row.drivers[MacroCommand::Copy] = Start::CopyTarnovellBCPin;
  row.drivers[MacroCommand::MCopy] = Start::MCopyTarnovellBCPin;
  ConnectionTypeTable::set(ConnectionType::BCPin, std::move(row));
}

void registerBCPinType(com::ClassRegistry& registry) {
  installBCPinConnectionClass();
  // Made with the running command's host objects.
  registry.add<clZELM_TarnovellBCPin>("clZELM_TarnovellBCPin");
  // The constructors of both classes read gMacroEnv, so an object can be created only while a
  // command has it set; registering them here does not need it.
  registry.add<clTarnovellBCPin_Accessor>("clTarnovellBCPin_Accessor");
  RegisterMacroClasses(registry, ConnectionType::BCPin);
}

}  // namespace tarnovell
