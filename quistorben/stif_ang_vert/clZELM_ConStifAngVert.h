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
inline constexpr const char* kStifAngVertRecordName = "C_TEST";
inline constexpr int32_t kStifAngVertRegenerationCode = 6;

using VertParamPtr = std::shared_ptr<host::ZeLMParamValue>;

class clZELM_ConStifAngVert : public StiffenerPlateConnection<clZELM_ConStifAngVert> {
  friend class StiffenerEntryCommands<clZELM_ConStifAngVert>;

 public:
  // Makes every parameter and host service from the command's service factory (gMacroEnv); registers nothing.
  clZELM_ConStifAngVert();

  // A secondary beam turned in plan by up to 30 degrees is built, its angle's heel set back from the beam's end on
  // the acute side (SetBackOfHeel).
  static constexpr double kLargestPlanTurn = 30;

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
  // distance from the toe of the leg on the plate.
  struct BoltLayout {
    bool bolted = false;
    bool reversed = false;
    std::string section, length, rowEdge, rows, columnEdge;
  };
  BoltLayout StoredBoltLayout() const;
  // Bolts that would lie off the angle: the refusal line naming the fields and the angle's extent; nothing when
  // every bolt built lies on the angle (one exactly on its edge does).
  std::optional<std::string> RefusedBoltLayout(const BoltLayout& layout) const;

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
  void refuseUnusableStoredValues() const;
  // Moves a placement towards the secondary beam's web until the angle's leg across the beam's end (`across` wide,
  // running from the location plane along the plate's normal) covers the web's end; nothing when it does already
  // or when the web lies flat.
  void coverSecondaryWeb(StiffenerPlacement& placed, double across);
  // Where the secondary web's two faces stand along the plate's normal from the location plane (main beam's frame):
  // nearer and farther; nothing when the web lies flat (no face along the plate).
  std::optional<std::pair<double, double>> secondaryWebFaces(const StiffenerPlacement& placed);
  // How far the angle's heel stands back from the fit plane along the leg on the plate, towards the main web, so
  // that the leg across the secondary beam's end (`across` from the location plane along the plate's normal) keeps
  // out of the end of the web: on a secondary beam turned in plan that leg stands square to the beam while the end
  // is cut along the main web, and on the acute side it leans into the end by the web's far face's distance times
  // the tangent of the turn. 0 on a square pair and on the obtuse side.
  double SetBackOfHeel(const StiffenerPlacement& placed, double across);
  // The unit vector along the leg on the plate from the heel towards the main web (main beam's frame): square to the
  // plate's normal, level.
  static host::Vector3 TowardsMainWebAlongPlate(const StiffenerPlacement& placed);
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
