// The connection class's data, construction, the dialog-less parameter table, the hole-diameter bounds and Match
// properties, and the type's place in the command layer.
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"

#include <cmath>

#include "host/PvexDocument.h"
#include "host/PvexUtility.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/StartBBW2.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

using C = clZELM_ConAngBBW2;

// Kind decides how initWithOutForm registers a row. Number gets the unit "mm", while the other
// kinds get "***". Text and Flag also get ValueType 8, and Family gets neither the unit nor that
// value type.
enum class Kind { Number, Text, Flag, Family };
// Given means the row's own value is the default. Material and Grade are looked up from the
// structure service when a connection is initialised, because the table is built once per process
// and can't hold an answer that depends on the running command.
enum class Default { Given, Material, Grade };

// One row describes one parameter for every connection object. It holds a pointer to a member, not
// to a value object, so a single shared table serves all instances and each caller applies it with
// this->*.
struct ParamRow {
  // The number the value is registered under and listed with in parameterTable. The ids 1 to 107
  // each occur once, but the rows are not sorted by id, so a row's position must not be used as
  // its id.
  int32_t id;
  ParamPtr C::*member;
  Kind kind;
  com::Variant value;  // the default of a number, a flag or a text
  // For anything but Given, the value field above is only a placeholder and is replaced before
  // registration.
  Default from = Default::Given;
  // Marks a parameter that initWithOutForm flags as a spacing list, even though its default is a
  // single number.
  bool spacing = false;
  // Asks for a lower bound of 0, set after the value has been registered.
  bool lowerBoundZero = false;
};

