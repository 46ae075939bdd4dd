// The connection class's data, construction, the dialog-less parameter table, the entry commands' own steps (Apply, OK,
// Generate/Update, Copy, multiple copy), the depth at the column flange, hole ranges, property matching and the type's
// place in the command layer.
#include "tarnovell/bcf/clZELM_ConAngBCF.h"

#include <cmath>
#include <optional>

#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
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

using BCF = ::tarnovell::clZELM_ConAngBCF;
using column_cleat::ParamRow;
using column_cleat::RowSetting;

// Rows registered before the families are listed: ids 1-4, 84, 5-78, in this order.
std::vector<ParamRow<BCF>> bcfRowsBeforeFamily() {
  const com::Variant T(true), F(false), E("");
  // Whole-number defaults are stored as 16-bit integers, so a default beyond 32767 would not fit.
  // The hole defaults of 14 go with bolt defaults of 12, which keeps every hole at least as wide
  // as its bolt from the start.
  const auto I = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
  // One numeric grade serves all three registered bolt sets (ids 31, 44 and 65), although those
  // rows carry the Text setting.
  const com::Variant grade(4.6);
  // Flags, section names, grades, bolt data and weld choices take Text, and the eight
  // middle-distance lists take Spacing. Rows with neither are plain lengths in "mm" or row and
  // column counts marked "***".
  const RowSetting t = RowSetting::Text, s = RowSetting::Spacing;
  // Without a dialog the type is welded to both members, as the other cleat types register it; the dialog binds
  // its own default.
  return {
      {1, &BCF::ctBolted, F, "***", t},
      {2, &BCF::ctWeldCol, F, "***", t},
      {3, &BCF::ctWeldBeam, F, "***", t},
      {4, &BCF::ctWeldBoth, T, "***", t},
      {84, &BCF::CTchkLeng, F, "***", t},
      {5, &BCF::ctMaterial, com::Variant("STEEL"), "***", t},
      {6, &BCF::ctTypUpAng, I(0), "***", t},
      {7, &BCF::ctLenUpAng, I(120), "mm"},
      {8, &BCF::ctTypFlAng, I(0), "***", t},
      {9, &BCF::ctLenFlAng, I(120), "mm"},
      {10, &BCF::ctTypLowAng, I(0), "***", t},
      {11, &BCF::ctLenLowAng, I(120), "mm"},
      {12, &BCF::ctUpOff, I(60), "mm"},
      {13, &BCF::ctLowOff, I(0), "mm"},
      {14, &BCF::ctDistAxes, I(0), "mm"},
      {15, &BCF::ctGapProf, I(10), "mm"},
      {16, &BCF::ctLeftAng, T, "***", t},
      {17, &BCF::ctRightAng, F, "***", t},
      {18, &BCF::ctUpAng, F, "***", t},
      {19, &BCF::ctLowAng, F, "***", t},
      {20, &BCF::ctDistColEdgeLW, I(0), "mm"},
      {21, &BCF::ctDistColMW, I(0), "***", s},
      {22, &BCF::ctDistColEdgeRW, I(0), "mm"},
      {23, &BCF::ctDistColEdgePrW, I(30), "mm"},
      {24, &BCF::ctDistRowEdgeTW, I(0), "mm"},
      {25, &BCF::ctDistRowsW, I(0), "***", s},
      {26, &BCF::ctDistRowEdgeBW, I(0), "mm"},
      {27, &BCF::ctNumRowsW, I(2), "***"},
      {28, &BCF::ctNumColumnsW, I(2), "***"},
      {29, &BCF::ctHoleDiamW, I(14), "mm"},
      {30, &BCF::ctBoltDiamW, I(12), "mm"},
      {31, &BCF::ctBoltGradeW, grade, "***", t},
      {32, &BCF::ctBoltDataW, E, "***", t},
      {33, &BCF::ctDistColEdgeLF, I(0), "mm"},
      {34, &BCF::ctDistColMF, I(0), "***", s},
      {35, &BCF::ctDistColEdgeRF, I(0), "mm"},
      {36, &BCF::ctDistColEdgePrF, I(30), "mm"},
      {37, &BCF::ctDistRowEdgeTF, I(0), "mm"},
      {38, &BCF::ctDistRowsF, I(0), "***", s},
      {39, &BCF::ctDistRowEdgeBF, I(0), "mm"},
      {40, &BCF::ctNumRowsF, I(2), "***"},
      {41, &BCF::ctNumColumnsF, I(2), "***"},
      {42, &BCF::ctHoleDiamF, I(14), "mm"},
      {43, &BCF::ctBoltDiamF, I(12), "mm"},
      {44, &BCF::ctBoltGradeF, grade, "***", t},
      {45, &BCF::ctBoltDataF, E, "***", t},
      {46, &BCF::ctDistColLWAng, I(0), "mm"},
      {47, &BCF::ctDistColWAng, I(0), "***", s},
      {48, &BCF::ctDistColRWAng, I(0), "mm"},
      {49, &BCF::ctDistRowTWAng, I(0), "mm"},
      {50, &BCF::ctDistRowsWAng, I(0), "***", s},
      {51, &BCF::ctDistRowBWAng, I(0), "mm"},
      {52, &BCF::ctNumRowsWAng, I(2), "***"},
      {53, &BCF::ctNumColumnsWAng, I(2), "***"},
      {54, &BCF::ctHoleDiamWAng, I(14), "mm"},
      {55, &BCF::ctDistColLFAng, I(0), "mm"},
      {56, &BCF::ctDistColFAng, I(0), "***", s},
      {57, &BCF::ctDistColRFAng, I(0), "mm"},
      {58, &BCF::ctDistRowTFAng, I(0), "mm"},
      {59, &BCF::ctDistRowsFAng, I(0), "***", s},
      {60, &BCF::ctDistRowBFAng, I(0), "mm"},
      {61, &BCF::ctNumRowsFAng, I(2), "***"},
      {62, &BCF::ctNumColumnsFAng, I(2), "***"},
      {63, &BCF::ctHoleDiamFAng, I(14), "mm"},
      {64, &BCF::ctBoltDiamFAng, I(12), "mm"},
      {65, &BCF::ctBoltGradeFAng, grade, "***", t},
      {66, &BCF::ctBoltDataFAng, E, "***", t},
      {67, &BCF::ctWeldFlCol, I(0), "***", t},
      {68, &BCF::ctWeldFlBeam, I(0), "***", t},
      {69, &BCF::ctWeldWebCol, I(0), "***", t},
      {70, &BCF::ctWeldWebBeam, I(0), "***", t},
      {71, &BCF::ctThWeldFlCol, I(3), "mm"},
      {72, &BCF::ctThWeldFlBeam, I(3), "mm"},
      {73, &BCF::ctThWeldWebCol, I(3), "mm"},
      {74, &BCF::ctThWeldWebBeam, I(3), "mm"},
      {75, &BCF::cttxtLen2FlAng, I(0), "mm"},
      {76, &BCF::cttxtRFlAng, I(0), "mm"},
      {77, &BCF::cttxtLen2BotAng, I(0), "mm"},
      {78, &BCF::cttxtRBotAng, I(0), "mm"},
  };
}

