#pragma once
// The connection class of the top-and-seat angle connection from a beam's flanges to the inner face of a column
// flange: the beam runs into the open side of the column, one flange edge against the inner face of one column
// flange; an upper angle, a lower angle or both lie along the beam from a gap off the column's web, one leg on that
// flange's inner face, the other on the beam's flange, each leg bolted or welded by the site option. A hollow beam
// with one angle may get a mounting hole. One instance serves one dialog or one dialog-less command.
//
// The code is split by concern: parameters, entry commands and Match properties (clZELM_ConStifAngBFCF.cpp), the
// generation, the member fit and the hole rule (…Generate.cpp), the angle builder (…Cleat.cpp), the bolting of one
// angle leg (…Bolting.cpp) and the mounting hole (…MountingHole.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ConnectionRecord.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/GeometryNames.h"
#include "host/Types.h"
#include "platform/com/Variant.h"
#include "quistorben/commands/ConnectionTypeTable.h"
#include "quistorben/stiffener_connection/StiffenerConnectionBase.h"

namespace com {
class ClassRegistry;
}
namespace host {
class ZeLMPartGeometry;
class ZeLMProfileGeometry;
}

namespace quistorben {

using BFCFParamPtr = std::shared_ptr<host::ZeLMParamValue>;

inline constexpr const char* kStifAngBFCFTypeKey = "Quistorben#ConStifAngBFCF";
inline constexpr int32_t kStifAngBFCFRegenerationCode = 16;

// Part indexes of what one pass makes.
enum StifAngBFCFIndex : int32_t {
  kUpperAngle = 0,
  kLowerAngle = 1,
  kBeamBoltsUpper = 2,
  kBeamBoltsLower = 3,
  kColumnBoltsUpper = 4,
  kColumnBoltsLower = 5,
  kWeldColumnUpper = 6,
  kWeldColumnLower = 7,
  kWeldBeamUpper = 8,
  kWeldBeamLower = 9,
};

class clZELM_ConStifAngBFCF : public StifAngBFCFConnection,
                              public StiffenerServices,
                              public StiffenerEntryCommands<clZELM_ConStifAngBFCF> {
  friend class StiffenerEntryCommands<clZELM_ConStifAngBFCF>;

 public:
  // Makes every parameter and host service from the command's service factory (gMacroEnv) and reads the drawing's
  // unit system; registers nothing.
  clZELM_ConStifAngBFCF();
  ~clZELM_ConStifAngBFCF() override = default;
  clZELM_ConStifAngBFCF(const clZELM_ConStifAngBFCF&) = delete;
  clZELM_ConStifAngBFCF& operator=(const clZELM_ConStifAngBFCF&) = delete;

  int32_t MasterID = 0;  // the column
  int32_t SlaveID = 0;   // the beam
  int32_t ConnectID = 0;
  Point3 ConnectionPoint{};
  bool hasConnectionPoint = false;

  // The 30 parameters, named after the dialog controls that show them.
  BFCFParamPtr ctcboMaterial, ctchkUpperAng, ctchkLowerAng, cttxtAngGap, ctcboTypAng, cttxtLenAng, cttxtBeamGap,
      cttxtBoltDistAngArm, cttxtBoltDistAngEnd, cttxtBoltData, ctcboBoltDiam, ctcboGrade, cttxtBoltDistAngArmV,
      cttxtFirtsSecondBoltDist, cttxtBoltDistAngEndV, cttxtBoltDistBeam, cttxtBoltDataF, ctcboBoltDiamF, ctcboGradeF,
      ctcboWeldBeam, cttxtWeldBeamTh, ctcboWeldCol, cttxtWeldColTh, ctoptBolted, ctoptWelded, ctoptWeldBeam,
      ctoptWeldBoth, cttxtHoleDiameter, cttxtHoleLength, ctchkMountingHole;

  std::shared_ptr<host::ZeLMBoltDefinition> BoltCol;   // bolts through the column legs (bolt set 0)
  std::shared_ptr<host::ZeLMBoltDefinition> BoltBeam;  // bolts through the beam legs (bolt set 1)
  bool SquerProfileIsRotate = false;
  bool bGenMountHole = false;
  Vector3 vMHolNormal{}, vMHolDirect{};
  double Pi = 0;
  int16_t uniPrec = 0;
  com::Variant uniPVEX;

  // The parameters with their ids, in id order.
  std::vector<std::pair<int32_t, BFCFParamPtr>> parameterTable() const;

  // ---- registration, entry commands, Match properties ----
  // The parameters the generation reads, each by the dialog's text box that shows it, with what it may hold: the
  // stored set is checked with it before a dialog-less command clears anything, the dialog's fields at Apply.
  static const std::vector<common::StoredValueRange<clZELM_ConStifAngBFCF>>& valueRanges();
  void initWithOutForm() override;
  void onGen() override;
  void onCopy(int32_t& NewCon, int32_t& updateIdCon) override;
  void onMCopy() override;
  void onApply();
  void onOk();
  void MatchProperties(const std::string& conn_str, const std::string& err_str1, const std::string& err_str2);
  // Where the bolts go, as the fields read (the dialog's text boxes or the stored set): the angles built, the site
  // option's bolts, the angle section and length, the column bolt's distance from the angle's end and across its
  // leg, the beam bolts' first distance from the beam's end, their spacings and their distance across their leg.
  struct BoltLayout {
    bool anyAngle = false;
    bool columnBolts = false;  // bolted, or welded to the beam
    bool beamBolts = false;    // bolted, or welded to the column
    std::string section, length, angleGap, beamGap, columnEnd, columnArm, beamArm, beamSpacing, beamRow;
    bool mountingHole = false;  // the mounting hole is asked for (see MountingHoleWanted)
    std::string holeDiameter;
  };
  // Whether the mounting hole is made: exactly one angle, the mounting-hole box set and the beam legs bolted.
  static bool MountingHoleWanted(bool upper, bool lower, bool hole, bool weldBeam, bool weldBoth) {
    return upper != lower && hole && !weldBeam && !weldBoth;
  }
  // The flat of a tube's wall, between its rounded corners, across a face `width` wide with corners of radius
  // `corner`: a hole wider than it cuts into a corner or out of the wall.
  static double TubeWallFlat(double width, double corner) { return width - 2 * corner; }
  // The widest mounting hole the beam's walls hold (their narrower flat, model units); nothing unless the beam is a
  // tube.
  std::optional<double> MountingHoleWidest() const;
  BoltLayout StoredBoltLayout() const;
  // Bolts that would lie off the angle: the refusal line naming the fields and the extent; nothing when every bolt
  // built lies on its angle (one exactly on its edge does).
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout) const;
  // The diameter of the holes the beam bolts are built with, as the host gives it for their bolt set (0 while the
  // set is not known).
  double BeamHoleDiameter() const;
  // The same for the column bolts.
  double ColumnHoleDiameter() const;
  // The angle gap (the field's text) that puts the angles in the column's root fillet, or, with column bolts
  // `columnEnd` from the angles' end, their holes past the flange's edge: the refusal line with the range of gaps
  // that clear both; nothing when it does.
  std::optional<std::string> RefusedAngleGap(const std::string& gapText, double columnEnd, bool columnBolts) const;
  // The gaps that clear the root fillet (`least`) and, with column bolts `columnEnd` from the angles' end, keep their
  // holes on the column's flange (`most`, when `bounded`: some gap does both), model units. The check above and the
  // dialog's proposal both take them from here.
  struct AngleGapBounds {
    double least = 0, most = 0;
    bool bounded = false;
  };
  AngleGapBounds angleGapBounds(double columnEnd, bool columnBolts) const;
  // The gap the dialog proposes from its usual figure `usual`: that figure where the check allows it, else the
  // nearest allowed one at `decimals` places, counting the column bolts at the least end distance a hole allows (the
  // end distance proposed then follows the gap).
  double proposedAngleGap(double usual, bool columnBolts, int decimals) const;
  // The beam bolts' distance across the leg under the beam the dialog proposes from its usual figure `usual` on an
  // angle whose leg is `height` wide and flat from `flat`: that figure where its hole lies on the leg's flat and on
  // the beam's flange under it as the members stand, else the middle of that band (whole millimetres in a metric
  // drawing); `usual` where no band holds the hole (OK names it).
  double proposedBeamRow(double usual, double height, double flat, double hole, bool imperial) const;
  // What stands beneath the beam's flange across the leg under it, beside which the beam bolts' washers and nuts
  // (BoltEndsOf `hole`, `bolt`) must stand: an I beam's web in the middle of its flange (its bolts on either side,
  // `webSide` the least and the most they may stand from the heel on the near side, `besideWeb` the least on the far
  // side), a tube's two walls (the bolts between, `webSide` the band); measured as BeamAcrossBeamLeg measures the
  // beam. Nothing for a channel (its web's side is not known from the section) or before the members are known.
  struct BeamBoltRoom {
    std::pair<double, double> webSide;
    double besideWeb = 0;
    bool tube = false;
  };
  std::optional<BeamBoltRoom> BeamBoltsRoom(double hole, double bolt) const;
  // Whether the angle `section`'s legs hold the connection: the leg under the beam reaches the beam's flange as the
  // members stand, with beam bolts holding their holes on both (on the leg's flat), and with column bolts the leg on
  // the column holds theirs on its flat.
  bool legsHold(const std::string& section, bool columnBolts, bool beamBolts) const;
  // The root radius of the column's section, model units.
  double columnRootRadius() const;
  // Run by Match properties with the picked connection once its values are shown: the dialog binds its bolt
  // combos to that connection's bolt sets (the class knows no dialog).
  std::function<void(int32_t)> matchPropertiesRebind;

