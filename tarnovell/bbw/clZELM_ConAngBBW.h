#pragma once
// The connection class of the one-sided beam to beam web connection: a secondary beam framing into the web of a main
// beam through one or two cleats (rolled angles or plates bent into angles), each leg bolted or welded. One instance
// serves one command (or one dialog, or one multiple copy): it holds the type's 61 parameters, its two bolt sets,
// the member and connection ids, the member geometry of the last accepted check and the host services it works
// through. It keeps nothing outside the host model.
//
// The code is split by concern: parameters and entry commands (clZELM_ConAngBBW.cpp), checks before generation
// (…Checks.cpp), the generation driver (…Generate.cpp), cleat placement (…Cleats.cpp), bolts, welds, end fit and
// drill removal (…Bolts.cpp), curved members (…Curved.cpp), the dimension snapshot (…Snapshot.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/ConnectionRecord.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/GeometryNames.h"

#include "host/Forward.h"
#include "host/MultipleCopyTarget.h"
#include "platform/com/ClassRegistry.h"
#include "host/Types.h"
#include "platform/com/Variant.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/geometry/ConnectionServices.h"
#include "tarnovell/geometry/clZELM_NDS.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

using host::PlaneSet;

// The type's key in the host model and its regeneration code.
inline constexpr const char* kBBWTypeKey = "Tarnovell#TarnovellBBW";
inline constexpr int32_t kBBWRegenerationCode = 15;

class clZELM_ConAngBBW : public OneSidedConnection, public NDSConnectionBBW, public ConnectionServices {
  // First of the members: the constructor asks the host for it before any service, and members are made in the
  // order they are declared.
  std::shared_ptr<host::DorvAuxObject> aux_;

 public:
  // Makes the host services from the command's service factory (gMacroEnv); registers no parameter.
  clZELM_ConAngBBW();
  ~clZELM_ConAngBBW() override;
  clZELM_ConAngBBW(const clZELM_ConAngBBW&) = delete;
  clZELM_ConAngBBW& operator=(const clZELM_ConAngBBW&) = delete;

  // ---- public data ----
  // The secondary's section as it meets the main member's web, in model units: AbsSlaveW its depth (the dialog's
  // upper edges are measured from it), stretched by the secondary's slope; AbsSlaveB its width, stretched by its
  // skew in plan. AbsMasterW is the main member's depth. The dialog reads AbsSlaveW only.
  double AbsSlaveB = 0, AbsSlaveW = 0, AbsMasterW = 0;
  int16_t DisableOldVersion = 0;
  int16_t IsPlate = 0;
  int16_t SlaYMasXCodirect = 0, SlaXMasYCodirect = 0;
  double MainPlateWidth = 0;
  std::shared_ptr<host::ZeLMDefaultsService> DefServ;
  int32_t IDmaster = 0;
  int32_t IdSlave = 0;
  int32_t ConCopyId = 0;

  // The 61 connection parameters, named after the dialog controls that show them.
  ParamPtr ctMaterial, ctBolted, ctWeldSec, ctWeldMain, ctWeldBoth, CTchkLeng, ctLenAng, ctTypAng, ctSecUpOff,
      ctSecLowOff, ctMainUpOff, ctMainLowOff, ctDistAxes, ctGapProf, ctLeftAng, ctRightAng, ctGap1, ctGap2, ctGap3,
      ctGap4, ctGap5, ctDistColEdgeL, ctDistColM, ctDistColEdgeR, ctDistRowEdgeT, ctDistRows, ctDistRowEdgeB,
      ctDistColEdgePrF, ctNumRows, ctNumColumns, ctHoleDiam, ctBoltDiam, ctBoltGrade, ctBoltData, ctDistColEdgeLM,
      ctDistColMM, ctDistColEdgeRM, ctDistRowEdgeTM, ctDistRowsM, ctDistRowEdgeBM, ctNumRowsM, ctNumColumnsM,
      ctHoleDiamM, ctBoltDiamM, ctBoltGradeM, ctBoltDataM, ctTypWeldSec, ctTypWeldMain, ctThWeldSec, ctThWeldMain,
      cttxtLen2Ang, cttxtRAng, ctcboProfileFamily, cttxtUpperEdgeSecond, cttxtUpperEdgeMain, ctchkSlotSecBeam,
      cttxtSlotSecBeam, cttxtRotateSecBeam, ctchkSlotMainBeam, cttxtSlotMainBeam, cttxtRotateMainBeam;

