#pragma once
// The connection class of the two-sided beam to column web connection: one column and two beams framing into the two
// faces of its web, joined by up to eight cleats (for each beam a web cleat left and right and a flange cleat top and
// bottom). One instance serves one command or one dialog opening: it holds the type's 159 parameters, its five bolt
// sets, the host services it works through, the unit system and the connection record. It keeps nothing outside the
// host model.
//
// The code is split by concern: members and lifetime (clZELM_ConAngBCW2.cpp), the parameter tables
// (…Table.cpp), the dialog binding, the units and the family list (…Binding.cpp), the dialog-less registration
// (…Registration.cpp), the member analysis and the symmetry test (…Analysis.cpp), what the generator can build
// (…Checks.cpp), the generation driver
// (…Generate.cpp), the entry commands (…Commands.cpp) and the dialog-less drivers (…Drivers.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ValueRanges.h"
#include "common/geometry/GeometryNames.h"
#include "host/Forward.h"
#include "host/Types.h"
#include "tarnovell/commands/ColumnCleatValues.h"
#include "platform/com/Variant.h"
#include "tarnovell/bcw2/BCW2GeometryStore.h"
#include "tarnovell/geometry/clZELM_NDS.h"
#include "tarnovell/geometry/profile_families.h"

namespace forms {
class ComboBox;
class Control;
}

namespace com {
class ResumeNext;
}  // namespace com

namespace tarnovell {

// The type's key in the host model and in the defaults service; the defaults service keeps five bolt sets for it.
inline constexpr const char* kBCW2TypeKey = "Tarnovell#TarnovellBCW2";
inline constexpr int32_t kBCW2BoltSetCount = 5;
inline constexpr int kBCW2ParameterCount = 159;

// What the connection class needs of its dialog while it binds its parameters and sets the dialog up. The dialog
// implements it; tests implement it with a headless form holding controls of the tables' names. The connection class
// never depends on the dialog's own code.
class BCW2Dialog {
 public:
  virtual ~BCW2Dialog() = default;
  // The control of that name, null when the dialog has none.
  virtual forms::Control* controlByName(const std::string& name) = 0;
};

// Fills a cleat-section list from the host's name list: every name whose type code (gBCW2SectionCodes) is a flat
// (41, 43), or a rolled angle (1-4) while `anglesAllowed` is −1, in name-list order. The text shown before is shown
// again when the new list holds it, else the first entry is selected; an empty name list leaves the list empty.
void FillCleatSectionCombo(forms::ComboBox& combo, int16_t anglesAllowed);
// Rebuilds gBCW2SectionCodes from the host's name list (kept as it was when the list is empty).
void ReadCleatSectionCodes();
// True for the family and cleat-section lists while a stored connection is edited: they show what the connection
// was built with, also an empty text or one the list does not offer (a section its beams no longer permit), and no
// first entry is selected in its place, which would build other cleats at OK without an edit.
bool KeepsStoredSelection(const std::string& list);

// The sizes the dialog's recount derives from the beams and the chosen cleats. The binding and the registration read
// them for their derived defaults; on an object no recount has touched they are all 0.
enum class BCW2Default : uint8_t;  // the parameter tables' defaults and bounds
enum class BCW2Bound : uint8_t;

enum class BCW2Size : uint8_t {
  H1,    // HeightOfFirstBeamAngleLength
  L2W1,  // LengthOfCleatLegL2WebBeam1
  HW1,   // HeightOfCleatLegWebBeam1
  L2F1,  // LengthOfCleatLegL2FlangeBeam1
  HF1,   // HeightOfCleatLegFlangeBeam1
  H1F,   // HeightOfCleatLegL1FlangeBeam1
  L1F,   // LengthOfCleatLegL1FlangeBeam1
  H1W,   // HeightOfCleatLegL1WebBeam1
  L1W,   // LengthOfCleatLegL1WebBeam1
  H2,    // HeightOfSecondBeamAngleLength
  L2W2,  // LengthOfCleatLegL2WebBeam2
  HW2,   // HeightOfCleatLegWebBeam2
  L2F2,  // LengthOfCleatLegL2FlangeBeam2
  HF2,   // HeightOfCleatLegFlangeBeam2
  None,
};

// One parameter: its persisted id and its name (CT/ct followed by the name of the control that shows it).
struct BCW2ParameterName {
  int16_t id;
  const char* name;
};
// Where the dialog shows things, in the words the user reads there: refusals name a field by the caption of its page
// (and of its frame where one page holds two alike), and a remedy by the caption of the option it asks for. The
// dialog captions its pages and site options from these; the names are the controls'.
struct BCW2Caption {
  const char* name;
  const char* caption;
};
inline constexpr const char* kBCW2ClipAngles = "Clip angles";
inline constexpr const char* kBCW2FitType = "Fit type";
inline constexpr const char* kBCW2WebBeam1 = "Holes/Bolts-web of beam 1";
inline constexpr const char* kBCW2WebBeam2 = "Holes/Bolts-web of beam 2";
inline constexpr const char* kBCW2FlangeBeam1 = "Holes/Bolts-flange of beam 1";
inline constexpr const char* kBCW2FlangeBeam2 = "Holes/Bolts-flange of beam 2";
inline constexpr const char* kBCW2Column = "Holes/Bolts-column";
inline constexpr const char* kBCW2Welds = "Welds";
// The multi-page's pages in order.
inline constexpr BCW2Caption kBCW2Pages[8] = {
    {"Cleats", kBCW2ClipAngles},         {"FitType", kBCW2FitType},           {"HolesWeb1", kBCW2WebBeam1},
    {"HolesWeb2", kBCW2WebBeam2},        {"HolesFlange1", kBCW2FlangeBeam1}, {"HolesFlange2", kBCW2FlangeBeam2},
    {"HolesColumn", kBCW2Column},        {"Welds", kBCW2Welds}};
// The column page's two slotted-hole frames: the flange cleats' and the web cleats'.
inline constexpr const char* kBCW2ColumnFlangeSlots = "Holes/Bolts-column, Flange";
inline constexpr const char* kBCW2ColumnWebSlots = "Holes/Bolts-column, Web";
// The frame of the four site options and the options in it.
inline constexpr const char* kBCW2SiteConnection = "Site connection";
inline constexpr BCW2Caption kBCW2SiteOptions[4] = {{"optBolted", "Bolted"},
                                                    {"optWeldCol", "Welded to column"},
                                                    {"optWeldBeam", "Welded to beams"},
                                                    {"optWelded", "Welded to both"}};
// The options that weld the cleats' legs on the column, as the frame shows them ("Welded to column" or "Welded to
// both"): no bolt then passes through both beams' cleats.
const std::string& WeldedColumnLegs();

// What a parameter the generator reads may hold for the code to build it, next to the dialog's text box showing it
// (the box's name is the parameter's less its CT/ct prefix). The type keeps its parameters by persisted id, so a row
// names the id where other types name a member.
struct BCW2ValueRange {
  const char* control;
  int16_t id;
  common::ValueRange range;
  const char* place;  // the caption of the dialog's page (and frame) showing the box, as a refusal names it
};
// The type's table, in the dialog's order: the dialog checks its fields with it at Apply, OK and Define new, the
// dialog-less commands the stored set before they clear anything.
const std::vector<BCW2ValueRange>& bcw2ValueRanges();
// A hole diameter and the bolt diameter of its group, by parameter id.
struct BCW2HoleForBolt {
  const char* control;
  int16_t hole, bolt;
};
const std::vector<BCW2HoleForBolt>& bcw2HolesForBolts();

// The 159 parameters in the class's interface order (the order they are made in).
const std::vector<BCW2ParameterName>& bcw2ParameterNames();
// The name of parameter id, "" for an id the type does not have.
std::string bcw2ParameterName(int id);

class clZELM_ConAngBCW2 {
 public:
  // Makes the 159 value objects, the five bolt sets and the services from the command's service factory (gMacroEnv)
  // and registers the defaults service for the type with five bolt sets. Continues past every failing step: without
  // a factory every host object stays null.
  clZELM_ConAngBCW2();
  virtual ~clZELM_ConAngBCW2();
  clZELM_ConAngBCW2(const clZELM_ConAngBCW2&) = delete;
  clZELM_ConAngBCW2& operator=(const clZELM_ConAngBCW2&) = delete;

