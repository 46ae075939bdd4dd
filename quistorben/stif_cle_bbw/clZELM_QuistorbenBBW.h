#pragma once
// The connection class of the StifCleBBW type: a secondary beam joined to the web of a main beam through a stiffener
// plate standing in the main beam between its flanges (two plates when double-sided), bolted or welded to the
// secondary beam's web. One instance serves one command (or one dialog): it holds the member and connection ids,
// the type's 30 parameters, the host services it works through and what qualification and generation derive.
//
// The code is split by concern: parameters and entry commands (clZELM_QuistorbenBBW.cpp), member pre-check and
// derived dimensions (…Checks.cpp), stiffener position and plates (…Stiffener.cpp), the generation sequence with its
// bolt and weld stage (…Generate.cpp), the stiffener welds (…Welds.cpp).
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/ConnectionRecord.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/UprightFaces.h"
#include "common/geometry/GeometryNames.h"
#include "host/Types.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "quistorben/commands/ConnectionTypeTable.h"
#include "quistorben/commands/Start.h"
#include "quistorben/stiffener_connection/StiffenerConnectionBase.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace forms {
class ComboBox;
}

namespace host {
class PvexLine;
class ZeLMPartGeometry;
class ZeLMRegenSession;
}  // namespace host

namespace quistorben {

using StifParam = std::shared_ptr<host::ZeLMParamValue>;

inline constexpr const char* kStifCleBBWTypeKey = "Quistorben#QuistorbenBBW";
inline constexpr const char* kStifCleBBWDefaultsKey = "Quistorben#ConStifAngBBW";
inline constexpr int32_t kStifCleBBWRegenerationCode = 50;

// A contour vertex: x, y and bulge in the plate's own frame.
using StifVertex = std::array<double, 3>;

class clZELM_QuistorbenBBW : public StiffenerConnectionBase<clZELM_QuistorbenBBW> {
  friend class StiffenerEntryCommands<clZELM_QuistorbenBBW>;

 public:
  // Makes the parameter objects and host services from the command's service factory (gMacroEnv) and reads the
  // drawing's units; registers no parameter.
  clZELM_QuistorbenBBW();

  // A secondary beam turned in plan is built with its stiffener laid across the turn as long as the stiffener's two
  // chamfers, each the least that clears the main beam's root radius across the turn (`ChamferMinimum`), leave an
  // edge along the main web between them (`LargestTurnForChamfers`); a chamfer longer than the plate is wide is ended
  // at its outer edge (`ClipChamfersAtOuterEdge`). The bolts of a bolted set are judged by their own check
  // (`RefusedBoltLayout`: holes in the stiffener and the secondary's web), welded sets by nothing more. The type has
  // no bound of its own short of a beam lying along the main beam (the dialog's check of the picks reads this).
  static constexpr double kLargestPlanTurn = 90;
  // The largest turn off square, in radians, the stiffener is laid for on the bound main beam: where its chamfers
  // leave an edge between them, the arc cosine of twice its root radius over the height between its flanges.
  double LargestTurnForChamfers();
  // The height between the main beam's flanges (model units), the stiffener's length from flange to flange.
  double HeightBetweenFlanges();
  // The largest chamfer (at the field's decimals) whose two cuts, one from each flange, leave an edge along the main
  // web between them at least as long as the plate (`thickness`) is thick.
  double MostChamfer(double thickness);
  // What the type says of a secondary beam turned further (the bound, in radians), before the criteria text.
  std::string TurnedTooFarText(double largest);

  // ---- public members ----
  com::Variant uniPVEX;
  int16_t uniPrec = 0;
  int16_t uniPrecTh = 0;
  StifParam ctBolted, ctWelded, ctMaterial, ctDoubleSideRibs, ctBothFlan, ctOneFlan, ctWidStif, ctLenStif,
      ctThickStif, ctChamStif, ctGapProf, ctGap1, ctGap2, ctGap3, ctGap4, ctGap5, ctDistColEdgeL, ctDistColEdgeR,
      ctDistRowEdgeT, ctDistRows, ctDistRowEdgeB, ctNumRows, ctHoleDiam, ctBoltDiam, ctBoltGrade, ctBoltData,
      ctWeldSec, ctWeldMain, ctThickWeldSec, ctThickWeldMain;
  std::shared_ptr<host::ZeLMBoltDefinition> bolt;
  std::shared_ptr<host::ZeLMInteractionService> interf;
  int32_t IdStif = 0;
  int32_t IdDoubleStif = 0;
  double Web = 0, WebR = 0, S_vZ = 0, S_vPZ = 0, WebS = 0, WebSR = 0, M_Flange = 0, S_Flange = 0, SFM = 0, SFS = 0;
  double Pi = 0;
  double ProfileAngle = 0;
  double BoltSpaceUp = 0, BoltSpaceDown = 0;
  double MinDefGap2 = 0, MinDefGap4 = 0;
  double LenShStif = 0, LenStif = 0;
  double HSP = 0;
  int32_t NewConId = 0;  // the id the Copy driver handed over; read by nothing