// The 107 rows in registration order.
const std::vector<ParamRow>& rows() {
  // The lambda runs once, on the first call, and the table stays constant afterwards. The order of
  // the rows matters, because initWithOutForm registers them and parameterTable lists them in
  // exactly this sequence.
  static const std::vector<ParamRow> table = [] {
    const com::Variant T(true), F(false), E("");
    // Numbers are stored as 16-bit integers, so a default must fit int16_t and can't carry a
    // fraction. The largest one used here is 120.
    const auto N = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
    const auto num = [&](int32_t id, ParamPtr C::*m, int v) { return ParamRow{id, m, Kind::Number, N(v)}; };
    // A spacing row always starts at 5 and has the spacing flag set, so only its id and member
    // vary.
    const auto spc = [&](int32_t id, ParamPtr C::*m) {
      return ParamRow{id, m, Kind::Number, N(5), Default::Given, true};
    };
    // Slot lengths and rotations start at 0 and may not go below it. The false passed before the
    // last argument is the spacing flag.
    const auto slot = [&](int32_t id, ParamPtr C::*m) {
      return ParamRow{id, m, Kind::Number, N(0), Default::Given, false, true};
    };
    const auto flag = [&](int32_t id, ParamPtr C::*m, bool v) { return ParamRow{id, m, Kind::Flag, v ? T : F}; };
    const auto txt = [&](int32_t id, ParamPtr C::*m) { return ParamRow{id, m, Kind::Text, E}; };
    // The empty text never reaches the parameter set, as Default::Grade makes initWithOutForm put
    // the structure service's bolt grade in its place.
    const auto grade = [&](int32_t id, ParamPtr C::*m) { return ParamRow{id, m, Kind::Text, E, Default::Grade}; };
    // As an example, num(17, &C::cttxtFirstL1, 120) ends up registered as value 120, unit "mm", id
    // 17. A new parameter needs a row here and an entry in declarationOrder. Without that entry
    // the constructor makes no value object for it, and initWithOutForm would work on an unset
    // pointer.
    return std::vector<ParamRow>{
        ParamRow{1, &C::ctcboMaterial, Kind::Text, E, Default::Material},
        txt(16, &C::ctcboFirstProfileType),
        flag(98, &C::CTchkLeng, false),
        num(17, &C::cttxtFirstL1, 120), num(18, &C::cttxtFirstL2, 120), num(19, &C::cttxtFirstR, 12),
        txt(20, &C::ctcboSecondProfileType),
        num(21, &C::cttxtSecondL1, 120), num(22, &C::cttxtSecondL2, 120), num(23, &C::cttxtSecondR, 12),
        flag(2, &C::ctchkFirstSlaveLeft, true), flag(3, &C::ctchkFirstSlaveRight, true),
        flag(4, &C::ctchkSecondSlaveLeft, true), flag(5, &C::ctchkSecondSlaveRight, true),
        num(6, &C::cttxtFirstUpperDistU, 2), num(7, &C::cttxtFirstUpperOffset, 2),
        num(8, &C::cttxtFirstAxisOffset, 0), num(9, &C::cttxtFirstLowerOffset, 2),
        num(10, &C::cttxtFirstUpperDistL, 2), num(11, &C::cttxtSecondUpperDistU, 2),
        num(12, &C::cttxtSecondUpperOffset, 2), num(13, &C::cttxtSecondAxisOffset, 0),
        num(14, &C::cttxtSecondLowerOffset, 2), num(15, &C::cttxtSecondUpperDistL, 2),
        num(24, &C::cttxtFitFirstUp, 0), num(25, &C::cttxtFitFirstUpWeb, 0),
        num(26, &C::cttxtFitFirstUpWebToMain, 5), num(27, &C::cttxtFitFirstLowWeb, 0),
        num(28, &C::cttxtFitFirstLow, 0), num(29, &C::cttxtFitSecondUp, 0), num(30, &C::cttxtFitSecondUpWeb, 0),
        num(31, &C::cttxtFitSecondUpWebToMain, 5), num(32, &C::cttxtFitSecondLowWeb, 0),
        num(33, &C::cttxtFitSecondLow, 0),
        num(34, &C::cttxtColFirst, 2), num(35, &C::cttxtRowFirst, 2), num(36, &C::cttxtHoleDiamFirst, 18),
        num(37, &C::cttxtFirstColLeft, 25), spc(38, &C::cttxtFirstColMidle), num(39, &C::cttxtFirstColRight, 25),
        num(40, &C::cttxtFirstRowUp, 25), spc(41, &C::cttxtFirstRowMiddle), num(42, &C::cttxtFirstRowDown, 25),
        num(43, &C::cttxtFirstDistToLastCol, 5), txt(44, &C::cttxtFirstBoltData),
        num(45, &C::ctcboFirstBoltDiam, 16), grade(46, &C::ctcboFirstGrade),
        num(47, &C::cttxtSecondColLeft, 25), spc(48, &C::cttxtSecondColMiddle),
        num(49, &C::cttxtSecondColRight, 25), num(50, &C::cttxtColSecond, 2), num(51, &C::cttxtRowSecond, 2),
        num(52, &C::cttxtHoleDiamSecond, 18), num(53, &C::cttxtSecondRowUp, 25),
        spc(54, &C::cttxtSecondRowMiddle), num(55, &C::cttxtSecondRowLow, 25),
        num(56, &C::cttxtSecondDistToLastCol, 5), txt(57, &C::cttxtSecondBoltData),
        num(58, &C::ctcboSecondBoltDiam, 16), grade(59, &C::ctcboSecondGrade),
        num(60, &C::cttxtColMain, 2), num(61, &C::cttxtRowMain, 2), num(62, &C::cttxtHoleDiamMain, 18),
        num(63, &C::cttxtMainColLeftLC, 25), spc(64, &C::cttxtMainColMidleLC),
        num(65, &C::cttxtMainColRightLC, 25), num(66, &C::cttxtMainRowUpLC, 25),
        spc(67, &C::cttxtMainRowMiddleLC), num(68, &C::cttxtMainRowLowLC, 25),
        num(69, &C::cttxtMainRowUpRC, 25), spc(70, &C::cttxtMainRowMiddleRC), num(71, &C::cttxtMainRowLowRC, 25),
        num(72, &C::cttxtMainColLeftRC, 25), spc(73, &C::cttxtMainColMidleRC),
        num(74, &C::cttxtMainColRightRC, 25), txt(75, &C::cttxtMainBoltData), num(76, &C::ctcboMainBoltDiam, 16),
        grade(77, &C::ctcboMainGrade),
        txt(78, &C::ctcboFirstWeldSlave), num(79, &C::cttxtFirstThWeldSlave, 3),
        txt(80, &C::ctcboSecondWeldSlave), num(81, &C::cttxtSecondThWeldSlave, 3),
        txt(82, &C::ctcboFirstWeldMaster), num(83, &C::cttxtFirstThWeldMaster, 3),
        txt(84, &C::ctcboSecondWeldMaster), num(85, &C::cttxtSecondThWeldMaster, 3),
        flag(86, &C::CToptBolted, true), flag(87, &C::ctoptWeldMain, false), flag(88, &C::ctoptWeldSlave, false),
        flag(89, &C::ctoptWeld, false),
        num(90, &C::cttxtColMainR, 2), num(91, &C::cttxtRowMainR, 2), txt(92, &C::cttxtFirstProfileType),
        ParamRow{93, &C::ctcboProfileFamily, Kind::Family, E},
        num(94, &C::cttxtUpperEdgeSecond1, 3), num(95, &C::cttxtUpperEdgeSecond2, 3),
        num(96, &C::cttxtUpperEdgeMainL, 3), num(97, &C::cttxtUpperEdgeMainR, 3),
        flag(105, &C::ctchkSlotMainBeam, false), slot(106, &C::cttxtSlotMainBeam),
        slot(107, &C::cttxtRotateMainBeam),
        flag(102, &C::ctchkSlotSecBeam, false), slot(103, &C::cttxtSlotSecBeam), slot(104, &C::cttxtRotateSecBeam),
        flag(99, &C::ctchkSlotFirstBeam, false), slot(100, &C::cttxtSlotFirstBeam),
        slot(101, &C::cttxtRotateFirstBeam),
    };
  }();
  return table;
}

