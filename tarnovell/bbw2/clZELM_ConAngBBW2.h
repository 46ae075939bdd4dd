#pragma once
// The connection class of the two-sided beam to beam web connection: a first and a second secondary beam framing
// into the two faces of one main beam's web, each through a left and a right cleat (rolled angles or plates bent
// into angles), every leg bolted or welded by the site option. One instance serves one command (or one dialog): it
// holds the type's 107 parameters, its three bolt sets, the member and connection ids, the connection point and the
// flags a qualified accessor hands over, and the host services it works through.
//
// Split by concern: parameters, Match properties and hole bounds (clZELM_ConAngBBW2.cpp), entry commands
// (…Commands.cpp), generation (…Generate.cpp), the secondary beams' end fit (…EndFit.cpp), cleat placement
// (…Cleats.cpp), cleat bolting and the site-connection stage (…Bolts.cpp), the dimension snapshot (…Snapshot.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/geometry/GeometryNames.h"
#include "host/Forward.h"
#include "host/MultipleCopyTarget.h"
#include "host/Types.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "tarnovell/geometry/clZELM_NDS.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

class clConAngBBW2_Accessor;


inline constexpr const char* kBBW2TypeKey = "Tarnovell#TarnovellBBW2";
inline constexpr int32_t kBBW2RegenerationCode = 16;

class clZELM_ConAngBBW2 : public host::MultipleCopyTarget, public NDSConnectionBBW2 {
 public:
  // Makes the host services from the command's service factory (gMacroEnv); registers no parameter.
  clZELM_ConAngBBW2();
  ~clZELM_ConAngBBW2() override;
  clZELM_ConAngBBW2(const clZELM_ConAngBBW2&) = delete;
  clZELM_ConAngBBW2& operator=(const clZELM_ConAngBBW2&) = delete;

  std::shared_ptr<host::ZeLMInteractionService> interf;
  int32_t MasterID = 0, FirstSlaveID = 0, SecondSlaveID = 0;
  int32_t ConnectId = 0;
  Point3 ConnectionPoint{};
  // How far along the main beam the second secondary beam meets it from where the first does (the accessor's).
  double SecondariesApart = 0;
  int16_t FirstSlaveIsPerpendicular = 0, SecondSlaveIsPerpendicular = 0, SodirectSlaveY = 0;
  double FirstSlaveCleatL1 = 0, FirstSlaveCleatL2 = 0, FirstSlaveCleatH = 0;
  double SecondSlaveCleatL1 = 0, SecondSlaveCleatL2 = 0, SecondSlaveCleatH = 0;
  std::shared_ptr<host::ZeLMFormParamSet> param;
  std::shared_ptr<host::ZeLMParamSet> pparam;
  std::shared_ptr<host::ZeLMStructureService> struct_;

