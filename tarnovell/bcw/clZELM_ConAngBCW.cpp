// The connection class's data, construction, the dialog-less parameter table, the entry commands' own steps (Apply, OK,
// Generate/Update, Copy, multiple copy), the depth at the column web and the type's place in the command layer.
#include "tarnovell/bcw/clZELM_ConAngBCW.h"

#include <cmath>
#include <optional>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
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
#include "host/ZelkEntity.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/commands/ConnectionEntrySteps.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {

using C = clZELM_ConAngBCW;
using column_cleat::ParamRow;
using column_cleat::RowSetting;

// Every row but the family (id 81), in registration order: 1-4, 86, 5…80, then 82…85, 87…98.
std::vector<ParamRow<C>> rowsBeforeFamily() {
  // One shared set of default Variants feeds the whole table; E is an empty string, not an Empty
  // Variant, so a row with no default still carries a text value.
  const com::Variant T(true), F(false), E("");
  const RowSetting t = RowSetting::Text, s = RowSetting::Spacing;
  // Whole-number defaults are narrowed to 16 bits here, so those rows carry an int16_t Variant,
  // while a fractional default such as 4.6 goes in as a double. A default above 32767 would not
  // survive the cast.
  const auto I = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
  // Each row ties an id to a member pointer, so the id and the member have to move together when a
  // row is edited. Of the first four flags just ctWeldBoth starts true, and ctLeftAng starts true
  // against ctRightAng false. A row without a fifth entry takes ParamRow's own default setting.
  return {
      {1, &C::ctBolted, F, "***", t},
      {2, &C::ctWeldCol, F, "***", t},
      {3, &C::ctWeldBeam, F, "***", t},
      {4, &C::ctWeldBoth, T, "***", t},
      {86, &C::CTchkLeng, F, "***", t},
      {5, &C::ctMaterial, com::Variant("STEEL"), "***", t},
      {6, &C::ctTypAng, E, "", t},
      {7, &C::ctLenAng, I(120), "mm"},
      {8, &C::ctUpOff, I(40), "mm"},
      {9, &C::ctLowOff, I(0), "mm"},
      {10, &C::ctDistAxes, I(0), "mm"},
      {11, &C::ctGapProf, I(10), "mm"},
      {12, &C::ctLeftAng, T, "***", t},
      {13, &C::ctRightAng, F, "***", t},
      {14, &C::ctGap1, I(10), "mm"},
      {15, &C::ctGap2, I(10), "mm"},
      {16, &C::ctGap3, I(10), "mm"},
      {17, &C::ctGap4, I(10), "mm"},
      {18, &C::ctGap5, I(10), "mm"},
      {19, &C::ctDistColEdgeLB, I(40), "mm"},
      {20, &C::ctDistColMB, I(50), "mm", s},
      {21, &C::ctDistColEdgeRB, I(40), "mm"},
      {22, &C::ctDistColEdgePrF, I(40), "mm"},
      {23, &C::ctDistRowEdgeTB, I(20), "mm"},
      {24, &C::ctDistRowsB, I(30), "mm", s},
      {25, &C::ctDistRowEdgeBB, I(20), "mm"},
      {26, &C::ctNumRowsB, I(2), "***"},
      {27, &C::ctNumColumnsB, I(2), "***"},
      {28, &C::ctHoleDiamB, I(14), "mm"},
      {29, &C::ctBoltDiamB, I(12), "mm"},
      {30, &C::ctBoltGradeB, com::Variant(4.6), "***"},
      {31, &C::ctBoltDataB, E, "***", t},
      {32, &C::ctDistColEdgeL, I(0), "mm"},
      {33, &C::ctDistColM, I(40), "mm", s},
      {34, &C::ctDistColEdgeR, I(0), "mm"},
      {35, &C::ctDistRowEdgeT, I(0), "mm"},
      {36, &C::ctDistRows, I(40), "mm", s},
      {37, &C::ctDistRowEdgeB, I(0), "mm"},
      {38, &C::ctNumRows, I(2), "***"},
      {39, &C::ctNumColumns, I(2), "***"},
      {40, &C::ctHoleDiam, I(14), "mm"},
      {41, &C::ctBoltDiam, I(12), "mm"},
      {42, &C::ctBoltGrade, com::Variant(4.6), "***", t},
      {43, &C::ctBoltData, E, "***", t},
      {44, &C::ctWeldBeamTy, I(0), "***", t},
      {45, &C::ctWeldColTy, I(0), "***", t},
      {46, &C::ctThickWeldBeam, I(3), "mm"},
      {47, &C::ctThickWeldCol, I(3), "mm"},
      {48, &C::cttxtLen2Ang, I(0), "mm"},
      {49, &C::cttxtRAng, I(0), "mm"},
      {50, &C::ctchkUp, F, "***", t},
      {51, &C::ctchkDown, F, "***", t},
      {52, &C::ctcboTypAngU, E, "***", t},
      {53, &C::cttxtLenAngU, I(0), "mm"},
      {54, &C::cttxtLen2AngU, I(120), "mm"},
      {55, &C::cttxtRAngU, I(0), "mm"},
      {56, &C::cttxtColEdgeLF, I(0), "mm"},
      {57, &C::cttxtDistColMF, E, "***", s},
      {58, &C::cttxtColEdgeRF, I(0), "mm"},
      {59, &C::cttxtNumColF, I(0), "mm"},
      {60, &C::cttxtNumRowsF, I(0), "mm"},
      {61, &C::cttxtHoleDiamF, I(0), "mm"},
      {62, &C::cttxtRowEdgeTF, I(0), "mm"},
      {63, &C::cttxtDistRowsF, E, "***", s},
      {64, &C::cttxtRowEdgeBF, I(0), "mm"},
      {65, &C::cttxtColEdgePrF, I(0), "mm"},
      {66, &C::ctcboBoltDiamF, I(16), "mm"},
      {67, &C::ctcboGradeF, E, "***", t},
      {68, &C::cttxtBoltDataF, E, "***", t},
      {69, &C::cttxtColEdgeLU, I(0), "mm"},
      {70, &C::cttxtColEdgeMU, E, "***", s},
      {71, &C::cttxtColEdgeRU, I(0), "mm"},
      {72, &C::cttxtRowEdgeTU, I(0), "mm"},
      {73, &C::cttxtDistRowsU, E, "***", s},
      {74, &C::cttxtRowEdgeBU, I(0), "mm"},
      {75, &C::cttxtNumColU, I(0), "mm"},
      {76, &C::cttxtNumRowsU, I(0), "mm"},
      {77, &C::ctcboWeldBeamU, I(0), "***", t},
      {78, &C::ctcboWeldColU, I(0), "***", t},
      {79, &C::cttxtThWeldBeamU, I(0), "mm"},
      {80, &C::cttxtThWeldColU, I(0), "mm"},
  };
}

