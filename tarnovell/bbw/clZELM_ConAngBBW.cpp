// The connection class's data, construction, the dialog-less parameter table and the entry commands (Apply, OK,
// Generate/Update, Copy, multiple copy), the hole-diameter bounds and Match properties.
#include "tarnovell/bbw/clZELM_ConAngBBW.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/com/RecyclingAllocator.h"
#include "common/SelectedConnection.h"
#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/PvexUtility.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMTypifiedConnection.h"
#include "host/ZelkEntity.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

namespace {

// How a row is registered beyond its default and unit: nothing more, as a text, as a spacing list, with 0 as its
// lower bound, or as the family (its default the first "Profile" family of the catalogue, read when it is registered).
enum class RowKind : uint8_t { Plain, Text, Spacing, AtLeastZero, Family };

// A row's default value, as the table states it; the values the host is given are made from these once.
struct DefaultValue {
  enum Kind : uint8_t { Flag, Whole, Real, Text, Empty } kind;
  double number;
  const char* text;
  com::Variant make() const {
    switch (kind) {
      case Flag: return com::Variant(number != 0);
      case Whole: return com::Variant(static_cast<int16_t>(number));
      case Real: return com::Variant(number);
      case Text: return com::Variant(text);
      case Empty: break;
    }
    return com::Variant();
  }
};
constexpr DefaultValue kTrue{DefaultValue::Flag, 1, nullptr}, kFalse{DefaultValue::Flag, 0, nullptr},
    kEmpty{DefaultValue::Empty, 0, nullptr};
constexpr DefaultValue whole(int v) { return {DefaultValue::Whole, static_cast<double>(v), nullptr}; }
constexpr DefaultValue real(double v) { return {DefaultValue::Real, v, nullptr}; }
constexpr DefaultValue text(const char* t) { return {DefaultValue::Text, 0, t}; }

// The units a row is registered with.
enum Unit : uint8_t { kStars, kMm };

// One row of the dialog-less parameter table.
struct ParamRow {
  int32_t id;
  ParamPtr clZELM_ConAngBBW::*member;
  DefaultValue defaultValue;
  Unit unit;
  RowKind kind;
};

using C = clZELM_ConAngBBW;

// The 61 rows in registration order: ids 1-4, 55, 5-51, 52 (the family), 53, 54, 56-61.
constexpr ParamRow kParamRows[] = {
    {1, &C::ctBolted, kFalse, kStars, RowKind::Text},
    {2, &C::ctWeldMain, kFalse, kStars, RowKind::Text},
    {3, &C::ctWeldSec, kFalse, kStars, RowKind::Text},
    {4, &C::ctWeldBoth, kTrue, kStars, RowKind::Text},
    {55, &C::CTchkLeng, kFalse, kStars, RowKind::Text},
    {5, &C::ctMaterial, text("STEEL"), kStars, RowKind::Plain},
    {6, &C::ctLenAng, whole(120), kMm, RowKind::Plain},
    {7, &C::ctTypAng, whole(0), kStars, RowKind::Text},
    {8, &C::ctSecUpOff, whole(60), kMm, RowKind::Plain},
    {9, &C::ctSecLowOff, whole(0), kMm, RowKind::Plain},
    {10, &C::ctMainUpOff, whole(10), kMm, RowKind::Plain},
    {11, &C::ctMainLowOff, whole(10), kMm, RowKind::Plain},
    {12, &C::ctDistAxes, whole(0), kMm, RowKind::Plain},
    {13, &C::ctGapProf, whole(0), kMm, RowKind::Plain},
    {14, &C::ctLeftAng, kTrue, kStars, RowKind::Text},
    {15, &C::ctRightAng, kFalse, kStars, RowKind::Text},
    {16, &C::ctGap1, whole(0), kMm, RowKind::Plain},
    {17, &C::ctGap2, whole(0), kMm, RowKind::Plain},
    {18, &C::ctGap3, whole(0), kMm, RowKind::Plain},
    {19, &C::ctGap4, whole(0), kMm, RowKind::Plain},
    {20, &C::ctGap5, whole(0), kMm, RowKind::Plain},
    {21, &C::ctDistColEdgeL, whole(0), kMm, RowKind::Plain},
    {22, &C::ctDistColM, whole(0), kMm, RowKind::Spacing},
    {23, &C::ctDistColEdgeR, whole(0), kMm, RowKind::Plain},
    {24, &C::ctDistRowEdgeT, whole(30), kMm, RowKind::Plain},
    {25, &C::ctDistRows, whole(30), kMm, RowKind::Spacing},
    {26, &C::ctDistRowEdgeB, whole(20), kMm, RowKind::Plain},
    {27, &C::ctNumRows, whole(2), kStars, RowKind::Plain},
    {28, &C::ctNumColumns, whole(2), kStars, RowKind::Plain},
    {29, &C::ctHoleDiam, whole(20), kMm, RowKind::Plain},
    {30, &C::ctBoltDiam, whole(12), kMm, RowKind::Plain},
    {31, &C::ctBoltGrade, real(4.6), kStars, RowKind::Text},
    {32, &C::ctBoltData, text(""), kStars, RowKind::Text},
    {33, &C::ctDistColEdgeLM, whole(0), kMm, RowKind::Plain},
    {34, &C::ctDistColMM, whole(0), kStars, RowKind::Spacing},
    {35, &C::ctDistColEdgeRM, whole(0), kMm, RowKind::Plain},
    {36, &C::ctDistRowEdgeTM, whole(30), kMm, RowKind::Plain},
    {37, &C::ctDistRowsM, whole(30), kStars, RowKind::Spacing},
    {38, &C::ctDistRowEdgeBM, whole(20), kMm, RowKind::Plain},
    {39, &C::ctNumRowsM, whole(2), kStars, RowKind::Plain},
    {40, &C::ctNumColumnsM, whole(2), kStars, RowKind::Plain},
    {41, &C::ctHoleDiamM, whole(20), kMm, RowKind::Plain},
    {42, &C::ctBoltDiamM, whole(12), kMm, RowKind::Plain},
    {43, &C::ctBoltGradeM, real(4.6), kStars, RowKind::Text},
    {44, &C::ctBoltDataM, text(""), kStars, RowKind::Text},
    {45, &C::ctTypWeldSec, text(""), kStars, RowKind::Text},
    {46, &C::ctTypWeldMain, text(""), kStars, RowKind::Text},
    {47, &C::ctThWeldSec, whole(3), kMm, RowKind::Plain},
    {48, &C::ctThWeldMain, whole(3), kMm, RowKind::Plain},
    {49, &C::ctDistColEdgePrF, whole(0), kMm, RowKind::Plain},
    {50, &C::cttxtLen2Ang, whole(0), kMm, RowKind::Plain},
    {51, &C::cttxtRAng, whole(0), kMm, RowKind::Plain},
    {52, &C::ctcboProfileFamily, kEmpty, kStars, RowKind::Family},
    {53, &C::cttxtUpperEdgeSecond, whole(0), kMm, RowKind::Plain},
    {54, &C::cttxtUpperEdgeMain, whole(0), kMm, RowKind::Plain},
    {56, &C::ctchkSlotSecBeam, kFalse, kStars, RowKind::Text},
    {57, &C::cttxtSlotSecBeam, whole(0), kMm, RowKind::AtLeastZero},
    {58, &C::cttxtRotateSecBeam, whole(0), kMm, RowKind::AtLeastZero},
    {59, &C::ctchkSlotMainBeam, kFalse, kStars, RowKind::Text},
    {60, &C::cttxtSlotMainBeam, whole(0), kMm, RowKind::AtLeastZero},
    {61, &C::cttxtRotateMainBeam, whole(0), kMm, RowKind::AtLeastZero},
};
constexpr std::size_t kParamCount = std::size(kParamRows);

// The default values and units as the host takes them, made once from the table.
struct RowValues {
  std::array<com::Variant, kParamCount> defaults;
  std::array<std::string, 2> units{"***", "mm"};
  // The lower bound of the values that may not go below 0.
  com::Variant zero{static_cast<int16_t>(0)};
};
const RowValues& rowValues() {
  static const RowValues values = [] {
    RowValues v;
    for (std::size_t i = 0; i < kParamCount; ++i) v.defaults[i] = kParamRows[i].defaultValue.make();
    return v;
  }();
  return values;
}

// The type key as the host's calls take it, made once rather than per object.
const std::string& typeKeyText() {
  static const std::string key(kBBWTypeKey);
  return key;
}

// The name the typified connection is set up under, made once rather than per object.
const std::string& typifiedName() {
  static const std::string name("IW");
  return name;
}


}  // namespace

