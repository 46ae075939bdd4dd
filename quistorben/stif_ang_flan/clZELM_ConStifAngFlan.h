#pragma once
// The connection class of the flange angle connection: a secondary beam joined under the main beam's flange by one
// angle, which lies under the secondary beam's top flange beside its web, at a gap from the main beam's web. By the
// site option a single flange bolt joins the angle to the main beam's flange, a bolt group joins it to the secondary
// beam's web, or welds replace either. One instance serves one dialog or one dialog-less command.
//
// The code is split by concern: parameters, entry commands and Match properties (clZELM_ConStifAngFlan.cpp), the
// generation and the unused orientation search (…Generate.cpp).
#include <cstdint>
#include <functional>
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

using FlanParamPtr = std::shared_ptr<host::ZeLMParamValue>;

inline constexpr const char* kStifAngFlanTypeKey = "Quistorben#ConStifAngFlan";
inline constexpr int32_t kStifAngFlanRegenerationCode = 5;

// One row of the dialog-less parameter table.
struct StifAngFlanParameterRow {
  int32_t id;
  const char* name;  // the parameter's name, for tests and messages
  com::Variant defaultValue;
  const char* unit;
  bool text;  // value type 8
};

class clZELM_ConStifAngFlan : public StiffenerConnectionBase<clZELM_ConStifAngFlan> {
  friend class StiffenerEntryCommands<clZELM_ConStifAngFlan>;

 public:
  // A secondary beam turned in plan by up to 30 degrees is built: further, its web bolts miss the angle.
  static constexpr double kLargestPlanTurn = 30;

  // Makes every parameter and host service from the command's service factory (gMacroEnv) and prepares the type's
  // stored defaults (two bolt sets: the web bolts at index 0, the flange bolt at index 1).
  clZELM_ConStifAngFlan();

  // The 32 connection parameters, named after the dialog controls that show them.
  FlanParamPtr ctBolted, ctWeldedMain, ctWeldedBeam, ctWeldedBoth, ctMaterial, ctLeftAng, ctRightAng, ctGapProf,
      ctAngGap, ctLenAng, ctTypAng, ctDistColEdgeSB, ctDistColumns, ctDistColEdgeAR, ctDistRowEdgeT, ctDistRowEdgeB,
      ctNumColumns, ctHoleDiam, ctBoltDiam, ctBoltGrade, ctBoltData, ctDistColEdgeMB, ctDistColEdgeAL, ctRowT, ctRowB,
      ctBoltDiamF, ctBoltGradeF, ctBoltDataF, ctWeldSec, ctWeldMain, ctThickWeldSec, ctThickWeldMain;

  std::shared_ptr<host::ZeLMBoltDefinition> bolt;   // the web bolts (defaults index 0)
  std::shared_ptr<host::ZeLMBoltDefinition> BoltF;  // the flange bolt (defaults index 1)
  // Member sizes of the last generation, already times the member's scale factor.
  double Web = 0, WebS = 0, S_Flange = 0, SFM = 0, SFS = 0;

  // The table rows in id order (1 to 32) and the parameter of each.
  static const std::vector<StifAngFlanParameterRow>& parameterRows();
  FlanParamPtr parameter(int32_t id) const;

