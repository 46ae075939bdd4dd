#pragma once
// The connection class of the one-sided beam to column web connection: a beam framing into the web of a column
// through up to four cleats (web cleats left and right of the beam web, flange cleats above and below the beam),
// rolled angles or plates bent into angles, each leg bolted or welded. One instance serves one command (or one
// dialog, or one multiple copy): it holds the type's 98 parameters, its three bolt sets, the member and connection
// ids, the member geometry of the last accepted qualification and the host services it works through.
//
// The code is split by concern: parameters and entry commands (clZELM_ConAngBCW.cpp), qualification and derived
// values (…Checks.cpp), the generation driver (…Generate.cpp), web and flange cleats (…Cleats.cpp), the bolting
// stage and the cleat-leg bolt groups (…Bolts.cpp).
#include <array>
#include <optional>

#include "common/ConnectionRecord.h"
#include "platform/com/ClassRegistry.h"
#include "tarnovell/column_cleat/ColumnCleatConnection.h"
#include "tarnovell/commands/ColumnCleatValues.h"

namespace tarnovell {

inline constexpr const char* kBCWTypeKey = "Tarnovell#TarnovellBCW";
inline constexpr int32_t kBCWRegenerationCode = 27;

class clZELM_ConAngBCW : public column_cleat::ColumnCleatConnection<clZELM_ConAngBCW, NDSConnectionBCW> {
 public:
  static constexpr const char* typeKey = kBCWTypeKey;
  // Makes the host services from the command's service factory (gMacroEnv); registers no parameter.
  clZELM_ConAngBCW();
  ~clZELM_ConAngBCW() override = default;
  clZELM_ConAngBCW(const clZELM_ConAngBCW&) = delete;
  clZELM_ConAngBCW& operator=(const clZELM_ConAngBCW&) = delete;

  // ---- public data ----
  double AbsSlaveH = 0, AbsSlaveW = 0;
  int16_t DisableOldVersion = 0, SlaZMasXCodirect = 0, MasYToSlave = 0, IsPlate = 0;
  double MainPlateWidth = 0, AngleXZ = 0;

  // The 98 connection parameters, named after the dialog controls that show them.
  ParamPtr ctMaterial, ctBolted, ctWeldBoth, CTchkLeng, ctLeftAng, ctRightAng, ctLenAng, ctTypAng, ctUpOff, ctLowOff,
      ctDistAxes, ctGapProf, ctGap1, ctGap2, ctGap3, ctGap4, ctGap5, ctDistColEdgeLB, ctDistColMB, ctDistColEdgeRB,
      ctDistRowEdgeTB, ctDistRowsB, ctDistRowEdgeBB, ctNumRowsB, ctNumColumnsB, ctHoleDiamB, ctBoltDataB,
      ctBoltDiamB, ctBoltGradeB, ctDistColEdgeL, ctDistColM, ctDistColEdgeR, ctDistRowEdgeT, ctDistRows,
      ctDistRowEdgeB, ctDistColEdgePrF, ctNumRows, ctNumColumns, ctHoleDiam, ctBoltData, ctBoltDiam, ctBoltGrade,
      ctWeldBeam, ctWeldBeamTy, ctWeldCol, ctWeldColTy, ctThickWeldBeam, ctThickWeldCol, cttxtLen2Ang, cttxtRAng,
      ctchkUp, ctchkDown, ctcboTypAngU, cttxtLenAngU, cttxtLen2AngU, cttxtRAngU, cttxtColEdgeLF, cttxtDistColMF,
      cttxtColEdgeRF, cttxtNumColF, cttxtNumRowsF, cttxtHoleDiamF, cttxtRowEdgeTF, cttxtDistRowsF, cttxtRowEdgeBF,
      cttxtColEdgePrF, cttxtBoltDataF, ctcboBoltDiamF, ctcboGradeF, cttxtColEdgeLU, cttxtColEdgeMU, cttxtColEdgeRU,
      cttxtRowEdgeTU, cttxtDistRowsU, cttxtRowEdgeBU, cttxtNumColU, cttxtNumRowsU, ctcboWeldColU, cttxtThWeldColU,
      ctcboWeldBeamU, cttxtThWeldBeamU, ctcboProfileFamily, cttxtBWUE, cttxtBFUE, cttxtColumnUpUE,
      cttxtColumnLeftUE, ctchkSlotBeamWeb, cttxtSlotBeamWeb, cttxtRotateBeamWeb, ctchkSlotBeamFlange,
      cttxtSlotBeamFlange, cttxtRotateBeamFlange, CTchkSlotBeamColF, CTtxtSlotBeamColF, CTtxtRotateBeamColF,
      CTchkSlotBeamColW, CTtxtSlotBeamColW, CTtxtRotateBeamColW;

