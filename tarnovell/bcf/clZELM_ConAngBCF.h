#pragma once
// The connection class of the one-sided beam to column flange connection: a beam framing into the flange of a
// column through up to four cleats (web cleats Left and Right of the beam web, flange cleats Up and Low on the beam
// flanges), rolled angles or plates bent into angles, each leg bolted or welded by the site option. One instance
// serves one command (or one dialog, or one multiple copy): it holds the type's 99 parameter values (96 of them
// registered), its three bolt sets, the member and connection ids, the member geometry of the last accepted check
// and the host services it works through.
//
// The code is split by concern: parameters, set-up, entry commands and the type's place in the command layer
// (clZELM_ConAngBCF.cpp), the geometric check, the dialog's derived values and the dimension refit (…Checks.cpp),
// the generation driver, member analysis, beam-end cut and column extension (…Generate.cpp), the cleats
// (…Cleats.cpp), the bolting stage and the cleat-leg bolt groups (…Bolts.cpp), the welds of the three welded
// options (…Welds.cpp).
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/ConnectionRecord.h"
#include "platform/com/ClassRegistry.h"
#include "tarnovell/column_cleat/ColumnCleatConnection.h"
#include "tarnovell/commands/ColumnCleatValues.h"

namespace host {
class ZeLMProfileGeometry;
}  // namespace host

namespace tarnovell {

inline constexpr const char* kBCFTypeKey = "Tarnovell#TarnovellBCF";
inline constexpr int32_t kBCFRegenerationCode = 27;

class clZELM_ConAngBCF : public column_cleat::ColumnCleatConnection<clZELM_ConAngBCF, NDSConnectionBCF> {
 public:
  static constexpr const char* typeKey = kBCFTypeKey;
  // Makes the host services from the command's service factory (gMacroEnv); registers no parameter.
  clZELM_ConAngBCF();
  ~clZELM_ConAngBCF() override = default;
  clZELM_ConAngBCF(const clZELM_ConAngBCF&) = delete;
  clZELM_ConAngBCF& operator=(const clZELM_ConAngBCF&) = delete;

  // ---- the parameter values, named after the dialog controls that show them ----
  ParamPtr ctBolted, ctWeldCol, ctWeldBeam, ctWeldBoth, CTchkLeng, ctMaterial, ctTypUpAng, ctLenUpAng, ctTypFlAng,
      ctLenFlAng, ctTypLowAng, ctLenLowAng, ctUpOff, ctLowOff, ctDistAxes, ctGapProf, ctLeftAng, ctRightAng, ctUpAng,
      ctLowAng, ctDistColEdgeLW, ctDistColMW, ctDistColEdgeRW, ctDistColEdgePrW, ctDistRowEdgeTW, ctDistRowsW,
      ctDistRowEdgeBW, ctNumRowsW, ctNumColumnsW, ctHoleDiamW, ctBoltDiamW, ctBoltGradeW, ctBoltDataW,
      ctDistColEdgeLF, ctDistColMF, ctDistColEdgeRF, ctDistColEdgePrF, ctDistRowEdgeTF, ctDistRowsF, ctDistRowEdgeBF,
      ctNumRowsF, ctNumColumnsF, ctHoleDiamF, ctBoltDiamF, ctBoltGradeF, ctBoltDataF, ctDistColLWAng, ctDistColWAng,
      ctDistColRWAng, ctDistRowTWAng, ctDistRowsWAng, ctDistRowBWAng, ctNumRowsWAng, ctNumColumnsWAng,
      ctHoleDiamWAng, ctDistColLFAng, ctDistColFAng, ctDistColRFAng, ctDistRowTFAng, ctDistRowsFAng, ctDistRowBFAng,
      ctNumRowsFAng, ctNumColumnsFAng, ctHoleDiamFAng, ctBoltDiamFAng, ctBoltGradeFAng, ctBoltDataFAng, ctWeldFlCol,
      ctWeldFlBeam, ctWeldWebCol, ctWeldWebBeam, ctThWeldFlCol, ctThWeldFlBeam, ctThWeldWebCol, ctThWeldWebBeam,
      cttxtLen2FlAng, cttxtRFlAng, cttxtLen2BotAng, cttxtRBotAng, ctcboProfileFamily, cttxtBWUE, cttxtBFUE,
      cttxtColumnUpUE, cttxtColumnLeftUE, ctchkSlotBeamWeb, cttxtSlotBeamWeb, cttxtRotateBeamWeb,
      ctchkSlotBeamFlange, cttxtSlotBeamFlange, cttxtRotateBeamFlange, CTchkSlotBeamColF, CTtxtSlotBeamColF,
      CTtxtRotateBeamColF, CTchkSlotBeamColW, CTtxtSlotBeamColW, CTtxtRotateBeamColW;
  // Value objects of the web cleats' column group that no table registers: those bolts take the column set's.
  ParamPtr ctBoltDiamWAng, ctBoltGradeWAng, ctBoltDataWAng;