// The value objects in declaration order, the order the constructor makes them.
const std::vector<ParamPtr C::*>& declarationOrder() {
  // This is kept apart from rows() because the two sequences differ: CTchkLeng is second here and
  // third there, and the slot groups run first, second, main here but main, second, first there.
  // Both lists must name the same 107 members.
  static const std::vector<ParamPtr C::*> order = {
      &C::ctcboMaterial, &C::CTchkLeng, &C::ctchkFirstSlaveLeft, &C::ctchkFirstSlaveRight,
      &C::ctchkSecondSlaveLeft, &C::ctchkSecondSlaveRight, &C::cttxtFirstUpperDistU, &C::cttxtFirstUpperOffset,
      &C::cttxtFirstAxisOffset, &C::cttxtFirstLowerOffset, &C::cttxtFirstUpperDistL, &C::cttxtSecondUpperDistU,
      &C::cttxtSecondUpperOffset, &C::cttxtSecondAxisOffset, &C::cttxtSecondLowerOffset,
      &C::cttxtSecondUpperDistL, &C::ctcboFirstProfileType, &C::cttxtFirstL1, &C::cttxtFirstL2, &C::cttxtFirstR,
      &C::ctcboSecondProfileType, &C::cttxtSecondL1, &C::cttxtSecondL2, &C::cttxtSecondR, &C::cttxtFitFirstUp,
      &C::cttxtFitFirstUpWeb, &C::cttxtFitFirstUpWebToMain, &C::cttxtFitFirstLowWeb, &C::cttxtFitFirstLow,
      &C::cttxtFitSecondUp, &C::cttxtFitSecondUpWeb, &C::cttxtFitSecondUpWebToMain, &C::cttxtFitSecondLowWeb,
      &C::cttxtFitSecondLow, &C::cttxtColFirst, &C::cttxtRowFirst, &C::cttxtHoleDiamFirst, &C::cttxtFirstColLeft,
      &C::cttxtFirstColMidle, &C::cttxtFirstColRight, &C::cttxtFirstRowUp, &C::cttxtFirstRowMiddle,
      &C::cttxtFirstRowDown, &C::cttxtFirstDistToLastCol, &C::cttxtFirstBoltData, &C::ctcboFirstBoltDiam,
      &C::ctcboFirstGrade, &C::cttxtSecondColLeft, &C::cttxtSecondColMiddle, &C::cttxtSecondColRight,
      &C::cttxtColSecond, &C::cttxtRowSecond, &C::cttxtHoleDiamSecond, &C::cttxtSecondRowUp,
      &C::cttxtSecondRowMiddle, &C::cttxtSecondRowLow, &C::cttxtSecondDistToLastCol, &C::cttxtSecondBoltData,
      &C::ctcboSecondBoltDiam, &C::ctcboSecondGrade, &C::cttxtColMain, &C::cttxtRowMain, &C::cttxtHoleDiamMain,
      &C::cttxtMainColLeftLC, &C::cttxtMainColMidleLC, &C::cttxtMainColRightLC, &C::cttxtMainRowUpLC,
      &C::cttxtMainRowMiddleLC, &C::cttxtMainRowLowLC, &C::cttxtMainRowUpRC, &C::cttxtMainRowMiddleRC,
      &C::cttxtMainRowLowRC, &C::cttxtMainColLeftRC, &C::cttxtMainColMidleRC, &C::cttxtMainColRightRC,
      &C::cttxtMainBoltData, &C::ctcboMainBoltDiam, &C::ctcboMainGrade, &C::ctcboFirstWeldSlave,
      &C::cttxtFirstThWeldSlave, &C::ctcboSecondWeldSlave, &C::cttxtSecondThWeldSlave, &C::ctcboFirstWeldMaster,
      &C::cttxtFirstThWeldMaster, &C::ctcboSecondWeldMaster, &C::cttxtSecondThWeldMaster, &C::CToptBolted,
      &C::ctoptWeldMain, &C::ctoptWeldSlave, &C::ctoptWeld, &C::cttxtColMainR, &C::cttxtRowMainR,
      &C::cttxtFirstProfileType, &C::ctcboProfileFamily, &C::cttxtUpperEdgeSecond1, &C::cttxtUpperEdgeSecond2,
      &C::cttxtUpperEdgeMainL, &C::cttxtUpperEdgeMainR, &C::ctchkSlotFirstBeam, &C::cttxtSlotFirstBeam,
      &C::cttxtRotateFirstBeam, &C::ctchkSlotSecBeam, &C::cttxtSlotSecBeam, &C::cttxtRotateSecBeam,
      &C::ctchkSlotMainBeam, &C::cttxtSlotMainBeam, &C::cttxtRotateMainBeam};
  return order;
}

}  // namespace

