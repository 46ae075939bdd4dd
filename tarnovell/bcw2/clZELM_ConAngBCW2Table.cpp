// The connection's parameter tables: names in interface order, the dialog binding and the dialog-less registration.
#include "tarnovell/bcw2/clZELM_ConAngBCW2Tables.h"

#include <string>

namespace tarnovell {

// Holds three constant tables describing the connection's 159 parameters, and a lookup from id to
// name. The name table gives each id its interface name; the other two give the same ids a
// default, the sizes it is taken from, a unit, a bound and flags, one for the dialog and one for
// runs without it. The id is what links the tables, because their row orders differ. Each table is
// built on its first call and then shared read-only, so the calls need no particular order.
// initWithOutForm walks the registration rows and reaches each parameter object through its id.
const std::vector<BCW2ParameterName>& bcw2ParameterNames() {
  // The position of an entry is not its id: the fifth entry is 141 and the seventh is 5.
  // Parameters of beam 2 repeat those of beam 1 at a fixed distance, for instance 15 to 26 against
  // 27 to 38 (12 apart), 49 to 62 against 63 to 76 (14 apart) and 124 to 131 against 132 to 139 (8
  // apart). Spelling counts in a case-sensitive comparison: ids 103 to 110, 114 and 120 begin with
  // a lower-case "ct", the others with "CT". After that prefix, names such as CTcboBoltDiamB1
  // carry the control name that the bolt set rows look up in the dialog.
  static const std::vector<BCW2ParameterName> names{
      {1, "CToptBolted"},
      {2, "CToptWeldCol"},
      {3, "CToptWeldBeam"},
      {4, "CToptWelded"},
      {141, "CTchkLeng"},
      {140, "CTchkSymmetry"},
      {5, "CTcmbMaterial"},
      {6, "CTcmbFamily"},
      {7, "CTchkLeft1"},
      {8, "CTchkRight1"},
      {9, "CTchkUp1"},
      {10, "CTchkDown1"},
      {11, "CTchkLeft2"},
      {12, "CTchkRight2"},
      {13, "CTchkUp2"},
      {14, "CTchkDown2"},
      {18, "CTtxtRAngleSide1"},
      {17, "CTtxtL2AngleSide1"},
      {16, "CTtxtL1AngleSide1"},
      {19, "CTtxtUpOff1"},
      {20, "CTtxtCenterOff1"},
      {21, "CTtxtLowOff1"},
      {26, "CTtxtRAngleTop1"},
      {25, "CTtxtL2AngleTop1"},
      {24, "CTtxtL1AngleTop1"},
      {22, "CTtxtGapCleat1"},
      {15, "CTcmbAngleSide1"},
      {23, "CTcmbAngleTop1"},
      {30, "CTtxtRAngleSide2"},
      {29, "CTtxtL2AngleSide2"},
      {28, "CTtxtL1AngleSide2"},
      {31, "CTtxtUpOff2"},
      {32, "CTtxtCenterOff2"},
      {33, "CTtxtLowOff2"},
      {38, "CTtxtRAngleTop2"},
      {37, "CTtxtL2AngleTop2"},
      {36, "CTtxtL1AngleTop2"},
      {34, "CTtxtGapCleat2"},
      {27, "CTcmbAngleSide2"},
      {35, "CTcmbAngleTop2"},
      {39, "CTtxtGapFit11"},
      {40, "CTtxtGapFit21"},
      {41, "CTtxtGapFit31"},
      {42, "CTtxtGapFit41"},
      {43, "CTtxtGapFit51"},
      {44, "CTtxtGapFit12"},
      {45, "CTtxtGapFit22"},
      {46, "CTtxtGapFit32"},
      {47, "CTtxtGapFit42"},
      {48, "CTtxtGapFit52"},
      {49, "CTtxtNumColB1"},
      {50, "CTtxtNumRowsB1"},
      {51, "CTtxtHoleDiamB1"},
      {52, "CTtxtLeftTopWeb1"},
      {53, "CTtxtCenterTopWeb1"},
      {54, "CTtxtRightTopWeb1"},
      {58, "CTtxtFlangeUpSideWeb1"},
      {55, "CTtxtUpSideWeb1"},
      {56, "CTtxtCenterSideWeb1"},
      {57, "CTtxtBotSideWeb1"},
      {59, "CTtxtEndBotSideWeb1"},
      {60, "CTtxtBoltDataB1"},
      {61, "CTcboBoltDiamB1"},
      {62, "CTcboGradeB1"},
      {63, "CTtxtNumColB2"},
      {64, "CTtxtNumRowsB2"},
      {65, "CTtxtHoleDiamB2"},
      {66, "CTtxtLeftTopWeb2"},
      {67, "CTtxtCenterTopWeb2"},
      {68, "CTtxtRightTopWeb2"},
      {72, "CTtxtFlangeUpSideWeb2"},
      {69, "CTtxtUpSideWeb2"},
      {70, "CTtxtCenterSideWeb2"},
      {71, "CTtxtBotSideWeb2"},
      {73, "CTtxtEndBotSideWeb2"},
      {74, "CTtxtBoltDataB2"},
      {75, "CTcboBoltDiamB2"},
      {76, "CTcboGradeB2"},
      {77, "CTtxtNumColF1"},
      {78, "CTtxtNumRowsF1"},
      {79, "CTtxtHoleDiamF1"},
      {80, "CTtxtLeftTopFlange1"},
      {81, "CTtxtCenterTopFlange1"},
      {82, "CTtxtRightTopFlange1"},
      {83, "CTtxtUpSideFlange1"},
      {84, "CTtxtCenterSideFlange1"},
      {85, "CTtxtBotSideFlange1"},
      {86, "CTtxtEndBotSideFlange1"},
      {87, "CTtxtBoltDataF1"},
      {88, "CTcboBoltDiamF1"},
      {89, "CTcboGradeF1"},
      {90, "CTtxtNumColF2"},
      {91, "CTtxtNumRowsF2"},
      {92, "CTtxtHoleDiamF2"},
      {93, "CTtxtLeftTopFlange2"},
      {94, "CTtxtCenterTopFlange2"},
      {95, "CTtxtRightTopFlange2"},
      {96, "CTtxtUpSideFlange2"},
      {97, "CTtxtCenterSideFlange2"},
      {98, "CTtxtBotSideFlange2"},
      {99, "CTtxtEndBotSideFlange2"},
      {100, "CTtxtBoltDataF2"},
      {101, "CTcboBoltDiamF2"},
      {102, "CTcboGradeF2"},
      {103, "cttxtNumColU"},
      {104, "cttxtNumRowsU"},
      {105, "cttxtColEdgeLU"},
      {106, "cttxtColEdgeMU"},
      {107, "cttxtColEdgeRU"},
      {108, "cttxtRowEdgeTU"},
      {109, "cttxtDistRowsU"},
      {110, "cttxtRowEdgeBU"},
      {118, "CTtxtNumCol"},
      {119, "CTtxtNumRows"},
      {120, "cttxtHoleDiam"},
      {114, "cttxtColumnLeftUE"},
      {111, "CTtxtRowEdgeT"},
      {112, "CTtxtDistRows"},
      {113, "CTtxtRowEdgeB"},
      {115, "CTtxtColEdgeL"},
      {116, "CTtxtDistColM"},
      {117, "CTtxtColEdgeR"},
      {121, "CTtxtBoltDataC"},
      {122, "CTcboBoltDiam"},
      {123, "CTcboGrade"},
      {125, "CTcmbWeldColUp1"},
      {124, "CTtxtThWeldColUp1"},
      {126, "CTtxtThWeldBeamUp1"},
      {127, "CTcmbWeldBeamUp1"},
      {128, "CTtxtThWeldBeamSide1"},
      {129, "CTcmbWeldBeamSide1"},
      {130, "CTtxtThWeldColSide1"},
      {131, "CTcmbWeldColSide1"},
      {133, "CTcmbWeldColUp2"},
      {132, "CTtxtThWeldColUp2"},
      {134, "CTtxtThWeldBeamUp2"},
      {135, "CTcmbWeldBeamUp2"},
      {136, "CTtxtThWeldBeamSide2"},
      {137, "CTcmbWeldBeamSide2"},
      {138, "CTtxtThWeldColSide2"},
      {139, "CTcmbWeldColSide2"},
      {142, "CTchkSlotBeamWeb1"},
      {143, "CTtxtSlotBeamWeb1"},
      {144, "CTtxtRotateBeamWeb1"},
      {145, "CTchkSlotBeamFlange1"},
      {146, "CTtxtSlotBeamFlange1"},
      {147, "CTtxtRotateBeamFlange1"},
      {148, "CTchkSlotBeamWeb2"},
      {149, "CTtxtSlotBeamWeb2"},
      {150, "CTtxtRotateBeamWeb2"},
      {151, "CTchkSlotBeamFlange2"},
      {152, "CTtxtSlotBeamFlange2"},
      {153, "CTtxtRotateBeamFlange2"},
      {154, "CTchkSlotBeamColF"},
      {155, "CTtxtSlotBeamColF"},
      {156, "CTtxtRotateBeamColF"},
      {157, "CTchkSlotBeamColW"},
      {158, "CTtxtSlotBeamColW"},
      {159, "CTtxtRotateBeamColW"},
  };
  // Hands out a reference to the one static vector, which lives until the program ends, so a
  // caller may keep the reference or a pointer to an entry without copying. The vector is const,
  // hence neither its entries nor its size change after the first call, and the language
  // guarantees that a first call from several threads builds it once.
  return names;
}

// Rows for the dialog, kept apart from the registration rows because the same id often takes its
// default another way. Row 16 is Mm with unit Len here and Uni with unit In there; row 61 is
// BoltDiam here and BoltDiamInch there; row 59 is QuarterLessGap against QuarterLessTwo; row 77 is
// FlangeCount1 against a plain 2. A default altered here therefore changes nothing in a run
// without the dialog, and the other table has to be edited as well if both ways of opening are to
// agree. These rows also hold one field more, the bool between unit and bound.
const std::vector<BCW2BindRow>& bcw2BindingTable() {
  using D = BCW2Default;
  using U = BCW2Unit;
  using S = BCW2Size;
  using M = BCW2Bound;
  // Distances come in threes on one size: rows 52, 53 and 54 take 0.25, 0.5 and 0.25 of L2W1,
  // which add up to 1, so changing one fraction means changing another. Rows 58, 72 and 114 are
  // the ones naming two sizes. kImperialNoLength sits on the row and column counts and on the
  // rotation rows, whose values are no lengths although their unit field says Len or Mm. Counts
  // have the bound From1, gaps From0, and cleat legs and weld thicknesses Above0, while distances
  // and offsets have none. Switch rows carry 0.0 whether on or off, so their state lies in the
  // default kind.
  static const std::vector<BCW2BindRow> rows{
      {1, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CToptBolted
      {2, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CToptWeldCol
      {3, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CToptWeldBeam
      {4, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CToptWelded
      {141, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkLeng
      {140, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkSymmetry
      {5, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcmbMaterial
      {6, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcmbFamily
      {7, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkLeft1
      {8, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkRight1
      {9, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkUp1
      {10, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkDown1
      {11, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkLeft2
      {12, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkRight2
      {13, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkUp2
      {14, D::True, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkDown2
      {15, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcmbAngleSide1
      {16, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL1AngleSide1
      {17, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL2AngleSide1
      {18, D::Mm, 12.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtRAngleSide1
      {19, D::Frac, 0.5, S::H1, S::None, U::Len, true, M::None, kMetricTenths},  // CTtxtUpOff1
      {20, D::Whole, 0.0, S::None, S::None, U::Len, true, M::None, kMetricTenths},  // CTtxtCenterOff1
      {21, D::Frac, 0.5, S::H1, S::None, U::Len, true, M::None, kMetricTenths},  // CTtxtLowOff1
      {22, D::Mm, 2.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapCleat1
      {24, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL1AngleTop1
      {25, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL2AngleTop1
      {26, D::Mm, 12.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtRAngleTop1
      {23, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcmbAngleTop1
      {27, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcmbAngleSide2
      {28, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL1AngleSide2
      {29, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL2AngleSide2
      {30, D::Mm, 12.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtRAngleSide2
      {31, D::Frac, 0.5, S::H2, S::None, U::Len, true, M::None, kMetricTenths},  // CTtxtUpOff2
      {32, D::Whole, 0.0, S::None, S::None, U::Len, true, M::None, kMetricTenths},  // CTtxtCenterOff2
      {33, D::Frac, 0.5, S::H2, S::None, U::Len, true, M::None, kMetricTenths},  // CTtxtLowOff2
      {34, D::Mm, 2.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapCleat2
      {36, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL1AngleTop2
      {37, D::Mm, 120.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtL2AngleTop2
      {38, D::Mm, 12.0, S::None, S::None, U::Len, true, M::Above0, 0},  // CTtxtRAngleTop2
      {35, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcmbAngleTop2
      {39, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit11
      {40, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit21
      {41, D::Mm, 2.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit31
      {42, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit41
      {43, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit51
      {44, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit12
      {45, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit22
      {46, D::Mm, 2.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit32
      {47, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit42
      {48, D::Whole, 0.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtGapFit52
      {49, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumColB1
      {50, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumRowsB1
      {51, D::Mm, 18.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtHoleDiamB1
      {52, D::Frac, 0.25, S::L2W1, S::None, U::Len, true, M::None, 0},  // CTtxtLeftTopWeb1
      {53, D::Frac, 0.5, S::L2W1, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterTopWeb1
      {54, D::Frac, 0.25, S::L2W1, S::None, U::Len, true, M::None, 0},  // CTtxtRightTopWeb1
      {55, D::Frac, 0.25, S::HW1, S::None, U::Len, true, M::None, 0},  // CTtxtUpSideWeb1
      {56, D::Frac, 0.5, S::HW1, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterSideWeb1
      {57, D::Frac, 0.25, S::HW1, S::None, U::Len, true, M::None, 0},  // CTtxtBotSideWeb1
      {58, D::HalfPlusQuarter, 0.0, S::H1, S::HW1, U::Len, true, M::None, kMetricTenths},  // CTtxtFlangeUpSideWeb1
      {59, D::QuarterLessGap, 0.0, S::L2W1, S::None, U::Len, true, M::None, 0},  // CTtxtEndBotSideWeb1
      {60, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTtxtBoltDataB1
      {61, D::BoltDiam, 0.0, S::None, S::None, U::Len, false, M::From0, 0},  // CTcboBoltDiamB1
      {62, D::Grade, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcboGradeB1
      {63, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumColB2
      {64, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumRowsB2
      {65, D::Mm, 18.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtHoleDiamB2
      {66, D::Frac, 0.25, S::L2W2, S::None, U::Len, true, M::None, 0},  // CTtxtLeftTopWeb2
      {67, D::Frac, 0.5, S::L2W2, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterTopWeb2
      {68, D::Frac, 0.25, S::L2W2, S::None, U::Len, true, M::None, 0},  // CTtxtRightTopWeb2
      {69, D::Frac, 0.25, S::HW2, S::None, U::Len, true, M::None, 0},  // CTtxtUpSideWeb2
      {70, D::Frac, 0.5, S::HW2, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterSideWeb2
      {71, D::Frac, 0.25, S::HW2, S::None, U::Len, true, M::None, 0},  // CTtxtBotSideWeb2
      {72, D::HalfPlusQuarter, 0.0, S::H2, S::HW2, U::Len, true, M::None, kMetricTenths},  // CTtxtFlangeUpSideWeb2
      {73, D::QuarterLessGap, 0.0, S::L2W2, S::None, U::Len, true, M::None, 0},  // CTtxtEndBotSideWeb2
      {74, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTtxtBoltDataB2
      {75, D::BoltDiam, 0.0, S::None, S::None, U::Len, false, M::From0, 0},  // CTcboBoltDiamB2
      {76, D::Grade, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcboGradeB2
      {77, D::FlangeCount1, 0.0, S::None, S::None, U::Mm, true, M::From1, kImperialNoLength},  // CTtxtNumColF1
      {78, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumRowsF1
      {79, D::Mm, 18.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtHoleDiamF1
      {80, D::Frac, 0.25, S::L2F1, S::None, U::Len, true, M::None, 0},  // CTtxtLeftTopFlange1
      {81, D::Frac, 0.5, S::L2F1, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterTopFlange1
      {82, D::Frac, 0.25, S::L2F1, S::None, U::Len, true, M::None, 0},  // CTtxtRightTopFlange1
      {83, D::Frac, 0.25, S::HF1, S::None, U::Len, true, M::None, 0},  // CTtxtUpSideFlange1
      {84, D::Frac, 0.5, S::HF1, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterSideFlange1
      {85, D::Frac, 0.25, S::HF1, S::None, U::Len, true, M::None, 0},  // CTtxtBotSideFlange1
      {86, D::QuarterLessGap, 0.0, S::L2F1, S::None, U::Len, true, M::None, 0},  // CTtxtEndBotSideFlange1
      {87, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTtxtBoltDataF1
      {88, D::BoltDiam, 0.0, S::None, S::None, U::Len, false, M::From0, 0},  // CTcboBoltDiamF1
      {89, D::Grade, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcboGradeF1
      {90, D::FlangeCount2, 0.0, S::None, S::None, U::Mm, true, M::From1, kImperialNoLength},  // CTtxtNumColF2
      {91, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumRowsF2
      {92, D::Mm, 18.0, S::None, S::None, U::Len, true, M::From0, 0},  // CTtxtHoleDiamF2
      {93, D::Frac, 0.25, S::L2F2, S::None, U::Len, true, M::None, 0},  // CTtxtLeftTopFlange2
      {94, D::Frac, 0.5, S::L2F2, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterTopFlange2
      {95, D::Frac, 0.25, S::L2F2, S::None, U::Len, true, M::None, 0},  // CTtxtRightTopFlange2
      {96, D::Frac, 0.25, S::HF2, S::None, U::Len, true, M::None, 0},  // CTtxtUpSideFlange2
      {97, D::Frac, 0.5, S::HF2, S::None, U::None, true, M::None, kSpacing},  // CTtxtCenterSideFlange2
      {98, D::Frac, 0.25, S::HF2, S::None, U::Len, true, M::None, 0},  // CTtxtBotSideFlange2
      {99, D::QuarterLessGap, 0.0, S::L2F2, S::None, U::Len, true, M::None, 0},  // CTtxtEndBotSideFlange2
      {100, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTtxtBoltDataF2
      {101, D::BoltDiam, 0.0, S::None, S::None, U::Len, false, M::From0, 0},  // CTcboBoltDiamF2
      {102, D::Grade, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcboGradeF2
      {103, D::ColumnCountU, 0.0, S::None, S::None, U::Mm, true, M::From1, kImperialNoLength},  // cttxtNumColU
      {104, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // cttxtNumRowsU
      {105, D::Frac, 0.25, S::H1F, S::None, U::Len, true, M::None, 0},  // cttxtColEdgeLU
      {106, D::Frac, 0.5, S::H1F, S::None, U::None, true, M::None, kSpacing},  // cttxtColEdgeMU
      {107, D::Frac, 0.25, S::H1F, S::None, U::Len, true, M::None, 0},  // cttxtColEdgeRU
      {108, D::Frac, 0.25, S::L1F, S::None, U::Len, true, M::None, 0},  // cttxtRowEdgeTU
      {109, D::Frac, 0.5, S::L1F, S::None, U::None, true, M::None, kSpacing},  // cttxtDistRowsU
      {110, D::Frac, 0.25, S::L1F, S::None, U::Len, true, M::None, 0},  // cttxtRowEdgeBU
      {111, D::Frac, 0.25, S::H1W, S::None, U::Len, true, M::None, 0},  // CTtxtRowEdgeT
      {112, D::Frac, 0.5, S::H1W, S::None, U::None, true, M::None, kSpacing},  // CTtxtDistRows
      {113, D::Frac, 0.25, S::H1W, S::None, U::Len, true, M::None, 0},  // CTtxtRowEdgeB
      {114, D::HalfPlusQuarter, 0.0, S::H1, S::H1F, U::Len, true, M::None, kMetricTenths},  // cttxtColumnLeftUE
      {115, D::Frac, 0.25, S::L1W, S::None, U::Len, true, M::None, 0},  // CTtxtColEdgeL
      {116, D::Frac, 0.5, S::L1W, S::None, U::None, true, M::None, kSpacing},  // CTtxtDistColM
      {117, D::Frac, 0.25, S::L1W, S::None, U::Len, true, M::None, 0},  // CTtxtColEdgeR
      {118, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumCol
      {119, D::Whole, 2.0, S::None, S::None, U::Len, true, M::From1, kImperialNoLength},  // CTtxtNumRows
      {120, D::Mm, 18.0, S::None, S::None, U::Len, true, M::From0, 0},  // cttxtHoleDiam
      {121, D::Empty, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTtxtBoltDataC
      {122, D::BoltDiam, 0.0, S::None, S::None, U::Len, false, M::From0, 0},  // CTcboBoltDiam
      {123, D::Grade, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTcboGrade
      {124, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldColUp1
      {125, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldColUp1
      {126, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldBeamUp1
      {127, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldBeamUp1
      {128, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldBeamSide1
      {129, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldBeamSide1
      {130, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldColSide1
      {131, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldColSide1
      {132, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldColUp2
      {133, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldColUp2
      {134, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldBeamUp2
      {135, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldBeamUp2
      {136, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldBeamSide2
      {137, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldBeamSide2
      {138, D::Mm, 3.0, S::None, S::None, U::Len, false, M::Above0, 0},  // CTtxtThWeldColSide2
      {139, D::Blank, 0.0, S::None, S::None, U::None, false, M::None, kText | kCoded},  // CTcmbWeldColSide2
      {142, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkSlotBeamWeb1
      {143, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, 0},  // CTtxtSlotBeamWeb1
      {144, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, kImperialNoLength},  // CTtxtRotateBeamWeb1
      {145, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkSlotBeamFlange1
      {146, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, 0},  // CTtxtSlotBeamFlange1
      {147, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, kImperialNoLength},  // CTtxtRotateBeamFlange1
      {148, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkSlotBeamWeb2
      {149, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, 0},  // CTtxtSlotBeamWeb2
      {150, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, kImperialNoLength},  // CTtxtRotateBeamWeb2
      {151, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkSlotBeamFlange2
      {152, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, 0},  // CTtxtSlotBeamFlange2
      {153, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, kImperialNoLength},  // CTtxtRotateBeamFlange2
      {154, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkSlotBeamColF
      {155, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, 0},  // CTtxtSlotBeamColF
      {156, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, kImperialNoLength},  // CTtxtRotateBeamColF
      {157, D::False, 0.0, S::None, S::None, U::None, false, M::None, kText},  // CTchkSlotBeamColW
      {158, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, 0},  // CTtxtSlotBeamColW
      {159, D::Whole, 0.0, S::None, S::None, U::Mm, false, M::From0, kImperialNoLength},  // CTtxtRotateBeamColW
  };
  // Nothing in the compiler checks the tables against each other, so a new parameter needs an
  // entry in the name table and a row in both others, under one id. Existing ids must keep their
  // numbers, because other code uses them as literals: Generate reads 1, 4 and 7 to 14, and the
  // bolt sets name 60 to 62, 74 to 76, 87 to 89, 100 to 102 and 121 to 123. Stored connections are
  // also asked for their values by id, so a renumbered parameter would pick up the stored value of
  // another one.
  return rows;
}

// Rows for a run without the dialog, read from top to bottom by initWithOutForm, so the row order
// is the order in which the parameters are registered; 24, 25 and 26 come before 23, for example.
// Default, unit and id go into Register, and bound and flags are applied to the same parameter
// afterwards. The flags used here are kText, kSpacing and kCoded; kMetricTenths and
// kImperialNoLength occur in the binding rows alone. Row and column counts are a plain 2
// throughout, where the dialog works out three of them (77, 90 and 103) by kinds of their own.
const std::vector<BCW2RegisterRow>& bcw2RegistrationTable() {
  using D = BCW2Default;
  using U = BCW2Unit;
  using S = BCW2Size;
  using M = BCW2Bound;
  // The unit field becomes a text during registration: None gives "***", Mm gives "mm" and In
  // gives "in". Row 16 is thus registered in "in" and the slot row 143 in "mm". The twelve
  // kSpacing rows, such as 53, have unit None and get their spacing list flag before they are
  // registered, so a new spacing row needs the flag here as well as the unit None. The eight weld
  // type rows, 125 to 139 in odd numbers, are the ones with the default kind Blank and the flag
  // kCoded; other texts without a default of their own, such as 5 and 60, use Empty.
  static const std::vector<BCW2RegisterRow> rows{
      {1, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CToptBolted
      {2, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CToptWeldCol
      {3, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CToptWeldBeam
      {4, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CToptWelded
      {141, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkLeng
      {140, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkSymmetry
      {5, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcmbMaterial
      {6, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcmbFamily
      {7, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkLeft1
      {8, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkRight1
      {9, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkUp1
      {10, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkDown1
      {11, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkLeft2
      {12, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkRight2
      {13, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkUp2
      {14, D::True, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkDown2
      {15, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcmbAngleSide1
      {16, D::Uni, 120.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL1AngleSide1
      {17, D::Uni, 120.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL2AngleSide1
      {18, D::Uni, 12.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtRAngleSide1
      {19, D::Frac, 0.5, S::H1, S::None, U::In, M::None, 0},  // CTtxtUpOff1
      {20, D::Whole, 0.0, S::None, S::None, U::In, M::None, 0},  // CTtxtCenterOff1
      {21, D::Frac, 0.5, S::H1, S::None, U::In, M::None, 0},  // CTtxtLowOff1
      {22, D::Uni, 2.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapCleat1
      {24, D::Uni, 120.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL1AngleTop1
      {25, D::Uni, 120.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL2AngleTop1
      {26, D::Uni, 12.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtRAngleTop1
      {23, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcmbAngleTop1
      {27, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcmbAngleSide2
      {28, D::Uni, 120.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL1AngleSide2
      {29, D::Uni, 20.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL2AngleSide2
      {30, D::Uni, 2.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtRAngleSide2
      {31, D::Frac, 0.5, S::H2, S::None, U::In, M::None, 0},  // CTtxtUpOff2
      {32, D::Whole, 0.0, S::None, S::None, U::In, M::None, 0},  // CTtxtCenterOff2
      {33, D::Frac, 0.5, S::H2, S::None, U::In, M::None, 0},  // CTtxtLowOff2
      {34, D::Uni, 2.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapCleat2
      {36, D::Uni, 120.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL1AngleTop2
      {37, D::Uni, 120.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtL2AngleTop2
      {38, D::Uni, 12.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtRAngleTop2
      {35, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcmbAngleTop2
      {39, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit11
      {40, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit21
      {41, D::Uni, 2.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit31
      {42, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit41
      {43, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit51
      {44, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit12
      {45, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit22
      {46, D::Uni, 2.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit32
      {47, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit42
      {48, D::Whole, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtGapFit52
      {49, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumColB1
      {50, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumRowsB1
      {51, D::Uni, 18.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtHoleDiamB1
      {52, D::Frac, 0.25, S::L2W1, S::None, U::In, M::None, 0},  // CTtxtLeftTopWeb1
      {53, D::Frac, 0.5, S::L2W1, S::None, U::None, M::None, kSpacing},  // CTtxtCenterTopWeb1
      {54, D::Frac, 0.25, S::L2W1, S::None, U::In, M::None, 0},  // CTtxtRightTopWeb1
      {55, D::Frac, 0.25, S::HW1, S::None, U::In, M::None, 0},  // CTtxtUpSideWeb1
      {56, D::Frac, 0.5, S::HW1, S::None, U::None, M::None, kSpacing},  // CTtxtCenterSideWeb1
      {57, D::Frac, 0.25, S::HW1, S::None, U::In, M::None, 0},  // CTtxtBotSideWeb1
      {58, D::HalfPlusQuarter, 0.0, S::H1, S::HW1, U::In, M::None, 0},  // CTtxtFlangeUpSideWeb1
      {59, D::QuarterLessTwo, 0.0, S::L2W1, S::None, U::In, M::None, 0},  // CTtxtEndBotSideWeb1
      {60, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTtxtBoltDataB1
      {61, D::BoltDiamInch, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTcboBoltDiamB1
      {62, D::Grade, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcboGradeB1
      {63, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumColB2
      {64, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumRowsB2
      {65, D::Uni, 18.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtHoleDiamB2
      {66, D::Frac, 0.25, S::L2W2, S::None, U::In, M::None, 0},  // CTtxtLeftTopWeb2
      {67, D::Frac, 0.5, S::L2W2, S::None, U::None, M::None, kSpacing},  // CTtxtCenterTopWeb2
      {68, D::Frac, 0.25, S::L2W2, S::None, U::In, M::None, 0},  // CTtxtRightTopWeb2
      {69, D::Frac, 0.25, S::HW2, S::None, U::In, M::None, 0},  // CTtxtUpSideWeb2
      {70, D::Frac, 0.5, S::HW2, S::None, U::None, M::None, kSpacing},  // CTtxtCenterSideWeb2
      {71, D::Frac, 0.25, S::HW2, S::None, U::In, M::None, 0},  // CTtxtBotSideWeb2
      {72, D::HalfPlusQuarter, 0.0, S::H2, S::HW2, U::In, M::None, 0},  // CTtxtFlangeUpSideWeb2
      {73, D::QuarterLessTwo, 0.0, S::L2W2, S::None, U::In, M::None, 0},  // CTtxtEndBotSideWeb2
      {74, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTtxtBoltDataB2
      {75, D::BoltDiamInch, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTcboBoltDiamB2
      {76, D::Grade, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcboGradeB2
      {77, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumColF1
      {78, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumRowsF1
      {79, D::Uni, 18.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtHoleDiamF1
      {80, D::Frac, 0.25, S::L2F1, S::None, U::In, M::None, 0},  // CTtxtLeftTopFlange1
      {81, D::Frac, 0.5, S::L2F1, S::None, U::None, M::None, kSpacing},  // CTtxtCenterTopFlange1
      {82, D::Frac, 0.25, S::L2F1, S::None, U::In, M::None, 0},  // CTtxtRightTopFlange1
      {83, D::Frac, 0.25, S::HF1, S::None, U::In, M::None, 0},  // CTtxtUpSideFlange1
      {84, D::Frac, 0.5, S::HF1, S::None, U::None, M::None, kSpacing},  // CTtxtCenterSideFlange1
      {85, D::Frac, 0.25, S::HF1, S::None, U::In, M::None, 0},  // CTtxtBotSideFlange1
      {86, D::QuarterLessTwo, 0.0, S::L2F1, S::None, U::In, M::None, 0},  // CTtxtEndBotSideFlange1
      {87, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTtxtBoltDataF1
      {88, D::BoltDiamInch, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTcboBoltDiamF1
      {89, D::Grade, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcboGradeF1
      {90, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumColF2
      {91, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumRowsF2
      {92, D::Uni, 18.0, S::None, S::None, U::In, M::From0, 0},  // CTtxtHoleDiamF2
      {93, D::Frac, 0.25, S::L2F2, S::None, U::In, M::None, 0},  // CTtxtLeftTopFlange2
      {94, D::Frac, 0.5, S::L2F2, S::None, U::None, M::None, kSpacing},  // CTtxtCenterTopFlange2
      {95, D::Frac, 0.25, S::L2F2, S::None, U::In, M::None, 0},  // CTtxtRightTopFlange2
      {96, D::Frac, 0.25, S::HF2, S::None, U::In, M::None, 0},  // CTtxtUpSideFlange2
      {97, D::Frac, 0.5, S::HF2, S::None, U::None, M::None, kSpacing},  // CTtxtCenterSideFlange2
      {98, D::Frac, 0.25, S::HF2, S::None, U::In, M::None, 0},  // CTtxtBotSideFlange2
      {99, D::QuarterLessTwo, 0.0, S::L2F2, S::None, U::In, M::None, 0},  // CTtxtEndBotSideFlange2
      {100, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTtxtBoltDataF2
      {101, D::BoltDiamInch, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTcboBoltDiamF2
      {102, D::Grade, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcboGradeF2
      {103, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // cttxtNumColU
      {104, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // cttxtNumRowsU
      {105, D::Frac, 0.25, S::H1F, S::None, U::In, M::None, 0},  // cttxtColEdgeLU
      {106, D::Frac, 0.5, S::H1F, S::None, U::None, M::None, kSpacing},  // cttxtColEdgeMU
      {107, D::Frac, 0.25, S::H1F, S::None, U::In, M::None, 0},  // cttxtColEdgeRU
      {108, D::Frac, 0.25, S::L1F, S::None, U::In, M::None, 0},  // cttxtRowEdgeTU
      {109, D::Frac, 0.5, S::L1F, S::None, U::None, M::None, kSpacing},  // cttxtDistRowsU
      {110, D::Frac, 0.25, S::L1F, S::None, U::In, M::None, 0},  // cttxtRowEdgeBU
      {111, D::Frac, 0.25, S::H1W, S::None, U::In, M::None, 0},  // CTtxtRowEdgeT
      {112, D::Frac, 0.5, S::H1W, S::None, U::None, M::None, kSpacing},  // CTtxtDistRows
      {113, D::Frac, 0.25, S::H1W, S::None, U::In, M::None, 0},  // CTtxtRowEdgeB
      {114, D::HalfPlusQuarter, 0.0, S::H1, S::H1F, U::In, M::None, 0},  // cttxtColumnLeftUE
      {115, D::Frac, 0.25, S::L1W, S::None, U::In, M::None, 0},  // CTtxtColEdgeL
      {116, D::Frac, 0.5, S::L1W, S::None, U::None, M::None, kSpacing},  // CTtxtDistColM
      {117, D::Frac, 0.25, S::L1W, S::None, U::In, M::None, 0},  // CTtxtColEdgeR
      {118, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumCol
      {119, D::Whole, 2.0, S::None, S::None, U::In, M::From1, 0},  // CTtxtNumRows
      {120, D::Uni, 18.0, S::None, S::None, U::In, M::From0, 0},  // cttxtHoleDiam
      {121, D::Empty, 0.0, S::None, S::None, U::None, M::None, kText},  // CTtxtBoltDataC
      {122, D::BoltDiamInch, 0.0, S::None, S::None, U::In, M::From0, 0},  // CTcboBoltDiam
      {123, D::Grade, 0.0, S::None, S::None, U::None, M::None, kText},  // CTcboGrade
      {124, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldColUp1
      {125, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldColUp1
      {126, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldBeamUp1
      {127, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldBeamUp1
      {128, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldBeamSide1
      {129, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldBeamSide1
      {130, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldColSide1
      {131, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldColSide1
      {132, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldColUp2
      {133, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldColUp2
      {134, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldBeamUp2
      {135, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldBeamUp2
      {136, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldBeamSide2
      {137, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldBeamSide2
      {138, D::Uni, 3.0, S::None, S::None, U::In, M::Above0, 0},  // CTtxtThWeldColSide2
      {139, D::Blank, 0.0, S::None, S::None, U::None, M::None, kText | kCoded},  // CTcmbWeldColSide2
      {142, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkSlotBeamWeb1
      {143, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtSlotBeamWeb1
      {144, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtRotateBeamWeb1
      {145, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkSlotBeamFlange1
      {146, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtSlotBeamFlange1
      {147, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtRotateBeamFlange1
      {148, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkSlotBeamWeb2
      {149, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtSlotBeamWeb2
      {150, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtRotateBeamWeb2
      {151, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkSlotBeamFlange2
      {152, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtSlotBeamFlange2
      {153, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtRotateBeamFlange2
      {154, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkSlotBeamColF
      {155, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtSlotBeamColF
      {156, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtRotateBeamColF
      {157, D::False, 0.0, S::None, S::None, U::None, M::None, kText},  // CTchkSlotBeamColW
      {158, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtSlotBeamColW
      {159, D::Whole, 0.0, S::None, S::None, U::Mm, M::From0, 0},  // CTtxtRotateBeamColW
  };
  // The registration loop takes its rows by reference from this static vector, which outlives the
  // loop. It trusts the table as it stands: an id listed twice would be registered twice, and an
  // id left out would not be registered at all, without any message from the loop. Each of the ids
  // 1 to 159 therefore has to appear exactly once.
  return rows;
}
// Turns a parameter id into its interface name by searching the name table from the front. The
// result is a string of its own, so the caller may change or keep it without touching the table.
// Ids are unique there, so the first match is the right one: 141 stops at the fifth entry and
// gives "CTchkLeng", and 159 is found at the last one.
std::string bcw2ParameterName(int id) {
  // The id is compared rather than used as an index, since the entries are in interface order:
  // index 4 holds 141, not 5. The search passes at most 159 entries, and it keeps working when
  // entries are moved or added.
  for (const auto& n : bcw2ParameterNames())
    if (n.id == id) return n.name;
  // An id outside the table, such as 0 or 160, gives an empty string instead of an exception. No
  // entry has an empty name, so a caller can tell an unknown id by testing the result for
  // emptiness.
  return {};
}

}  // namespace tarnovell