  // ---- generation ----
  // Builds or rebuilds the connection in one regeneration session; the session is finished and the pointer
  // restored on every road, a failure passes to the caller.
  void Generate();
  void checkGenMHole();
  void PrepareProfileTConnect(int32_t IDM, int32_t IDS, double Gap1, double Gap2, double Gap3, double Gap4,
                              double Gap5, bool PlaneType, double PlaneGap);
  // Where the beam legs' bolts stand along an angle. The fit ends the beam the beam gap beyond the column flange's
  // edge, `outstand` in front of the column's web face, and the angle starts the angle gap off that face; the first
  // bolt column stands `arm` beyond the beam's end, the others `spacing` (the sum of their distances) further on.
  // `fromColumnEnd` counts from the angle's end at the column to the first column, `fromFarEnd` from its other end to
  // the last: the same bolts, whichever end a group is laid from.
  struct BeamBoltPlaces {
    double fromColumnEnd = 0, fromFarEnd = 0;
  };
  static BeamBoltPlaces beamBoltPlaces(double outstand, double length, double angleGap, double beamGap, double arm,
                                       double spacing);
  // The column flange's outstand as it is: half its width less its web, model units.
  double columnFlangeOutstand() const;
  // The outstand the beam legs' bolts are laid from, by the dialog's chain of distances and by the generator alike:
  // the flange's outstand rounded to the display's decimals (`uniPrec`, a half to the even neighbour), so that the
  // angle length, the gaps and the chain the dialog shows add up and each distance is built as it is shown.
  double columnOutstand() const;

