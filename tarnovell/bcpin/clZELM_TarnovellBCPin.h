#pragma once
// The connection class of the pinned beam to column connection: an end plate on the beam end, two angles on the
// column, an optional support plate below the end plate and an optional spacer between end plate and angles, two
// bolt lines through end plate, spacer and angles, and the welds. One object describes one connection: the column
// (MasterID), the beam (SlaveID), the record (ConnectId), the 41 parameters, the end plate's bolt set and the host
// services it builds through. The qualified accessor in `access` supplies every derived member value.
//
// Split by concern: parameters, construction, Match properties and the type's place in the command layer (this
// header's .cpp), entry commands (…Commands.cpp), generation and column extension (…Generate.cpp), the beam's end
// fit (…EndFit.cpp), the parts (…Parts.cpp), the bolting (…Bolts.cpp), the welds and the sub-part search
// (…Welds.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/StoredValueChecks.h"
#include "common/geometry/GeometryNames.h"
#include "host/Forward.h"
#include "host/Types.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"
#include "common/geometry/vector_helpers.h"
#include "tarnovell/geometry/clZELM_NDS.h"
#include "tarnovell/geometry/profile_families.h"

namespace tarnovell {

class clTarnovellBCPin_Accessor;

inline constexpr const char* kBCPinTypeKey = "Tarnovell#TarnovellBCPin";
inline constexpr int32_t kBCPinRegenerationCode = 55;
inline constexpr int32_t kBCPinLayoutVersion = 2;

// Part numbers the host gets with each part and bolt group.
namespace bcpin_part {
inline constexpr int32_t EndPlate = 1, Support = 2, FirstAngle = 3, SecondAngle = 4, Spacer = 5, FirstBolts = 6,
                         SecondBolts = 7;
}

class clZELM_TarnovellBCPin : public virtual com::Object {
 public:
  // Makes the host services from the command's service factory (gMacroEnv); registers no parameter.
  clZELM_TarnovellBCPin();
  ~clZELM_TarnovellBCPin() override;
  clZELM_TarnovellBCPin(const clZELM_TarnovellBCPin&) = delete;
  clZELM_TarnovellBCPin& operator=(const clZELM_TarnovellBCPin&) = delete;

  std::shared_ptr<clTarnovellBCPin_Accessor> access;
  std::shared_ptr<host::ZeLMFormParamSet> param;
  std::shared_ptr<host::ZeLMParamSet> pparam;
  std::shared_ptr<host::ZeLMStructureService> struct_;
  std::shared_ptr<host::ZeLMBoltDefinition> EndPlateBolt;
  int32_t MasterID = 0, SlaveID = 0, ConnectId = 0;
  Point3 ConnectionPoint{};
  Point3 ZeroPoint{};
  std::shared_ptr<host::ZeLMDefaultsService> DefServ;
  std::shared_ptr<host::ZeLMConnectionUtils> utils;
  std::shared_ptr<host::ZeLMGeometryService> geom;

  // The 41 parameters, in interface order (ids 1 to 41).
  ParamPtr ctcboPlatesMaterial, ctcboSpacerMaterial, cttxtAngleToUpper, cttxtEndPlateGap, cttxtEndPlateToUpper,
      ctcboEndPlateTick, cttxtEndPlateWidth, cttxtSpacerToUpper, cttxtEndPlateLenght, cttxtAngleLenght, ctchkSpacer,
      ctcboSpacerTick, cttxtSpacerWidth, cttxtSupportToLower, cttxtSupportHeight, ctchkSupport, ctcboSupportTick,
      ctcboAngleSec, ctcboAngleMatirial, cttxtSupportWidth, cttxtColLeft, cttxtColMidle, cttxtColRight, cttxtRowUp,
      cttxtRowMidle, cttxtRowDown, cttxtColumns, cttxtRows, cttxtHoleDiam, cttxtBoltDataBC, ctcboBoltDiamBC,
      ctcboGradeBC, cttxtAngleWeldTick, ctcboAngleWeldType, cttxtEndPlateWeldTick, ctcboEndPlateWeldType,
      cttxtSupportWeldTick, ctcboSupportWeldType, cttxtAngleToColWeldTick, ctcboAngleToColWeldType,
      ctcboProfileFamily;
  double Pi = 0;
  std::shared_ptr<FamilyTable> colFamily;

  // The 41 parameters with their ids, in id order.
  std::vector<std::pair<int32_t, ParamPtr>> parameterTable() const;