  // ---- the 159 parameters, by id (1..159) and by name ----
  ParamPtr& P(int id);
  // Null for a name the type does not have.
  ParamPtr byName(const std::string& name);

  // ---- bolt sets: group index 0..4 with the defaults service ----
  std::shared_ptr<host::ZeLMBoltDefinition> BoltW1, BoltW2, BoltF1, BoltF2, BoltC;

  // ---- host services ----
  std::shared_ptr<host::ZeLMStructureService> struct_;
  std::shared_ptr<host::ZeLMGeometryService> geom;
  std::shared_ptr<host::ZeLMFormParamSet> param;  // bound to the dialog
  std::shared_ptr<host::ZeLMParamSet> pparam;     // without dialog
  std::shared_ptr<host::ZeLMInteractionService> interf;
  std::shared_ptr<host::ZeLMConnectionUtils> utils;
  std::shared_ptr<host::ZeLMDefaultsService> DefServ;

  // ---- plain values ----
  com::Variant uniPVEX;  // the drawing's "MEASUREMENT": 0 (or Empty) inches, anything else millimetres
  int16_t uniPrec = 0;   // display precision of lengths: 2 imperial, 0 metric
  int16_t uniPrecTh = 0;
  int32_t IdConnection = 0;  // 0: generation makes a new record
  double Pi = 0;
  int16_t bSymmetry = 0;
  // Whether the last symmetry test read both beams: a failing read counts as beams unlike for the dialog, but tells
  // the dialog-less commands nothing.
  bool symmetryRead = false;
  // The derived sizes, written by the dialog's recount (index by BCW2Size).
  std::array<double, 14> sizes{};
  double& size(BCW2Size s) { return sizes[static_cast<std::size_t>(s)]; }
  double& HeightOfFirstBeamAngleLength() { return size(BCW2Size::H1); }
  double& HeightOfSecondBeamAngleLength() { return size(BCW2Size::H2); }
  double HieghtFirstBeam = 0, HieghtSecondBeam = 0;
  int16_t isStartFirst = 0, isStartSecond = 0, isStartColumn = 0;
  // Web face k of a beam of the current roles counted by its sides as it stands (`common/geometry/SecondarySides.h`):
  // beam 1 read towards the column, beam 2 along it, away from the column. Which web face a cleat lies on, and the
  // faces its bolts and welds are laid from, are read so: a beam drawn end to start or rolled builds the same.
  Plane4 BeamWebFace(host::ZeLMPartGeometry& beam, int16_t k) const;
  // How far along the column beam 2 crosses its web face from where beam 1 crosses its own (the member analysis's).
  double BeamsApart = 0;
  // Whether each beam (0 beam 1, 1 beam 2) slopes into the column (the member analysis's): its end is fitted to the
  // column's web face along the slope rather than cut by its outline in plan.
  bool sloped[2] = {false, false};
  // How far each beam slopes into the column (radians; the member analysis's): its flange cleats fold to it, the
  // sharper of the two to a right angle less the slope.
  double slopeAngle[2] = {0, 0};
  // The sharper fold of beam `b`'s (0, 1) flange cleats, which share their fields: its legs' bend reaches furthest.
  double SharperFlangeFold(int b) const { return std::numbers::pi / 2 - slopeAngle[b]; }
  int16_t flgUp1 = 0, flgUp2 = 0, flgSide1 = 0, flgSide2 = 0;
  std::shared_ptr<host::ZeLMConnectionSolver> ConObj;
  std::shared_ptr<FamilyTable> colFamily;
  std::vector<std::string> colFamilyNames;