  std::shared_ptr<host::ZeLMBoltDefinition> BoltB;  // beam legs of the web cleats, bolt-set index 1
  std::shared_ptr<host::ZeLMBoltDefinition> BoltC;  // column legs, bolt-set index 0
  std::shared_ptr<host::ZeLMBoltDefinition> BoltF;  // beam-flange legs of the flange cleats, never a default
  std::shared_ptr<host::ZeLMConnectionSolver> ConObj, ConObjUD;
  Point3 ConnectionPoint{};
  int32_t ConnectId = 0;
  double dH1 = 0, dH2 = 0;
  int16_t bFlag = 0;
  int16_t flgUp = 0;    // flange cleats: -1 rolled angle, 0 bent plate
  int16_t flgSide = 0;  // web cleats: -1 rolled angle, 0 bent plate


  // ---- registration and entry commands ----
  void initWithOutForm() override;
  // The bolt sets saved as the type's defaults, in the order of their indexes.
  std::vector<std::shared_ptr<host::ZeLMBoltDefinition>> defaultBoltSets() const;
  // The hole diameters of the web cleats' two groups bounded below by their bolt diameters.
  void SetHoleDiamRange();
  // The refusal line of the first value of the set that the generator cannot use (`bcwValueRanges`, a hole smaller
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
  // The refusal line when a bolt of a cleat leg that is built and bolted would lie off its cleat, the parameters read
  // through `read` (the stored set, or the dialog's fields at Apply and OK); nothing when every bolt lies on it.
  std::optional<std::string> RefusedBoltLayout(const CleatParamReader& read) const;
  // The refusal line when a web cleat's leg on the column would run past the column's flange (a bent plate's leg
  // typed longer than the web between the beam's web and the flange), naming the longest leg that fits; nothing when
  // every leg ends within the column's web, or the pair is not yet checked.
  std::optional<std::string> RefusedWebCleatsPastColumnFlange(const CleatParamReader& read) const;
  // How far along the column's web each web cleat's leg on the column has room, from the beam's web face to the
  // column's flange: left, right.
  std::optional<std::pair<double, double>> ColumnLegRoom() const;
  // The web cleats folded from plate on a straight pair turned in plan: the one on the acute side, with the beam's line
  // measured from the heel of the cleat it is laid on (the left when built, else the right; `leftLaid`)
  // (common::AcuteFoldBetween); a right angle on a square or curved pair, or before the pair's check.
  common::AcuteFold AcuteFoldOfPair(bool leftLaid) const;
  // The sharper of the two flange cleats' folds: the beam's axis against the column's, the one cleat folded to it and
  // the other to its supplement (radians; a right angle on a square pair, or before the pair's check). The rows both
  // share keep off the sharper fold's bend.
  double FlangeFoldOpening() const;
  // The beam's depth on the column web face within the reference plane; the result is XXPerpendicular.
  int16_t GetConData(double& dH);

