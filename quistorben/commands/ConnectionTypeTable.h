#pragma once
// The five stiffener connection types as the command layer sees them: what the command layer fixes per type (class
// names, record type key, accepted sections), and one injectable row per type that reaches the type's dialog,
// connection class and (StifAngBFCF) accessor. A type's row is filled by the code that builds the type; until then
// its macro classes are not registered and its drivers have nothing to open.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/TypeRowTable.h"
#include "host/Types.h"
#include "platform/com/Object.h"

namespace forms {
class UserForm;
}

namespace quistorben {

enum class StiffenerType { StifCleBBW, StifAngVert, StifAngHor, StifAngFlan, StifAngBFCF };
enum class MacroCommand { Create, Modify, Copy, MCopy, Update };

struct StiffenerTypeInfo {
  StiffenerType type;
  const char* prefix;  // "ConStifAngHor": the class names are prefix + command, the drivers Start.<Command><prefix>
  // The section type codes accepted at the first pick (the main member) and at the second (the secondary member);
  // null for StifAngBFCF, whose accessor picks.
  bool (*acceptsMain)(int32_t code);
  bool (*acceptsSecondary)(int32_t code);
};
const StiffenerTypeInfo& typeInfo(StiffenerType type);
// The key the type's connection records carry: "Quistorben#" + prefix ("Quistorben#ConStifAngHor").
std::string typeKey(StiffenerType type);
const char* commandName(MacroCommand command);
// The types that pick their members with the command layer's own Create driver (all but StifAngBFCF).
bool picksItsOwnMembers(StiffenerType type);

// A connection class of the four picking types as the dialog-less commands use it.
class StiffenerConnection : public virtual com::Object {
 public:
  virtual void set_IDmaster(int32_t id) = 0;
  virtual void set_IdSlave(int32_t id) = 0;
  virtual void set_idc(int32_t id) = 0;
  virtual int32_t get_IDmaster() = 0;
  virtual int32_t get_idc() = 0;
  virtual void initWithOutForm() = 0;
  virtual void onCopy(int32_t& NewCon, int32_t& updateIdCon) = 0;
  // Reads the parameters stored with `idc`, runs `beforeGenerate` when set, regenerates `idc` and stores them. Copy
  // and multiple copy run `beforeGenerate` alike, on the parameters they copy.
  virtual void onGen() = 0;
  virtual void onMCopy() = 0;
  // The member check of the classes that have one (StifCleBBW's, and the angle types' check that the secondary
  // beam meets the main beam): true when the members suit the connection; when they do not it has printed error 1.
  // The others accept every pair.
  virtual bool PreGenerate() { return true; }

  // Run by onGen, onCopy and onMCopy between their read of the stored parameters and the generation, so a rule of
  // the command acts on the value that is generated (the chamfer minimum of the pair it builds on).
  std::function<void()> beforeGenerate;
};

// The StifAngBFCF connection class.
class StifAngBFCFConnection : public virtual com::Object {
 public:
  virtual void set_MasterID(int32_t id) = 0;
  virtual void set_SlaveID(int32_t id) = 0;
  virtual void set_ConnectID(int32_t id) = 0;
  virtual int32_t get_ConnectID() = 0;
  virtual void set_ConnectionPoint(const host::Point3& point) = 0;
  virtual void initWithOutForm() = 0;
  virtual void onCopy(int32_t& NewCon, int32_t& updateIdCon) = 0;
  virtual void onGen() = 0;
  // Takes the connection and its members from the host's command connection itself.
  virtual void onMCopy() = 0;
  // The beam's quarter-turn flag as the accessor derived it (the Update driver hands it on).
  virtual void set_SquerProfileIsRotate(bool /*rotated*/) {}
};

// The StifAngBFCF accessor: picks and qualifies the column and the beam, reads an existing connection back.
class StifAngBFCFAccessor : public virtual com::Object {
 public:
  virtual void set_MasterID(int32_t id) = 0;
  virtual void set_SlaveID(int32_t id) = 0;
  virtual void set_ConnectionPoint(const host::Point3& point) = 0;
  // Picks, checks and opens the dialog (or ends the command); opens no undo group of its own.
  virtual void Start() = 0;
  // Opens the dialog on the pick-first connection when it is usable.
  virtual void Modify() = 0;
  virtual bool PreGenerate() = 0;
  // What PreGenerate derived for the connection class: the beam's quarter-turn flag and the connection point
  // (nothing before a PreGenerate that set it).
  virtual bool get_SquerProfileIsRotate() { return false; }
  virtual std::optional<host::Point3> get_ConnectionPoint() { return std::nullopt; }
};

// What the command layer reaches of one type.
struct StiffenerTypeRow {
  // The dialog's single instance when it is loaded, else null (never creates one).
  std::function<std::shared_ptr<forms::UserForm>()> loadedDialog;
  // The dialog's single instance, created and loaded (invisible) when it does not exist.
  std::function<std::shared_ptr<forms::UserForm>()> dialog;
  // The dialog's initForm (loads the dialog when needed).
  std::function<void()> initForm;
  // The number the dialog's Help button hands to the host (loads the dialog when needed).
  std::function<int32_t()> helpContext;
  // onApply of the dialog's connection object.
  std::function<void()> connOnApply;
  // A new connection object for the dialog-less commands (the four picking types).
  std::function<std::shared_ptr<StiffenerConnection>()> newConnection;
  // StifCleBBW: raises the stiffener chamfer of the class to its minimum for the main member (Update).
  std::function<void(StiffenerConnection&)> raiseChamferToMinimum;
  // StifAngBFCF: a new connection object and a new accessor.
  std::function<std::shared_ptr<StifAngBFCFConnection>()> newBFCFConnection;
  std::function<std::shared_ptr<StifAngBFCFAccessor>()> newAccessor;
};

// The type's prefix ("ConStifAngHor").
const char* typePrefix(StiffenerType type);

// The rows of the types that exist.
using StiffenerTypeTable =
    common::TypeRowTable<StiffenerType, StiffenerTypeRow, static_cast<std::size_t>(StiffenerType::StifAngBFCF) + 1,
                         typePrefix>;

}  // namespace quistorben