  // ---- plane and vector helpers ----
  std::array<Vector3, 4> CountPointAndVectors(const Plane4& Plane1, const Plane4& Plane2);
  Vector3 FindPerpendicularAtPlane(const Plane4& plane, const Vector3& Vector);
  static void movePointByVector(Point3& point, const Vector3& vect, double Dist);
  static void VarToDouble(const Point3& VarVar, Point3& VarDbl) { VarDbl = VarVar; }

  // ---- the angle ----
  // One angle along the line where the chosen column face meets the chosen beam face; 0 when no part was made.
  // A rolled angle writes the sign it gave Offset back.
  // Which of the column's H planes the angles stand on: the flange on the side the beam's end nearer the column's
  // axis lies towards (1 or 2).
  int16_t ColumnFlangeSide(int32_t column, host::ZeLMProfileGeometry& beam) const;
  // Where the beam lies across the angles' leg on it, measured from the column flange's face the heels stand on
  // along that face's normal (from its near edge to its far one); nothing while the members are not known.
  std::optional<std::pair<double, double>> BeamAcrossBeamLeg() const;
  int32_t CreateCleat(int32_t IDM, int32_t IDS, const std::string& CleatName, int16_t MainPositionType,
                      int16_t MainLocationType, int16_t SlavePositionType, int16_t SlaveLocationType, double CleatL1,
                      double CleatL2, double CleatR, double& Offset, const std::string& Matirial, int32_t PartIndex);
  void MoveProfileToVpyVpz(int32_t ProfileID);
  void GetVectorForUpLeg(Vector3& Vector, int32_t BentCleatID);

