#pragma once
// The active drawing: undo marks, system variables, objects by id, command line, selection.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class PvexApplication;
class PvexModelSpace;
class PvexSelectionSet;
class PvexUtility;
class PvexUserCoordinateSystems;
class PvexUcs;
class ZelkEntity;

class COM_INTERFACE PvexDocument : public virtual com::Object {
 public:
  virtual std::shared_ptr<PvexApplication> Application() = 0;
  // A system variable ("MEASUREMENT": 0 imperial, other values metric); Empty for an unknown name.
  virtual com::Variant GetVariable(const std::string& name) = 0;
  // Undo marks nest; an end without an open mark is ignored.
  virtual void StartUndoMark() = 0;
  virtual void EndUndoMark() = 0;
  // "_u" + LF + CR undoes the last closed undo group.
  virtual void SendCommand(const std::string& text) = 0;
  // A point inside the open undo group to roll back to: answers its handle; fails (E_FAIL) when no group is open.
  virtual int32_t UndoSavepoint() = 0;
  // Takes the drawing back to the savepoint (every object created, changed or deleted since, and the stored type
  // defaults), leaving the group open with what came before it. False, nothing done, once the group has closed.
  virtual bool RollbackToSavepoint(int32_t savepoint) = 0;
  virtual void Regenerate(int16_t mode) = 0;
  // The entity of a live model object (also a ZeLMMdlObject); an unknown id fails.
  virtual std::shared_ptr<ZelkEntity> ObjectFromId(int32_t id) = 0;
  virtual std::shared_ptr<PvexSelectionSet> PickFirstSelection() = 0;
  virtual std::shared_ptr<PvexUtility> Utility() = 0;
  virtual std::shared_ptr<PvexUserCoordinateSystems> UserCoordinateSystems() = 0;
  virtual void SetActiveUcs(std::shared_ptr<PvexUcs> ucs) = 0;
  virtual std::shared_ptr<PvexUcs> ActiveUcs() = 0;
  // The drawing's model space, where temporary lines and regions are drawn.
  virtual std::shared_ptr<PvexModelSpace> ModelSpace() = 0;
};

}  // namespace host
