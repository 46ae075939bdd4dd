#pragma once
// The accessor of the top-and-seat angle connection: picks the column and the beam on the command line and checks
// each pick, qualifies the pair geometrically (the beam square to the column and running into its open side) and
// derives what the connection class and the dialog need from them, reads the members of an existing connection
// back, and opens the dialog. It changes nothing in the model and opens no undo group of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "host/Types.h"
#include "quistorben/commands/ConnectionTypeTable.h"

namespace host {
class ZeLMGeometryService;
}

namespace quistorben {

class clConStifAngBFCF_Accessor : public StifAngBFCFAccessor,
                                  public std::enable_shared_from_this<clConStifAngBFCF_Accessor> {
 public:
  clConStifAngBFCF_Accessor();

  int32_t MasterID = 0;  // the column
  int32_t SlaveID = 0;   // the beam
  int32_t ConnectID = 0;
  host::Point3 ConnectionPoint{};
  bool hasConnectionPoint = false;
  double ColR = 0;       // the column's root radius, model units
  double FlangeWeb = 0;  // half the beam's flange outstand: (flange width − web thickness) / 4, model units
  double Pi = 0;
  bool SquerProfileIsRotate = false;

  // Picks, checks and opens the dialog, or ends the command through the type's End procedure.
  void Start() override;
  // True when the column and the beam qualify; then the derived values are set. Host failures reach the caller.
  bool PreGenerate() override;
  // Opens the dialog on the pick-first connection when it is usable; the driver ends the host command.
  void Modify() override;
  // Reads the two members of the connection `idc`; the connection is closed on every path. True when both were read.
  bool GetData(int32_t& idc);

  bool get_SquerProfileIsRotate() override { return SquerProfileIsRotate; }
  std::optional<host::Point3> get_ConnectionPoint() override {
    if (!hasConnectionPoint) return std::nullopt;
    return ConnectionPoint;
  }
  void set_MasterID(int32_t id) override { MasterID = id; }
  void set_SlaveID(int32_t id) override { SlaveID = id; }
  void set_ConnectionPoint(const host::Point3& point) override {
    ConnectionPoint = point;
    hasConnectionPoint = true;
  }

 private:
  // One member pick repeated until it passes; false on Escape (or a pick the host cannot make).
  bool pickMember(const char* label, bool column);
  void openDialog();
  std::shared_ptr<host::ZeLMGeometryService> geom_;
};

// The dialog's opening with an accessor, installed by the dialog; without it no dialog opens and the command ends.
std::function<void(const std::shared_ptr<clConStifAngBFCF_Accessor>&)>& stifAngBFCFDialogOpener();

// The section type codes each pick takes.
bool stifAngBFCFColumnCode(int32_t code);
bool stifAngBFCFBeamCode(int32_t code);

}  // namespace quistorben