  // ---- qualification ----
  // 0 accepted, 1 rejected.
  int16_t PreGenerateCheck();
  com::Variant PreGenerate() override { return com::Variant(PreGenerateCheck()); }
  // The admission window on the angle between the column's Z axis and the beam's X axis: 0 square (within 0.01 of
  // π/2 or of π), -1 skewed but admitted (45°-135°, bounds excluded), 1 rejected.
  static int16_t AdmissionWindow(double angleXZ, double pi);
  // The column's V plane (1 or 2) the beam ends at, from the angle between the column's Y and the beam's X and
  // which end of the beam meets the column.
  static int16_t ColumnFaceIndex(double alpha, bool startAtColumn, double pi);

  // ---- derived values, the dimension snapshot and recalculation ----
  // The beam's section height and width as they meet the column (stretched by its slope and skew).
  void CountValueForNewControls();
  void RecheckDimensionSnapshot();
  void NDSCalc(const std::array<com::Variant, 5>& vDim);
  void DistributeBoltColumns(double& oldLength, int16_t& precision);

  // ---- cleats ----
  int32_t addCleat(const Plane4& Plane1, const Plane4& Plane2, const Plane4& Plane3, const std::string& SecType,
                   double Plen, const std::string& mtr, int32_t IDM, int32_t IDS, int16_t PositionType,
                   int16_t bAngPl);
  int32_t CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName, int16_t MainPositionType,
                      int16_t MainLocationType, int16_t SlavePositionType, int16_t SlaveLocationType, double CleatL1,
                      double CleatL2, double CleatR, double& Offset, const std::string& Matirial, int32_t PartIndex,
                      int16_t bAngPl);
  std::array<Vector3, 4> CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2);
  Vector3 FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector);
  // The column plane k as the folded web cleat's case table reads it.
  static Plane4 foldedCaseColumnPlane(const Plane4& plane, int16_t k);
  // ---- cleats and welds on curved members ----
  // The solvers' set-up of a generation (size check once per pair and sizes, both solved for the pair) and the
  // solved pair's frame for both members. False when the cleat sizes were refused ("Incorrect data" printed).
  bool PrepareCurvedSolvers();
  // What a cleat on a curved pair is folded from: a plate section as it is (its width is the cleat's length), an
  // angle from the catalogue's narrowest plate (code 41 or 43) of the angle's thickness that is as wide as the cleat
  // is long, so that whoever reads the fold's section (the bolting) finds a plate of the thickness and the length the
  // cleat was laid out for. Empty when there is none.
  static std::string FoldPlateSection(const std::string& section, double length);
  // The sections the cleats of a curved pair are folded from, resolved before anything is built.
  std::string FoldWebSection, FoldFlangeSection;
  // The legs of the folds on the column and on the beam, resolved with their sections: a bent plate's as the
  // connection gives them, a rolled angle's own (its length is the fold's width, see CleatLegsOf). The solvers, the
  // folds, their bolts and their welds all read these.
  CleatLegs FoldWebLegs, FoldFlangeLegs;
  CleatLegs foldedLegs(const ParamPtr& section, const ParamPtr& columnLeg, const ParamPtr& beamLeg,
                       int16_t angleFlag) const;
  // A web cleat folded from the left/right solver: position 3 (right, side A) or 4 (left, side B).
  int32_t addCleatForBentProfile(const std::string& SecType, double Plen, const std::string& mtr, int32_t IDM,
                                 int32_t IDS, int16_t PositionType);
  // A flange cleat folded from the up/down solver: position 3 (lower, side A) or 4 (upper, side B).
  int32_t addCleatForBentProfileUD(const std::string& SecType, double Plen, const std::string& mtr, int32_t IDM,
                                   int32_t IDS, int16_t PositionType);
  double CountOptimalAngle(const Point3& MP1, const Point3& SP1, const Point3& MP2, const Point3& SP2,
                           const Vector3& TanM, const Vector3& TanS);
  // A cleat's weld to a member from four corners of the solver of its kind; raises a part index below 10 by 6
  // (in the caller's variable) and gives the weld the index + 8. Error 11 when a channel beam's normal lies
  // square to the column axis.
  void WeldForBentType(int32_t ProfileID, int32_t CleatID, int32_t WeldType, double WeldTic, int32_t ConID,
                       host::ZeLMConnectionSolver& ConObjForWeld, bool NegativeWeld, bool MasterWeld,
                       int32_t WeldMark, int32_t& PartIndex);
  Point3 pNYNX{}, pPYNX{};  // a channel beam's web-cleat contact points, side A and side B

  // ---- the older builders, kept for the class's completeness ----
  // An angle part of `Length` laid out in a temporary user system of the drawing (directions near a column axis
  // snapped to it, in place); 0 without a drawing.
  int32_t CreateLProfile(const std::string& SecType, const Point3& Origin, Vector3& Normal, Vector3& Direct,
                         double Length, const std::string& Mater);
  // One bolt group from two spacing-list texts (rows negated when IsInvert), code 3, no slots.
  int32_t addBolts(const std::vector<int32_t>& Parts, const std::string& CLine, const std::string& RLine,
                   const Point3& orB, const Vector3& noB, const Vector3& dirB, int16_t IsInvert,
                   const std::shared_ptr<host::ZeLMBoltDefinition>& bolt_, double HoleD, int32_t ListID);

  // Appends to the part a fit line through OriP with normal NorP, owned by the connection when ConID is one.
  void CutByPlane(int32_t objID, const Point3& OriP, const Vector3& NorP, int32_t ConID);

  // ---- bolts ----
  void BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double ColLeft, const std::string& ColMiddle,
                 double ColRight, double RowUp, const std::string& RowMiddle, double RowDown, const ParamPtr& BoltData,
                 const std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj, double HoleDiam, int32_t PartIndex,
                 double CleatL1, double CleatL2, bool BoltUpLeg, bool ColInvert, bool RowInvert, bool Mirror,
                 int16_t bAngPl, double dSlotLen, double dSlotRotate);
  // The vector from the next-to-last to the last definition point of a bent part; false when it has none.
  bool GetVectorForUpLeg(Vector3& Vector, int32_t BentCleatID);

  // ---- welds ----
  // The way points of a trial weld between the two parts (the last way; a closing point equal to the first
  // dropped); empty when the host cannot weld them.
  void GetWeldWayPoints(std::vector<Point3>& WayPoints, int32_t WeldType, double WeldThick, int32_t MasterID,
                        int32_t SlaveID, int16_t WeldMark);

  // ---- the command layer's and the host's view ----
  NDSMembersBCW NDSMembers() override;

  // ---- what qualification keeps for generation (read by tests and the dialog) ----
  PlaneSet MasHPlanes{}, MasVPlanes{}, SlaHPlanes{}, SlaVPlanes{};
  host::Axes4x3 MasCS{}, SlaCS{};
  // The beam's z points down in the world: its frame and planes above are read upright (turned over).
  bool SlaTurnedOver = false;
  Vector3 MasX{}, MasY{}, MasZ{}, SlaX{}, SlaY{}, SlaZ{}, SlaZDir{};
  Point3 MasOrigin{}, SlaOrigin{}, MasEnd{}, SlaEnd{};
  double MasLength = 0, SlaLength = 0;
  Plane4 MasPlaneX{}, MasPlaneY{}, MasPlaneZ{}, SlaPlaneX{}, SlaPlaneY{}, SlaPlaneZ{};
  double AngleXX = 0;
  int16_t XXPerpendicular = 0;
  int16_t SlaStartAtMas = 0;
  double dPi = 0;
  // Set once a qualification accepted the pair on this object; generation of a pair that was not qualified is
  // refused.
  bool Qualified = false;

  // ---- what generation leaves ----
  int16_t SlaZSign = 1;
  Point3 ConnectionOrigin{};
  Plane4 ColumnFacePlane{}, BeamFlangePlaneFirst{}, BeamFlangePlaneSecond{}, BeamWebPlaneLeft{}, BeamWebPlaneRight{},
      CleatMidPlane{};
  int32_t LeftCleatId = 0, RightCleatId = 0, UpperCleatId = 0, LowerCleatId = 0;

  // Builds or rebuilds the connection in one regeneration. False (nothing to store) when the generation was
  // refused or a host call failed; a host failure stays pending for the error check. The regeneration is finished
  // and the pointer restored on every road.
  bool Generate();

 private:
  friend class column_cleat::ColumnCleatConnection<clZELM_ConAngBCW, NDSConnectionBCW>;
  // The 98 parameters in registration order (ids 1-4, 86, 5…85, 87…98).
  static const column_cleat::ParamTable<clZELM_ConAngBCW>& parameterRows();
  bool curved() const;
  // "Long leg to column" for a cleat of this kind (only an angle turns).
  bool ctLongLegTest(int16_t bAngPl);
  void cleatKindFromSection();
  void boltSetIds();
  void boltSetsFromConnection(int32_t id);
  std::vector<double> snapshotValues() const;
  void generateModeSteps() {}
  void prepareCopiedSet();
  void refitToMembers();
  // The upper and lower offsets of the web cleats from the axis distance the generator places them by, the cleat and
  // the beam as it is now, as the dialog works them out when it opens.
  void SettleWebCleatPlace();
  // The height the web cleats are placed over (`column_cleat::connectionHeight`), read from the members as they are.
  double WebCleatHeight();
  // The refusal line when the web cleats, placed by the axis distance, would run into the beam's flanges (a stored
  // set kept on a beam given a shallower section); nothing when they stand within its web or none is built. Reads
  // the cleat's kind as the generation took it from the section (`IsPlate`, `MainPlateWidth`).
  std::optional<std::string> RefusedWebCleatsInWeb();
  // The four positions shown beside the row and column edges (measured from the beam's top and side), from the
  // edges and the beam as it is now.
  void settleShownPositions();
  void generationPass(host::ZeLMRegenSession& session);
  void boltingStage();
  void weldingStage();
  // A cleat's weld to the column along an edge path of the trial weld's way points (fallback: a direct weld).
  void columnWeld(int32_t cleat, int32_t type, double thickness, int32_t index, bool webCleat, bool pickA);
  void flangeWeld(int32_t cleat, int32_t member, const ParamPtr& type, const ParamPtr& thickness, int32_t index);
  // CreateWeld; on curved members a weld the host did not make is made from the solver instead (flag: bFlag).
  int32_t directWeld(int32_t master, int32_t slave, int32_t type, double thickness, int16_t mark, int32_t index,
                     host::ZeLMConnectionSolver* solver, bool negative, bool toColumn, bool flag);
  void bentWeld(int32_t member, int32_t cleat, int32_t type, double thickness, host::ZeLMConnectionSolver& solver,
                bool negative, bool toColumn, int32_t mark, int32_t index, bool flag);
  std::array<double, 6> curvedCleatSizes() const;
  // The pair and the cleat sizes the up/down solver's size latch was set for.
  int32_t LatchedMain = 0, LatchedSlave = 0;
  std::array<double, 6> LatchedSizes{};

};

// The range of each parameter the generator reads, next to the text box the dialog shows it in (the rows both
// column-cleat types have last); the dialog checks its fields with the same table.
using BCWValueRange = common::StoredValueRange<clZELM_ConAngBCW>;
const std::vector<BCWValueRange>& bcwValueRanges();
// The three holes and the bolts through them.
const std::vector<CleatHole<clZELM_ConAngBCW>>& bcwHoles();

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installBCWConnectionClass();
// Installs the class side and registers the dialog-less macro classes (Copy, MCopy, Generate, Update).
void registerBCWType(com::ClassRegistry& registry);

}  // namespace tarnovell