  std::shared_ptr<host::ZeLMBoltDefinition> BoltW;  // beam side of the web cleats, defaults index 1
  std::shared_ptr<host::ZeLMBoltDefinition> BoltF;  // beam side of the flange cleats, defaults index 2
  std::shared_ptr<host::ZeLMBoltDefinition> BoltC;  // column side of all four cleats, defaults index 0
  std::shared_ptr<host::ZeLMConnectionSolver> LeftRightConObj, UpDownConObj;

  // ---- flags and geometry of the check ----
  int16_t DisableUpProfile = 0, DisableOldVersion = 0, SlaZMasXCodirect = 0, SlaXMasZCodirect = 0;
  int16_t LeftPlate = 0, UpPlate = 0, SecStartAtMain = 0, bRightAngle = 0;
  // The straight beam stands upside down, and its web's sides as it stands are turned over from those its own y
  // counts (`common/geometry/SecondarySides.h`): its cleats' faces are counted by them.
  bool SecUpsideDown = false, SecSidesTurned = false;
  double AngleToX = 0, AngleToY = 0;
  int16_t flgSide = 0;  // web cleats: -1 rolled angle, 0 bent plate
  int16_t flgUp = 0;    // flange cleats: -1 rolled angle, 0 bent plate
  PlaneSet MainZPlanes{}, MainYPlanes{}, SecZPlanes{}, SecYPlanes{};
  host::Axes4x3 MainAxes{}, SecAxes{};
  Vector3 MainX{}, MainY{}, MainZ{}, SecX{}, SecY{}, SecZ{}, SecZAtCheck{};
  Point3 MainOrigin{}, SecOrigin{}, MainEnd{}, SecEnd{};
  double MainLength = 0, SecLength = 0;
  Plane4 MainXPlane{}, MainYPlane{}, MainZPlane{}, SecXPlane{}, SecYPlane{}, SecZPlane{};
  double Pi = 0;
  // Set when a check accepted the pair now held; generation of a pair that was not checked is refused.
  bool Qualified = false;
  // The sharper of the two flange cleats' folds (common::SharperFoldBetween; a right angle before the pair's check):
  // the rows both share keep off its bend.
  double FlangeFoldOpening() const {
    return Qualified ? common::SharperFoldBetween(MainX, SecX) : std::numbers::pi / 2;
  }

  // ---- values of the generator and the dialog ----
  double GlobalToStartVal = 0;
  int16_t DisableLeftProfile = 0;
  double LeftPlateWidth = 0, UpPlateWidth = 0;
  Point3 ConnectionPoint{};
  int16_t bFlag = 0;
  double dH2 = 0;
  double AbsSlaveH = 0, AbsSlaveW = 0;

  // ---- what a pass leaves (read by tests) ----
  int32_t LeftCleatID = 0, RightCleatID = 0, UpCleatID = 0, LowCleatID = 0;
  double WorkAngle = 0;
  Plane4 GapPlane{};

