#pragma once
// The six connection types of the library as the command layer sees them: what the command layer fixes per type
// (names, variants, prompts, accepted sections), and one injectable row per type that reaches the type's dialog and
// connection class. A type's row is filled by the code that builds the type; until then its macro classes are not
// registered and its drivers have nothing to open.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/TypeRowTable.h"
#include "host/MultipleCopyTarget.h"
#include "platform/com/Variant.h"

namespace forms {
class UserForm;
}
namespace host {
class ZeLMStructureService;
}

namespace tarnovell {

enum class ConnectionType { BBW, BCW, BCF, BBW2, BCPin, BCW2 };
enum class MacroCommand { Create, Modify, Copy, MCopy, Generate, Update };

// How ZelkAMacro.Run binds: A and B stop at the first failure (B initialises the service factory before marking the
// cookie), C and D go on past failures (D also starts in the picking phase).
enum class AsyncRunVariant { A, B, C, D };
// How ZelkAMacro.RunCmd performs Apply and OK.
enum class RunCmdVariant { R1, R2, R3, R4 };

struct ConnectionTypeInfo {
  ConnectionType type;
  const char* name;        // "BBW": the class names are "Tarnovell" + name + command
  const char* driverStem;  // "ConAngBBW": the drivers are Start.<Command><stem>
  AsyncRunVariant createRun, modifyRun;
  RunCmdVariant createCmd, modifyCmd;
  bool usesBCW2Picking;    // ZelkAMacro.Activate reads gBCW2Picking instead of gPicking
};
const ConnectionTypeInfo& typeInfo(ConnectionType type);
// The key the type's connection records carry: "Tarnovell#Tarnovell" + name ("Tarnovell#TarnovellBBW").
std::string typeKey(ConnectionType type);
const char* commandName(MacroCommand command);

// A one-sided connection class (BBW, BCW, BCF) as the dialog-less drivers and the host's multiple copy use it.
class OneSidedConnection : public host::MultipleCopyTarget {
 public:
  virtual int32_t get_IDmaster() = 0;
  virtual int32_t get_IdSlave() = 0;
  virtual int32_t get_idc() = 0;
  virtual std::shared_ptr<host::ZeLMStructureService> get_struct() = 0;
  // A Variant holding the Integer 0 when the members qualify, 1 after the criteria text has been shown.
  virtual com::Variant PreGenerate() = 0;
  virtual void onGen() = 0;
  virtual void onCopy(int32_t& NewCon, int32_t& updateIdCon) = 0;
};

// What the command layer reaches of one type's dialog and connection class.
struct ConnectionTypeRow {
  // The dialog's single instance when it is loaded, else null (never creates one).
  std::function<std::shared_ptr<forms::UserForm>()> loadedDialog;
  // The dialog's initForm (loads the dialog when needed); the result is not used by the command layer.
  std::function<com::Variant()> initForm;
  // The dialog's initForm with the accessor that picked and qualified the members (the accessor-style types); the
  // dialog keeps the accessor for its life.
  std::function<void(std::shared_ptr<com::Object>)> initFormWithAccessor;
  // onApply and onOk of the dialog's connection object.
  std::function<void()> connOnApply;
  std::function<void()> connOnOk;
  // A new connection object of the type for the dialog-less commands (BBW, BCW, BCF).
  std::function<std::shared_ptr<OneSidedConnection>()> newConnection;
  // Drivers the type brings itself (the accessor-style types); BBW, BCW and BCF use the command layer's own.
  std::map<MacroCommand, std::function<void()>> drivers;
  // Releases what the type binds for a command beyond the common pick state (run by its End procedure).
  std::function<void()> releaseCommandState;
  // The type's generation passes no host failure over in its normal course, so a failure passed over on the way
  // (a host call that failed while a resume-next routine went on) means its result cannot be trusted: the rebuild,
  // copy, Apply or OK is taken back and the failure reported. Every type's generation is clean of expected failures
  // (the fault sweep holds them to it); a type whose generation expects one would clear it.
  bool passedOverFailureFails = true;
};

// The type's name ("BBW").
const char* typeName(ConnectionType type);

// The rows of the types that exist.
using ConnectionTypeTable =
    common::TypeRowTable<ConnectionType, ConnectionTypeRow, static_cast<std::size_t>(ConnectionType::BCW2) + 1,
                         typeName>;

}  // namespace tarnovell