  // The dialog whose controls Init binds; set by the dialog before it calls Init. Not owned.
  BCW2Dialog* Dialog = nullptr;

  // ---- units ----
  // A length for this drawing: imperial (uniPVEX Empty or 0) v × 0.03937 (isM) or v, rounded to 2 decimals; metric v
  // rounded to a whole number. Half to even. A failing step leaves 0.
  double uni(double v, bool isM) const;

  // ---- binding to the dialog and registration without it ----
  // Reads the unit system and the design code, hands the defaults service to the dialog's parameter set and binds
  // every parameter to the dialog's controls (inches or millimetres).
  void Init();
  // Init in its parts, for a dialog that binds the defaults itself: the unit system and the design code, then the
  // precisions and the binding in the drawing's units (the defaults service attached between them, or not).
  void InitUnits();
  void BindInUnits();
  void initMetric();
  void initImperial();
  // Registers the 159 parameters with the dialog-less set, with defaults in the drawing's units, then the families.
  void initWithOutForm();
  // Refills the dialog's family list through the interaction service ("Profile" names, then "Sub parts" names) and
  // rebuilds colFamily: code 4 for "Sub parts" names, 0 for "Profile" names, the first addition of a name kept.
  void UpdateFam();
  // The flange column-count default of rows 77/90/103: 1 for a channel (codes 37, 38, 42) of that beam, else 2.
  int16_t columnCountFor(int beam);

  // ---- Match properties ----
  // Lets the user pick connections until one of this type (nothing picked or Escape: nothing changes), reads its
  // stored parameters into the dialog's set, rebinds the five bolt lists to the bolt data read and shows the values.
  void MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2);
  // Every connection class offers it; this one has no hole range to set.
  void SetHoleDiamRange() {}
  // Binds the dialog's diameter and grade lists of the five bolt sets to their bolt data texts (BoltW1, BoltW2,
  // BoltF1, BoltF2, BoltC; indexes 1-5 with their groups' numbers), for the connection of the role set.
  void bindBoltCombos();
  // The diameter and grade of each bolt set that the connection storedId's stored set lacks (all of them for 0) are
  // taken from the set as it stands, its bolt data taken: the bolts the connection is built with.
  void boltValuesNotStored(int32_t storedId);

  // ---- member analysis and the geometry store ----
  // Reads the column and the beams of gBCW2Roles.current, refuses what the connection cannot serve (the message
  // printed once on the command line, False) and fills store items 1 to 30, the end flags, the clear heights, the
  // cleat-section permits and bSymmetry.
  bool PreGenerate();
  // Item num of the geometry store; Empty before the analysis, beyond the store's end and for 0.
  com::Variant GetData(int32_t num) const { return store_.get(num); }
  // Appends when the store holds fewer than n items, else replaces item n.
  void SetData(const com::Variant& value, int32_t n) { store_.set(value, n); }
  void CheckSymmetry();
  // The web face planes of a column built from plates (kinds 2 and 3).
  host::Plane4 ColumnWebFace1{}, ColumnWebFace2{};

  // ---- generation ----
  // Builds or rebuilds the connection in one regeneration pass: the record (made when IdConnection is 0 or no
  // longer valid), the members column, beam 1, beam 2 in that order, both beam ends fitted to the column web, then
  // the cleat, bolt, beam-end and weld stages the switches and the site option ask for. Goes on past a failing step;
  // the session is finished and the pointer restored on every road. True when every step succeeded; otherwise the
  // first failure is left pending and False is returned, so nothing is stored or finished for a record not built.
  bool Generate();
  // Fits the end of member IdPrf (its start when bPoint, else its end) to the plane; an offset below 0.00001 becomes
  // 0 in the caller's plane. Never fails; answers the host's result code.
  int32_t FitToPlaneColumn(host::ZeLMGeometryService& geom, int32_t IdPrf, host::Plane4& FitPlane, bool bPoint);
  // The stages Generate runs; their bodies belong to the cleat, bolt, beam-end and weld builders.
  // Makes the cleats of the switched-on positions (…Cleats.cpp): their ids go to store items 31 to 38 (0 for a
  // position that is off or whose cleat could not be made; such a cleat is reported on the command line and left
  // out of every later step), the flange cleats' corners and points are kept for the welds.
  virtual void CreateCleats();
  // The bolt groups the site option and the switches ask for (…BeamBolts.cpp, …ColumnBolts.cpp). Every builder runs;
  // the first failure is raised once all have run, so Generate reports it.
  virtual void CreateBolts();
  // Cuts both beam ends around the column (…Fitting.cpp, …FitPolygon.cpp) and keeps the cut lines as fit outlines.
  virtual void FitBeamEnds();
  // The weld stages (…Welds.cpp, …FlangeWelds.cpp, …ColumnWelds.cpp); each acts only under its own site option
  // (welded to both, to beams, to column) and welds only the positions that are on and whose cleat was made.
  virtual void WeldCleatsToBoth();
  virtual void WeldCleatsToBeams();
  virtual void WeldCleatsToColumn();
  // A flange cleat's row of the weld plan, and what the two steps that weld flange cleats to the beams do
  // differently (bcw2_welds.h).
  struct FlangeWeldRow;
  struct FlangeWeldStep;

