/*
 * Declares the drawing object, which keeps little state of its own: model data and savepoints are
 * reached through the host pointer, while the coordinate systems and the model space are objects
 * it holds and shares with callers.
 */
#pragma once
#include "host/PvexDocument.h"

namespace hostsim {

class Host;
// Forward declarations are enough for the shared pointers below; the full types are needed only
// where the objects are made.
class PvexUserCoordinateSystemsImpl;
class PvexModelSpaceImpl;

// The host's one drawing.
class PvexDocumentImpl : public host::PvexDocument {
 public:
  explicit PvexDocumentImpl(Host* host);
  std::shared_ptr<host::PvexApplication> Application() override;
  com::Variant GetVariable(const std::string& name) override;
  void StartUndoMark() override;
  void EndUndoMark() override;
  void SendCommand(const std::string& text) override;
  int32_t UndoSavepoint() override;
  bool RollbackToSavepoint(int32_t savepoint) override;
  void Regenerate(int16_t mode) override;
  std::shared_ptr<host::ZelkEntity> ObjectFromId(int32_t id) override;
  std::shared_ptr<host::PvexSelectionSet> PickFirstSelection() override;
  std::shared_ptr<host::PvexUtility> Utility() override;
  std::shared_ptr<host::PvexUserCoordinateSystems> UserCoordinateSystems() override;
  void SetActiveUcs(std::shared_ptr<host::PvexUcs> ucs) override { activeUcs_ = std::move(ucs); }
  // Null until SetActiveUcs has stored a system, and again if null is passed to it.
  std::shared_ptr<host::PvexUcs> ActiveUcs() override { return activeUcs_; }
  std::shared_ptr<host::PvexModelSpace> ModelSpace() override;

 private:
  Host* host_;
  std::shared_ptr<PvexUserCoordinateSystemsImpl> ucss_;
  std::shared_ptr<host::PvexUcs> activeUcs_;
  std::shared_ptr<PvexModelSpaceImpl> modelSpace_;
};

}  // namespace hostsim