// Everything here starts at zero or False, so a set that stores none of these ids has its slots
// switched off. Id 86 is absent between 85 and 87 because the first list already registers it,
// straight after row 4.
std::vector<ParamRow<C>> rowsAfterFamily() {
  const com::Variant F(false);
  const com::Variant zero(static_cast<int16_t>(0));
  const RowSetting t = RowSetting::Text, z = RowSetting::LowerBoundZero;
  return {
      {82, &C::cttxtBWUE, zero, "mm"},
      {83, &C::cttxtBFUE, zero, "mm"},
      {84, &C::cttxtColumnUpUE, zero, "mm"},
      {85, &C::cttxtColumnLeftUE, zero, "mm"},
      {87, &C::ctchkSlotBeamWeb, F, "***", t},
      {88, &C::cttxtSlotBeamWeb, zero, "mm", z},
      {89, &C::cttxtRotateBeamWeb, zero, "mm", z},
      {90, &C::ctchkSlotBeamFlange, F, "***", t},
      {91, &C::cttxtSlotBeamFlange, zero, "mm", z},
      {92, &C::cttxtRotateBeamFlange, zero, "mm", z},
      {93, &C::CTchkSlotBeamColF, F, "***", t},
      {94, &C::CTtxtSlotBeamColF, zero, "mm", z},
      {95, &C::CTtxtRotateBeamColF, zero, "mm", z},
      {96, &C::CTchkSlotBeamColW, F, "***", t},
      {97, &C::CTtxtSlotBeamColW, zero, "mm", z},
      {98, &C::CTtxtRotateBeamColW, zero, "mm", z},
  };
}

}  // namespace

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid. It holds member pointers and defaults, not values, which lets one table
// serve every connection object.
const column_cleat::ParamTable<C>& clZELM_ConAngBCW::parameterRows() {
  // The families are read within the table, once row 49 is registered.
  static const column_cleat::ParamTable<C> table{rowsBeforeFamily(), 81, rowsAfterFamily(), 49};
  return table;
}