  // ---- one cleat's weld to the column web (…ColumnWelds.cpp) ----
  // The path a column weld takes from the way points of its trial weld: four or more are put into walking order
  // (the picker A along the column's local x first, else B along z first) from the corner nearest the middle of
  // the first and third point laid onto `reference`, and keep the corners the walk reached; fewer stay as given.
  // One unit direction per segment (the first from the last point back to the first), and the side vector between
  // the first two directions. An empty way when the walk left fewer than three points: no weld.
  struct ColumnWeldPath {
    std::vector<host::Point3> way;
    std::vector<host::Vector3> dirs;
    host::Vector3 side{};
  };
  ColumnWeldPath columnWeldPath(std::vector<host::Point3> way, const host::Plane4& reference, bool pickA);
  // A cleat welded to the column web plate from its trial way: along the path above (marked), or, when the trial
  // gave no way at all, by the host's own weld, asked once more with the parts swapped when it gives 0.
  void weldToColumnAlongWay(const std::vector<host::Point3>& way, const host::Plane4& reference, bool pickA,
                            int32_t cleat, int32_t plate, int32_t type, double thickness, int32_t index);

  // ---- polygon intersection through the drawing (…Intersect.cpp) ----
  // Appends to `edges` the boundary lines of the common area of the two outlines, both carried onto `plane` along
  // the column's x axis; nothing when they share no area. The temporary polylines and regions are gone again on
  // return; the lines belong to the caller. False when an outline could not be drawn or made a region (then no
  // line is appended), so a caller can tell a drawing failure from outlines that do not overlap.
  bool IntersectPolygons(const host::Plane4& plane, const std::vector<host::Point3>& A,
                         const std::vector<host::Point3>& B, std::vector<std::shared_ptr<host::PvexLine>>& edges);
  // A closed polyline of the points carried onto MainPlane along the column's x axis, in the object coordinate
  // system of Normal; null (the error cleared, nothing left in the drawing) when it cannot be drawn.
  std::shared_ptr<host::PvexPolyline> DrawPoly(const std::vector<host::Point3>& points, const host::Vector3& Normal,
                                               const host::Plane4& MainPlane);
  // Where the line through Point along Vector meets the plane; none when the line is parallel to it.
  static std::optional<host::Point3> PenetratePlaneByPointLine(const host::Point3& Point, const host::Vector3& Vector,
                                                               const host::Plane4& plane);
  host::Point3 FitPointBeam1{}, FitPointBeam2{};

  // ---- cleats ----
  // The family code new cleats are made with (4 without families or name).
  int32_t FamilyId(const std::string& name);
  // The corner of each switched-on flange cleat (made anew when its position is on; none until then) and the
  // generator's point of each flange cleat made, Top before Bot.
  std::optional<std::vector<host::Point3>> TopCleatCorner1, BotCleatCorner1, TopCleatCorner2, BotCleatCorner2;
  const std::vector<host::Point3>& FlangeCleatPoints1() const { return flangeCleatPoints1_; }
  const std::vector<host::Point3>& FlangeCleatPoints2() const { return flangeCleatPoints2_; }
  // The three planes a cleat position is placed by, and a flange position's corner.
  struct CleatPlanes {
    host::Plane4 column{}, beam{}, origin{};
    host::Point3 corner{};
  };
  // Positions 1-8 (Left 1, Right 1, Top 1, Bot 1, Left 2, Right 2, Top 2, Bot 2), the switches and centre offsets
  // read through `read` (the stored set, or the dialog's fields when a check asks).
  std::array<CleatPlanes, 8> PlacementPlanes(const CleatParamReader& read = StoredParamValue);

  // ---- bolts ----
  // What one group on a cleat's beam leg is made of.
  struct LegBoltGroup {
    int32_t CleatID = 0;
    std::vector<int32_t> PartIDs;
    double RowEdgeTop = 0;
    std::string RowSpacing;
    double RowEdgeBottom = 0;
    std::string ColumnSpacing;
    double ColumnEdge = 0;
    ParamPtr BoltDataParam;
    std::shared_ptr<host::ZeLMBoltDefinition> BoltDef;
    double HoleDiam = 0;
    int32_t GroupNumber = 0;
    double CleatL1 = 0, CleatL2 = 0;
    bool Mirror = false;
    bool AngleSection = false;
    double SlotLength = 0, SlotRotation = 0;
  };
  // What a group came to before the host laid it out.
  struct BoltLayout {
    host::Point3 origin{};
    host::Vector3 x{}, y{};
    std::vector<int32_t> parts;
    std::vector<double> columns, rows;
    int16_t columnCount = -1, rowCount = -1;
  };
  // One bolt group through a cleat's beam leg and the parts behind it. When the origin or a direction cannot be
  // derived no group is made and the failure is raised; the group's id otherwise.
  int32_t AddBoltGroupOnLeg(LegBoltGroup g, BoltLayout* layout = nullptr);
  // A direction lying in `plane`, perpendicular to `Vector` (its length and sign as the host gives them).
  host::Vector3 FindPerpendicularAtPlane(const host::Plane4& plane, const host::Vector3& Vector);
  // The unit direction of a bent cleat's upper leg; fails when the cleat's definition points cannot be read.
  void GetVectorForUpLeg(host::Vector3& Vector, int32_t BentCleatID);
  virtual void BoltWebCleatsToBeam1();
  virtual void BoltWebCleatsToBeam2();
  virtual void BoltFlangeCleatsToBeam1();
  virtual void BoltFlangeCleatsToBeam2();
  virtual void BoltFlangeCleatsToColumn();
  virtual void BoltWebCleatsToColumn();
  // What lays a column group (rows 0-3 of the column-group table: through the top and the bottom flange cleats,
  // through the left and the right web cleats), as the fields read: which of its cleats are switched on, whether
  // beam 1's cleats place it, the reference flange cleat's length across the column, the first bolt's distances
  // across and along the column, the two spacing lists, and its slotted holes' length and rotation.
  struct ColumnGroupFields {
    bool cleat1 = false, cleat2 = false, beam1Ref = false;
    double cleatLength = 0, edgeAcross = 0, edgeAlong = 0;
    std::string columnsText, rowsText;
    double slotLength = 0, slotRotation = 0;  // both 0 unless the group's slotted holes are on
  };
  // With `alone` 1 or 2, the group as that beam lays it through its own cleat alone, placed on its own faces (the
  // beams meet the column apart: `ColumnGroupsApart`).
  ColumnGroupFields columnGroupFields(int row, const CleatParamReader& read, int alone = 0);
  // The group as the generator lays it from the members as they are (no parts): its first bolt, bolt axis and
  // column direction, both lists with the signs they are handed over with. Fails where a face cannot be read.
  BoltLayout LayColumnGroup(int row, const ColumnGroupFields& fields);
  // The last layouts handed to the host, by group number (tests and the sample read them).
  std::array<BoltLayout, 19> boltLayouts{};

