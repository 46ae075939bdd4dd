#pragma once
// The guard of a dialog's handler flags. Handlers nest (a program write of a bound value runs the control's handler
// inside the write), so a handler lowers a gate or raises a lock while it works and must give it back on every way
// out, also when a host call throws; otherwise the dialog goes dead for the rest of its life.
namespace common {

template <class T>
class FlagOnExit {
 public:
  // Leaves the flag as it is now and sets it to `after` when the scope ends, however it ends.
  FlagOnExit(T& flag, T after) noexcept : flag_(flag), after_(after) {}
  // Sets the flag to `during` at once and to `after` when the scope ends, however it ends.
  FlagOnExit(T& flag, T during, T after) noexcept : flag_(flag), after_(after) { flag_ = during; }
  ~FlagOnExit() { flag_ = after_; }
  FlagOnExit(const FlagOnExit&) = delete;
  FlagOnExit& operator=(const FlagOnExit&) = delete;

 private:
  T& flag_;
  T after_;
};

}  // namespace common
