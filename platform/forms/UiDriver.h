#pragma once
// The UI driver: who answers what a user would do. Modal shows, message boxes, keys read while a dialog is hidden,
// and the virtual clock all go through the current driver, and everything visible to a user (boxes, pointer, beeps,
// help, repaints, focus, shows) lands in its log. A driver is installed per thread; without one a default
// ScriptedUiDriver with empty scripts answers (every modal show is closed by its close box, boxes get their default
// button).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Object.h"

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

class ClockSink;
class UserForm;

struct UiRecord {
  std::string kind;     // "Show", "ShowModeless", "Hide", "Unload", "MsgBox", "Beep", "ScreenMousePointer", ...
  std::string form;     // form name, "" when none
  std::string control;  // control name, "" when none
  std::string detail;
};

struct MsgBoxCall {
  std::string prompt;
  int32_t buttons = 0;  // buttons, icon and default button combined
  std::string title;
  int32_t buttonSet() const noexcept;      // vbOKOnly .. vbRetryCancel
  int32_t icon() const noexcept;           // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
  // The answer of the box's default button (vbDefaultButton1..3 over its button set).
  int32_t defaultAnswer() const noexcept;
};

class COM_API UiDriver {
 public:
  UiDriver() = default;
  virtual ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // Runs a modal show of `form` (already visible): returns once the form is hidden or unloaded.
  virtual void runModal(UserForm& form) = 0;
  // A form was shown modeless.
  virtual void modelessShown(UserForm& form);
  // Answers a message box (already recorded by the caller).
  virtual int32_t msgBox(const MsgBoxCall& call) = 0;
  // The next key the user presses while a dialog is hidden for work in the drawing; vbKeyEscape ends the wait.
  virtual int16_t readKey();

  virtual void record(UiRecord r);
  // Told of each change of the screen's mouse pointer as it happens, after it is recorded: a driver that shows the
  // run as it goes says so in its place.
  virtual void pointerChanged(int16_t /*pointer*/) {}
  // Records a message box before it is answered (also as a "MsgBox" log entry).
  virtual void recordMsgBox(const MsgBoxCall& call);
  const std::vector<UiRecord>& log() const noexcept { return log_; }
  const std::vector<MsgBoxCall>& msgBoxes() const noexcept { return boxes_; }
  std::vector<UiRecord> logOf(std::string_view kind) const;
  void clearLog() noexcept {
    log_.clear();
    boxes_.clear();
  }

  // Moves the virtual clock on, firing the timer ticks that fall due: this copy's clock and every attached one.
  void tick(int64_t ms);
  virtual void attachClock(ClockSink* clock);
  virtual void detachClock(ClockSink* clock);

  // The driver of this thread (the default one when none is installed).
  static UiDriver& current();
  // Installs d (null: back to the default) and attaches this copy's clock to it; returns the driver installed
  // before (null for the default).
  static UiDriver* install(UiDriver* d) noexcept;

 protected:
  std::vector<UiRecord> log_;
  std::vector<MsgBoxCall> boxes_;
  std::vector<ClockSink*> clocks_;
};

// Installs a driver for a scope and puts the previous one back.
class DriverScope {
 public:
  explicit DriverScope(UiDriver& d) noexcept : previous_(UiDriver::install(&d)) {}
  ~DriverScope() { UiDriver::install(previous_); }
  DriverScope(const DriverScope&) = delete;
  DriverScope& operator=(const DriverScope&) = delete;

 private:
  UiDriver* previous_;
};

#pragma GCC visibility pop
}  // namespace forms