// Construction only creates the helper objects and empty parameter values. Defaults, units and
// lower bounds come later from initWithOutForm. The running command must have set gMacroEnv
// beforehand, since every service is made by that factory.
clZELM_ConAngBBW2::clZELM_ConAngBBW2() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  interf = env.NewInteractionService();
  // Each member gets its own value object, so later code can reach any parameter through the row
  // table without testing whether it exists.
  for (auto m : declarationOrder()) this->*m = env.NewParamValue();
  param = env.NewFormParamSet();
  pparam = env.NewParamSet();
  struct_ = env.NewStructureService();
  MainBolt = env.NewBoltDefinition();
  FirstSlaveBolt = env.NewBoltDefinition();
  SecondSlaveBolt = env.NewBoltDefinition();
  utils = env.NewConnectionUtils();
  geom = env.NewGeometryService();
  DefServ = env.NewDefaultsService();
  // The defaults service is handed struct_, so the structure service has to be created before this
  // call.
  checked(DefServ)->InitForType(kBBW2TypeKey, 3, struct_);
  // The arctangent of 1 is a quarter of pi, so four times it gives pi to double precision.
  Pi = 4.0 * std::atan(1.0);
}

clZELM_ConAngBBW2::~clZELM_ConAngBBW2() = default;

// Pairs each id with this connection's own value object, in row order, so the list begins with ids
// 1, 16 and 98. Callers who need a certain parameter should match on the id.
std::vector<std::pair<int32_t, ParamPtr>> clZELM_ConAngBBW2::parameterTable() const {
  std::vector<std::pair<int32_t, ParamPtr>> out;
  for (const ParamRow& r : rows()) out.emplace_back(r.id, this->*(r.member));
  return out;
}

// Sets up the parameters when no dialog does it, by registering each row in pparam; param is left
// untouched. It relies on the constructor having made the value objects and struct_, and on
// gObjDorv being set for the family list at the end.
void clZELM_ConAngBBW2::initWithOutForm() {
  host::ZeLMParamSet& set = *checked(pparam);
  for (const ParamRow& r : rows()) {
    const ParamPtr& v = this->*(r.member);
    com::Variant value = r.value;
    if (r.from == Default::Material) value = com::Variant(struct_->DefaultProfileMaterial());
    if (r.from == Default::Grade) value = com::Variant(struct_->DefaultBoltGrade());
    if (r.spacing) v->SpacingListFlag(-1);
    // Counts share the Number kind with lengths, so the column count with id 34 and default 2 is
    // registered in "mm" as well.
    const bool lengthOrCount = r.kind == Kind::Number;
    set.Register(v, value, lengthOrCount ? "mm" : "***", r.id);
    if (r.kind == Kind::Text || r.kind == Kind::Flag) v->ValueType(8);
    if (r.lowerBoundZero) v->LowerBound(com::Variant(static_cast<int16_t>(0)), -1, -1);
  }
  // Fills the connection's family lists, which belong to the object and not to the parameter set.
  FillFamilies(*checked(gObjDorv), colFamily, colFamilyNames);
}