// Needs gMacroEnv to be set, since all the services, parameter values and bolt definitions come
// from that factory. The parameters hold no table defaults yet; initWithOutForm registers those
// for the road without a dialog.
clZELM_ConAngBCW::clZELM_ConAngBCW() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // The arctangent of 1 is a quarter of pi, so four times it gives 3.14159… at full double
  // precision.
  dPi = 4.0 * std::atan(1.0);
  DefServ = env.NewDefaultsService();
  makeParamValues(env);
  // Three separate definitions, because each bolt group has its own diameter, grade and data text:
  // BoltB goes with the parameters ending in B, BoltF with those ending in F, and BoltC with the
  // ones without a suffix.
  BoltB = env.NewBoltDefinition();
  BoltC = env.NewBoltDefinition();
  BoltF = env.NewBoltDefinition();
  makeServices(env, 2);
  ConObj = env.NewConnectionSolver();
  ConObjUD = env.NewConnectionSolver();
}

// Each set is paired with its own diameter and grade parameters. The pairing has to agree with
// boltSetIds, otherwise one group would get another group's bolt data.
void clZELM_ConAngBCW::boltSetsFromConnection(int32_t id) {
  BoltSetFromStoredValues(struct_, id, *checked(BoltB), ctBoltDiamB, ctBoltGradeB);
  BoltSetFromStoredValues(struct_, id, *checked(BoltF), ctcboBoltDiamF, ctcboGradeF);
  BoltSetFromStoredValues(struct_, id, *checked(BoltC), ctBoltDiam, ctBoltGrade);
}

// The order matters: the parameters are registered first because the bolt sets are then read with
// them, and each set gets its design code option before its Apply.
void clZELM_ConAngBCW::initWithOutForm() {
  registerParameters();
  boltSetsFromConnection(idc);
  // True only while gCM66 is 0. BoltB and BoltF follow it; BoltC is given false whatever the
  // setting.
  const bool option = gCM66 == 0;
  BoltB->DesignCodeOption(option);
  BoltB->Apply();
  BoltC->DesignCodeOption(false);
  BoltC->Apply();
  BoltF->DesignCodeOption(option);
  BoltF->Apply();
}

// The recalculation's members in the order its struct declares them.
NDSMembersBCW clZELM_ConAngBCW::NDSMembers() {
  // The list is matched by position: the rows without a suffix come before the B rows, each as
  // spacing, top edge, bottom edge, count. Swapping two entries of the same type would still
  // compile and feed the recalculation the wrong figures.
  return {IdSlave, dH2,
          ctUpOff, ctLowOff, ctLenAng, ctDistAxes,
          ctDistRows, ctDistRowEdgeT, ctDistRowEdgeB, ctNumRows,
          ctDistRowsB, ctDistRowEdgeTB, ctDistRowEdgeBB, ctNumRowsB};
}

// ---- pieces shared by the entry commands ----

void clZELM_ConAngBCW::cleatKindFromSection() {
  // flgSide follows the section in ctTypAng and flgUp the one in ctcboTypAngU. Both texts start
  // empty in the parameter table, so an empty section name can reach either call.
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  CleatKindFromSection(env, ctTypAng->Value().toString(), flgSide);
  CleatKindFromSection(env, ctcboTypAngU->Value().toString(), flgUp);
}

