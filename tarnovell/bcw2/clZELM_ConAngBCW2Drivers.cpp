// The dialog-less commands of the type (Update, Generate, Copy, multiple copy), its row in the command layer's table
// and the registration of their macro classes. Each command is one undo step; the host hears of a result only when a
// connection was built, and a failed generation is left to the error check.
#include <optional>
#include <memory>
#include <vector>

#include "common/CommandStep.h"
#include "common/CommandUndo.h"
#include "common/frmErrors.h"
#include "common/geometry/vector_helpers.h"
#include "host/MultipleCopyTarget.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMStructureService.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMCommandResult.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/clCS_Cleat.h"
#include "tarnovell/bcw2/clCS_Cleat_ProfAngle.h"
#include "tarnovell/bcw2/clCS_Cleat_ProfPlate.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2Drivers.h"
#include "tarnovell/commands/BCW2Roles.h"
#include "tarnovell/commands/ConnectionMacro.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

template <class F>
void attempt(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

// Clears a command flag however the command ends.
class FlagScope {
 public:
  explicit FlagScope(int16_t& flag) : flag_(flag) { flag_ = -1; }
  ~FlagScope() { flag_ = 0; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  int16_t& flag_;
};

// Opens the command's undo group and runs the command as one step: on every road out, a failure (pending, or a host
// failure passed over on the way) takes the step back and is reported; then the group is closed and the command
// ended.
class DriverFrame {
 public:
  DriverFrame() {
    attempt([] { common::CommandUndo::Open(); });
    step_.emplace();
  }
  // Whether the command has failed so far; a host failure passed over on the way is made the pending failure.
  bool failed() {
    if (!com::Err().pending() && step_ && step_->passedOverFailure()) com::Err().set(com::LastPassedOverFailure());
    return com::Err().pending();
  }
  ~DriverFrame() {
    if (!failed()) step_->keep();
    step_.reset();
    // The member objects belong to this command's host objects; the ids stay for the next command to read.
    for (BCW2RoleSet* set : {&gBCW2Roles.current, &gBCW2Roles.source}) {
      set->Column.reset();
      set->FirstBeam.reset();
      set->SecondBeam.reset();
    }
    if (com::Err().pending()) attempt([] { common::frmErrors::instance()->CheckError(); });
    attempt([] { common::CommandUndo::Close(); });
    attempt([] { checked(gMacroEnv)->EndCommand(); });
  }
  DriverFrame(const DriverFrame&) = delete;
  DriverFrame& operator=(const DriverFrame&) = delete;

 private:
  std::optional<common::CommandStep> step_;
};

void keepFailure(std::exception_ptr e) { com::Err().set(com::ComError::fromException(e)); }

// Update and Generate: the stored connection regenerated from its own parameters.
void regenerate(bool update) {
  DriverFrame frame;
  int16_t unused = 0;
  FlagScope mode(update ? gUpdateMode : unused);
  try {
    auto cc = checked(checked(gMacroEnv)->CommandConnection());
    const int32_t id = cc->ConnectionId();
    gEditExisting = -1;
    findBCW2Members(id);
    auto conn = std::make_shared<clZELM_ConAngBCW2>();
    conn->IdConnection = id;
    conn->initWithOutForm();
    if (!conn->PreGenerate()) return;
    conn->onGen();
    if (update && !frame.failed()) {
      cc->SetState(1);
      checked(cc->Result())->SetConnectionId(conn->IdConnection);
    }
  } catch (...) {
    keepFailure(std::current_exception());
  }
}

void copy() {
  DriverFrame frame;
  try {
    auto cc = checked(checked(gMacroEnv)->CommandConnection());
    bindBCW2Members(cc->MemberId(0), cc->MemberId(1), cc->MemberId(2));
    int32_t newCon = 0;
    cc->CopyId(newCon);
    int32_t source = cc->ConnectionId();
    auto conn = std::make_shared<clZELM_ConAngBCW2>();
    conn->IdConnection = newCon;
    conn->initWithOutForm();
    if (!conn->PreGenerate()) return;
    conn->onCopy(newCon, source);
    if (!frame.failed() && newCon != 0) {
      cc->SetState(1);
      checked(cc->Result())->SetConnectionId(newCon);
    }
  } catch (...) {
    keepFailure(std::current_exception());
  }
}

// What the host's multiple copy calls once per target: a fresh connection object on the target's three members.
class MultipleCopy : public host::MultipleCopyTarget {
 public:
  void set_idc(int32_t idc) override { source_ = idc; }
  void set_IDmaster(int32_t) override {}
  void set_IdSlave(int32_t) override {}
  void initWithOutForm() override {}
  void onMCopy() override {
    auto cc = checked(checked(gMacroEnv)->CommandConnection());
    int32_t source = 0;
    std::vector<int32_t> members;
    cc->CopySource(source, members);
    members.resize(3, 0);
    if (!source) source = source_;
    const std::array<int32_t, 2> beams = orderBCW2TargetBeams(source, members[0], members[1], members[2]);
    bindBCW2Members(members[0], beams[0], beams[1]);
    auto conn = std::make_shared<clZELM_ConAngBCW2>();
    conn->IdConnection = source;
    conn->initWithOutForm();
    if (!conn->PreGenerate()) return;
    conn->onMCopy();
  }

 private:
  int32_t source_ = 0;
};

void multipleCopy() {
  DriverFrame frame;
  FlagScope active(gMultiCopyActive);
  try {
    std::shared_ptr<com::Object> object = std::make_shared<MultipleCopy>();
    checked(gMacroEnv)->RunMultipleCopy(object);
  } catch (...) {
    keepFailure(std::current_exception());
  }
  gBCW2Roles.current.clear();
}

}  // namespace

std::array<int32_t, 2> orderBCW2TargetBeams(int32_t sourceConnection, int32_t column, int32_t beam1,
                                            int32_t beam2) {
  std::array<int32_t, 2> order{beam1, beam2};
  BCW2RoleSet& src = gBCW2Roles.source;
  src.clear();
  src.ConnectionId = sourceConnection;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  auto load = [&](int32_t id) {
    auto g = checked(env.NewPartGeometry());
    int32_t owner = 0;
    g->LoadMember(id, owner);
    return g;
  };
  const std::array<int32_t, 3> roles = bcw2MemberRoles(sourceConnection);
  com::ResumeNext rn;
  rn([&] {
    src.ColumnId = roles[0];
    src.FirstBeamId = roles[1];
    src.SecondBeamId = roles[2];
    src.Column = load(src.ColumnId);
    src.FirstBeam = load(src.FirstBeamId);
    src.SecondBeam = load(src.SecondBeamId);
  });
  rn([&] {
    auto c = load(column), p1 = load(beam1), p2 = load(beam2);
    const auto& sb = checked(src.FirstBeam);
    // Beams of another section than the source's first beam keep the host's order.
    if (p2->SectionWidth() != sb->SectionWidth() || p2->SectionHeight() != sb->SectionHeight()) return;
    auto g = checked(env.NewGeometryService());
    auto middle = [](host::ZeLMPartGeometry& m) { return Secby2Point(m.AxisStart(), m.AxisEnd()); };
    const host::Point3 cm = middle(*c), m1 = middle(*p1), m2 = middle(*p2);
    const host::Point3 sc = middle(*checked(src.Column)), sbm = middle(*sb);
    const host::Vector3 ds = g->VectorBetween(sc, sbm);
    const double a1 = g->AngleBetween(ds, g->VectorBetween(cm, m1));
    const double a2 = g->AngleBetween(ds, g->VectorBetween(cm, m2));
    if (!(a1 < a2)) order = {beam2, beam1};
  });
  return order;
}

void installBCW2ConnectionClass() {
  const ConnectionTypeRow* existing = ConnectionTypeTable::find(ConnectionType::BCW2);
  ConnectionTypeRow row = existing ? *existing : ConnectionTypeRow{};
  row.drivers[MacroCommand::Update] = [] { regenerate(true); };
  row.drivers[MacroCommand::Generate] = [] { regenerate(false); };
  row.drivers[MacroCommand::Copy] = [] { copy(); };
  row.drivers[MacroCommand::MCopy] = [] { multipleCopy(); };
  row.drivers[MacroCommand::Create] = [] { createBCW2(); };
  row.drivers[MacroCommand::Modify] = [] { modifyBCW2(); };
  // The member objects of both role sets belong to one command only.
  row.releaseCommandState = [] {
    gBCW2Roles.current.clear();
    gBCW2Roles.source.clear();
  };
  ConnectionTypeTable::set(ConnectionType::BCW2, std::move(row));
}

void registerBCW2Type(com::ClassRegistry& registry) {
  installBCW2ConnectionClass();
  // The cleat section generator and its strategies are public classes of the library.
  registry.add<clCS_Cleat>("clCS_Cleat");
  registry.add<clCS_Cleat_Intarface>("clCS_Cleat_Intarface");
  registry.add<clCS_Cleat_ProfAngle>("clCS_Cleat_ProfAngle");
  registry.add<clCS_Cleat_ProfPlate>("clCS_Cleat_ProfPlate");
  RegisterDialoglessCommands(registry, ConnectionType::BCW2);
}

}  // namespace tarnovell