  // ---- beam-end fitting ----
  // The 13 column and beam planes of the last fitting, each in its fixed place; empty where a face could not be read.
  std::array<std::optional<host::Plane4>, 13> ColumnFaceList{};
  // Each beam's final cut line (six points); the Up and Down outline of a beam are one object.
  std::shared_ptr<std::vector<host::Point3>> FitOutlineUp1, FitOutlineDown1, FitOutlineUp2, FitOutlineDown2;
  // The hit points and codes of the last fitting, as the face selection left them (before the alignment).
  std::vector<host::Point3> lastHitPoints[2];
  uint8_t lastHitFace[2] = {0, 0};
  // A beam's six-point cut line (0 beam 1, 1 beam 2) from its hit points, or from the column's own planes when it
  // has none (then `faceOneCorner` receives the corner the line starts from); `far` the beam's far-bound candidates.
  std::vector<host::Point3> cutLineFromHits(int beam, const std::vector<host::Point3>& hits, uint8_t code,
                                            const std::array<std::optional<host::Point3>, 4>& far);
  std::vector<host::Point3> cutLineWithoutHit(int beam, const std::array<std::optional<host::Point3>, 4>& far,
                                              host::Point3& faceOneCorner);
  // The column web face on the side the outward beam direction `out` leaves from.
  host::Plane4 webFaceToward(const host::Vector3& out);

  // How far a beam built from plates (0 beam 1, 1 beam 2) ends from the column's web face its cleats' heels stand on:
  // its plates keep the end they were drawn with (the fit only cuts them), where a rolled beam is fitted to its gap.
  // 0 for a rolled beam, or one the analysis has not read.
  double PlatedBeamEndFromWebFace(int beam);
  // Where beam `beam` (0, 1) ends out from its cleats' heels, as a hole through it must clear: a rolled beam at its
  // fit gap `gap` from the column's web face, a plated one where it was drawn. Along a flange cleat's leg (`flange`)
  // on a sloped beam, the end plane square to the column meets the flange's outer face the gap over the slope's cosine
  // out, and its inner face a flange thickness times the slope's tangent further on one side: the dialog's proposal
  // and the check of the beam's bolts both stand the columns past it. Why: beam 1 sloped 20 degrees, its gap 30, the
  // top flange columns laid 31.9 + 9 up the leg cut their 18 holes 3.59 across the flange's end on its inner face.
  double BeamEndAlongLeg(int beam, bool flange, double gap);

  // The far-bound candidate nearest the connection's centre along the column's z (knock-out order).
  host::Point3 farCorner(const std::array<std::optional<host::Point3>, 4>& far);
  // Collapses an inverted tongue of the line (in place) and cuts the beam, or its three plates, by it.
  void cutBeamEnd(int beam, std::vector<host::Point3>& line, const host::Point3& reference);
  // Fits a sloped beam's end (0 beam 1, 1 beam 2) to the column's web face less its web gap along the slope, its
  // flanges coped clear of the column's flanges by its other fit gaps, as the one-sided web type fits its beam.
  void fitSlopedBeamEnd(int beam);
  // Cuts a part along six points of `polygon` laid into its own frame; the order follows `start`.
  void CutPlateByPolygon(int32_t partId, const std::vector<host::Point3>& polygon, host::Vector3 cutX,
                         host::Vector3 cutY, bool start);

