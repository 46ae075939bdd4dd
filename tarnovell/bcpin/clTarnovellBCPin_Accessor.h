#pragma once
// The selection and qualification object of the pinned beam to column connection: it picks a column and a beam (or
// reads them back from a stored connection), decides whether the pair can carry the connection, and derives what the
// dialog and the connection class need (sizes, orientation flags, the connection point, the beam's upper point and
// the support veto). It never writes to the model.
//
// Split by concern: picking and read-back (this header's .cpp), classification and points (…Points.cpp).
#include <cstdint>
#include <memory>

#include "host/Types.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace host {
class ZeLMGeometryService;
class ZeLMPartGeometry;
}

namespace tarnovell {

class clTarnovellBCPin_Accessor : public virtual com::Object,
                                  public std::enable_shared_from_this<clTarnovellBCPin_Accessor> {
 public:
  // Binds gPicker and its geometry service from the running command's service factory (gMacroEnv).
  clTarnovellBCPin_Accessor();
  ~clTarnovellBCPin_Accessor() override;

  int16_t MasterIsH = 0, MasterIs2H = 0, MasterIsC = 0, MasterIs2C = 0;
  com::Variant HelpVariant1;
  int32_t MasterID = 0, SlaveID = 0, ConnectId = 0;
  host::Point3 ConnectionPoint{}, CentrePoint{}, UpperPoint{};
  host::Vector3 UpperNormal{};
  double Pi = 0;
  int16_t SlavePerpendicularToY = 0, SlavePerpendicularToZ = 0, MasterYOutSide = 0, MasterParalelToY = 0,
          MasterParalelToZ = 0;
  double ImpericConst = 0;
  double ColumnWidth = 0, BeamHeight = 0, RealColumnWidth = 0, RealColumnHeight = 0, RealBeamWidth = 0,
         RealBeamHeight = 0;
  int16_t MasterIsPRS = 0, SlaveIsPRS = 0, MasterIsProComp = 0, SlaveIsProComp = 0, SupportDisable = 0;
  double SlaveFlangeThickness = 0, SlaveWebThickness = 0;
  // The sine of the angle between the beam's and the column's axes: a rolled beam's sizes along the column's face
  // are its own over it (1 for a beam built from plates, whose height is measured there).
  double BeamAcrossColumn = 1;
  bool centreKnown = false;  // CountCentrePoint found the members meeting

  // The Create road: column and beam picks, qualification, the dialog. A refusal or Escape ends the command through
  // the type's End procedure.
  void Start();
  // The Modify road: the connection of the pick-first selection (of this type), its members, qualification, the
  // dialog. Ends nothing itself: the driver ends the command.
  void Modify();
  // The column and the beam of connection idc; False when they cannot be read.
  bool GetData(int32_t& idc);
  // True (−1) when the pair qualifies; then every derived member is written and CountCentrePoint has run. A failing
  // host call passes to the caller.
  int16_t PreGenerate();
  void CountCentrePoint();
  // Where the beam meets the column, read through readers bound to the two (`c`, `b`): where its axis enters the
  // column's body; false when they do not meet. Every step that places the connection asks it, so a pair the
  // qualification took is placed, and a pair moved apart since is refused, alike.
  bool MeetingPoint(host::ZeLMPartGeometry& c, host::ZeLMPartGeometry& b, host::Point3& at);
  // The beam height rounded in place to the decimals the drawing shows lengths with: the figure the dialog shows the
  // end plate by and every command builds it from, so a connection rebuilt without its dialog is the one the dialog
  // shows (on a sloped beam the height over the slope's sine has decimals the dialog rounded away).
  void RoundBeamHeightAsShown();
  // Lets the stored parameters decide the support plate of a rolled column, where the classification's veto is a
  // proposal. A column built from plates or compounded keeps it: it has no face the support is laid and welded to
  // (the support welds of such a column name plates its record does not hold).
  void LiftSupportVeto() {
    if (MasterIsPRS == 0 && MasterIsProComp == 0) SupportDisable = 0;
  }
  static host::Point3 GetMiddlePoint(const host::Point3& a, const host::Point3& b);

 private:
  std::shared_ptr<host::ZeLMGeometryService> geom_;
  // Hands the qualified accessor to the type's dialog; false when the type has no dialog to open.
  bool openDialog();
};

}  // namespace tarnovell
