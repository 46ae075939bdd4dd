#pragma once
// The connection class of the stiffener connection with one horizontal angle: a secondary beam joined to the web of
// a main beam through a rectangular stiffener plate set into the main beam's web and one horizontal angle, on the
// left or the right of the secondary beam's web, lapping the stiffener and that web; bolted or welded by the site
// option, the stiffener always welded to the main beam. One instance serves one dialog or one dialog-less command.
//
// The code is split by concern: parameters, entry commands and Match properties (clZELM_ConStifAngHor.cpp), the
// stiffener plate and the member-end fit (…Stiffener.cpp), the generation (…Generate.cpp).
#include <cstdint>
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
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace com {
class ClassRegistry;
}

namespace quistorben {

using StifParamPtr = std::shared_ptr<host::ZeLMParamValue>;

inline constexpr const char* kStifAngHorTypeKey = "Quistorben#ConStifAngHor";
inline constexpr int32_t kStifAngHorRegenerationCode = 7;

class clZELM_ConStifAngHor : public StiffenerPlateConnection<clZELM_ConStifAngHor> {
  friend class StiffenerEntryCommands<clZELM_ConStifAngHor>;

 public:
  // Makes every parameter and host service from the command's service factory (gMacroEnv); registers nothing.
  clZELM_ConStifAngHor();

  // A secondary beam turned in plan by up to 45 degrees is built: further, its bolts along the angle miss the web.
  static constexpr double kLargestPlanTurn = 45;

  // The 35 connection parameters, named after the dialog controls that show them.
  StifParamPtr ctBolted, ctWelded, ctMaterial, ctBothFlan, ctOneFlan, ctLeftAng, ctRightAng, ctWidStif, ctLenStif,
      ctThickStif, ctChamStif, ctGapProf, ctAngGap, ctLenAng, ctTypAng, ctUpOff, ctLowOff, ctDistColEdgeL,
      ctDistColumns, ctDistColEdgeR, ctDistRowEdgeT, ctDistRowEdgeB, ctNumRows, ctHoleDiam, ctBoltDiam, ctBoltGrade,
      ctBoltData, ctWeldSec, ctWeldMain, ctThickWeldSec, ctThickWeldMain, ctWeldBeam, ctWeldBoth, ctWeldAngStif,
      ctThickWeldAngStif;

  std::shared_ptr<host::ZeLMInteractionService> interf;
  std::shared_ptr<host::ZeLMBoltDefinition> bolt;  // the type's one bolt set

  // The parameters in registration order (ids 1 to 17, 20, 24, 22, 23, 25, 27, 29, 31, 32 to 41), with their ids.
  std::vector<std::pair<int32_t, StifParamPtr>> parameterTable() const;

