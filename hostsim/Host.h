#pragma once
// The host application as a whole: owns the model, the section catalogue, the command line, the pick queue, the
// pick-first selection, the posted-command queue and the settings. Tests and dorv-sim build a scene into one Host
// and hand its application objects to the libraries.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hostsim/Model.h"
#include "platform/com/Variant.h"

namespace host {
class DorvApplication;
class PvexApplication;
class ZeLMServiceFactory;
class ZelkAMacro;
class ZelkCommandCookie;
}  // namespace host

namespace hostsim {

class SectionTable;  // the section catalogue data, defined with the catalogue
class ZeLMRegenSessionImpl;

// The two command-line channels: `DorvProject.PrintLine` and `PvexUtility.Prompt`.
enum class Channel { PrintLine, Prompt };

struct TranscriptEntry {
  Channel channel;
  std::string text;  // exactly as given; no line end added
};

// One scripted target of a multiple copy: the source connection and the members the copy is built on — main and
// secondary, then any further ones a type takes (the second secondary of a two-sided type) in `rest`.
struct CopyTarget {
  int32_t source = 0;
  int32_t master = 0;
  int32_t slave = 0;
  std::vector<int32_t> rest = {};
};

// The data of the current dialog-less command (Update, Generate, Copy, MCopy), set by the script.
struct CommandConnectionData {
  int32_t connectionId = 0;
  std::vector<int32_t> members;      // by index
  int32_t copyId = 0;                // the connection a copy builds
  int32_t referenceId = 0;           // reference member of a copy
  std::vector<CopyTarget> copies;    // RunMultipleCopy targets; CopySource answers the current one
  std::size_t currentCopy = 0;
  // Answers of the library.
  bool taken = false;                // the library took the command connection (or ran the multiple copy)
  int16_t state = 0;                 // SetState
  int32_t resultConnectionId = 0;    // CommandResult.SetConnectionId
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Model& model() { return model_; }
  const Model& model() const { return model_; }

  // The section catalogue: the one set here (tests, dorv-sim), else the repository's standard catalogue.
  const SectionTable* sections = nullptr;
  // Asked on every geometry query: the standard catalogue is read when the host starts.
  const SectionTable& sectionTable() const { return sections ? *sections : *standardSections_; }

  // ---- application objects handed to the libraries (one each per host) ----
  std::shared_ptr<host::DorvApplication> dorvApplication();
  std::shared_ptr<host::PvexApplication> pvexApplication();
  // A fresh service factory, as a macro makes one per command.
  std::shared_ptr<host::ZeLMServiceFactory> newServiceFactory();
  // A fresh cookie for an asynchronous command; posted commands go back to `macro`.
  std::shared_ptr<host::ZelkCommandCookie> newCookie(std::shared_ptr<host::ZelkAMacro> macro);

  // ---- command line ----
  void printLine(const std::string& text) { transcript_.push_back({Channel::PrintLine, text}); }
  void prompt(const std::string& text) { transcript_.push_back({Channel::Prompt, text}); }
  const std::vector<TranscriptEntry>& transcript() const { return transcript_; }
  // Everything written on one channel, concatenated.
  std::string transcriptText(Channel channel) const;
  // Everything written on both channels, in order.
  std::string transcriptText() const;
  void clearTranscript() { transcript_.clear(); }
  // What the host shows beside the command line as it happens: a highlight turned on or off, a command's End, an
  // undo mark begun or ended. One short line each (`[highlight 12 on]`); nothing is kept when no one listens.
  std::function<void(const std::string&)> notice;
  void notify(const std::string& line) const {
    if (notice) notice(line);
  }

  // ---- picks: id, 0 nothing picked, −1 Escape; an empty queue answers Escape ----
  void queuePick(int32_t answer) { picks_.push_back(answer); }
  int32_t takePick();
  std::size_t pendingPicks() const { return picks_.size(); }
  // Test switch: the next n picks fail (E_FAIL), as a pick the host cannot make would.
  int failNextPicks = 0;

  // ---- pick-first selection, first item first ----
  std::vector<int32_t> selection;

  // ---- posted commands ----
  void postCommand(std::shared_ptr<host::ZelkAMacro> macro, int16_t command);
  std::size_t pendingCommands() const { return posted_.size(); }
  // Delivers the queued commands through RunCmd, in order, including those posted while delivering; returns the
  // number delivered. The driver loop calls it after each host call into a library returns.
  int deliverPostedCommands();
  // The HRESULTs and descriptions the library answered to delivered commands.
  struct Delivery {
    int16_t command;
    int32_t result;
    std::string description;
  };
  std::vector<Delivery> deliveries;

  // ---- regeneration ----
  // The regeneration session begun last; the fits the project makes (they name no connection) belong to its record
  // while it is begun. Held weakly: a library may keep a session longer than the host lives.
  std::weak_ptr<const ZeLMRegenSessionImpl> activeSession;
  // The record of that session while it is begun and its record lives, else 0.
  int32_t activeRegeneration() const;
  // Test switch: the next n Begins of any session answer False (sessions are made inside a generation, out of a
  // test's reach).
  int refuseNextBegins = 0;
  // Every Begin of any session: its record and its connection-type code, in order.
  std::vector<std::pair<int32_t, int32_t>> begins;
  // Test switch: the next n body intersections (PartGeometry IntersectWith) fail with E_FAIL, as a host error
  // inside a qualification would.
  int failNextIntersections = 0;
  // Temporary lines and regions in the drawing's model space (kept by the model space; no model objects).
  int32_t drawingEntities = 0;
  // The ribs handed to the rib service: each rib's settings in the order they were made, and its master id.
  struct RibRequest {
    int32_t master = 0;
    std::vector<std::pair<std::string, com::Variant>> settings;
  };
  std::vector<RibRequest> ribRequests;