// Makes each bolt's current diameter the smallest hole diameter allowed for it. With the defaults,
// a 16 bolt gives a bound of 16 and the hole of 18 fits. The bound is a plain number taken at the
// time of the call, so it has to be set again after a bolt diameter changes. No upper bound is
// set.
void clZELM_ConAngBBW2::SetHoleDiamRange() {
  cttxtHoleDiamFirst->LowerBound(com::Variant(ctcboFirstBoltDiam->NumericValue()), -1, -1);
  cttxtHoleDiamSecond->LowerBound(com::Variant(ctcboSecondBoltDiam->NumericValue()), -1, -1);
  cttxtHoleDiamMain->LowerBound(com::Variant(ctcboMainBoltDiam->NumericValue()), -1, -1);
}

// The matching itself is done by a helper shared between connection types; the type key tells it
// which type this is. The three strings are passed on by reference, so the helper can write to
// them.
void clZELM_ConAngBBW2::MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2) {
  MatchPickedProperties(*this, kBBW2TypeKey, conn_str, err_str1, err_str2);
}

// Both parameter sets are passed along with dialogSet, and the shared routine does the transfer.
// Only pparam is filled by initWithOutForm, so a caller without a dialog must have run that first.
void clZELM_ConAngBBW2::exchange(int32_t id, int16_t dir, bool dialogSet) {
  ExchangeConnectionParameters(*checked(utils), id, dir, dialogSet, param, pparam);
}

NDSServices clZELM_ConAngBBW2::NDSServiceObjects() { return {struct_, utils, DefServ}; }

// Gathers the results by value as they stand at the time of the call, so call it after the fields
// have been computed.
NDSMembersBBW2 clZELM_ConAngBBW2::NDSMembers() {
  NDSMembersBBW2 m;
  m.IDS = IDS;
  m.dHS = dHS;
  m.ctSecUp = ctSecUp;
  m.ctSecLo = ctSecLo;
  m.ctLen = ctLen;
  m.ctAxisOf = ctAxisOf;
  m.ctMM = ctMM;
  m.ctML = ctML;
  m.ctMR = ctMR;
  m.ctMN = ctMN;
  m.ctSM = ctSM;
  m.ctSL = ctSL;
  m.ctSR = ctSR;
  m.ctSN = ctSN;
  m.ctMainUp = ctMainUp;
  m.ctMainLo = ctMainLo;
  m.MasterID = MasterID;
  m.dHM = dHM;
  m.dOf = dOf;
  return m;
}

// ---- the type's place in the command layer ----

void installBBW2ConnectionClass() {
  // Starts from the row already in the table, if there is one, so whatever else it holds survives
  // and only the six drivers below are replaced. Running this twice therefore gives the same
  // result as running it once.
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BBW2);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.drivers[MacroCommand::Create] = Start::CreateConAngBBW2;
  row.drivers[MacroCommand::Modify] = Start::ModifyConAngBBW2;
  row.drivers[MacroCommand::Update] = Start::UpdateConAngBBW2;
  row.drivers[MacroCommand::Generate] = Start::GenerateConAngBBW2;
  row.drivers[MacroCommand::Copy] = Start::CopyConAngBBW2;
  row.drivers[MacroCommand::MCopy] = Start::MCopyConAngBBW2;
  ConnectionTypeTable::set(ConnectionType::BBW2, std::move(row));
}

// Puts the drivers into the type table first, then registers the two classes by name, and last the
// commands that need no dialog.
void registerBBW2Type(com::ClassRegistry& registry) {
  installBBW2ConnectionClass();
  // Made with the running command's host objects, as the part reader is.
  registry.add<clZELM_ConAngBBW2>("clZELM_ConAngBBW2");
  registry.add<clConAngBBW2_Accessor>("clConAngBBW2_Accessor");
  // Create and Modify come with the dialog.
  RegisterDialoglessCommands(registry, ConnectionType::BBW2);
}

}  // namespace tarnovell