  // ---- entry commands ----
  // The dialog's Apply and OK: take and validate the controls' values ("Incorrect data" and nothing else when they
  // do not validate), generate, store the set with the record, save the type's defaults and the five bolt sets,
  // finish the record; Apply also regenerates the drawing.
  void onApply();
  void onOk();
  // Generate and Update: the stored set of the role set's connection, regenerated, stored with the record built.
  void onGen();
  // The refusal line of the first value of the parameter set the generator cannot use (a value beyond its range,
  // a hole smaller than its bolt), nothing when every value can be built. The dialog-less commands refuse it before
  // anything is cleared or built, and then, once the web cleats are settled on the members, the bolt layout.
  std::optional<std::string> RefusedStoredValue();
  // What the bolt layout cannot build, the parameters read through `read` (the stored set, or the dialog's fields at
  // Apply and OK), on the members as they are now: a cleat that would run into a column flange; beams that meet the
  // column apart along it (`BeamsApart`, from the member analysis) where their cleats cannot be placed, or where each
  // beam's own column bolts would stand on the other beam; a bolt on a beam leg of a cleat that is switched on and bolted off its cleat (its rows past the
  // cleat's length or a bent plate's width, a rolled angle's columns past its leg); a column group's bolt off a cleat
  // it passes through. Nothing when every bolt lies on its cleats.
  std::optional<std::string> RefusedBoltLayout(const CleatParamReader& read);
  // A switched-on cleat rolled from an angle section where the member analysis lets that beam's cleats of its kind
  // (web or flange) be bent from plate only (a beam turned in plan, or sloped): the refusal line ending with `remedy`
  // (the dialog-less commands send the user to the dialog, the dialog to its bent-plate sections), read through
  // `read`; nothing when every such cleat is bent from plate.
  std::optional<std::string> RefusedCleatOnPair(const CleatParamReader& read, const char* remedy);
  // The beam-side groups' part of that check: a hole on a cleat's beam leg not wholly on its cleat, or on a flange
  // cleat not wholly on the beam's flange, or on a rolled cleat in its root beside the other leg.
  std::optional<std::string> RefusedBeamLegBolts(const CleatParamReader& read);
  // The stretch of a flange cleat `length` long that lies on beam `beam`'s (1 or 2) flange, from the cleat's end: the
  // cleat stands centred on the beam, and one longer than the flange is wide overhangs it on both sides. The whole
  // cleat where the flange's width cannot be read or the beam is built from plates.
  std::pair<double, double> FlangeCleatOnFlange(int beam, double length);
  // A switched-on cleat's leg on the column web, as the generation places it on the members as they are now
  // (…CleatsOnColumn.cpp): the middle of its heel line, the heel's unit direction and half the cleat's length along
  // it, the unit direction the leg runs in from the heel across the column face, and the leg's width there.
  struct CleatOnColumn {
    host::Point3 heel{};
    host::Vector3 along{}, out{};
    double half = 0, leg = 0;
    double from = 0;  // where the leg's body starts out from the heel: a folded cleat's bend takes the first stretch
    // Where the material a hole through the leg is cut in starts, out from the heel, at the leg's mid-thickness: on a
    // rolled angle where its leg turns flat, past the other leg's thickness and the root (`CleatShape::flat`); on a
    // folded cleat where its bend ends (common::FoldBendExtent of the fold's opening, radius and thickness), or on a
    // flange cleat folded acute where its leg on the beam stops standing over it (common::FoldedLegOverhang), the
    // further (`overhung` when the leg over it is).
    double material = 0;
    bool rolled = true;
    bool overhung = false;
  };
  // Positions 1-8 as the fields read through `read`; none where the cleat is off or its section builds none. Fails
  // where a member's face cannot be read.
  std::array<std::optional<CleatOnColumn>, 8> CleatsOnColumn(const CleatParamReader& read);
  // A cleat whose leg or length would run into a flange of a rolled column: the refusal naming the field (the
  // section, the leg or the length) and the most that fits; nothing when every cleat lies between the flanges.
  std::optional<std::string> RefusedCleatsOnColumn(const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                                                   const CleatParamReader& read);
  // A column group (through the flange cleats or the web cleats, laid from one beam's faces through both beams'
  // cleats) with a hole not wholly in a cleat its bolt lists: the refusal naming the cleat, how far the bolts miss it
  // or their holes break out of it, the edge distances that would lay every hole in every cleat, and, where the other
  // beam's cleat is missed, the site options that weld the legs on the column instead (a hole in a rolled cleat's
  // root, beside its other leg, or in a folded cleat's bend, in the shared words: `refusedInRoot`); where no edge
  // lays them, the two cleats whose bounds part and both figures; nothing when every hole lies in every cleat it
  // lists, to the drawing's touch tolerance.
  std::optional<std::string> RefusedColumnBolts(const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                                                const CleatParamReader& read);
  // The stretch of the flange column groups' row edge (the first bolt's distance along the column from the cleat's
  // heel, which the groups through the top and the bottom flange cleats both read) on which that bolt lies on every
  // flange cleat they list, read through `read` on the members as they are now: where both beams have flange cleats
  // their heels need not stand level (a sloped beam's stands 12.8 off the level one's at 30 degrees), and the rows
  // belong on the band both legs cover. Nothing where no group lists two cleats, none lies on both, or a face cannot
  // be read.
  // The first bolt lies on every leg from `from` on; its hole, reaching `reach` out across the legs, lies wholly in
  // every one of them with the bolt at `first` .. `last`, the bound the check of the column bolts applies (past a
  // rolled leg's root; a folded leg opened wider than square lets the hole reach back past where its body starts).
  struct RowBand {
    double from = 0, first = 0, last = 0, reach = 0;
  };
  // `roomless`, where given, tells whether both beams' flange cleats are listed and no row fits on their band.
  std::optional<RowBand> FlangeColumnRowBand(const CleatParamReader& read, bool* roomless = nullptr);
  // Where the band both beams' flange cleats cover holds no column row (a sloped beam's folded cleat flat only past
  // its bend, the level beam's rolled angle ending short of it), the first of `sections` (the list as offered) that
  // gives beam `beam`'s (1, 2) rolled flange cleats a longer leg on the column on which the band holds a row, their
  // legs still between the column's flanges; nothing where the band holds a row already or no section makes room.
  std::optional<std::string> FlangeCleatMakingRowRoom(int beam, const std::vector<std::string>& sections,
                                                      const CleatParamReader& read);
  // The column groups through the flange cleats (`flangeGroups`) or the web cleats, laid from one beam's faces over
  // the shorter of both beams' cleats, need not lie on the other beam's: its cleat of another section, length or
  // slope stands elsewhere along and across the column. The least shift of their edge along the column (`along`) or
  // across it, both groups of the kind read alike, that lays every hole (of diameter `hole`) wholly on every cleat
  // they list, read through `read`; nothing where they already lie on them, none lists two cleats, no shift does, or
  // a face cannot be read.
  std::optional<double> ColumnEdgeShiftOntoBothCleats(bool flangeGroups, bool along, double hole,
                                                      const CleatParamReader& read);
  // The shifts of that edge, [least, most], that lay every hole of both groups of the kind on every cleat they list
  // (least above most where none does); nothing where none lists two cleats or a face cannot be read.
  std::optional<std::pair<double, double>> ColumnEdgeShiftBand(bool flangeGroups, bool along, double hole,
                                                               const CleatParamReader& read);
  // The cleats on the column (`CleatsOnColumn`) where the column and both beams are bound; nothing where one is not
  // or a face cannot be read.
  std::optional<std::array<std::optional<CleatOnColumn>, 8>> cleatsOfBothBeams(const CleatParamReader& read);
  // Of group `g`, laid at `points` (every bolt on the cleats it lists), a hole of `radius` (drawn out along the
  // group's slot where its slotted holes are on) that reaches into a rolled cleat's root beside its other leg, a
  // folded cleat's bend or under its other leg folded over it: the refusal in the shared words
  // (`common::RefusedInAngleRoot`, `common::RefusedInFoldBend`, `common::RefusedUnderFoldedLeg`),
  // naming the edge that moves the bolts out from that
  // cleat's heel and the least of it that lays the hole, slot and all, on the flat; nothing where that least does not
  // lay every hole in every cleat the group lists (the holes' breaking out is said instead).
  std::optional<std::string> refusedInRoot(int g, const ColumnGroupFields& f, const std::vector<int>& listed,
                                           const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                                           const std::vector<host::Point3>& points, double radius,
                                           const CleatParamReader& read);
  // Of group `g` and the other group of its kind (which reads the same edges), the shifts of their edge along or
  // across the column that keep every hole of `radius` (drawn out along the group's slot where its slotted holes are
  // on) inside every cleat they list, to the drawing's touch tolerance (all shifts where they list none).
  std::pair<double, double> edgeShiftKeepingBolts(int g, bool along, double radius,
                                                  const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                                                  const CleatParamReader& read, int alone = 0);
  // The same shifts cleat by cleat (positions 1-8; all shifts for a cleat neither group lists), of which
  // `edgeShiftKeepingBolts` is the common part; with `centres` the shifts that keep the bolts' centres on each leg.
  std::array<std::pair<double, double>, 8> edgeShiftPerCleat(int g, bool along, double radius,
                                                             const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                                                             const CleatParamReader& read, bool centres = false,
                                                             int alone = 0);
  // Whether column group `g` (and the other of its kind) is laid for each beam through its own cleat alone: the
  // beams meet the column apart (`BeamsApart`) and their legs of that kind share no stretch of the column (no edge
  // along it stands a bolt on both), so that no bolt could pass through both.
  bool ColumnGroupsApart(int g, const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                         const CleatParamReader& read);
  // Where column groups are laid for each beam alone: the refusal when one beam's bolts, out of the column web, would
  // stand on the other beam's end or cleats (the distance apart from which they stand clear named); nothing else.
  std::optional<std::string> RefusedColumnBoltsOnOtherBeam(const std::array<std::optional<CleatOnColumn>, 8>& cleats,
                                                           const CleatParamReader& read);
  // Multiple copy: the set of IdConnection's connection, generated as a new record and stored with it.
  void onMCopy();