  // ---- members a test declares built up or compound (scene members are single rolled profiles) ----
  // The declared member answers PartKind with `kind`, BuiltUpPlates with `parts` and `sizes`, CompoundParts with
  // `parts`, PlateFace with `plateFaces` when given (else its own faces, §2.3 of the conventions); its geometry
  // stays that of its section.
  struct DeclaredAssembly {
    int32_t kind = 0;
    std::vector<int32_t> parts;
    std::array<double, 2> sizes{0, 0};
    std::optional<std::array<host::Plane4, 7>> plateFaces;
  };
  std::map<int32_t, DeclaredAssembly> declaredAssemblies;

  // ---- fault injection (tests), off by default ----
  // From now on, the k-th counted host call (1: the next one) fails before it does anything, with E_FAIL naming the
  // operation, as a real host fails an operation it cannot carry out; k ≤ 0 counts without failing. Every operation
  // the libraries reach counts (`HOSTSIM_CALL`, hostsim/FaultInjection.h), except the undo marks, the undo command
  // and the savepoints.
  void failCallAt(int k);
  // The same for the next call of one operation (its name as defined, e.g. "CreateBoltGroup").
  void failNextCallOf(const std::string& operation);
  void stopFaultInjection();
  struct FaultCounts {
    int failAt = 0;
    int calls = 0;           // counted since armed
    bool raised = false;     // the k-th call came and failed
    std::string operation;   // the operation that failed
    std::string failOf;      // failNextCallOf's operation
  };
  const FaultCounts& faults() const { return faults_; }
  void countCall(const char* operation);  // HOSTSIM_CALL's work

  // ---- savepoints of the drawing (PvexDocument.UndoSavepoint) ----
  // A failed step is taken back to the savepoint: the model through the journal, and the stored type defaults as
  // they stood (they are outside the undo journal, but a failed step must not leave defaults it saved).
  struct DrawingSavepoint {
    Model::Savepoint model;
    std::map<std::string, TypeDefaults> typeDefaults;
  };
  std::vector<DrawingSavepoint> savepoints;
  // A savepoint is good only while its undo group is open: those of closed groups are dropped when a savepoint of a
  // later group is taken, so the list does not grow with every command. Their handles are not given again.
  std::size_t savepointsDropped = 0;

  // ---- dialog-less commands ----
  CommandConnectionData command;

  // ---- the angle calculator's tests: False unless a test switches them on ----
  struct AngleCalculatorSwitches {
    bool testA = false, testB = false, testC = false;
    std::optional<double> angle;  // an answer for Angle in place of the computed one
  } angleCalculator;

  // ---- the connection solver's answers for member pairs (a scene's "solvers") ----
  // A Solve of (main, secondary, mode) takes these named values into that solver's store, as a test sets them.
  std::map<std::tuple<int32_t, int32_t, int16_t>, std::map<std::string, host::Point3>> solverAnswers;
  // What a cleat-size check answers once (main, secondary, mode) was solved; pairs not named keep the solver's own.
  std::map<std::tuple<int32_t, int32_t, int16_t>, bool> solverCleatSizeAnswers;

  // ---- settings and records ----
  // "MEASUREMENT": 0 imperial, any other number metric; absent, empty or no number imperial (`modelIsInch`). A new
  // host starts metric.
  void setMeasurement(int16_t value);
  bool metric() const;
  std::map<std::string, com::Variant> preferences;   // preference group settings by name
  int32_t endCommandCount = 0;                       // EndCommand calls that ended a command
  int32_t mainWindowActivations = 0;
  std::vector<std::string> events;                   // recorded calls without model effect (help, redraw, …)
  com::Variant interactionStatus;                    // last TakeInteractionStatus

  // Profile-family groups of the detailing catalogue ("Profile", "Sub parts"), names in the host's order.
  std::map<std::string, std::vector<std::string>> familyGroups{
      {"Profile", {"Beam", "Column", "Brace", "Cleat"}}, {"Sub parts", {"Plate", "Stiffener", "Cleat"}}};

  // Translations: (project word, form name, control name) -> caption. Empty: identity.
  std::map<std::string, std::string> translations;
  static std::string translationKey(const std::string& project, const std::string& form, const std::string& control) {
    return project + "|" + form + "|" + control;
  }

 private:
  static const SectionTable& standardSectionTable();
  const SectionTable* standardSections_ = nullptr;
  struct Posted {
    std::shared_ptr<host::ZelkAMacro> macro;
    int16_t command;
  };
  void disarm();
  Model model_;
  FaultCounts faults_;
  std::vector<TranscriptEntry> transcript_;
  std::deque<int32_t> picks_;
  std::deque<Posted> posted_;
  std::shared_ptr<host::DorvApplication> dorv_;
  std::shared_ptr<host::PvexApplication> pvex_;
};

}  // namespace hostsim