// Rows registered after the family (id 79): ids 80-83, 85-96.
std::vector<ParamRow<BCF>> bcfRowsAfterFamily() {
  const com::Variant F(false);
  const com::Variant zero(static_cast<int16_t>(0));
  // The zero lower bound goes only to the slot lengths and slot rotations, each pair following its
  // own Text flag. Ids 80 to 83 stay without a bound.
  const RowSetting t = RowSetting::Text, z = RowSetting::LowerBoundZero;
  return {
      {80, &BCF::cttxtBWUE, zero, "mm"},
      {81, &BCF::cttxtBFUE, zero, "mm"},
      {82, &BCF::cttxtColumnUpUE, zero, "mm"},
      {83, &BCF::cttxtColumnLeftUE, zero, "mm"},
      {85, &BCF::ctchkSlotBeamWeb, F, "***", t},
      {86, &BCF::cttxtSlotBeamWeb, zero, "mm", z},
      {87, &BCF::cttxtRotateBeamWeb, zero, "mm", z},
      {88, &BCF::ctchkSlotBeamFlange, F, "***", t},
      {89, &BCF::cttxtSlotBeamFlange, zero, "mm", z},
      {90, &BCF::cttxtRotateBeamFlange, zero, "mm", z},
      {91, &BCF::CTchkSlotBeamColF, F, "***", t},
      {92, &BCF::CTtxtSlotBeamColF, zero, "mm", z},
      {93, &BCF::CTtxtRotateBeamColF, zero, "mm", z},
      {94, &BCF::CTchkSlotBeamColW, F, "***", t},
      {95, &BCF::CTtxtSlotBeamColW, zero, "mm", z},
      {96, &BCF::CTtxtRotateBeamColW, zero, "mm", z},
  };
}

}  // namespace