  // ---- where the web cleats sit (…CleatPosition.cpp) ----
  // The catalogue's section type code of the section named; 0 for none or one it does not hold.
  int32_t SectionTypeCode(const std::string& section);
  // The parameters a beam's web cleat is placed by and those that follow its centre offset, by name: the cleat's
  // section and length, its upper, centre and lower offsets, its web rows' first edge and their upper distance from
  // the beam's top (the upper offset and that edge together).
  struct WebCleatFields {
    const char *section, *length, *upper, *centre, *lower, *rowEdge, *rowUpper;
  };
  static const WebCleatFields& WebCleatFieldsOf(int beam);
  // The column web rows' first edge and their level from the beam's top: the upper offset of the beam they hang from
  // (`ColumnRowsBeam`) and that edge together.
  static constexpr const char* kColumnRowEdge = "CTtxtRowEdgeT";
  static constexpr const char* kColumnRowLevel = "cttxtColumnLeftUE";
  // Whether either of two cleat ticks (named) is set; a tick that cannot be read counts as set. `fromControls`: each
  // tick first takes what its box shows.
  bool EitherTicked(const char* tick1, const char* tick2, bool fromControls);
  // Whether beam 1 has a web cleat (on either side).
  bool Beam1HasWebCleat(bool fromControls = false) { return EitherTicked("CTchkLeft1", "CTchkRight1", fromControls); }
  // The beam (1 or 2) whose upper offset the column web rows hang from: beam 1's, beam 2's only while beam 1 has no
  // web cleat.
  int ColumnRowsBeam(bool fromControls = false) { return Beam1HasWebCleat(fromControls) ? 1 : 2; }
  // The length along the column of a cleat of the section named: a rolled angle's entered length (the parameter
  // `length`), a bent plate's width, 0 for no section or one the catalogue does not hold.
  double CleatLength(const std::string& section, const ParamPtr& length);
  // The same with the rolled angle's length as entered.
  double CleatLength(const std::string& section, double entered);
  // A length the recount derives, written as the dialog shows it (`common::DerivedLengthAsShown`: millimetres to one
  // decimal, inches at the drawing's precision), unless the value already is that length (to that rounding). Whether
  // it wrote.
  bool WriteDerivedLength(const ParamPtr& p, double v, bool imperial);
  // The web cleats' upper and lower offsets, their beams' web rows' upper distances and the column web rows' level
  // worked out again from the centre offsets (which place the cleats) and the beams as they are now: a beam given
  // another section since the set was stored keeps its cleat centred as stored, and the bolts that are measured
  // from the beam's top follow the cleat.
  void SettleWebCleatPositions();
  // Whether beam 2 takes beam 1's slotted holes: the symmetry switch on, and the beams alike as the analysis found
  // them (or not read). The switch is the detailer's choice and stays stored on beams not alike (another section,
  // another angle to the column): side 2 then keeps its own values, and beams alike again follow it again.
  bool SymmetryApplies();
  // Copy: the set of updateIdCon (0: the values held) generated on IdConnection and stored with the record built.
  void onCopy(int32_t& NewCon, int32_t& updateIdCon);