std::string bbw::incorrectDataText() { return common::frmErrors::instance()->errorRecord(3)->Description; }

clZELM_ConAngBBW::clZELM_ConAngBBW() : clZELM_ConAngBBW(*checked(gMacroEnv)) {}

// Every command makes one connection object: each pointer is made holding its object, in the order of the members'
// declarations (the order the host is asked for them), rather than made empty and then replaced.
clZELM_ConAngBBW::clZELM_ConAngBBW(host::ZeLMServiceFactory& env)
    : aux_(checked(gObjDorv)->AuxObject()),
      DefServ(env.NewDefaultsService()),
      ctMaterial(env.NewParamValue()),
      ctBolted(env.NewParamValue()),
      ctWeldSec(env.NewParamValue()),
      ctWeldMain(env.NewParamValue()),
      ctWeldBoth(env.NewParamValue()),
      CTchkLeng(env.NewParamValue()),
      ctLenAng(env.NewParamValue()),
      ctTypAng(env.NewParamValue()),
      ctSecUpOff(env.NewParamValue()),
      ctSecLowOff(env.NewParamValue()),
      ctMainUpOff(env.NewParamValue()),
      ctMainLowOff(env.NewParamValue()),
      ctDistAxes(env.NewParamValue()),
      ctGapProf(env.NewParamValue()),
      ctLeftAng(env.NewParamValue()),
      ctRightAng(env.NewParamValue()),
      ctGap1(env.NewParamValue()),
      ctGap2(env.NewParamValue()),
      ctGap3(env.NewParamValue()),
      ctGap4(env.NewParamValue()),
      ctGap5(env.NewParamValue()),
      ctDistColEdgeL(env.NewParamValue()),
      ctDistColM(env.NewParamValue()),
      ctDistColEdgeR(env.NewParamValue()),
      ctDistRowEdgeT(env.NewParamValue()),
      ctDistRows(env.NewParamValue()),
      ctDistRowEdgeB(env.NewParamValue()),
      ctDistColEdgePrF(env.NewParamValue()),
      ctNumRows(env.NewParamValue()),
      ctNumColumns(env.NewParamValue()),
      ctHoleDiam(env.NewParamValue()),
      ctBoltDiam(env.NewParamValue()),
      ctBoltGrade(env.NewParamValue()),
      ctBoltData(env.NewParamValue()),
      ctDistColEdgeLM(env.NewParamValue()),
      ctDistColMM(env.NewParamValue()),
      ctDistColEdgeRM(env.NewParamValue()),
      ctDistRowEdgeTM(env.NewParamValue()),
      ctDistRowsM(env.NewParamValue()),
      ctDistRowEdgeBM(env.NewParamValue()),
      ctNumRowsM(env.NewParamValue()),
      ctNumColumnsM(env.NewParamValue()),
      ctHoleDiamM(env.NewParamValue()),
      ctBoltDiamM(env.NewParamValue()),
      ctBoltGradeM(env.NewParamValue()),
      ctBoltDataM(env.NewParamValue()),
      ctTypWeldSec(env.NewParamValue()),
      ctTypWeldMain(env.NewParamValue()),
      ctThWeldSec(env.NewParamValue()),
      ctThWeldMain(env.NewParamValue()),
      cttxtLen2Ang(env.NewParamValue()),
      cttxtRAng(env.NewParamValue()),
      ctcboProfileFamily(env.NewParamValue()),
      cttxtUpperEdgeSecond(env.NewParamValue()),
      cttxtUpperEdgeMain(env.NewParamValue()),
      ctchkSlotSecBeam(env.NewParamValue()),
      cttxtSlotSecBeam(env.NewParamValue()),
      cttxtRotateSecBeam(env.NewParamValue()),
      ctchkSlotMainBeam(env.NewParamValue()),
      cttxtSlotMainBeam(env.NewParamValue()),
      cttxtRotateMainBeam(env.NewParamValue()),
      BoltSB(env.NewBoltDefinition()),
      BoltMB(env.NewBoltDefinition()) {
  // The services after every member, as the host hands them out.
  makeServiceSet(env);
  Pi = 4.0 * std::atan(1.0);
  checked(DefServ)->InitForType(typeKeyText(), 2, struct_);
  ConObj = env.NewConnectionSolver();
  dastObjIW = env.NewTypifiedConnection();
  checked(dastObjIW)->Initialize(typifiedName(), typeKeyText(), param);
}

