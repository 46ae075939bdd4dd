#pragma once
// The selection and qualification object of the two-sided beam to beam web connection: it picks one main beam and
// two secondary beams (or reads them back from a stored connection), decides whether they can carry the
// connection, and derives what the dialog and the connection class need (heights, offsets, perpendicularity and
// orientation flags, the connection point, the secondary beams' sizes where they meet the main beam). It never
// writes to the model.
#include <cstdint>
#include <memory>

#include "host/Types.h"
#include "platform/com/Object.h"

namespace host {
class ZeLMGeometryService;
}

namespace tarnovell {

class clConAngBBW2_Accessor : public virtual com::Object, public std::enable_shared_from_this<clConAngBBW2_Accessor> {
 public:
  // Takes its geometry service from the running command's service factory (gMacroEnv).
  clConAngBBW2_Accessor();

  double Slave1Offset = 0, Slave2Offset = 0;
  // Each secondary beam's section where it meets the main beam: H its depth stretched by its slope (the dialog's
  // upper edges are measured from it), W its width stretched by its skew in plan.
  double AbsFirstSlaveH = 0, AbsFirstSlaveW = 0, AbsSecondSlaveH = 0, AbsSecondSlaveW = 0, AbsMasterW = 0;
  int32_t MasterID = 0, FirstSlaveID = 0, SecondSlaveID = 0;
  int32_t ConnectId = 0;
  double MasterHeight = 0, FirstSlaveHeight = 0, SecondSlaveHeight = 0;
  host::Point3 ConnectionPoint{};
  double MasterFlange = 0;
  // How far along the main beam the second secondary beam meets it from where the first does.
  double SecondariesApart = 0;
  double FirstSlaveOffset = 0, SecondSlaveOffset = 0;
  int16_t FirstSlaveIsPerpendicular = 0, SecondSlaveIsPerpendicular = 0, SodirectSlaveY = 0;
  double Pi = 0;

  // The Create road: three picks, qualification, the dialog. Opens no undo group of its own (the command's is
  // open); a refusal or Escape ends the command through the type's End procedure.
  void Start();
  // The Modify road: the connection of the pick-first selection, its members, qualification, the dialog.
  void Modify();
  // The members 0, 1, 2 of connection idc; False when it cannot be read (the ids read so far keep their values).
  bool GetData(int32_t& idc);
  // True (−1) when the three members qualify; then every output is written. A failing host call passes to the
  // caller.
  int16_t PreGenerate();
  // The secondary beams' sizes where they meet the main beam, and the main beam's width.
  void CountValueForNewControls();

 private:
  std::shared_ptr<host::ZeLMGeometryService> geom_;
  // Hands the qualified accessor to the type's dialog; false when the type has no dialog to open.
  bool openDialog();
};

}  // namespace tarnovell