  // ---- bolting one leg ----
  // One bolt group through the angle `CleatID` and the members of `PartArray`; swaps ColLeft and ColRight under
  // Mirror. Returns the group's id.
  int32_t BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double& ColLeft,
                    const std::string& ColMiddle, double& ColRight, double RowUp, const std::string& RowMiddle,
                    double RowDown, const BFCFParamPtr& BoltData, const std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj,
                    double HoleDiam, int32_t PartIndex, double CleatL1, double CleatL2, bool BoltUpLeg,
                    bool ColInvert, bool RowInvert, bool Mirror);

  // ---- the mounting hole ----
  Point3 Project_point(const Point3& point, const Plane4& plane);
  void Transformation(const Vector3& vrnt) { DrillVector = vrnt; }
  // Appends the drill to the part whole or not at all; answers the part's active machining index.
  int32_t AddMountingHole(int32_t partId, double diameter, const Point3& origin, const Vector3& normal,
                          const Vector3& direction, int32_t owner, double slotLength, double slotRotation,
                          double depth);
  void PlaceMountingHole(int32_t beam, int32_t column, Point3& origin, int32_t cleat);
  Point3 onWallFlat(host::ZeLMPartGeometry& beam, Point3 origin, const Vector3& normal, const Vector3& direction,
                    double diameter);

  // What the last generation made (read by tests and the dialog).
  int32_t UpperId = 0;
  int32_t LowerId = 0;
  Point3 LastBoltOrigin{};
  double FirstColumnDistance = 0;
  Vector3 DrillVector{};

  // ---- the command layer's view ----
  void set_MasterID(int32_t id) override { MasterID = id; }
  void set_SlaveID(int32_t id) override { SlaveID = id; }
  void set_ConnectID(int32_t id) override { ConnectID = id; }
  int32_t get_ConnectID() override { return ConnectID; }
  void set_SquerProfileIsRotate(bool rotated) override { SquerProfileIsRotate = rotated; }
  void set_ConnectionPoint(const Point3& point) override {
    ConnectionPoint = point;
    hasConnectionPoint = true;
  }

 private:
  int32_t& recordId() { return ConnectID; }
  // Fails the command with "Incorrect data" when the stored set read last cannot be built.
  void refuseUnusableStoredValues() const;
  // Puts the stored bolt data into the two bolt sets, each only when its text names bolt data (a welded leg keeps
  // an empty text, which the host would refuse).
  void boltsFromStoredData() {
    takeNamedBoltData(cttxtBoltData, BoltCol);
    takeNamedBoltData(cttxtBoltDataF, BoltBeam);
  }
  BoltSets savedBoltSets() const { return {{BoltCol, 0}, {BoltBeam, 1}}; }
  // The qualification of the members by a fresh accessor; on acceptance the rotation flag and the connection point
  // are taken from it. False when it refuses them.
  bool qualifyMembers();
};

// Fills the class side of the type's row in the command layer's table.
void installStifAngBFCFConnectionClass();
// Installs the class side and the accessor and registers the type's five macro classes and its two public classes.
void registerStifAngBFCFType(com::ClassRegistry& registry);

}  // namespace quistorben