  // ---- set-up and entry commands ----
  void initWithOutForm() override;
  // The bolt sets saved as the type's defaults, in the order of their indexes.
  std::vector<std::shared_ptr<host::ZeLMBoltDefinition>> defaultBoltSets() const;
  // The beam's depth at the column flange; the result is bRightAngle.
  int16_t GetConData(double& dH);
  // The hole diameters bounded below by their bolt diameters (the web cleats' column holes are left open).
  void SetHoleDiamRange();
  // Cleat kinds from the section names: an empty name leaves its flag as it is.
  void CleatKindFlags();
  // The refusal line of the first value of the set that the generator cannot use (`bcfValueRanges`, a hole smaller
  // than its bolt in a bolted group, no section for a cleat that is built); nothing when the set can be built.
  std::optional<std::string> RefusedStoredValue() const;
  // A dialog-less command meets a stored set it cannot build before it clears anything: "Incorrect data" with the
  // value's caption and range, and the command fails (its step is rolled back).
  // A rolled cleat on a pair the dialog offers only bent plates for (read after the pair's check): refused, as the
  // stored set is, before anything is cleared. One check for the stored set (`RefusedCleatOnPair()`, which sends
  // the user to the dialog) and the dialog's fields at Apply and OK (read through `read`, with the dialog's
  // `remedy`), so the dialog never builds a set that Update would refuse.
  std::optional<std::string> RefusedCleatOnPair() const;
  std::optional<std::string> RefusedCleatOnPair(const CleatParamReader& read, const char* remedy) const;
  void RefuseUnusableStoredValues() const;
  // The refusal line when a web cleat would run into a flange of a sloped beam (`RefusedWebCleatsOnSlope`) or a bolt
  // of a cleat side that is built and bolted would lie off its cleat, the parameters read through `read` (the stored
  // set, or the dialog's fields at Apply and OK); nothing when every cleat lies clear and every bolt on it.
  std::optional<std::string> RefusedBoltLayout(const CleatParamReader& read) const;
  // The hole the web cleats' column bolts are cut with, from the web cleats' own column hole and the column set's:
  // the column set's, which a Generate takes over from the web cleats' own where their bolt fits it, so the larger
  // of the two is the one a check keeps in the material.
  static double WebColumnHole(double webOwn, double columnSet) { return std::max(webOwn, columnSet); }
  // The web cleats folded acute on a beam turned in plan: the refusal line when a column of bolts would stand under
  // the other leg, or the beam's columns past the other cleat's toe (common::AcuteFold); nothing otherwise.
  std::optional<std::string> RefusedUnderFoldedLegs(const CleatParamReader& read, const CleatShape& shape,
                                                    bool columnSides, bool beamSides) const;
  // The web cleats' column lines on legs folded from plate, as the generator lays them: on the column, on the beam.
  std::pair<FoldedWebLine, FoldedWebLine> FoldedWebLines(const CleatParamReader& read) const;
  // The web cleat folded acute on a straight pair turned in plan (common::AcuteFoldBetween); a right angle on a square
  // or curved pair. Read after the pair's check.
  common::AcuteFold AcuteFoldOfPair() const;
  // The refusal line when a web cleat of a straight pair, laid as the generator lays it, would run into a flange of a
  // beam sloped onto the column (the heel stands along the column's face, the beam's flanges cross it at the slope),
  // naming the offset from the beam axis that lays the cleats clear, or the greatest length that fits where no
  // offset does; nothing when the cleats lie clear or the pair is not yet checked. With `rooms`, the cleats' legs on
  // the web must stay out of the washers and nuts of the bolts the flange cleats lay through the flanges as well:
  // judged once those bolts are known to lie on their cleats.
  std::optional<std::string> RefusedWebCleatsOnSlope(const CleatParamReader& read, bool rooms = false) const;
  // The offset from the beam axis nearest to the one read through `read` that lays the web cleats of a straight pair
  // clear of a sloped beam's flanges and of the flange cleats' bolts' washers and nuts, rounded outwards to the
  // field's decimal; nothing when the cleats lie clear, no offset lays them clear, or the pair is not yet checked.
  // What the refusal names and a new connection's dialog proposes.
  std::optional<double> OffsetClearOfSlope(const CleatParamReader& read) const;
  // Where the web cleats of a straight pair lie against a sloped beam's flanges: the offset from the beam axis read,
  // the offsets from `low` to `high` that lay every cleat clear of both flanges and the cleats' extent along the
  // heel, which the offset moves them along; and the rooms of the flange cleats' bolts' washers and nuts inside the
  // beam that a cleat's leg on the web must stay out of (each as it cuts the leg's outer face).
  struct SlopeClearance {
    // One room in the plane of a web cleat's leg on the beam: its four corners, along the heel from where the
    // cleat's middle stands at offset 0 and out from the column's face; a cleat there reaches `reach` out.
    struct Room {
      std::array<std::array<double, 2>, 4> corners{};
      double reach = 0;
    };
    // How far inside one flange the cleats' nearest corner stands at the offset read, and how much each unit of the
    // offset (and of the cleats' extent) takes that off: `low` and `high` for any extent.
    struct FlangeBound {
      double worstAtMiddle = 0, rate = 0;
    };
    double offset = 0;
    double low = -std::numeric_limits<double>::infinity(), high = std::numeric_limits<double>::infinity();
    double along = 0;
    bool folded = false;
    std::vector<FlangeBound> flanges;
    std::vector<Room> rooms;
    // The offsets from which to which cleats `along` long stand clear of both flanges.
    std::pair<double, double> within(double along) const;
    // The offsets (open stretches) that lay a cleat `along` long into a room.
    std::vector<std::pair<double, double>> blocked(double along) const;
    // Whether cleats `along` long laid at `offset` stand clear of both flanges and every room.
    bool clearAt(double offset, double along) const;
    bool clear() const;
    // Whether the offset read lays the cleats clear of the flanges but into a room.
    bool inRoom() const;
    std::optional<double> nearestClearOffset() const;
    // The longest extent (at the field's decimal) some offset lays clear; 0 when none does.
    double longestClear() const;
  };
  std::optional<SlopeClearance> WebCleatsClearanceOnSlope(const CleatParamReader& read, bool rooms) const;
  // `p` moved onto the mid-plane of a straight beam's web.
  Point3 OnBeamWebMidPlane(const Point3& p) const;
  // The column face and the beam face a cleat of the position codes lies between (the column's face on the side the
  // beam meets it); nothing when the codes select no beam face.
  std::optional<std::pair<Plane4, Plane4>> CleatFaces(host::ZeLMProfileGeometry& mainG, host::ZeLMProfileGeometry& secG,
                                                      int16_t MainPositionType, int16_t MainLocationType,
                                                      int16_t SlavePositionType, int16_t SlaveLocationType) const;

