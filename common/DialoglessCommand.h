#pragma once
// Pieces every dialog-less command of a library shares: a mode flag that holds for one command only, and the path a
// failed regeneration takes (its failure reported, its undo group closed, the host command ended).
#include <cstdint>
#include <exception>

namespace common {

// Clears a mode flag when the command that set it ends, however it ends: it tells the connection class how to
// rebuild this command's connection and must not reach the next command.
class CommandFlag {
 public:
  explicit CommandFlag(int16_t& flag) : flag_(flag) {}
  ~CommandFlag() { flag_ = 0; }
  CommandFlag(const CommandFlag&) = delete;
  CommandFlag& operator=(const CommandFlag&) = delete;

 private:
  int16_t& flag_;
};

// A failed regeneration still gets its failure reported by the error registry (which cancels the command for
// errors of that mode) before the undo group is closed and the command ended.
void reportCommandFailure(std::exception_ptr failure);
// Closes the command's undo group and ends the host command (`gMacroEnv`).
void finishDialoglessCommand();

}  // namespace common