  // ---- point and vector helpers ----
  host::Point3 Project_point(const host::Point3& Point, const host::Plane4& plane) const;
  static void NegateVector(host::Vector3& v) {
    for (double& c : v) c = -c;
  }

  // ---- plates of members built from plates (…PlateQueries.cpp) ----
  // A plate's box centre, its maximum corner and its thickness, read from the model (plate coordinates); an id that
  // names no plate fails.
  host::Point3 GetPlateBodyPoint(int32_t id);
  host::Point3 GetWebPoint(int32_t ID1);
  double GetPlateBodyTikness(int32_t id);
  // The componentwise minimum and maximum of the two stored corners of both plates, taken into OCS. A plate that
  // cannot be read leaves pMin and pMax as they were.
  void GetPlateMaxMinPoints(int32_t oId1, int32_t oId2, host::Point3& pMin, host::Point3& pMax,
                            host::ZeLMCoordSystem& OCS);
  // The first two plates of the list whose normals are parallel to PNor (within 0.053 rad, either sense) go to ID1
  // and ID2; True when there are two. With fewer, ID2 (and with none ID1) is left as it was.
  bool GetWebPlanes2(const std::vector<int32_t>& plates, const host::Vector3& PNor, int32_t& ID1, int32_t& ID2);
  // 0 when idx is neither of the first two plates parallel to PNor; else 2 when there are two and the second's body
  // lies nearer to rp, otherwise 1. Never fails: a failing step gives 0.
  uint8_t GetWebPlanes(const std::vector<int32_t>& plates, const host::Vector3& PNor, int32_t idx,
                       const host::Point3& rp);
  // True for a column of build kind 2 whose first web plate's maximum corner lies, along the column axis, at or
  // between the levels of the beam's two flange faces: a web divided within the beam's depth. Never fails.
  bool CheckDivWeb(host::ZeLMPartGeometry& MPart, host::ZeLMPartGeometry& SPart);
  // The web plate of a column built from plates (a plate whose normal is parallel to the column's y within 0.053
  // rad) whose stretch along the column's axis holds `point` (world); 0 when none does.
  int32_t WebPlateAt(host::ZeLMPartGeometry& column, const host::Point3& point);

 private:
  // The two welds of each switched-on web cleat to its beam's web (cleat to web, then web to cleat).
  void weldWebCleatsToBeamWebs();
  // One flange cleat welded to its beam flange along the overlap of its leg and the fitted beam end.
  void weldFlangeCleatToBeam(const FlangeWeldRow& row, const FlangeWeldStep& step, std::vector<host::Point3>& points,
                             host::ZeLMSectionCatalogue& catalogue);
  // The four flange cleats of one weld step, in the order top 1, bottom 1, top 2, bottom 2.
  void weldFlangeCleatsToBeams(const FlangeWeldStep& step);
  // Every switched-on cleat welded to the column web along its contact's corners, or by the host's own weld.
  void weldCleatsToColumnWebAlongContact();
  // The one sequence every bolt group of the connection is made with: Reset, the group options, the group (code 3,
  // its group number), its bolt data text written into `boltData`, Reset again (also when the host refused the
  // group, whose failure is then raised). The layout is kept under the group number. The group's id.
  int32_t makeBoltGroup(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, const BoltLayout& layout,
                        double slotLength, double slotRotation, double holeDiameter, int32_t groupNumber,
                        const ParamPtr& boltData);
  // One column group through the cleats of a row of the column-group table (…ColumnBolts.cpp).
  void columnGroup(int row);
  void bindAll(bool imperial);
  // The dialog's lists, the stored values of an edited connection, the bolt lists, the design code's bolt option and
  // the transfer to the controls, after the binding (the imperial set-up sets the bolt option before the lists).
  void setUp(bool imperial);
  // A table row's default: its kind, its number and the sizes it is made of, in imperial or metric figures.
  com::Variant tableDefault(BCW2Default kind, double value, BCW2Size size1, BCW2Size size2, bool imperial);
  // What follows a row's binding or registration: the text and coded flags, then its lower bound.
  static void applyFollowUps(com::ResumeNext& rn, const ParamPtr& p, BCW2Bound bound, uint8_t flags);
  bool analyse();
  void exchange(int32_t id, int16_t dir, bool dialogSet);
  void sectionFlags();
  // A dialog-less command's stored set made ready for the generation: its bolt sets, the refusal of a value the
  // generator cannot use, the cleat kinds, the web cleats' positions on the members as they are now.
  void readyStoredSet(int32_t storedId);
  void boltDataFromTexts();
  // A dialog-less command's bolt sets: the bolt data of the stored texts, then the diameters and grades the stored
  // set of storedId lacks from them (checked with the rest of the stored set afterwards).
  void boltSetsOfStoredSet(int32_t storedId);
  // Stores the set, saves defaults and bolt sets when asked, finishes the record; after a successful generation.
  void storeAfterGeneration(bool dialogSet, bool saveDefaults);
  // Apply and OK up to the store: False when the values did not validate or the generation failed.
  bool takeValuesAndGenerate();
  std::shared_ptr<host::ZeLMRegenSession> RegenSession;
  BCW2GeometryStore store_;
  std::array<ParamPtr, kBCW2ParameterCount + 1> params_{};
  std::vector<host::Point3> flangeCleatPoints1_, flangeCleatPoints2_;
};

}  // namespace tarnovell