  // ---- check ----
  int16_t PreGenerateCheck();
  com::Variant PreGenerate() override { return com::Variant(PreGenerateCheck()); }
  // The column face (3 or 0 of the Z planes) a straight beam meets: at exactly a right angle the rows of the acute
  // case are taken.
  static int16_t FaceIndex(double workAngle, bool secStartAtMain, double pi);
  void CountValueForNewControls();

  // ---- dimension refit ----
  void RunNDSFit();
  void NDSGetProfDim(double& dH);
  void NDSCalc(const std::array<com::Variant, 5>& vDim);

  // ---- builders ----
  int32_t CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName, int16_t MainPositionType,
                      int16_t MainLocationType, int16_t SlavePositionType, int16_t SlaveLocationType, double CleatL1,
                      double CleatL2, double CleatR, double Offset, const std::string& Matirial, int32_t PartIndex,
                      int16_t bAngPl);
  // Cleats on curved members, from the solved solvers: web cleats (1 Left, 2 Right) and flange cleats (3 Up,
  // 4 Low). Each registers its part with the connection; 0 when nothing was made (a position of the other builder,
  // or an opening of exactly 0 or π). The length and material arguments are not read: the sizes come from the
  // cleats' own parameters.
  int32_t addCleatForBentProfileLR(const std::string& SecType, double Plen, const std::string& Mtr, int32_t IDM,
                                   int32_t IDS, int16_t PositionType);
  int32_t addCleatForBentProfileUD(const std::string& SecType, double Plen, const std::string& Mtr, int32_t IDM,
                                   int32_t IDS, int16_t PositionType);
  // ---- the older cleat path (not used by the generator) ----
  // One cleat at the common point of three planes, for a checked pair: a rolled angle along the cross product of
  // the first two normals, centred there over Plen (no part for a position other than 1-4), or a plate folded into
  // an angle placed from the column's and the beam's planes with its own leg and bend parameters (web cleats 1 Left,
  // 2 Right; flange cleats 3 Up and any other value Low). Sets GlobalToStartVal: 1 after an angle, after a folded
  // plate 1 when the point lies in the beam's first half, else 0. The material and member arguments are not read
  // (the class's are). Failing steps are passed over; the part's id, 0 when none was made.
  int32_t addCleat(const Plane4& Plane1, const Plane4& Plane2, const Plane4& Plane3, const std::string& SecType,
                   double Plen, const std::string& mtr, int32_t IDM, int32_t IDS, int16_t PositionType);
  // An L profile laid out in a temporary user system of the drawing, which is deleted afterwards.
  int32_t CreateLProfile(const std::string& SecType, const Point3& Origin, Vector3& Normal, Vector3& Direct,
                         double Length, const std::string& Mater);
  // One bolt group from two spacing lists (the columns' list in the first place, the rows' negated when IsInvert),
  // an origin, the bolted leg's normal and the row direction; code 0, no bolt data written back. The group's id.
  int32_t addBolts(const std::vector<int32_t>& Parts, const std::string& CLine, const std::string& RLine,
                   const Point3& orB, const Vector3& noB, const Vector3& dirB, int16_t IsInvert,
                   const std::shared_ptr<host::ZeLMBoltDefinition>& bolt_, double HoleD, int32_t ListID,
                   double dSlotLen, double dSlotRotate);
  // One weld between a member and a cleat on curved members, on the contact face the solver describes, created
  // under PartIndex + 8. Fails (error 11) where the face of a channel beam's web cleat would move an unbounded
  // distance (the beam square to the solver's direction).
  void WeldForBentType(int32_t ProfileID, int32_t CleatID, int32_t WeldType, double WeldTic, int32_t ConID,
                       host::ZeLMConnectionSolver& ConObjForWeld, bool NegativeWeld, bool MasterWeld,
                       int32_t WeldMark, int32_t PartIndex);
  // Where the channel beam's web cleats start (Left, Right), kept for the welds.
  Point3 pNYNX{}, pPYNX{};
  std::array<Vector3, 4> CountPointAndVectors(const Plane4& masterPlane, const Plane4& slavePlane);
  Vector3 FindPerpendicularAtPlane(const Plane4& plane, const Vector3& vector);
  // True (−1) for False (0) and False for every other value: 1 gives False, not a bitwise complement.
  static int16_t InvBool(int16_t b) { return b == 0 ? -1 : 0; }
  // The plane's normal as stored.
  static Vector3 PlaneToVect(const Plane4& plane) { return {plane[0], plane[1], plane[2]}; }
  // One bolt group on one cleat leg. Mirror exchanges the caller's ColLeft and ColRight. The group's id (0 when the
  // host made none).
  int32_t BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double& ColLeft,
                    const std::string& ColMiddle, double& ColRight, double RowUp, const std::string& RowMiddle,
                    double RowDown, const ParamPtr& BoltData, const std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj,
                    double HoleDiam, int32_t PartIndex, double CleatL1, double CleatL2, bool BoltUpLeg,
                    bool ColInvert, bool RowInvert, bool Mirror, int16_t bAngPl, double dSlotLen,
                    double dSlotRotate);

  // Builds or rebuilds the connection in one regeneration. False when nothing was built: refused cleat sizes, a
  // pair not checked, or a failing host call (which stays pending for the error check). The regeneration is
  // finished and the pointer restored on every road.
  bool Generate();
  // The bent-member solvers prepared for the cleat sizes: the sizes checked unless this object checked them for
  // the same pair and the same six sizes, then both solvers solved for the pair. False when a solver refused the
  // sizes.
  bool PrepareBentSolvers();

  // ---- the command layer's and the host's view ----
  NDSMembersBCF NDSMembers() override;

 private:
  friend class column_cleat::ColumnCleatConnection<clZELM_ConAngBCF, NDSConnectionBCF>;
  // The 96 registered parameters in registration order (ids 1-4, 84, 5-78, 79, 80-83, 85-96).
  static const column_cleat::ParamTable<clZELM_ConAngBCF>& parameterRows();
  bool curved() const;
  // What the last accepted size check of the bent-member solvers was made for.
  int32_t CheckedMain = 0, CheckedSecondary = 0;
  std::array<double, 6> CheckedSizes{};
  void boltSetsFromConnection(int32_t id);
  void boltSetIds();
  std::vector<double> snapshotValues() const;
  void cleatKindFromSection() { CleatKindFlags(); }
  void generateModeSteps();
  void prepareCopiedSet();
  void refitToMembers();
  // The four positions shown beside the row and column edges (measured from the beam's top and side), from the
  // edges and the beam as it is now, as the dialog works them out when it opens.
  void settleShownPositions();
  void generationPass(host::ZeLMRegenSession& session);
  void cutBeamEnd();
  void placeCleats();
  void placeBentCleats();
  void boltingStage();
  void weldsToColumn();
  void weldsToBeam();
  void weldsToBoth();
};

// The range of each parameter the generator reads, next to the text box the dialog shows it in (the rows both
// column-cleat types have last); the dialog checks its fields with the same table.
using BCFValueRange = common::StoredValueRange<clZELM_ConAngBCF>;
const std::vector<BCFValueRange>& bcfValueRanges();
// The three holes and the bolts through them.
const std::vector<CleatHole<clZELM_ConAngBCF>>& bcfHoles();

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installBCFConnectionClass();
// Installs the class side and registers the dialog-less macro classes (Copy, MCopy, Generate, Update).
void registerBCFType(com::ClassRegistry& registry);

}  // namespace tarnovell