clZELM_ConAngBBW::~clZELM_ConAngBBW() {
  // A destructor must not throw: the host may already be gone when the last reference goes.
  try {
    if (dastObjIW) dastObjIW->Release();
  } catch (...) {
  }
}

std::vector<std::pair<int32_t, ParamPtr>> clZELM_ConAngBBW::parameterTable() const {
  std::vector<std::pair<int32_t, ParamPtr>> out;
  out.reserve(kParamCount);
  for (const ParamRow& r : kParamRows) out.emplace_back(r.id, this->*(r.member));
  return out;
}

void clZELM_ConAngBBW::initWithOutForm() {
  gCM66 = designCodeIsCM66();
  host::ZeLMParamSet& set = *checked(pparam);
  const RowValues& values = rowValues();
  for (std::size_t i = 0; i < kParamCount; ++i) {
    const ParamRow& r = kParamRows[i];
    const ParamPtr& v = this->*(r.member);
    const std::string& unit = values.units[r.unit];
    if (r.kind == RowKind::Family) {
      // The default is the first name of the catalogue's "Profile" group, read as the row is registered.
      std::optional<std::string> first = FirstProfileFamily(*checked(gObjDorv));
      // An empty "Profile" group offers no first name; the family then starts empty rather than leaving the rest
      // of the table and the bolt sets unregistered.
      set.Register(v, com::Variant(first ? std::move(*first) : std::string()), unit, r.id);
      continue;
    }
    set.Register(v, values.defaults[i], unit, r.id);
    if (r.kind == RowKind::Text) v->ValueType(8);
    if (r.kind == RowKind::Spacing) v->SpacingListFlag(-1);
    if (r.kind == RowKind::AtLeastZero) v->LowerBound(values.zero, -1, -1);
  }

  auto boltFromStore = [&](host::ZeLMBoltDefinition& bolt, const ParamPtr& diam, const ParamPtr& grade, int32_t id) {
    std::string text;
    struct_->StoredValueText(id, diam->ParameterId(), text, 0);
    const double d = storedNumber(text);
    std::string g;
    struct_->StoredValueText(id, grade->ParameterId(), g, 0);
    bolt.SetDiameterAndGrade(d, g, struct_);
  };
  boltFromStore(*checked(BoltSB), ctBoltDiam, ctBoltGrade, idc);
  boltFromStore(*checked(BoltMB), ctBoltDiamM, ctBoltGradeM, idc);
  BoltMB->BoltOption(false);
  BoltMB->Apply();
  BoltSB->BoltOption(gCM66 == 0);
  BoltSB->Apply();
}