  // ---- parameters ----
  void initWithOutForm();
  void MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2);
  void SetHoleDiamRange();
  // The refusal line of a stored set the generator cannot use (a value beyond its range, a hole smaller than its
  // bolt, no angle section), nothing when it can.
  std::optional<std::string> RefusedStoredValue() const;
  // What decides where the bolts lie, as the texts of the fields (the dialog's text boxes, or the stored parameters):
  // the angle's section and length, the rows' first edge and spacing list, the column's edge across the leg, and the
  // places of the angles' top and the end plate's below the beam's top with the end plate's length.
  struct BoltLayout {
    std::string angleSection, angleLength, rowEdge, rows, columnEdge, angleToUpper, endPlateToUpper, endPlateLength;
    double hole = 0;  // the holes' diameter
    std::string endPlateWidth, spacerWidth;
    bool spacer = false;  // the bolts pass a spacer too
    double bolt = 0;      // the bolts' diameter
  };
  // The refusal line of bolts whose holes would be cut across an edge of the angles or the end plate they pass
  // through, nothing when every hole lies on them.
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout) const;
  BoltLayout StoredBoltLayout() const;
  // The edges across the angle's leg (from the heel) that would put the washers and nuts of the bolts (`hole`,
  // `bolt`; common::BoltEndsOf) onto a flange of the beam, open from the first to the second: a beam rolled a quarter
  // turn stands its flanges beside the bolt line along the whole end plate, on the side the nuts take. Nothing for an
  // upright beam (its flanges cross the end plate above and below the rows) or before the members are read.
  std::optional<std::pair<double, double>> EdgesIntoBeamFlange(double hole, double bolt) const;
  // Where the rows' washers and nuts would stand on a part of the beam crossing the end plate's other face: the
  // flanges of an upright beam above and below the rows, the web of a beam rolled a quarter turn across their middle
  // (where the bolt line, `columnEdge` from the angle's heel, stands within the part's width). Each as the first row's
  // edges from the angles' top, `angleToUpper` below the beam's top, that lay a row of the spacings onto it: open.
  struct RowStretch {
    double from = 0, to = 0;
    const char* onto = "";
  };
  std::vector<RowStretch> RowEdgesIntoBeam(double angleToUpper, const std::vector<double>& spacings,
                                           double columnEdge, double hole, double bolt) const;
  // The first row's edge nearest `edge` that lays no row onto the beam (RowEdgesIntoBeam) with every hole on an angle
  // `angleLength` long, rounded outwards to the decimals shown; nothing when none does.
  static std::optional<double> RowEdgeClearOfBeam(double edge, const std::vector<RowStretch>& into,
                                                  const std::vector<double>& spacings, double angleLength,
                                                  double hole);
  void FillFamilies();
  int32_t FamilyId(const std::string& name) const;

  // ---- entry commands ----
  // Apply and OK: validate, take the dialog's values, generate; the parameters are stored, the defaults saved and
  // the record finished only after a generation that succeeded (a failure stays pending for the error check).
  void onApply();
  void onOk();
  // Copy, Update, one copy of a multiple copy: a failure passes to the caller, with the session closed.
  void onCopy(int32_t& NewCon, int32_t& updateIdCon);
  void onGen();
  void onMCopy();

  // ---- generation ----
  void Generate();
  void ExtensionOfMaster(host::ZeLMPartGeometry& PartToExtension, host::ZeLMPartGeometry& ExtensionToPart);
  void PrepareProfileTConnect(int32_t IDM, int32_t IDS, double Gap1, double Gap2, double Gap3, double Gap4,
                              double Gap5);
  int32_t FitPrfToPlane(host::ZeLMGeometryService& g, int32_t IdPrf, const Plane4& FitPlane, int32_t IdConn,
                        bool IsStart2);
  // Refuses (E_FAIL with the criteria text) when the column and the beam do not meet: nothing of the pass is built.
  void CreateEndPlate();
  void CreateSupport();
  void CreateAngle();
  void CreateSpacer();
  void EndPlateBolting();
  void EndPlateSymBolting() {}
  void EndPlateWelding();
  void GetWeldPointForAngle(Point3& Point1, Point3& Point2, int32_t CleatPartID);

  // ---- helpers without a caller in the connection ----
  std::array<Vector3, 4> CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2);
  void movePointByVector(Point3& Point, const Vector3& vect, double Dist) const;
  static void ClearFlag(int16_t& flag) { flag = 0; }
  static void ReverseArray(std::vector<com::Variant>& values);

  // ---- what the builders keep between the steps of one pass (read by the later steps and by tests) ----
  int32_t EndPlateID = 0, SupportID = 0, FirstAngleID = 0, SecondAngleID = 0, SpacerID = 0;
  Point3 EndPlatePoint{};
  Vector3 EndPlateNormal{}, EndPlateDirection{};
  Point3 SupportPoint{};
  Vector3 SupportNormal{}, SupportDirection{};
  Point3 FirstAnglePoint{}, SecondAnglePoint{};
  Vector3 FirstAngleVector{}, FirstAngleDirection{}, SecondAngleVector{}, SecondAngleDirection{};
  Point3 SpacerPoint{};
  Vector3 SpacerNormal{}, SpacerDirection{};
  Point3 BoltPoint{};
  bool endPlatePlaced = false;  // the end plate's fields belong to this pass
  // The point the column was lengthened to in this generation (ExtensionOfMaster), none when it reached the beam: the
  // angles' welds run on to it, over the column as it then stands.
  std::optional<Point3> ColumnExtendedTo;
  int32_t FirstAngleColPlateID = 0, SecondAngleColPlateID = 0, FirstAngleColPartID = 0, SecondAngleColPartID = 0;
  std::array<int32_t, 2> BoltGroupIds{};  // 0 when the group was not made

 private:
  // Refuses a stored set the generator cannot use ("Incorrect data" and the line, the command fails) before a
  // dialog-less command clears anything.
  void RefuseUnusableStoredValues() const;
  // The slope shift along the end plate's length direction for a thickness direction N.
  double slopeShift(const Vector3& N);
  int32_t GetSubPartForAngle(host::ZeLMPartGeometry& column, int32_t angleId);
  void convertStoredLayout();
  void endPlateLengthFromBeam();
  void boltDataFromText();
  // What every dialog-less command does with the stored set it read: the end plate's length from the beam, the set
  // refused where the generator cannot use it, the end-plate bolt taken from its stored text.
  void readyStoredSet();
  void exchange(int32_t id, int16_t dir, bool dialogSet);
  void applyFromDialog();
  std::vector<std::string> colFamilyNames;
};

// What each stored value the generator reads may hold, with the dialog's text box showing it (the dialog checks its
// fields with the same rows).
using BCPinValueRange = common::StoredValueRange<clZELM_TarnovellBCPin>;
const std::vector<BCPinValueRange>& pinValueRanges();

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installBCPinConnectionClass();
// Installs the class side and the drivers, registers the public classes and the six macro classes.
void registerBCPinType(com::ClassRegistry& registry);

}  // namespace tarnovell