  // The 107 parameters, in declaration order.
  ParamPtr ctcboMaterial, CTchkLeng, ctchkFirstSlaveLeft, ctchkFirstSlaveRight, ctchkSecondSlaveLeft,
      ctchkSecondSlaveRight, cttxtFirstUpperDistU, cttxtFirstUpperOffset, cttxtFirstAxisOffset,
      cttxtFirstLowerOffset, cttxtFirstUpperDistL, cttxtSecondUpperDistU, cttxtSecondUpperOffset,
      cttxtSecondAxisOffset, cttxtSecondLowerOffset, cttxtSecondUpperDistL, ctcboFirstProfileType, cttxtFirstL1,
      cttxtFirstL2, cttxtFirstR, ctcboSecondProfileType, cttxtSecondL1, cttxtSecondL2, cttxtSecondR,
      cttxtFitFirstUp, cttxtFitFirstUpWeb, cttxtFitFirstUpWebToMain, cttxtFitFirstLowWeb, cttxtFitFirstLow,
      cttxtFitSecondUp, cttxtFitSecondUpWeb, cttxtFitSecondUpWebToMain, cttxtFitSecondLowWeb, cttxtFitSecondLow,
      cttxtColFirst, cttxtRowFirst, cttxtHoleDiamFirst, cttxtFirstColLeft, cttxtFirstColMidle, cttxtFirstColRight,
      cttxtFirstRowUp, cttxtFirstRowMiddle, cttxtFirstRowDown, cttxtFirstDistToLastCol, cttxtFirstBoltData,
      ctcboFirstBoltDiam, ctcboFirstGrade, cttxtSecondColLeft, cttxtSecondColMiddle, cttxtSecondColRight,
      cttxtColSecond, cttxtRowSecond, cttxtHoleDiamSecond, cttxtSecondRowUp, cttxtSecondRowMiddle,
      cttxtSecondRowLow, cttxtSecondDistToLastCol, cttxtSecondBoltData, ctcboSecondBoltDiam, ctcboSecondGrade,
      cttxtColMain, cttxtRowMain, cttxtHoleDiamMain, cttxtMainColLeftLC, cttxtMainColMidleLC, cttxtMainColRightLC,
      cttxtMainRowUpLC, cttxtMainRowMiddleLC, cttxtMainRowLowLC, cttxtMainRowUpRC, cttxtMainRowMiddleRC,
      cttxtMainRowLowRC, cttxtMainColLeftRC, cttxtMainColMidleRC, cttxtMainColRightRC, cttxtMainBoltData,
      ctcboMainBoltDiam, ctcboMainGrade, ctcboFirstWeldSlave, cttxtFirstThWeldSlave, ctcboSecondWeldSlave,
      cttxtSecondThWeldSlave, ctcboFirstWeldMaster, cttxtFirstThWeldMaster, ctcboSecondWeldMaster,
      cttxtSecondThWeldMaster, CToptBolted, ctoptWeldMain, ctoptWeldSlave, ctoptWeld, cttxtColMainR, cttxtRowMainR,
      cttxtFirstProfileType, ctcboProfileFamily, cttxtUpperEdgeSecond1, cttxtUpperEdgeSecond2, cttxtUpperEdgeMainL,
      cttxtUpperEdgeMainR, ctchkSlotFirstBeam, cttxtSlotFirstBeam, cttxtRotateFirstBeam, ctchkSlotSecBeam,
      cttxtSlotSecBeam, cttxtRotateSecBeam, ctchkSlotMainBeam, cttxtSlotMainBeam, cttxtRotateMainBeam;

  std::shared_ptr<host::ZeLMBoltDefinition> MainBolt, FirstSlaveBolt, SecondSlaveBolt;
  std::shared_ptr<host::ZeLMDefaultsService> DefServ;
  std::shared_ptr<host::ZeLMConnectionUtils> utils;
  std::shared_ptr<host::ZeLMGeometryService> geom;
  double Pi = 0;

  // The side being recalculated (bound by the snapshot recheck).
  ParamPtr ctSecUp, ctSecLo, ctMainUp, ctMainLo, ctAxisOf, ctLen, ctProfTyp, ctMM, ctML, ctMR, ctMN, ctSM, ctSL,
      ctSR, ctSN;
  double dHM = 0, dHS1 = 0, dHS2 = 0, dOf1 = 0, dOf2 = 0;
  double dOf = 0, dHS = 0;
  int32_t IDS = 0;
  int16_t flgAngPlL = 0, flgAngPlR = 0;
  std::shared_ptr<FamilyTable> colFamily;

  // The 107 parameters in registration order, with their ids.
  std::vector<std::pair<int32_t, ParamPtr>> parameterTable() const;