NDSServices clZELM_ConAngBBW::NDSServiceObjects() { return {struct_, utils, DefServ}; }

// The recalculation's members in the order its struct declares them.
NDSMembersBBW clZELM_ConAngBBW::NDSMembers() {
  return {IdSlave, dHS,
          ctSecUpOff, ctSecLowOff, ctLenAng, ctDistAxes,
          ctDistRowsM, ctDistRowEdgeTM, ctDistRowEdgeBM, ctNumRowsM,
          ctDistRows, ctDistRowEdgeT, ctDistRowEdgeB, ctNumRows,
          ctMainUpOff, ctMainLowOff,
          IDmaster, dHM, dOf};
}

// ---- pieces shared by the entry commands ----

void clZELM_ConAngBBW::exchange(int32_t id, int16_t dir, bool dialogSet) {
  com::ObjectPtr set = dialogSet ? com::ObjectPtr(param) : com::ObjectPtr(pparam);
  com::ObjectPtr back = checked(utils)->ExchangeParameters(id, set, dir);
  // The host normally hands back the set it was given: then there is nothing to replace.
  if (back == set) return;
  if (dialogSet) {
    if (auto p = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) param = p;
  } else if (auto p = std::dynamic_pointer_cast<host::ZeLMParamSet>(back)) {
    pparam = p;
  }
}

