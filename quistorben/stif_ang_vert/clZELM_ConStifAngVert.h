#pragma once
// The connection class of the stiffener connection with one vertical angle: a secondary beam joined to the web of a
// main beam through a rectangular stiffener plate set into the main beam's web and one vertical angle, at the left or
// right edge of the secondary beam's flange (moved in until its leg covers the web's end), in line with its web or at
// an offset; the angle bolted or welded to the plate and welded to the secondary beam's end, the plate always welded
// to the main beam. One instance serves one dialog or one dialog-less command.
//
// The code is split by concern: parameters, entry commands and Match properties (clZELM_ConStifAngVert.cpp), the
// generation and the bolts (…Generate.cpp). The plate and the member-end fit are the shared stiffener plate's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ConnectionRecord.h"
#include "common/StoredValueChecks.h"
#include "host/Types.h"
#include "platform/com/Variant.h"
#include "quistorben/commands/ConnectionTypeTable.h"
#include "quistorben/stiffener_connection/StiffenerConnectionBase.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace com {
class ClassRegistry;
}

namespace quistorben {

inline constexpr const char* kStifAngVertTypeKey = "Quistorben#ConStifAngVert";
inline constexpr int32_t kStifAngVertRegenerationCode = 6;

using VertParamPtr = std::shared_ptr<host::ZeLMParamValue>;

class clZELM_ConStifAngVert : public StiffenerPlateConnection<clZELM_ConStifAngVert> {
  friend class StiffenerEntryCommands<clZELM_ConStifAngVert>;

 public:
  // Makes every parameter and host service from the command's service factory (gMacroEnv); registers nothing.
  clZELM_ConStifAngVert();

  // A secondary beam turned in plan by up to 40 degrees is built, its angle standing at the secondary web with its
  // heel where the leg meets the web's end (SeatAngle); turned further, the leg on the plate laps the stiffener by
  // little more than its toe (see docs/architecture.md).
  static constexpr double kLargestPlanTurn = 40;

  // The 37 connection parameters, named after the dialog controls that show them.
  VertParamPtr ctBolted, ctWelded, ctMaterial, ctBothFlan, ctOneFlan, ctWidStif, ctLenStif, ctThickStif, ctChamStif,
      ctGapProf, ctLenAng, ctTypAng, ctUpOff, ctLowOff, ctReverse, ctLeft, ctCenter, ctRight, ctOffset, ctOffVal,
      ctDistColEdgeL, ctDistColEdgeR, ctDistRowEdgeT, ctDistRows, ctDistRowEdgeB, ctNumRows, ctHoleDiam, ctBoltDiam,
      ctBoltGrade, ctBoltData, ctWeldSec, ctWeldMain, ctWeldAngStif, ctThickWeldSec, ctThickWeldMain,
      ctThickWeldAngStif;

  std::shared_ptr<host::ZeLMInteractionService> interf;
  std::shared_ptr<host::ZeLMBoltDefinition> bolt;  // the type's one bolt set
  VertParamPtr ctAngGap;

  // One row of the parameter table: id, parameter, the default without a dialog, whether it is a length ("mm").
  struct Row {
    int32_t id;
    VertParamPtr clZELM_ConStifAngVert::*member;
    com::Variant defaultValue;
    bool length;
  };
  // The table in id order (1 to 25, 27, 29, 31 to 38, 43, 44).
  static const std::vector<Row>& parameterRows();

  // ---- registration, entry commands, Match properties ----
  void initWithOutForm() override;
  void onOk();
  // The parameters the generation reads, each by the dialog's text box that shows it, with what it may hold: the
  // stored set is checked with it before a dialog-less command clears anything, the dialog's fields at Apply.
  static const std::vector<common::StoredValueRange<clZELM_ConStifAngVert>>& valueRanges();
  // Each hole the generation drills with the bolt through it: a hole smaller than its bolt is refused in the stored
  // set and at Apply and OK.
  static const std::vector<stiffener_values::StoredHole<clZELM_ConStifAngVert>>& holes();
  // Takes over the parameters of a StifAngVert connection the user picks; true when one was taken.
  bool MatchProperties(const std::string& conn_str, const std::string& err_str1, const std::string& err_str2);
  // Where the bolts go, as the fields read (the dialog's text boxes or the stored set): bolted or welded, the angle
  // section, length and turn, the first row's distance from the angle's top, the row spacings and the column's
  // distance from the toe of the leg on the plate; and where the angle stands: the gap of the secondary beam's end,
  // the stiffener's width and the location (1 left, 2 centre, 3 right, 4 offset by `offset`).
  struct BoltLayout {
    bool bolted = false;
    bool reversed = false;
    std::string section, length, rowEdge, rows, columnEdge;
    std::string gap, width, offset;
    std::string hole;  // the holes' diameter
    int16_t location = 0;
    // The angle's top from the secondary beam's top face, and the plate's length (0: between both flanges).
    std::string upperOffset, plateLength;
    bool bothFlanges = true;
  };
  BoltLayout StoredBoltLayout() const;
  // An angle that would run into the main web, or lie off the stiffener, and bolts that would lie off the angle or
  // the stiffener: the refusal line naming the field and the values that build; nothing when the angle and every
  // bolt built lie where they hold (one exactly on an edge does). Where the angle stands is asked once the members
  // are known (a dialog or a command on them).
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout);
  // The bolt column's edge distances from the toe that the check above allows for `layout`: its hole on the leg,
  // where the leg laps the stiffener (once the members are known) and on the leg's flat; nothing where none does.
  std::optional<std::pair<double, double>> ColumnEdgeBand(const BoltLayout& layout);
  // Where the leg laps the stiffener by less than the bolt's hole and `more` at the gap `layout` shows: the gaps
  // nearest it, not under the least that lays the angle clear of the main web, at which it laps it by that much;
  // nothing where it already does, or no gap does.
  std::optional<std::pair<double, double>> GapsLappingHole(const BoltLayout& layout, double more = 0);