// The table is built on the first call and shared by all instances: its rows hold pointers to
// members, not values. Id 84 is registered right after 4, so 79 rows stand before the family; with
// the family itself and the 16 rows after it that makes 96.
const column_cleat::ParamTable<BCF>& clZELM_ConAngBCF::parameterRows() {
  // The families are read once every row before the family is registered.
  static const column_cleat::ParamTable<BCF> table{bcfRowsBeforeFamily(), 79, bcfRowsAfterFamily(), 78};
  return table;
}

clZELM_ConAngBCF::clZELM_ConAngBCF() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // The arctangent of 1 is a quarter of pi, so this gives pi to double precision.
  Pi = 4.0 * std::atan(1.0);
  DefServ = env.NewDefaultsService();
  makeParamValues(env);
  // These three have no row in either parameter list, so they are created one by one here.
  ctBoltDiamWAng = env.NewParamValue();
  ctBoltGradeWAng = env.NewParamValue();
  ctBoltDataWAng = env.NewParamValue();
  // Three separate bolt definitions are needed because each later takes its own diameter, grade
  // and design-code option. They must exist before boltSetsFromConnection, boltSetIds or
  // initWithOutForm runs, since those dereference them.
  BoltW = env.NewBoltDefinition();
  BoltF = env.NewBoltDefinition();
  BoltC = env.NewBoltDefinition();
  makeServices(env, 3);
  LeftRightConObj = env.NewConnectionSolver();
  UpDownConObj = env.NewConnectionSolver();
}

// Fills the three bolt sets from the diameters and grades held for connection `id`. The column set
// reads the flange cleats' column values (ctBoltDiamFAng, ctBoltGradeFAng); the web cleats' own
// column values are not consulted.
void clZELM_ConAngBCF::boltSetsFromConnection(int32_t id) {
  BoltSetFromStoredValues(struct_, id, *checked(BoltW), ctBoltDiamW, ctBoltGradeW);
  BoltSetFromStoredValues(struct_, id, *checked(BoltF), ctBoltDiamF, ctBoltGradeF);
  BoltSetFromStoredValues(struct_, id, *checked(BoltC), ctBoltDiamFAng, ctBoltGradeFAng);
}

// The parameters are registered first because the bolt sets are then read from them, and the
// design-code option is set on each set before its Apply. The column bolts never take the option;
// the two beam-side sets take it only when gCM66 is 0. With gCM66 at 1, all three get false.
void clZELM_ConAngBCF::initWithOutForm() {
  registerParameters();
  boltSetsFromConnection(idc);
  const bool option = gCM66 == 0;
  BoltC->DesignCodeOption(false);
  BoltC->Apply();
  BoltW->DesignCodeOption(option);
  BoltW->Apply();
  BoltF->DesignCodeOption(option);
  BoltF->Apply();
}

// The recalculation's members in the order its struct declares them.
NDSMembersBCF clZELM_ConAngBCF::NDSMembers() {
  // The braces fill the struct by position, and most entries have the same type, so two swapped
  // neighbours would still compile and feed the refit the wrong values.
  return {IdSlave, dH2,
          ctUpOff, ctLowOff, ctLenFlAng, ctDistAxes,
          ctDistRowsWAng, ctDistRowBWAng, ctDistRowTWAng, ctNumRowsWAng,
          ctDistRowsW, ctDistRowEdgeTW, ctDistRowEdgeBW, ctNumRowsW};
}

// ---- pieces shared by the entry commands ----