void clZELM_ConAngBCW::boltSetIds() {
  // struct_ and the three bolt definitions must exist by now, as they are dereferenced directly.
  BoltDataFromText(*struct_, *BoltC, ctBoltData);
  BoltDataFromText(*struct_, *BoltB, ctBoltDataB);
  BoltDataFromText(*struct_, *BoltF, cttxtBoltDataF);
}

// The snapshot holds the beam's depth at the column and the second dimension of the pair.
std::vector<double> clZELM_ConAngBCW::snapshotValues() const {
  // The result has two entries in every case: an empty dimension becomes 0 instead of being left
  // out, so the second keeps its position. Dimensions of 300 and empty give {300, 0}.
  std::vector<double> out;
  for (std::size_t i = 0; i < 2; ++i) out.push_back(gMemberDims[i].isEmpty() ? 0.0 : gMemberDims[i].toDouble());
  return out;
}

// The column bolts are the defaults' set 0, the web cleats' beam bolts set 1; the flange cleats' bolts are no
// default of the type.
std::vector<std::shared_ptr<host::ZeLMBoltDefinition>> clZELM_ConAngBCW::defaultBoltSets() const {
  // The position in this list is the set number, so the order must not change. The pointers are
  // shared, not copies: a change made through them reaches this connection's own bolts.
  return {BoltC, BoltB};
}

void clZELM_ConAngBCW::prepareCopiedSet() { pparam->PrepareCopy(0); }

// The snapshot is checked first so that the web cleat is placed from whatever figures that check
// leaves.
void clZELM_ConAngBCW::refitToMembers() {
  RecheckDimensionSnapshot();
  SettleWebCleatPlace();
}

// A hole may not be smaller than its bolt: with the table's defaults the bound is 12 under a hole
// of 14. The bound is a number taken at the time of the call, so this has to run again after a
// bolt diameter changes.
void clZELM_ConAngBCW::SetHoleDiamRange() {
  ctHoleDiamB->LowerBound(com::Variant(ctBoltDiamB->NumericValue()), -1, -1);
  ctHoleDiam->LowerBound(com::Variant(ctBoltDiam->NumericValue()), -1, -1);
}

// Both corners lie in SlaPlaneY and in the same column plane, so dH is measured along the line
// where those two meet. If the flange planes are parallel, 300 apart, and that line leans 30
// degrees from their normal, dH is 300 / cos 30° = 346.4.
int16_t clZELM_ConAngBCW::GetConData(double& dH) {
  com::ResumeNext rn;
  // A corner that cannot be found is the origin, set on the failing road itself: an optimiser that drops a first
  // value it sees overwritten on the other road leaves nothing behind for the failure to keep.
  auto corner = [&](int flange) {
    Point3 p{};
    if (!rn([&] { p = geom->IntersectThreePlanes(SlaPlaneY, SlaHPlanes.plane(flange), MasVPlanes.plane(0)); }))
      p = Point3{0, 0, 0};
    return p;
  };
  // Only the flange plane differs between the two corners. When neither can be found both are the
  // origin and dH is 0; no error leaves the method.
  const Point3 P1 = corner(0), P2 = corner(3);
  dH = distby2Point(P1, P2);
  // The same value is returned on every road, so it does not tell a caller whether the corners
  // were found.
  return XXPerpendicular;
}

// ---- the type's place in the command layer ----

void installBCWConnectionClass() {
  // Each run of the factory makes a new connection object. The constructor runs then and not at
  // installation, so gMacroEnv has to be set by the time a connection is asked for.
  InstallOneSidedConnectionClass(ConnectionType::BCW, [] {
    return std::static_pointer_cast<OneSidedConnection>(std::make_shared<clZELM_ConAngBCW>());
  });
}

// The class is installed before the commands, so none of them is registered for a type that has no
// class behind it.
void registerBCWType(com::ClassRegistry& registry) {
  installBCWConnectionClass();
  RegisterDialoglessCommands(registry, ConnectionType::BCW);
}

}  // namespace tarnovell