  // ---- parameters ----
  void initWithOutForm() override;
  void MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2);
  void SetHoleDiamRange();
  // The refusal line of a stored set the generator cannot use (a value beyond its range, a hole smaller than its
  // bolt, a side with cleats and no cleat section), nothing when it can.
  std::optional<std::string> RefusedStoredValue() const;

  // What decides where the bolts of the eight lines lie, as the texts of the fields (the dialog's text boxes, or the
  // stored parameters): which cleats are made, the site option, the cleat sections and legs, and each line's first
  // edge, spacing list and last edge.
  struct BoltLineFields {
    std::string firstEdge, spacing, lastEdge;
  };
  struct BoltLayout {
    bool firstLeft = false, firstRight = false, secondLeft = false, secondRight = false;
    bool bolted = false, weldMain = false, weldSecondary = false;  // the site option (all welded bolts nothing)
    bool legsExchanged = false;
    std::string firstSection, firstL1, firstL2, secondSection, secondL1, secondL2;
    std::string firstR, secondR;  // a bent plate's inside bend radius: its legs are flat only past the bend
    std::string firstAxisOffset, secondAxisOffset;  // each beam's cleats' middle above the main beam's axis
    BoltLineFields firstCol, firstRow, secondCol, secondRow, mainColL, mainRowL, mainColR, mainRowR;
    double firstHole = 0, secondHole = 0, mainHole = 0;  // the holes' diameters of each beam's groups
    // The bolts' diameters of each beam's groups: their washers, heads and nuts take room beside their line.
    double firstBolt = 0, secondBolt = 0, mainBolt = 0;
    // Their slots (length 0: round holes), drawn out across the leg and turned towards the cleat's length.
    double firstSlot = 0, firstSlotRotation = 0, secondSlot = 0, secondSlotRotation = 0, mainSlot = 0,
           mainSlotRotation = 0;
  };
  // The refusal line of a line of bolts whose holes would be cut across an edge of the cleat leg it passes through,
  // nothing when every hole of every line the generator would make lies on its cleat. Also the refusal of secondary beams
  // that meet the main beam apart along it (`SecondariesApart`) where bolted main-beam legs of one side would stand
  // on or against the other side's cleats.
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout) const;
  // Whether the secondary beams meet the main beam apart along it (beyond common::kMeetingApartTolerance): no line
  // of bolts passes through both sides' cleats then, and each cleat is bolted to the main beam on its own.
  bool SecondariesMeetApart() const;
  // How far along the main beam, from a secondary beam's axis, its end and its cleats with legs `leg` wide on the
  // main beam reach over the main beam's web, with its flanges' ends where `flanges` (0 while the members are not
  // known).
  double ReachAlongMain(int32_t secondary, double leg, bool flanges) const;
  BoltLayout StoredBoltLayout() const;
  // Where a secondary beam's web runs clear of its flanges at the cleats: the heights of its flanges' inner faces
  // above the main beam's axis along the main beam's z, as the cleats are placed (lower first). Nothing while the
  // members are not known or their faces cannot be read.
  std::optional<std::array<double, 2>> SecondaryWebSpan(int32_t secondary) const;
  // How far the second beam's cleats stand beyond the first beam's on the main beam, across their legs there: both
  // stand on their beam's web face, so a web thicker by 2t puts the second's heel t further out (0 while the members
  // are not known).
  double SecondHeelBeyondFirst() const;
  // Where a main-beam row group (the left or the right one) lies: along the cleat its rows are laid over (the first
  // beam's on that side whenever it has one there, its rows over the first beam's cleat length; else the second
  // beam's; the second beam's own group, when the beams meet apart, lies over the second's), `extent` long, and down from that cleat's top the stretch `from` .. `to` the bolts must keep to. With
  // both beams' cleats on the side (`both`) the second's spans `drop` .. `drop` + `secondLength` below the first's
  // top (`firstTop`, above the main beam's axis), and the stretch is what both cover. Nothing when no cleat is made
  // on the side.
  struct MainRowSpan {
    double extent = 0, from = 0, to = 0;
    bool both = false;
    double drop = 0, secondLength = 0, firstTop = 0;
  };
  std::optional<MainRowSpan> MainRowsSpan(const BoltLayout& layout, bool left) const;
  // The refusal line when a secondary beam's cleats, standing at its axis offset, would run into that beam's flanges
  // (a set kept on a beam given a shallower section, as a copy keeps it); nothing when every built cleat stands
  // within its beam's web.
  std::optional<std::string> RefusedCleatsOffWeb() const;

  // ---- entry commands ----
  void onApply();
  void onOk();
  void onGen();
  void onCopy(int32_t& NewCon, int32_t& updateIdCon);
  void onMCopy() override;

  // ---- generation ----
  // Builds or rebuilds the connection in one regeneration session. Stops at the first failure, which passes to the
  // caller; the session is finished and the pointer restored on every road.
  void Generate();
  void PrepareProfileTConnect(int32_t IDM, int32_t IDS, double Gap1, double Gap2, double Gap3, double Gap4,
                              double Gap5);
  int32_t CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName, int16_t MainPositionType,
                      int16_t MainLocationType, int16_t SlavePositionType, int16_t SlaveLocationType, double CleatL1,
                      double CleatL2, double CleatR, double Offset, const std::string& Matirial, int32_t PartIndex,
                      int16_t bAngPl);
  std::array<Vector3, 4> CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2);
  Vector3 FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector);
  void GetVectorForUpLeg(Vector3& Vector, int32_t BentCleatID);
  // One bolt group through a cleat leg. ColLeft, ColMiddle and ColRight are the cleat's rows as the dialog gives
  // them, from the cleat's upper end down; they are laid so whichever way the cleat stands and whatever the mirror and
  // invert options do to the line.
  void BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double& ColLeft,
                 const std::string& ColMiddle, double& ColRight, double RowUp, const std::string& RowMiddle,
                 double RowDown, ParamPtr& BoltData, std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj,
                 double HoleDiam, int32_t PartIndex, double CleatL1, double CleatL2, int16_t BoltUpLeg,
                 int16_t& ColInvert, int16_t RowInvert, int16_t Mirror, int32_t In_Out_Head_Tail, int16_t bAngPl,
                 double dSlotLen, double dSlotRotate);

  // ---- dimension snapshot ----
  void NDSGetProfDim(double& dHM, double& dHS1, double& dHS2, double& dOf1, double& dOf2);
  void NDSCalc(const std::array<com::Variant, 5>& vDim);
  void NDSRecalcControls(const std::array<com::Variant, 5>& vDim, int16_t& iTyp);

  // ---- the host's and the recalculator's view ----
  void set_idc(int32_t v) override { ConnectId = v; }
  void set_IDmaster(int32_t v) override { MasterID = v; }
  void set_IdSlave(int32_t v) override { FirstSlaveID = v; }
  NDSServices NDSServiceObjects() override;
  NDSMembersBBW2 NDSMembers() override;

  // ---- what the last generation left (read by tests) ----
  std::array<int32_t, 4> CleatIds{};  // first-left, first-right, second-left, second-right

 private:
  // Refuses a stored set the generator cannot use ("Incorrect data" and the line, the command fails) before a
  // dialog-less command clears anything.
  void RefuseUnusableStoredValues() const;
  // Update and Generate rebuild the connection on its members as they are now and compare them with the snapshot
  // stored with it (`compare`); a copy keeps its source's figures.
  void RecheckDimensionSnapshot(bool compare);
  // The main beam's row groups after the recalculation: a group laid over a cleat the recalculation shortened (or
  // through a second beam's cleat it moved) is laid again over the stretch it must keep to (`MainRowsSpan`), by the
  // rule the dialogs lay a line by (common::FitBoltGroup); a group that still lies there stays as it is.
  void FitMainRowsToCleats();
  // The offsets on the secondary beams, the clear distances to the main beam's flanges and the rows' upper edges,
  // from the axis offsets and the members as they are now, as the dialog works them out when it opens.
  void SettleCleatLevels();
  // The height of beam `beam`'s cleats (`bbw2::cleatHeight`) by its section and L1 as stored: L1 where the section
  // cannot be read.
  double CleatHeight(int beam);
  std::shared_ptr<clConAngBBW2_Accessor> MeasuredMembers();
  void BindSideControls(const std::array<com::Variant, 5>& vDim, int16_t iTyp);
  void cleatKindsFromSections();
  void boltSetsFromStoredTexts();
  void exchange(int32_t id, int16_t dir, bool dialogSet);
  void storeSnapshot();
  void siteConnection(std::shared_ptr<host::ZeLMSectionCatalogue>& firstCat,
                      std::shared_ptr<host::ZeLMSectionCatalogue>& secondCat);
  double dHMOld = 0, dHSOld = 0, dOfOld = 0;
  int32_t cleatSecondary_ = 0;  // the secondary beam of the cleat being framed (its stand-off)
  std::vector<std::string> colFamilyNames;
};

// What each stored value the generator reads may hold, with the dialog's text box showing it (the dialog checks its
// fields with the same rows).
using BBW2ValueRange = common::StoredValueRange<clZELM_ConAngBBW2>;
const std::vector<BBW2ValueRange>& bbw2ValueRanges();

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installBBW2ConnectionClass();
// Installs the class side, the drivers and registers the public classes and the dialog-less macro classes.
void registerBBW2Type(com::ClassRegistry& registry);

}  // namespace tarnovell