void clZELM_ConAngBCF::CleatKindFlags() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // The web cleats' kind comes from ctTypFlAng, whatever its name suggests. Both flange cleats
  // share the kind read from ctTypLowAng; ctTypUpAng has no say here.
  CleatKindFromSection(env, ctTypFlAng->Value().toString(), flgSide);
  CleatKindFromSection(env, ctTypLowAng->Value().toString(), flgUp);
}

// Pairs each bolt set with its bolt-data text in the same way as boltSetsFromConnection pairs
// diameters and grades, so the column set again goes with the flange cleats' value.
void clZELM_ConAngBCF::boltSetIds() {
  BoltDataFromText(*struct_, *BoltW, ctBoltDataW);
  BoltDataFromText(*struct_, *BoltF, ctBoltDataF);
  BoltDataFromText(*struct_, *BoltC, ctBoltDataFAng);
}

std::vector<double> clZELM_ConAngBCF::snapshotValues() const { return {snapshotEntry(gMemberDims, 0)}; }

// The defaults hold the column bolts as set 0, the web cleats' beam bolts as 1 and the flange cleats' as 2.
std::vector<std::shared_ptr<host::ZeLMBoltDefinition>> clZELM_ConAngBCF::defaultBoltSets() const {
  // The pointers share the class's own bolt sets, so a change made through the result reaches the
  // sets this object builds with.
  return {BoltC, BoltW, BoltF};
}

void clZELM_ConAngBCF::generateModeSteps() {
  if (gGenerateModeBCF == 0) return;
  // The web cleats' column hole is taken over only when the column bolts fit it: the dialog keeps that field
  // hidden and smaller than its own bound, and a bolt in a smaller hole is no model.
  const double web = ctHoleDiamWAng->NumericValue();
  // An equal diameter counts as fitting. With a web hole of 14 and column bolts of 12, the column
  // hole becomes 14, even if it was larger before; with bolts of 16 it keeps its own value.
  if (web >= ctBoltDiamFAng->NumericValue()) ctHoleDiamFAng->SetNumericValue(com::Variant(web), -1);
}

void clZELM_ConAngBCF::prepareCopiedSet() { pparam->TransferValues(0); }

void clZELM_ConAngBCF::refitToMembers() { RunNDSFit(); }

// Both points lie on the line where SecYPlane cuts the column face, one on each outer Z plane of
// the beam, so dH is measured along the face and grows with the slope. Planes 300 apart, crossed
// at 60 degrees, give 300 / sin 60°, about 346.4. The planes must already be set, and the column
// face must not be parallel to the beam's. The right-angle flag is only passed on, not worked out
// here.
int16_t clZELM_ConAngBCF::GetConData(double& dH) {
  const Point3 P1 = geom->IntersectThreePlanes(SecYPlane, SecZPlanes.plane(0), MainZPlanes.plane(0));
  const Point3 P2 = geom->IntersectThreePlanes(SecYPlane, SecZPlanes.plane(3), MainZPlanes.plane(0));
  dH = distby2Point(P1, P2);
  return bRightAngle;
}

// The bounds are taken from the bolt diameters as they are now, so this must run again after a
// diameter changes. The web cleats' column hole gets no bound here, which is why generateModeSteps
// compares it with the bolt itself.
void clZELM_ConAngBCF::SetHoleDiamRange() {
  ctHoleDiamW->LowerBound(com::Variant(ctBoltDiamW->NumericValue()), -1, -1);
  ctHoleDiamF->LowerBound(com::Variant(ctBoltDiamF->NumericValue()), -1, -1);
  ctHoleDiamFAng->LowerBound(com::Variant(ctBoltDiamFAng->NumericValue()), -1, -1);
}

// ---- the type's place in the command layer ----

void installBCFConnectionClass() {
  // Hands over a factory, not an object: every call makes a new connection. The constructor reads
  // gMacroEnv, so the service factory has to be in place when a connection is made, not yet when
  // the type is installed.
  InstallOneSidedConnectionClass(ConnectionType::BCF, [] {
    return std::static_pointer_cast<OneSidedConnection>(std::make_shared<clZELM_ConAngBCF>());
  });
}

// The class side is installed first, so the type's row can already make connections when its
// commands are registered.
void registerBCFType(com::ClassRegistry& registry) {
  installBCFConnectionClass();
  RegisterDialoglessCommands(registry, ConnectionType::BCF);
}

}  // namespace tarnovell