  // The 30 parameters in registration order with their ids, defaults and units.
  struct ParameterRow {
    int32_t id;
    StifParam clZELM_QuistorbenBBW::*member;
    com::Variant defaultValue;
    const char* unit;
  };
  std::vector<ParameterRow> parameterTable() const;

  // ---- entry commands ----
  void initWithOutForm() override;
  void onCopy(int32_t& NewCon, int32_t& updateIdCon) override;
  void onGen() override;
  void onMCopy() override;
  void onOk();
  // The parameters the generation reads, each by the dialog's text box that shows it, with what it may hold: the
  // stored set is checked with it before a dialog-less command clears anything, the dialog's fields at Apply.
  static const std::vector<common::StoredValueRange<clZELM_QuistorbenBBW>>& valueRanges();
  // Each hole the generation drills with the bolt through it: a hole smaller than its bolt is refused in the stored
  // set and at Apply and OK.
  static const std::vector<stiffener_values::StoredHole<clZELM_QuistorbenBBW>>& holes();
  // Takes over a picked StifCleBBW connection's parameters into the dialog's set and its bolt settings into the
  // dialog's bolt combos, reached through `boltCombos` (set by the dialog; the class knows no dialog).
  void MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2);
  std::function<std::pair<forms::ComboBox*, forms::ComboBox*>()> boltCombos;
  // Where the bolts go, as the fields read (the dialog's text boxes or the stored set): bolted or welded, the first
  // row's distance from the top of the height the rows may take, the row spacings, the column's edge distance, the
  // stiffener's width and the gap in front of it.
  struct BoltLayout {
    bool bolted = false;
    std::string rowEdge, rows, columnEdge, width, gap;
    // The stiffener's chamfer and length, and whether it hangs from one flange: a chamfer reaching the column
    // shortens the rows' band there. No chamfer: not judged.
    std::string chamfer, length;
    bool oneFlange = false;
  };
  // How far the rows' band (`CalcHSP`, which this runs) stands inside the plate's upper and lower ends: below the
  // upper main flange's inner face, and above the lower one's or the end of a plate of `length` hung from one flange.
  std::pair<double, double> RowBandInsetFromPlateEnds(double length, bool oneFlange);
  // The column's holes are kept in the secondary beam's web as well (`SecondaryWebReach`): the refusal names the
  // column's edge distance and the band that keeps them in.
  BoltLayout StoredBoltLayout() const;
  // Bolts that would lie off the stiffener: the refusal line naming the fields and the extent; nothing when every
  // bolt built lies on it (one exactly on its edge does). The rows' height is worked out from the members as the
  // generator does (`CalcHSP`), once the members are bound; before that only the column is judged.
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout);
  // The line of rows down the height between the flanges' limits the generator gives them (`CalcHSP`): their holes
  // wholly within it, whose ends are the secondary beam web's edges where its cope or its flange ends it (three rows
  // centred on its 277 with the spacings 138 stood half a millimetre from its ends, their holes 8.5 across them), or
  // the end of a plate hung from one flange. Only once the members are bound.
  stiffener_values::BoltLineExtent RowsOnTheWeb(const BoltLayout& layout);
  // Where a chamfer reaches the bolt column (a secondary beam turned far), the line of rows beside the chamfers: the
  // rows' holes between the two cuts' edges (`from` .. `extent` from the top of the rows' height). Nothing where no
  // chamfer reaches the column, or before the members are bound.
  std::optional<stiffener_values::BoltLineExtent> RowsBesideChamfers(const BoltLayout& layout);
  // The fields the cope and the stiffener's extent read (the dialog's text boxes or the stored set): the five gaps,
  // the stiffener's width, length and thickness, and whether it hangs from one flange.
  struct CopeFields {
    std::string gap1, gap2, gap3, gap4, gap5, width, length, thickness;
    bool oneFlange = false;
  };
  CopeFields StoredCopeFields() const;
  // A cope that would leave a flange of the secondary beam in the stiffener's way: Gap 2 (Gap 4), as the fit takes
  // it, too small for the cope to reach into the upper (lower) flange where the stiffener stands (a cope that ends
  // inside a flange takes it off whole), or a stiffener wider than the cope, which ends the main beam's flange edge
  // and Gap 1 (Gap 5) from the main web's face. The refusal line naming the field and what it may hold; nothing when
  // the stiffener stands clear, or before the members are bound.
  std::optional<std::string> RefusedCope(const CopeFields& fields);
  // The widest stiffener the copes of the secondary beam's flanges it reaches hold (`RefusedCope`'s bound); the
  // largest value a field holds where it reaches no coped flange, or before the members are bound.
  double WidestWithinCopes(const CopeFields& fields);
  // Gap 2 or Gap 4 as the fit is handed it: half to even at `decimals` places.
  static double GapAsFitted(double gap, int16_t decimals);
  // The text with each "." and "," replaced by the system's decimal separator.
  std::string ReplaceSeparator(const std::string& strTxt) const;
  static std::string GetDecimalSeparator();

  // ---- member pre-check and derived dimensions ----
  bool PreGenerate() override;
  void CalcMinDefGaps();
  // Gap 2 (then Gap 4) that puts the cope's edge at the outer face of the secondary beam's upper (lower) flange,
  // where the cope begins to reach into it, and at its inner face, where it clears it (taken where its outer faces
  // meet the main web's face less `gap3`). A depth not past `reaches` leaves the flange whole in the stiffener's way;
  // one past it takes the flange off whole. `clears` 0 or less for a flange that stands clear of the main beam's
  // flanges.
  struct FlangeDepths {
    double reaches = 0, clears = 0;
  };
  std::array<FlangeDepths, 2> flangeCopeGaps(double gap3);
  void GetConData(double& Dif_Axis);
  // What a length across the main web becomes along the stiffener's chamfer on a secondary beam turned in plan:
  // the cosine of the turn (`ProfileAngle`), 1 for square members. Set by `PreGenerate`.
  double SkewCosine() const;
  // The least chamfer that keeps the stiffener clear of the main beam's root radius (`rootRadius`, model units)
  // across this pair's turn (`Start::ChamferMinimum`).
  double ChamferMinimum(double rootRadius) const { return Start::ChamferMinimum(rootRadius, SkewCosine()); }
  // The chamfer the stiffener plate is cut with: the stored figure, raised where it would cut into the main beam's
  // root radius across this pair's turn (`Start::ChamferToBuild`). Read by every part of the build (outline, welds,
  // ribs, the plate's record) and never written back; fails as reading the main beam's corner fails: a pair turned and turned back gets the plate it had.
  double BuiltChamfer();
  // A chamfer (the field's text) below that least chamfer (`least`) or above the most that leaves an edge along the
  // main web (`MostChamfer`, `most`): the refusal line naming the field and the chamfers that build, in the shared range text;
  // nothing when it fits (a text that is no number is the field check's).
  static std::optional<std::string> RefusedChamfer(const std::string& text, double least, double most);
  void CalcHSP();
  void DefSlavePosition();
  // The side of the main beam the secondary lies on and which way it runs across it (`SlaveSideFlag`,
  // `SlaveEndFlag`), read from its section's corners in the main beam's frame: they decide the face of the secondary's
  // web the stiffener takes.
  void ReadSlaveSide();
  // How far from the stiffener's outer edge, along it, the bolt column may stand with its holes (diameter `hole`) in
  // the secondary beam's web on both its faces: the web's end, cut along the main web `gap3` off it, crosses the
  // stiffener's width obliquely on a pair turned in plan, and on the face where the turn makes it recede the web ends
  // its thickness times the tangent of the turn sooner (the stiffener, `thickness` thick, stands on the other face
  // when the turn makes the web's far face reach further). The stiffener's `width` less `gap3` on a square pair.
  double SecondaryWebReach(double width, double gap3, double thickness);
  // Whether, on a pair turned in plan, the secondary beam's web stands between the stiffener and the main web on the
  // side where the stiffener leans towards it (else the stiffener does).
  bool SecondaryWebNearerMainWeb();
  // How far from the stiffener's outer edge the bolt column may stand and leave room for the head (`ends`,
  // BoltEndsOf) that faces the main web on a pair turned in plan: the stiffener leans towards that web, and the bolt's
  // line meets it sooner the nearer the column stands to the web (LeastDistanceForHeadRoom). The width on a square
  // pair.
  double ColumnMostForHeadRoom(double width, const common::BoltEnds& ends);
  // The least width of a stiffener that holds a bolt column (holes of diameter `hole` for bolts of diameter `bolt`):
  // its holes in the secondary beam's web on both its faces (`SecondaryWebReach`) and room for the head facing the
  // main web (`ColumnMostForHeadRoom`), the column at least half a hole (as the drawing's decimals show it) from the
  // stiffener's outer edge. Both reaches grow with the width one for one, so the nearer of them decides. A hole's
  // width more than the gap on a square pair; bolted with M16 on this type's sample pair turned -83 degrees 116.
  double LeastWidthForBolts(double hole, double bolt, double gap3, double thickness);

  // ---- stiffener ----
  // The stiffener's origin and normal in the main member's local coordinates; refreshes the section members.
  int32_t CreateStiffener(int16_t reverse, int16_t LocA, double OffVal, Point3* OriSt, Vector3* Normal,
                          int16_t* SlaveSide = nullptr, int16_t* V_paral_Z = nullptr, int16_t* flagV = nullptr);
  void cutPlate(int32_t PlID, bool OneFlange);
  // The point moved along `Vector` onto the plane; empty when the direction runs in the plane.
  static std::vector<double> ProjectPointByVector(const Point3& point, const Vector3& Vector, const Plane4& Plane);
  Point3 Project_point(const Point3& point, const Plane4& plane);
  void CreateStiffenerPlate(int32_t idMaster, int32_t idCon, Plane4& PlatePlane, double thickness, int32_t corner,
                            int32_t side, double chamfer, double clearance, int32_t, double,
                            const std::string& material, int32_t partIndex, int32_t& plateId, double width,
                            const Vector3& SlaveDir, bool mirror);
  // Moves the second plate of a double-sided stiffener on a turned pair (its frame `origin`, `xdir`, `zdir`; its web
  // edge at `webEdge` along its y, z × x; `thickness` on its +z side) along itself until its web edge touches the
  // main web's far face, the near face being `nearFace` (outward normal): the corner of its thickness that reaches
  // furthest lies on that face, the other stands off by the thickness times the sine of the turn.
  void seatOnFarWebFace(Point3& origin, const Vector3& xdir, const Vector3& zdir, double webEdge, double thickness,
                        const Plane4& nearFace);
  // Turned far, the chamfer that clears the main beam's root radius across the turn (its leg along the plate the
  // radius over the cosine of the turn) is longer than the plate is wide, and its corner cut, laid from the web edge,
  // ran past the outer edge: the outline crossed itself (turned 82 degrees on an IPE 400 a bow-tie whose weld to the
  // secondary took 3300 mm of its web). The cut is ended where it leaves the plate, the same line, so the plate still
  // clears the radius and has no top or bottom edge left; its outer corner (the contour's first or last vertex) is
  // then that end. Contour: the six vertices outer-top, chamfer ends, web ends, chamfer end, outer-bottom.
  static void ClipChamfersAtOuterEdge(std::vector<StifVertex>& contour);
  int32_t CreatePlateFromEdges(const Plane4& E1, const Plane4& E2, const Plane4& WebPl, const Plane4& Outer,
                               const Plane4& P, double thickness, double chamfer, int32_t side, double bulge,
                               const std::string& material, int32_t partIndex, bool mirror);

  // ---- plate and rib operations without a caller ----
  void CreateFittingPlate(const Point3& BasePoint, int32_t MainId, int32_t SlaveId);
  void CreateRibs(const Plane4& RibPlane, int32_t& IdRightRib, int32_t& IdLeftRib);
  void PlateChange();
  // True when the plate was moved (channel-like main members only).
  bool PlateMove();

  // ---- stiffener welds ----
  bool UserDefWeldingNeed(int32_t WeldId);
  void UserDefStifWeld(int32_t StifID, int32_t WeldType, double WeldThick, int32_t ConID, int32_t PartIndex,
                       bool isDoubleRibWeld);
  void WeldUnweldedStiff(int32_t StifID, int32_t WeldType, double WeldThick, int32_t ConID, int32_t PartIndex,
                         bool isDoubleRibWeld);
  void GetPartExtents(int32_t partId, Point3& minPoint, Point3& maxPoint);
  static bool PointInExtents(const Point3& p, const Point3& minPoint, const Point3& maxPoint);

  // ---- what qualification keeps ----
  std::shared_ptr<host::ZeLMPartGeometry> MasterPart, SlavePart;
  Vector3 MasterXDir{}, MasterZDir{}, SlaveXDir{}, SlaveZDir{}, UpDir{};
  Point3 MasterOrigin{}, SlaveOrigin{};
  double ZAxisAngle = 0, XAxisAngle = 0;
  // Whether the members' z axes, read upright, lie along each other: the angle between them is 0 but for the
  // rounding a member's roll leaves in its axes (1.2e-16 rad for a beam rolled a half turn).
  bool LevelAlike() const { return std::fabs(std::sin(ZAxisAngle)) < common::kAxisRoundingAngle; }
  Plane4 HSPPlane0{}, HSPPlane3{};
  bool SlaveSideFlag = false;

  // ---- what generation keeps ----
  bool SlaveEndFlag = false, SlaveAtStart = false, MainIsChannel = false;
  double MainRootRadius = 0;
  bool StifSkewShift = false, StifOnSideA = false, StifShifted = false, DoubleStifShifted = false;
  int32_t StifOffsetSign = 1, DoubleStifOffsetSign = 1, StifWidthSign = 1;
  std::vector<StifVertex> StifContour, DoubleStifContour;
  // The contact outline the welded variant welds along (chained way points of this pass).
  std::vector<Point3> WeldWayPoints;
  // The welded variant's stiffener outline: its clear height, origin and the ends of the two chamfers.
  double MainClearHeight = 0;
  Point3 StifOrigin{}, TopEdgeEnd{}, TopWebEnd{}, BottomEdgeEnd{}, BottomWebEnd{};

  // ---- part bodies and temporary solids ----
  // The outline (closed, world) of the part's face whose local normal runs along Dir: every such face (Reverse
  // false, NearPoint set to its first point) or the one nearest to NearPoint (Reverse true).
  void ReadPartBody(const Vector3& Dir, int32_t PartId, bool Reverse, std::vector<Point3>& Result, Point3& NearPoint);
  // Chains the lines end to end into Points, deleting each line it uses from the drawing and from Lines.
  static void ReadLineEnds(std::vector<std::shared_ptr<host::PvexLine>>& Lines, std::vector<Point3>& Points);
  // The stiffener outline's corners and chamfer ends of the welded variant.
  void outlinePoints(double Gap2Use, double Gap4Use);

  // Builds or rebuilds the connection in one regeneration. False when it could neither make nor reopen the record
  // or made no first stiffener plate: nothing is then to be stored. The regeneration is finished and the pointer
  // restored on every road; a host failure stays pending for the error check.
  bool Generate();

 private:
  // Fails the command with "Incorrect data" when the stored set read last cannot be built.
  void refuseUnusableStoredValues();
  void takeStoredBoltData();
  // The dialog-less commands' build: the rule before generating, the generation, the record finished; a generation
  // that built nothing raises its pending failure.
  void generateAndFinish();
  BoltSets savedBoltSets() const { return {{bolt, 0}}; }
  // Generate reports a connection it could not build by its result, the failure left pending.
  bool generateForDialog(com::ResumeNext& rn, std::optional<com::ComError>& failure);
  void pass(host::ZeLMRegenSession& session, int32_t& stifWeldId, int32_t& doubleStifWeldId);
  void ribsAndWelds(int32_t& stifWeldId, int32_t doubleStifWeldId);
  void boltGroup();
  void contactWeld();
  void contactOutline(host::ZeLMRegenSession& session);
  bool userWeldTest(int32_t weldId);
  // A coped flange of the secondary beam the stiffener reaches: the depths its cope takes it off at (Gap 2 or
  // Gap 4), and the widest stiffener its cope holds, which ends Gap 1 (Gap 5) beyond the main beam's flange edge.
  struct CopedFlange {
    FlangeDepths depths;
    double widest = 0;
    bool upper = true;
  };
  // The flanges the stiffener reaches and its cope must take off; none where it stands clear of them, on the back of
  // a channel, or before the members are bound.
  std::vector<CopedFlange> copedFlanges(const CopeFields& fields);
};

// Fills the class side of the type's row in the stiffener command layer's table (the dialog side is left as it is).
void installStifCleBBWConnectionClass();
// Installs the class side and registers the dialog-less macro classes (Copy, MCopy, Update).
void registerStifCleBBWType(com::ClassRegistry& registry);

}  // namespace quistorben