  // ---- registration, entry commands, Match properties ----
  void initWithOutForm() override;
  void onOk();
  // The parameters the generation reads, each by the dialog's text box that shows it, with what it may hold: the
  // stored set is checked with it before a dialog-less command clears anything, the dialog's fields at Apply.
  static const std::vector<common::StoredValueRange<clZELM_ConStifAngFlan>>& valueRanges();
  // Each hole the generation drills with the bolt through it: a hole smaller than its bolt is refused in the stored
  // set and at Apply and OK.
  static const std::vector<stiffener_values::StoredHole<clZELM_ConStifAngFlan>>& holes();
  void MatchProperties(const std::string& conn_str, const std::string& err_str1, const std::string& err_str2);
  // Where the bolts go, as the fields read (the dialog's text boxes or the stored set): the site option's bolts, the
  // angle section and length, the web bolts' first distance and spacings along the angle with their row across the
  // web leg, the flange bolt's distance along the angle and across the flange leg.
  struct BoltLayout {
    bool flangeBolt = false;  // bolted, or welded to the secondary beam
    bool webBolts = false;    // bolted, or welded to the main beam
    std::string section, length, webEdge, webSpacing, webRow, flangeEdge, flangeRow;
    std::string angleGap;  // the angle's gap from the main web's face
    std::string gap;       // the gap of the secondary beam's end
    std::string hole;      // the holes' diameter
    bool left = true;      // the angle on the left of the secondary web
  };
  BoltLayout StoredBoltLayout() const;
  // The least gap of the angle from the main web's face that keeps the angle `section` (on the left or the right)
  // out of the main web: on a secondary beam turned in plan the angle's start stands square to the beam, and on the
  // acute side its outstanding leg's corner comes nearer the web than its heel (0 on a square pair and on the
  // obtuse side).
  double LeastAngleGap(const std::string& section, bool left);
  // How far the angle `section` (on the left or the right, its gap `angleGap` off the main web's face) would run up
  // into the main beam's upper flange: the angle stands under the secondary beam's upper flange, and where that
  // flange lies above the main flange's underside the angle's leg passes through the main flange up to the flange's
  // edge; 0 when it stays clear (the flanges' undersides level, the secondary's lower, the angle past the edge).
  double AngleIntoMainFlange(const std::string& section, bool left, double angleGap);
  // The most the flange bolt may stand along the angle from its start (the angle `left` or right, `angleGap` off the
  // main web's face, the bolt `across` from the heel on the flange leg) for its hole (`hole`) to stay under the main
  // beam's flange, on the members as they stand: along the angle it leaves the web by the cosine of the turn in plan,
  // across by its sine, towards the web or away from it by the side the leg stands out to. Nothing before the members
  // are bound.
  std::optional<double> FlangeBoltReach(bool left, double angleGap, double across, double hole);
  // Where the web bolts may stand along the angle, from the secondary's cut end at the heel's plane, where the
  // generator lays them from: from how much further the web's end reaches on either of its faces (0 on a square
  // pair; turned, the end square to the main web runs obliquely across the web's thickness and the heel's offset
  // from it) to the angle's far end. `gap` is the gap of the beam's end, `angleGap` the angle's, `length` the angle's.
  // Nothing before the members are bound.
  struct WebBoltStretch {
    double from = 0, to = 0;
  };
  std::optional<WebBoltStretch> WebBoltsAlongAngle(bool left, double gap, double angleGap, double length);
  // The angle running into the main beam's flange (the refusal naming how far the secondary beam stands too high),
  // an angle gap that leaves the angle in the main web (the refusal naming the field and the least gap), then bolts
  // that would lie off the angle: the refusal line naming the fields and the extent; nothing when every bolt built
  // lies on the angle (one exactly on its edge does).
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout);

  // ---- generation ----
  // Builds or rebuilds the connection in one regeneration session. Stops at the first failure; the session is
  // finished and the pointer restored on every road.
  void Generate();
  // Turns a profile part by quarter turns until (1, 1, 1) of its frame points as the two flags want in the member's
  // frame, then sets its offsets from the two values. No caller in the library.
  void RotateAngleToMember(int32_t partId, int32_t memberId, int16_t flagA, int16_t flagB, double offsetA,
                           double offsetB);

  // What the last generation made (read by tests); 0 for what it did not make.
  int32_t AngleId = 0;
  int32_t FlangeBoltId = 0;
  int32_t WebBoltsId = 0;

 private:
  // Fails the command with "Incorrect data" when the stored set read last cannot be built.
  void refuseUnusableStoredValues();
  // How the secondary beam meets the main beam, as the generation places the angle from it: the end flag, the sign
  // u of the beam's x away from the main beam, the side s of the main web it lies on, whether the two local z axes
  // are parallel (rot), the sign zs, the beam's axis q across its web and the sign rho.
  struct FlanFrame {
    int16_t slaveFromEnd = 0;
    double u = 1;
    int16_t s = 0;
    int rot = 0;
    int16_t zs = 0;
    int q = 1;
    double rho = 1;
  };
  // The members read as the generator reads them (`f` their frame): the main flange's outstand beside the web on the
  // secondary's side. Nothing before the members are bound.
  std::optional<double> mainOutstandOnSecondarysSide(FlanFrame& f);
  // Read from both members, the secondary beam's reference points (SlaveRefA, SlaveRefB) as last read.
  FlanFrame flanFrame();
  // The plane the angle's top lies on, world: the underside of the secondary beam's upper flange.
  host::Plane4 AngleTopPlane(const FlanFrame& f);
  // Both bolt sets from the stored bolt data texts, each only when its text names bolt data ("Welded to beam" the
  // web bolts' stores 0, "Welded to main beam" the flange bolt's, "Welded to both" both).
  void takeStoredBoltData() {
    takeNamedBoltData(ctBoltData, bolt);
    takeNamedBoltData(ctBoltDataF, BoltF);
  }
  BoltSets savedBoltSets() const { return {{bolt, 0}, {BoltF, 1}}; }

  int16_t SlaveFromEnd = 0;  // the end flag: true when the secondary beam's end meets the main beam
  host::Point3 SlaveRefA{}, SlaveRefB{};
};

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is).
void installStifAngFlanConnectionClass();
// Installs the class side and registers the type's five macro classes.
void registerStifAngFlanType(com::ClassRegistry& registry);

}  // namespace quistorben