void clZELM_ConAngBBW::cleatKindFromSection() {
  const com::Variant value = ctTypAng->Value();
  std::string made;
  CleatKindFromSection(*checked(gMacroEnv), textIn(value, made), flgAngPl);
}

void clZELM_ConAngBBW::boltSetsFromStoredTexts() {
  // A bolt set whose option bolts nothing carries the empty text; it names no bolt data and keeps what it has.
  std::string made;
  const com::Variant sbValue = ctBoltData->Value();
  if (const std::string& sb = textIn(sbValue, made); !sb.empty()) BoltSB->BoltDataId(struct_->BoltDataId(sb));
  const com::Variant mbValue = ctBoltDataM->Value();
  if (const std::string& mb = textIn(mbValue, made); !mb.empty()) BoltMB->BoltDataId(struct_->BoltDataId(mb));
}

void clZELM_ConAngBBW::storeSnapshot() {
  std::vector<double> values;
  snapshotValues(gMemberDims, values);
  struct_->StoreDimensionSnapshot(values, idc);
}

// ---- the entry commands ----

void clZELM_ConAngBBW::onApply() {
  if (!checked(param)->Validate(-1)) {
    common::frmErrors::instance()->SendStr(incorrectDataText());
    return;
  }
  param->TransferValues(-1);
  // A generation that fails or is refused leaves nothing stored, saved or finished; its failure goes to the caller.
  if (!Generate()) return;
  exchange(idc, 0, true);
  storeSnapshot();
  DefServ->SaveParameterSet(param);
  DefServ->SaveBoltDefinition(BoltMB, 0, 0);
  DefServ->SaveBoltDefinition(BoltSB, 1, 0);
  DefServ->SaveDimensionSnapshot(snapshotValues(gMemberDims));
  struct_->FinishConnection(idc);
  checked(gActiveDoc)->Regenerate(0);
}

void clZELM_ConAngBBW::onOk() {
  std::optional<com::ComError> failure;
  {
    com::ResumeNext rn;
    bool valid = false;
    rn.get(valid, [&] { return checked(param)->Validate(-1); });
    if (!valid) {
      rn([&] { common::frmErrors::instance()->SendStr(incorrectDataText()); });
      return;
    }
    rn([&] { param->TransferValues(-1); });
    bool built = false;
    try {
      built = Generate();
    } catch (...) {
      failure = com::ComError::fromException(std::current_exception());
    }
    // Past a failed generation nothing is stored, saved or finished; the failure stays for the error check.
    if (built && !failure) {
      rn([&] { exchange(idc, 0, true); });
      rn([&] { storeSnapshot(); });
      rn([&] { DefServ->SaveParameterSet(param); });
      rn([&] { DefServ->SaveBoltDefinition(BoltMB, 0, 0); });
      rn([&] { DefServ->SaveBoltDefinition(BoltSB, 1, 0); });
      rn([&] { DefServ->SaveDimensionSnapshot(snapshotValues(gMemberDims)); });
      rn([&] { struct_->FinishConnection(idc); });
      rn([&] { checked(gActiveDoc)->Regenerate(0); });
    }
  }
  if (failure) com::Err().set(*failure);
}

