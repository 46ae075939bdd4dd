// The connection class's data, construction, the dialog-less parameter table and the entry commands (Apply, OK,
// Generate/Update, Copy, multiple copy), the hole-diameter bounds and Match properties.
#include "tarnovell/bbw/clZELM_ConAngBBW.h"

#include <cmath>
#include <optional>

#include "platform/com/RecyclingAllocator.h"
#include "common/ReusedVector.h"
#include "common/SelectedConnection.h"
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
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

namespace {

// One row of the dialog-less parameter table.
struct ParamRow {
  int32_t id;
  ParamPtr clZELM_ConAngBBW::*member;
  com::Variant defaultValue;
  std::string unit;  // held as the host takes it, so registering a row makes no text
  bool text = false;
  bool spacing = false;
  bool lowerBoundZero = false;
  // The family: its default is the first "Profile" family of the catalogue, read when it is registered.
  bool catalogueFamily = false;
  // None of the four above: the row is registered and nothing else. Worked out once with the table, so most rows
  // take one test on every connection's set-up rather than four.
  bool plain = false;
};

using C = clZELM_ConAngBBW;

// The 61 rows in registration order: ids 1-4, 55, 5-51, 52 (the family), 53, 54, 56-61. Built once: every
// connection's set-up reads the table.
const std::vector<ParamRow>& paramRows() {
  static const std::vector<ParamRow> rows = []() -> std::vector<ParamRow> {
    const com::Variant T(true), F(false);
    const auto I = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
    const com::Variant zero(static_cast<int16_t>(0));
    std::vector<ParamRow> table{
        {1, &C::ctBolted, F, "***", true},
        {2, &C::ctWeldMain, F, "***", true},
        {3, &C::ctWeldSec, F, "***", true},
        {4, &C::ctWeldBoth, T, "***", true},
        {55, &C::CTchkLeng, F, "***", true},
        {5, &C::ctMaterial, com::Variant("STEEL"), "***"},
        {6, &C::ctLenAng, I(120), "mm"},
        {7, &C::ctTypAng, I(0), "***", true},
        {8, &C::ctSecUpOff, I(60), "mm"},
        {9, &C::ctSecLowOff, I(0), "mm"},
        {10, &C::ctMainUpOff, I(10), "mm"},
        {11, &C::ctMainLowOff, I(10), "mm"},
        {12, &C::ctDistAxes, I(0), "mm"},
        {13, &C::ctGapProf, I(0), "mm"},
        {14, &C::ctLeftAng, T, "***", true},
        {15, &C::ctRightAng, F, "***", true},
        {16, &C::ctGap1, I(0), "mm"},
        {17, &C::ctGap2, I(0), "mm"},
        {18, &C::ctGap3, I(0), "mm"},
        {19, &C::ctGap4, I(0), "mm"},
        {20, &C::ctGap5, I(0), "mm"},
        {21, &C::ctDistColEdgeL, I(0), "mm"},
        {22, &C::ctDistColM, I(0), "mm", false, true},
        {23, &C::ctDistColEdgeR, I(0), "mm"},
        {24, &C::ctDistRowEdgeT, I(30), "mm"},
        {25, &C::ctDistRows, I(30), "mm", false, true},
        {26, &C::ctDistRowEdgeB, I(20), "mm"},
        {27, &C::ctNumRows, I(2), "***"},
        {28, &C::ctNumColumns, I(2), "***"},
        {29, &C::ctHoleDiam, I(20), "mm"},
        {30, &C::ctBoltDiam, I(12), "mm"},
        {31, &C::ctBoltGrade, com::Variant(4.6), "***", true},
        {32, &C::ctBoltData, com::Variant(""), "***", true},
        {33, &C::ctDistColEdgeLM, I(0), "mm"},
        {34, &C::ctDistColMM, I(0), "***", false, true},
        {35, &C::ctDistColEdgeRM, I(0), "mm"},
        {36, &C::ctDistRowEdgeTM, I(30), "mm"},
        {37, &C::ctDistRowsM, I(30), "***", false, true},
        {38, &C::ctDistRowEdgeBM, I(20), "mm"},
        {39, &C::ctNumRowsM, I(2), "***"},
        {40, &C::ctNumColumnsM, I(2), "***"},
        {41, &C::ctHoleDiamM, I(20), "mm"},
        {42, &C::ctBoltDiamM, I(12), "mm"},
        {43, &C::ctBoltGradeM, com::Variant(4.6), "***", true},
        {44, &C::ctBoltDataM, com::Variant(""), "***", true},
        {45, &C::ctTypWeldSec, com::Variant(""), "***", true},
        {46, &C::ctTypWeldMain, com::Variant(""), "***", true},
        {47, &C::ctThWeldSec, I(3), "mm"},
        {48, &C::ctThWeldMain, I(3), "mm"},
        {49, &C::ctDistColEdgePrF, I(0), "mm"},
        {50, &C::cttxtLen2Ang, I(0), "mm"},
        {51, &C::cttxtRAng, I(0), "mm"},
        {52, &C::ctcboProfileFamily, com::Variant(), "***", false, false, false, true},
        {53, &C::cttxtUpperEdgeSecond, zero, "mm"},
        {54, &C::cttxtUpperEdgeMain, zero, "mm"},
        {56, &C::ctchkSlotSecBeam, F, "***", true},
        {57, &C::cttxtSlotSecBeam, zero, "mm", false, false, true},
        {58, &C::cttxtRotateSecBeam, zero, "mm", false, false, true},
        {59, &C::ctchkSlotMainBeam, F, "***", true},
        {60, &C::cttxtSlotMainBeam, zero, "mm", false, false, true},
        {61, &C::cttxtRotateMainBeam, zero, "mm", false, false, true},
    };
    for (ParamRow& r : table) r.plain = !(r.text || r.spacing || r.lowerBoundZero || r.catalogueFamily);
    return table;
  }();
  return rows;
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

// The lower bound of the values that may not go below 0, made once rather than per registered value.
const com::Variant& zeroBound() {
  static const com::Variant zero(static_cast<int16_t>(0));
  return zero;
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
      BoltMB(env.NewBoltDefinition()),
      param(env.NewFormParamSet()),
      pparam(env.NewParamSet()),
      struct_(env.NewStructureService()),
      geom(env.NewGeometryService()),
      interf(env.NewInteractionService()),
      utils(env.NewConnectionUtils()) {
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
  out.reserve(paramRows().size());
  for (const ParamRow& r : paramRows()) out.emplace_back(r.id, this->*(r.member));
  return out;
}

void clZELM_ConAngBBW::initWithOutForm() {
  gCM66 = designCodeIsCM66();
  host::ZeLMParamSet& set = *checked(pparam);
  for (const ParamRow& r : paramRows()) {
    const ParamPtr& v = this->*(r.member);
    if (r.plain) {
      set.Register(v, r.defaultValue, r.unit, r.id);
      continue;
    }
    if (r.catalogueFamily) {
      // The "Profile" names are wanted for their first one only: a kept list, not a block per command.
      common::ReusedVector<std::string> familyNames;
      std::vector<std::string>& names = *familyNames;
      FillFamilies(*checked(gObjDorv), colFamily, names);
      // An empty "Profile" group offers no first name; the family then starts empty rather than leaving the rest
      // of the table and the bolt sets unregistered.
      set.Register(v, names.empty() ? com::Variant(std::string()) : com::Variant(names.front()), r.unit, r.id);
      continue;
    }
    set.Register(v, r.defaultValue, r.unit, r.id);
    if (r.text) v->ValueType(8);
    if (r.spacing) v->SpacingListFlag(-1);
    if (r.lowerBoundZero) v->LowerBound(zeroBound(), -1, -1);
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

NDSMembersBBW clZELM_ConAngBBW::NDSMembers() {
  NDSMembersBBW m;
  m.IdSlave = IdSlave;
  m.dHS = dHS;
  m.ctSecUpOff = ctSecUpOff;
  m.ctSecLowOff = ctSecLowOff;
  m.ctLenAng = ctLenAng;
  m.ctDistAxes = ctDistAxes;
  m.ctDistRowsM = ctDistRowsM;
  m.ctDistRowEdgeTM = ctDistRowEdgeTM;
  m.ctDistRowEdgeBM = ctDistRowEdgeBM;
  m.ctNumRowsM = ctNumRowsM;
  m.ctDistRows = ctDistRows;
  m.ctDistRowEdgeT = ctDistRowEdgeT;
  m.ctDistRowEdgeB = ctDistRowEdgeB;
  m.ctNumRows = ctNumRows;
  m.ctMainUpOff = ctMainUpOff;
  m.ctMainLowOff = ctMainLowOff;
  m.IDmaster = IDmaster;
  m.dHM = dHM;
  m.dOf = dOf;
  return m;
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
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  const std::string name = ctTypAng->Value().toString();
  if (name.empty()) return;
  cat->SelectByName(name);
  const int16_t code = cat->SectionTypeCode();
  flgAngPl = (code == 41 || code == 43) ? 0 : -1;
}

void clZELM_ConAngBBW::boltSetsFromStoredTexts() {
  // A bolt set whose option bolts nothing carries the empty text; it names no bolt data and keeps what it has.
  const std::string sb = ctBoltData->Value().toString();
  if (!sb.empty()) BoltSB->BoltDataId(struct_->BoltDataId(sb));
  const std::string mb = ctBoltDataM->Value().toString();
  if (!mb.empty()) BoltMB->BoltDataId(struct_->BoltDataId(mb));
}

void clZELM_ConAngBBW::storeSnapshot() {
  common::ReusedVector<double> values;
  snapshotValues(gMemberDims, *values);
  struct_->StoreDimensionSnapshot(*values, idc);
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
  boltSetsFromStoredTexts();
  if (gGenerateModeBBW != 0) RefitMainOffsets();
  RecheckDimensionSnapshot();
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
  RecheckDimensionSnapshot();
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
  RecheckDimensionSnapshot();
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