  // ---- generation ----
  // Builds or rebuilds the connection in one regeneration session. Stops at the first failure; the session is
  // finished and the pointer restored on every road.
  void Generate();
  // One bolt column (CLine) with the rows of RLine through the parts, from orB along the plate.
  void addBolts(const std::vector<int32_t>& Parts, const std::string& CLine, const std::string& RLine,
                const host::Point3& orB, const host::Vector3& noB, const host::Vector3& dirB);

  // What the last generation made (read by tests).
  int32_t AngleId = 0;
  int32_t BoltGroupId = 0;


 private:
  // Fails the command with "Incorrect data" when the stored set read last cannot be built.
  void refuseUnusableStoredValues();
  // Where the angle stands against the plate and the secondary beam's end (main beam's frame): the plate's placement,
  // moved across where the leg across the end meets the web's end; the unit vector along the leg on the plate from
  // the heel towards the main web (level, square to the plate's normal); how far the heel stands from the fit plane
  // along it (negative: back from the main web); and the cosine of the turn in plan (that vector's share across the
  // main web, 1 on a square pair).
  struct AngleSeat {
    StiffenerPlacement placed;
    host::Vector3 towardsMain{};
    double setBack = 0;
    double cosTurn = 1;
  };
  // The seat of an angle whose leg across the end is `across` long and laid from the location plane along the
  // plate's normal (PlaceStiffener's placement for the location code). Left and right stand at the edge of the
  // secondary beam's flange, moved towards its web until the leg covers the web's end; on a secondary turned in plan
  // they stand at the web's face (see clZELM_ConStifAngVertGenerate.cpp). The heel keeps the leg on the web's end:
  // it touches the end where the end comes nearest the main web under the leg.
  AngleSeat SeatAngle(StiffenerPlacement placed, int16_t location, double across);
  // Where the secondary web's two faces stand along the plate's normal from the location plane (main beam's frame):
  // nearer and farther; nothing when the web lies flat (no face along the plate).
  std::optional<std::pair<double, double>> secondaryWebFaces(const StiffenerPlacement& placed);
  // The angle as the stored set or the fields lay it, read from the members without building anything: along the
  // plate from where the location plane meets the main web's middle plane, the heel, the toe of the leg on the plate
  // and the stiffener's span; across the main web, from the web's middle plane, the toe's corner nearest the main
  // web, half the web, the stiffener's corner furthest from it and the secondary beam's fitted end. Nothing before
  // the members are known.
  struct AngleOnPlate {
    double heel = 0, toe = 0, plateFrom = 0, plateTo = 0;
    double toeFromWeb = 0, halfWeb = 0, plateFromWeb = 0, fitFromWeb = 0;
    double cosTurn = 1;
    double raised = 0;  // how far the fit holds the beam back beyond the gap, for a gap under the outstand's rounding
    // How far a point moved along the plate's normal (towards the angle) moves away from the main web (the sine of the
    // turn, negative where it comes nearer); the plate's and the angle's thickness on either side of the plate's face.
    double lean = 0, plateThickness = 0, legThickness = 0;
    // Heights in the main beam's frame: the angle's top and bottom, and the plate's, which hangs from the underside
    // of the main beam's flange.
    double angleTop = 0, angleBottom = 0, plateTop = 0, plateBottom = 0;
  };
  std::optional<AngleOnPlate> LaidAngle(const BoltLayout& layout);
  // Where the leg on the plate, `leg` wide (0: unknown), laps the stiffener, from its toe: from, to.
  static std::pair<double, double> LapOnPlate(const AngleOnPlate& a, double leg);
  // The least gap that lays the angle `a`, laid at the gap `gap`, clear of the main web and the plate within the beam's
  // end (before the fit's raise for a gap under the outstand's rounding).
  static double LeastGap(const AngleOnPlate& a, double gap);
  // The least distance from the toe of the leg on the plate at which a column of bolts (`bolt` their diameter, `hole`
  // their holes') keeps the rims of its washers, heads and nuts off the main web's face, the head taking the side the
  // web leans over.
  static double LeastColumnClearOfMainWeb(const AngleOnPlate& a, double hole, double bolt);
  // The lap (LapOnPlate) with the layout moved to the gap `gap`.
  std::pair<double, double> LapAtGap(const BoltLayout& layout, double leg, double gap);
  // The gaps from `least` up to the layout's, nearest it, at which the leg laps the stiffener by `lap`.
  std::optional<std::pair<double, double>> GapsLapping(const BoltLayout& layout, double leg, double least, double lap);
  // Sets the bolt set from the stored bolt data text when that text names bolt data (a welded connection stores 0).
  void takeStoredBoltData() { takeNamedBoltData(ctBoltData, bolt); }
  BoltSets savedBoltSets() const { return {{bolt, 0}}; }

  host::Point3 SlaveEnd1{}, SlaveEnd2{};
};

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installStifAngVertConnectionClass();
// Installs the class side and registers the type's five macro classes.
void registerStifAngVertType(com::ClassRegistry& registry);

}  // namespace quistorben