void clZELM_ConAngBBW::onGen() {
  exchange(idc, -1, false);
  RefuseUnusableStoredValues();
  cleatKindFromSection();
  // The driver has checked the pair.
  common::RefuseStoredValue(RefusedCleatOnPair());
  boltSetsFromStoredTexts();
  if (gGenerateModeBBW != 0) RefitCopeGap();
  RecheckDimensionSnapshot();
  SettleUpperEdges();
  if (!Generate()) return;
  exchange(idc, 0, false);
  storeSnapshot();
}

void clZELM_ConAngBBW::onCopy(int32_t& NewCon, int32_t& updateIdCon) {
  ConCopyId = NewCon;
  if (updateIdCon != 0) {
    exchange(updateIdCon, -1, false);
    // The copy bolts with the copied connection's bolts, not with the empty sets the registration gave it.
    const int32_t source = updateIdCon;
    auto boltFromStore = [&](host::ZeLMBoltDefinition& bolt, const ParamPtr& diam, const ParamPtr& grade) {
      std::string d, g;
      struct_->StoredValueText(source, diam->ParameterId(), d, 0);
      struct_->StoredValueText(source, grade->ParameterId(), g, 0);
      bolt.SetDiameterAndGrade(storedNumber(d), g, struct_);
    };
    boltFromStore(*BoltSB, ctBoltDiam, ctBoltGrade);
    boltFromStore(*BoltMB, ctBoltDiamM, ctBoltGradeM);
    boltSetsFromStoredTexts();
  }
  RefuseUnusableStoredValues();
  cleatKindFromSection();
  pparam->PrepareCopy(0);
  // The copy's members are checked like those of any other connection: a pair that does not qualify gets nothing.
  if (PreGenerateCheck() == 1) return;
  common::RefuseStoredValue(RefusedCleatOnPair());
  RecheckDimensionSnapshot();
  SettleUpperEdges();
  idc = 0;
  if (!Generate()) return;
  exchange(idc, 0, false);
  storeSnapshot();
  struct_->FinishConnection(idc);
}

void clZELM_ConAngBBW::onMCopy() {
  exchange(idc, -1, false);
  RefuseUnusableStoredValues();
  cleatKindFromSection();
  boltSetsFromStoredTexts();
  idc = 0;
  if (PreGenerateCheck() == 1) return;
  common::RefuseStoredValue(RefusedCleatOnPair());
  RecheckDimensionSnapshot();
  SettleUpperEdges();
  if (!Generate()) return;
  exchange(idc, 0, false);
  storeSnapshot();
  struct_->FinishConnection(idc);
}

void clZELM_ConAngBBW::SetHoleDiamRange() {
  ctHoleDiam->LowerBound(com::Variant(ctBoltDiam->NumericValue()), -1, -1);
  ctHoleDiamM->LowerBound(com::Variant(ctBoltDiamM->NumericValue()), -1, -1);
}

void clZELM_ConAngBBW::MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2) {
  const int32_t id = common::PickConnectionOfType(kBBWTypeKey, conn_str, err_str1, err_str2);
  if (id == 0) return;
  exchange(id, -1, true);
  SetHoleDiamRange();
  param->TransferValues(0);
}

// ---- the type's place in the command layer ----

void installBBWConnectionClass() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BBW);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.newConnection = [] {
    return std::static_pointer_cast<OneSidedConnection>(com::makeRecycled<clZELM_ConAngBBW>());
  };
  // Its generation and entry commands pass no host failure over in their normal course.
  row.passedOverFailureFails = true;
  ConnectionTypeTable::set(ConnectionType::BBW, std::move(row));
}

void registerBBWType(com::ClassRegistry& registry) {
  installBBWConnectionClass();
  for (MacroCommand command : {MacroCommand::Copy, MacroCommand::MCopy, MacroCommand::Generate,
                               MacroCommand::Update}) {
    registry.add(std::string("TarnovellBBW") + commandName(command),
                 [command]() -> com::ObjectPtr { return NewConnectionMacro(ConnectionType::BBW, command); });
  }
}

}  // namespace tarnovell