  std::shared_ptr<host::ZeLMBoltDefinition> BoltSB;  // legs on the secondary beam, bolt-set index 1
  std::shared_ptr<host::ZeLMBoltDefinition> BoltMB;  // legs on the main beam, bolt-set index 0
  Point3 OriPnt{};
  int32_t idc = 0;
  double Pi = 0;
  std::shared_ptr<host::ZeLMConnectionSolver> ConObj;
  double MinSlaveH = 0, MinMasterH = 0;
  double dHM = 0, dHS = 0, dOf = 0;
  int16_t flgAngPl = 0;
  // The dialog's family table; a dialog-less command makes none and asks the catalogue for the one name it builds in
  // (FamilyIdOfName).
  std::shared_ptr<FamilyTable> colFamily;
  std::shared_ptr<host::ZeLMTypifiedConnection> dastObjIW;

  // The 61 parameters in registration order (ids 1, 2, 3, 4, 55, 5, …, 54, 56, …, 61), with their ids.
  std::vector<std::pair<int32_t, ParamPtr>> parameterTable() const;

  // ---- registration and entry commands ----
  void initWithOutForm() override;
  void onApply();
  void onOk();
  void onGen() override;
  void onCopy(int32_t& NewCon, int32_t& updateIdCon) override;
  void onMCopy() override;
  void SetHoleDiamRange();
  void MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2);

  // ---- what can be built ----
  // The refusal line of the first parameter whose value the generator cannot use (beyond its range, a non-number,
  // a spacing list the host cannot index, a hole smaller than its bolt, no cleat section); nothing when all can be
  // used.
  std::optional<std::string> RefusedStoredValue();
  // A dialog-less command's stored set is checked before anything is cleared: an unusable one is reported
  // ("Incorrect data", the field and its range) and thrown, so the command builds nothing.
  // A rolled cleat on a pair the dialog offers only bent plates for (read after the pair's check): refused, as the
  // stored set is, before anything is cleared. One check for the stored set (`RefusedCleatOnPair()`, which sends
  // the user to the dialog) and the dialog's fields at Apply and OK (the layout as the fields show it, and the
  // dialog's `remedy`), so the dialog never builds a set that Update would refuse.
  std::optional<std::string> RefusedCleatOnPair() const;
  void RefuseUnusableStoredValues();
  // What places the bolts of the cleat legs, as texts (the dialog's fields or the stored parameters): whether a cleat
  // is on, which legs the site option bolts, the cleat's section and sizes, and for each kind of leg its first row
  // from the cleat's end, its first column from the cleat's heel and the spacing lists after them.
  // The values as the fields show them (texts) or as the stored set holds them (numbers stay numbers: each is read
  // as its text reads, without making the text).
  struct BoltLayout {
    bool anyCleat = false, secondaryBolted = false, mainBolted = false, legsExchanged = false;
    com::Variant section, length, length2;
    com::Variant rowEdge, rows, colEdge, cols;      // the legs on the secondary beam
    com::Variant rowEdgeM, rowsM, colEdgeM, colsM;  // the legs on the main beam
    double hole = 0, holeM = 0;  // the holes' diameters on the secondary beam's legs and on the main beam's
    // Their slots (length 0: round holes), drawn out along the columns and turned towards the rows.
    double slot = 0, slotRotation = 0, slotM = 0, slotRotationM = 0;
    // The fit gap: the secondary's end stands this far past the heel of its legs, its columns' first hole beyond it.
    double gap = 0;
    // A bent plate's inside bend radius: its legs are flat only past the bend.
    double radius = 0;
  };
  BoltLayout StoredBoltLayout() const;
  std::optional<std::string> RefusedCleatOnPair(const BoltLayout& layout, const char* remedy) const;
  // The refusal line when a bolted leg's bolts would lie off its cleat: rows beyond the cleat's length (a bent
  // plate's width), columns beyond the leg's width, or a hole cut across the cleat's end or the leg's edge, or a
  // secondary column's hole across the secondary's end (the fit gap past the heel); nothing when every hole lies on
  // the cleat and in the secondary's web. The numbers have passed their ranges already.
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout);
  // The cleat folded acute on a straight pair turned in plan, and the shift of the secondary legs' columns towards
  // its heel (common::AcuteFoldBetween); a right angle on a square or curved pair. Read after the pair's check.
  common::AcuteFold AcuteFoldOfPair() const;
  // The refusal line when the cleats, placed by the axis distance, would run into the secondary beam's flanges (a set
  // kept on a beam given a shallower section, as a copy keeps it); nothing when they stand within its web, none is
  // built, or the pair is curved (its solver places the cleats). Reads the cleat's kind as the generation took it
  // from the section (`IsPlate`, `MainPlateWidth`) and the members as the pair's check read them.
  std::optional<std::string> RefusedCleatsOffWeb();

  // ---- checks before generation and dialog data ----
  // 0 accepted, 1 rejected (error 1 shown on the command line).
  int16_t PreGenerateCheck();
  com::Variant PreGenerate() override { return com::Variant(PreGenerateCheck()); }
  int16_t GetConData2(int32_t& H, int32_t& DefPlW, double& Dif_axis);
  void GetConData(double& MDZ, double& SDZ, double& MSUOf);
  void CountValueForNewControls();

  // ---- cleat placement ----
  // `family` is the family code of the connection's family field (FamilyIdOf(ctcboProfileFamily)).
  int32_t CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName, int16_t MainPositionType,
                      int16_t MainLocationType, int16_t SlavePositionType, int16_t SlaveLocationType, double CleatL1,
                      double CleatL2, double CleatR, double Offset, const std::string& Matirial, int32_t PartIndex,
                      int16_t family);
  std::array<Vector3, 4> CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2);
  Vector3 FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector);

  // ---- bolts, end fit, drill removal ----
  // The move that takes a group's origin from the main beam's axis level to the secondary beam's: by `d` along `v`,
  // the vector from the main beam's start point taken onto the secondary's axis to the secondary's start point.
  struct LevelShift {
    Vector3 v{};
    double d = 0;
  };
  // The spacing lists as the host parses them: a stored text as it is, any other value as its text. `cols` and
  // `rows` are the lists their distances are read into (what they held goes), the caller's for all the groups of
  // its stage. `shift` is read from the members for the stage's first group and kept for the others: a bolt group,
  // its holes and the welds of the stage move no member, so every group of the stage moves by the same vector.
  int32_t addBolts(std::shared_ptr<host::ZeLMBoltDefinition>& objBolt, ParamPtr& bData, std::vector<int32_t>& Parts,
                   const com::Variant& CLine, const com::Variant& RLine, Point3& orB, Vector3& noB, Vector3& dirB,
                   int16_t& IsInvert, double& HoleD, int32_t& ListID, double& dSlotLen, double& dSlotRotate,
                   std::vector<double>& cols, std::vector<double>& rows, std::optional<LevelShift>& shift);
  LevelShift secondaryLevelShift();
  int32_t FitPrfToPlane(host::ZeLMGeometryService& geom, int32_t IdPrf, const Plane4& FitPlane, int32_t IdConn,
                        int16_t IsStart2);

  // ---- curved members ----
  int32_t addCleatForBentProfile(const std::string& SecType, double Plen, const std::string& mtr, int32_t IDM,
                                 int32_t IDS, int16_t PositionType);
  double CountOptimalAngle(const Point3& MP1, const Point3& SP1, const Point3& MP2, const Point3& SP2,
                           const Vector3& TanM, const Vector3& TanS);
  void WeldForBentType(int32_t ID1, int32_t ID2, int32_t WeldType, double WeldTic, int32_t ConID,
                       int16_t NegativeWeld, int16_t MasterWeld, int32_t WeldMark, int32_t PartIndex);

  // ---- position search on curved members (no caller fills its inputs) ----
  std::array<Point3, 6> SearchPoint{};  // SearchPoint1 … SearchPoint6 at 0 … 5
  Vector3 SearchHelp1{}, SearchHelp2{};
  Vector3 SearchNormal{}, SearchNormal1{}, SearchNormal2{};
  double SearchLength1 = 0, SearchLength2 = 0;
  int16_t SearchCurved1 = 0, SearchCurved2 = 0;
  double SearchOffset1 = 0, SearchOffset2 = 0;
  Point3 FoundPoint1{}, FoundPoint2{};
  std::array<Vector3, 6> FoundFrame1{}, FoundFrame2{};
  void DefineNewPerpendicular();
  void DefineProfilePosition();
  void DefinePerpendicularAndTangent(const Point3& Point, int32_t IdProfile, Vector3& Perpendicular, Vector3& Tangent);
  void CheckTangular(const Point3& Point1, const Point3& Point2, int32_t IdProfile, double Dist, double Tolerance,
                     const Vector3& PerVector, const Vector3& ZVector, const Vector3& HelpVector,
                     const Vector3& Vector, Vector3& RetVector);

  // ---- older cleat builder ----
  int32_t addCleat(const Plane4& Plane1, const Plane4& Plane2, const Plane4& Plane3, const std::string& SecType,
                   double Plen, const std::string& mtr, int32_t IDM, int32_t IDS, int16_t PositionType);
  int32_t CreateLProfile(const std::string& SecType, const Point3& Origin, Vector3& Normal, Vector3& Direct,
                         double Length, const std::string& Mater);
  Point3 Project_point(const Point3& Point, const Plane4& plane);

  // ---- dimension snapshot and dependent values ----
  void NDSGetProfDim(double& dHM, double& dHS, double& dOf);
  void RecheckDimensionSnapshot();
  void NDSCalc(const std::array<com::Variant, 5>& vDim);
  // Generate: the cope gap moved by how far the secondary's axis moved since the connection was stored. (The
  // main-beam offsets are worked out on every rebuild, `RecheckDimensionSnapshot`.)
  void RefitCopeGap();
  // -1 when the two members' depth directions run the same way, else 1: the sign the distance of axes takes in the
  // level of the cleat below the secondary beam's top.
  int32_t UpperEdgeAxisSign();
  // The two beams' depth directions opposite, each read upright: the sign the axis offset takes between them.
  bool DepthsOppositeUpright() const { return (ZAxisAngle > Pi / 2) != MasterTurnedOver; }
  // The upper edges of both legs' rows (each top edge shifted by the cleat's place below the secondary beam's top),
  // worked out from the members as they are now, as the dialog shows them when it opens.
  void SettleUpperEdges();

  // ---- the command layer's and the host's view ----
  int32_t get_IDmaster() override { return IDmaster; }
  int32_t get_IdSlave() override { return IdSlave; }
  int32_t get_idc() override { return idc; }
  std::shared_ptr<host::ZeLMStructureService> get_struct() override { return struct_; }
  void set_idc(int32_t v) override { idc = v; }
  void set_IDmaster(int32_t v) override { IDmaster = v; }
  void set_IdSlave(int32_t v) override { IdSlave = v; }
  NDSServices NDSServiceObjects() override;
  NDSMembersBBW NDSMembers() override;

  // ---- what the checks keep for generation (read by tests and the dialog) ----
  PlaneSet MasterHPlanes{}, MasterVPlanes{}, SlaveHPlanes{}, SlaveVPlanes{};
  host::Axes4x3 MasterAxes{}, SlaveAxes{};
  Vector3 MasterX{}, MasterY{}, MasterZ{}, SlaveX{}, SlaveY{}, SlaveZ{};
  Point3 MasterOrigin{}, SlaveOrigin{}, MasterEnd{}, SlaveEnd{};
  double MasterLength = 0, SlaveLength = 0;
  Plane4 MasterPlaneY{}, MasterPlaneZ{}, SlavePlaneY{}, SlavePlaneZ{};
  double XAxisAngle = 0, ZAxisAngle = 0;
  Vector3 CheckedSlaveZ{};
  // The secondary beam's z points down in the world: its frame and planes above are read upright (turned over).
  bool SlaveTurnedOver = false;
  // The main beam's z points down in the world (a straight pair): its frame and planes above stay as the host gives
  // them, but the cleats' height (`ctDistAxes`), their main-beam bolts and the cope's refit read "up" upright.
  bool MasterTurnedOver = false;
  // The secondary beam's start meets the main beam (drawn from it), and its web's sides as it stands are turned over
  // from those its own y counts (`common/geometry/SecondarySides.h`): `SlaveVPlanes` are counted by them.
  bool SlaveStartMeetsMain = false, SlaveSidesTurned = false;

  // ---- what generation leaves ----
  int16_t SlaveStartConnected = 0;
  int16_t MasterWebPlane = 0;
  Point3 CleatReferencePoint{};
  int32_t RightCleatId = 0, LeftCleatId = 0;
  Plane4 RightFacePlane{}, LeftFacePlane{}, MainFacePlane{}, LevelPlane{};

  // Builds or rebuilds the connection in one regeneration session. Stops at the first failure; the session is
  // finished and the pointer restored on every road. False when the curved-member solver refused the cleat size
  // ("Incorrect data" printed, nothing built).
  bool Generate();

 private:
  // Entry-command pieces shared by the roads.
  void cleatKindFromSection();
  void boltSetsFromStoredTexts();
  void exchange(int32_t id, int16_t dir, bool dialogSet);
  void storeSnapshot();
  bool curved() const;
  // The bolt and weld stage of one pass, for the cleats the pass's flags ask for (right, left).
  void boltsAndWelds(bool right, bool left);
  void weld(int32_t part1, int32_t part2, const ParamPtr& type, const ParamPtr& thickness, int16_t flag,
            int32_t index, int32_t member, int32_t cleat, int16_t negative, int16_t masterWeld);
  void writeBoltData(ParamPtr& bData, int32_t groupId);
  void RemoveDrillMachinings(int32_t& partId);
  void prepareSolver();
  // The sizes and family code a straight cleat is made with, read for the first cleat of a pass and kept for the
  // second: making a cleat changes none of them.
  struct CleatSizes {
    double length, length2, radius, axes;
    int16_t family;
  };
  int32_t makeCleat(bool right, const std::string& section, const std::string& material, const std::string& family,
                    std::optional<CleatSizes>& sizes);
  int16_t FamilyIdOf(const ParamPtr& familyParam);
  // The family code of a family name: from the dialog's table where it made one, else from the catalogue as the
  // table would give it.
  int16_t FamilyIdOfName(const std::string& name);
  // The services and value objects made straight into their members from the command's service factory.
  explicit clZELM_ConAngBBW(host::ZeLMServiceFactory& env);
};

// The range of each field the generator reads: its text box, its parameter, what it may hold.
using BBWValueRange = common::StoredValueRange<clZELM_ConAngBBW>;
const std::vector<BBWValueRange>& bbwValueRanges();

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installBBWConnectionClass();
// Installs the class side and registers the dialog-less macro classes (Copy, MCopy, Generate, Update).
void registerBBWType(com::ClassRegistry& registry);

}  // namespace tarnovell