  // ---- registration, entry commands, Match properties ----
  void initWithOutForm() override;
  void onOk();
  // The parameters the generation reads, each by the dialog's text box that shows it, with what it may hold: the
  // stored set is checked with it before a dialog-less command clears anything, the dialog's fields at Apply.
  static const std::vector<common::StoredValueRange<clZELM_ConStifAngHor>>& valueRanges();
  // Each hole the generation drills with the bolt through it: a hole smaller than its bolt is refused in the stored
  // set and at Apply and OK.
  static const std::vector<stiffener_values::StoredHole<clZELM_ConStifAngHor>>& holes();
  void MatchProperties(const std::string& conn_str, const std::string& err_str1, const std::string& err_str2);
  // Where the bolts go, as the fields read (the dialog's text boxes or the stored set): the site option's bolts, the
  // angle section and length, the first bolt's distance from the angle's end, the spacing list and the row's
  // distance from the angle's upper edge.
  struct BoltLayout {
    bool singleBolt = false;  // the bolt through the stiffener (bolted, or welded to the secondary beam)
    bool group = false;       // the bolts through the secondary web (bolted, or welded to the stiffener)
    std::string section, length, edge, spacing, rowEdge;
    std::string plateWidth, angleGap;  // the stiffener's width from the main web's face, the angle's gap from it
    std::string gap;                   // the secondary beam's gap (its end from the main flange's edge)
    std::string hole;                  // the holes' diameter
    std::string plateThickness;        // the stiffener's thickness
    bool left = true;                  // the angle on the left of the secondary web
  };
  // Where the bolt through the stiffener stands along the angle: at the edge distance while its hole (`hole` the
  // diameter) lies on the part of the angle that laps the plate (`lap`, AngleLapOnStiffener); past it, in the middle
  // of that part, since a bolt beyond the plate holds nothing there and one on its edge cuts the hole across it; and
  // never nearer the angle's start than `least` (LeastStiffenerBoltAlong).
  static double StiffenerBoltAlong(double edge, double lap, double hole, double least);
  // The nearest the angle's start (at `angleGap` from the main web's face) the bolt through the stiffener may stand
  // for its head (BoltEndsOf `hole`, `bolt`) to clear the main web on a pair turned in plan: on the acute side the
  // web's face comes nearer along the bolt's line the nearer the bolt stands to it (LeastDistanceForHeadRoom), the
  // head standing on the grip's face on that side, the angle's leg (`section`) or the plate's other face
  // (`plateThickness`). 0 on a square pair and before the members are known. Why: turned 30 degrees, a 130 angle's
  // bolt had its M16 head's rim 4.74 inside the main web.
  double LeastStiffenerBoltAlong(double angleGap, double hole, double bolt, double plateThickness,
                                 const std::string& section, bool left);
  // The same on the plate as `placed` (the generation's own).
  double LeastStiffenerBoltAlong(const StiffenerPlacement& placed, double angleGap, double hole, double bolt,
                                 double plateThickness, const std::string& section);
  // How far the angle laps the stiffener along its length, its `length` at most: from its start, at the angle gap
  // from the main web's face, to the stiffener's far edge, which stands half the web (`halfWeb`), the plate's skew
  // offset and its width from the web's middle plane along the plate. The plate and the angle run with the secondary
  // beam, so along them the angle's start lies its distance across the main web over the cosine of the turn in plan
  // (`cosTurn`, 1 on a square pair: the plate's width less the angle gap).
  static double AngleLapOnStiffener(double plateWidth, double angleGap, double length, double halfWeb,
                                    double skewOffset, double cosTurn);
  // The lap as the fields and the members lay it (the square pair's before the members are known), and the cosine
  // of the turn it was worked out with.
  struct AngleLap {
    double along = 0, cosTurn = 1;
  };
  AngleLap LaidAngleLap(const std::string& plateWidth, const std::string& angleGap, const std::string& length,
                        bool left);
  AngleLap LaidAngleLap(double plateWidth, double angleGap, double length, bool left);
  // The least stiffener width on which the angle, at `angleGap` from the main web's face on its side, laps the plate
  // by the hole of the bolt through both (`hole` its diameter): the lap grows one for one with the width.
  double LeastWidthForStiffenerBolt(double angleGap, double hole, bool left);
  BoltLayout StoredBoltLayout() const;
  // The angle gaps (from, to) at which an angle of the layout's length, its web starting `webFrom` along it at the
  // layout's gap, laps the secondary web by a hole: at least `least` (clear of the main web) and no more than keeps
  // its lap of the stiffener (the hole of the bolt through it, where the site option puts one); none where no gap
  // the field holds does, or where the layout's gap is no shorter than they ask.
  std::optional<std::pair<double, double>> AngleGapsLappingWeb(const BoltLayout& layout, double webFrom,
                                                               double least);
  // The least gap of the angle from the main web's face that keeps the angle `section` (on the left or the right)
  // out of the main web: on a secondary beam turned in plan the angle's start stands square to the beam, and on the
  // acute side its outstanding leg's corner comes nearer the web than its heel (0 on a square pair and on the
  // obtuse side).
  double LeastAngleGap(const std::string& section, bool left);
  // An angle gap that leaves the angle in the main web (the refusal naming the field and the least gap), then bolts
  // that would lie off the angle, or bolts of the group that would miss the secondary web (standing between
  // the main web and the secondary beam's fitted end): the refusal line naming the fields and the range they must
  // keep the bolts in; nothing when every bolt built lies on what it holds (one exactly on an edge does).
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout);
  // Where the secondary web begins along the angle, from the angle's start, for a hole through its whole thickness:
  // the secondary beam's end fitted with `gap` and a plate `plateWidth` wide, less the angle's gap from the main
  // web's face, measured along the beam; turned in plan, the end cut along the main web stands further along the
  // angle on the web's far face when that face comes nearer the main web (by the web's thickness times the turn's
  // tangent). Nothing when the beam runs along the main web.
  std::optional<double> SecondaryWebAlongAngle(double gap, double plateWidth, double angleGap, bool left);

  // ---- the profile part (the stiffener plate and member-end fit are the shared plate's) ----
  // Turns the profile part by quarter turns until its local axes point as the two flags want in the reference
  // member's frame, then sets its insertion offsets from the two values. No caller in the library.
  void OrientAnglePart(int32_t partId, int32_t referenceId, int16_t flag1, int16_t flag2, double& offset1,
                       double& offset2);

  // ---- generation ----
  // Builds or rebuilds the connection in one regeneration session. Stops at the first failure; the session is
  // finished and the pointer restored on every road.
  void Generate();

  // What the last generation made (read by tests).
  int32_t AngleId = 0;
  int32_t SingleBoltId = 0;
  int32_t BoltGroupId = 0;

  // ---- what the shared stiffener plate reads and writes ----
  // The sizes, and the secondary beam's two reference points.
  void takeMemberGeometry(const StiffenerMemberGeometry& g) override;

  // The lower offset the dialog shows, worked out from the upper offset, the angle and the secondary beam as it is
  // now (the generation does not read it), and a stiffener between both flanges' length, their clear depth: run by
  // the dialog-less commands after they built the connection.
  void settleShownValues();
  // The clear depth between the main beam's flanges, as the dialog shows the stiffener's length (metric drawings as
  // the host's model length).
  double StiffenerClearLength(bool imperial);

 private:
  // Fails the command with "Incorrect data" when the stored set read last cannot be built.
  void refuseUnusableStoredValues();
  // Where the plate stands for an angle on the left or the right, its normal pointing away from the secondary web
  // on the angle's side (a channel's turned where it points the way the channel's flanges do), as the generation
  // ends with it; nothing built.
  StiffenerPlacement anglePlacement(bool left);
  // Sets the bolt set from the stored bolt data text when that text names bolt data ("Welded to both" stores 0).
  void takeStoredBoltData() { takeNamedBoltData(ctBoltData, bolt); }
  BoltSets savedBoltSets() const { return {{bolt, 0}}; }

  Point3 SlaveRefA{}, SlaveRefB{};
};

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installStifAngHorConnectionClass();
// Installs the class side and registers the type's five macro classes.
void registerStifAngHorType(com::ClassRegistry& registry);

}  // namespace quistorben
