#pragma once
// Failures of host calls and of Basic-style operations, and the per-thread pending error.
//
// A routine either stops at its first failure (plain C++: the ComError passes to the caller) or continues past failing
// statements inside a ResumeNext scope, where a failure becomes the pending error (Err()) and the routine goes on.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/com/Object.h"

namespace com {

// Result codes of the interface boundary (32-bit, negative = failure).
inline constexpr int32_t S_OK = 0;
inline constexpr int32_t S_FALSE = 1;
inline constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t E_INVALIDARG = static_cast<int32_t>(0x80070057u);
inline constexpr int32_t E_NOTIMPL = static_cast<int32_t>(0x80004001u);
inline constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);
inline constexpr int32_t E_POINTER = static_cast<int32_t>(0x80004003u);
inline constexpr int32_t E_OUTOFMEMORY = static_cast<int32_t>(0x8007000Eu);
inline constexpr int32_t CLASS_E_CLASSNOTAVAILABLE = static_cast<int32_t>(0x80040111u);
inline constexpr int32_t CO_E_CLASSSTRING = static_cast<int32_t>(0x800401F3u);

// Classic run-time error numbers.
namespace rt {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t InvalidPropertyValue = 380;
}  // namespace rt

class COM_API ComError : public std::exception {
 public:
  ComError() = default;
  explicit ComError(int32_t number, std::string description = {}, std::string source = {},
                    std::string helpFile = {}, int32_t helpContext = 0);

  int32_t number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }
  const std::string& source() const noexcept { return source_; }
  const std::string& helpFile() const noexcept { return helpFile_; }
  int32_t helpContext() const noexcept { return helpContext_; }
  const char* what() const noexcept override { return description_.c_str(); }

  // The classic run-time failures with their usual descriptions.
  static ComError invalidProcedureCall();  // 5
  static ComError overflow();              // 6
  static ComError subscriptOutOfRange();   // 9
  static ComError divisionByZero();        // 11
  static ComError typeMismatch();          // 13
  static ComError objectNotSet();          // 91 "Object variable or With block variable not set"
  static ComError invalidUseOfNull();      // 94
  static ComError invalidPropertyValue();  // 380
  static ComError invalidArg(std::string description = "The parameter is incorrect.");
  static ComError fail(std::string description = "Unspecified error");

  // The description Basic gives a classic run-time number ("" for numbers it does not know).
  static std::string standardDescription(int32_t number);

  // Any exception as a ComError: a ComError as it is, standard exceptions mapped to the nearest classic failure.
  static ComError fromException(std::exception_ptr ex);

 private:
  int32_t number_ = 0;
  std::string description_;
  std::string source_;
  std::string helpFile_;
  int32_t helpContext_ = 0;
};

// Throws error 91, an unset object reference; out of line, so that checked() stays a test inline.
[[noreturn]] COM_API void throwObjectNotSet();

// Throws when p is null: calling through an unset object reference is error 91. Every call through a host object
// passes here, so the test is inlined and the throw is not.
template <class P>
decltype(auto) checked(P&& p) {
  if (!p) throwObjectNotSet();
  return std::forward<P>(p);
}

// The pending error of the running thread (of this library: each library carries its own).
class COM_API PendingError {
 public:
  int32_t Number = 0;  // 0: none pending
  std::string Description;
  std::string Source;
  std::string HelpFile;
  int32_t HelpContext = 0;

  bool pending() const noexcept { return Number != 0; }
  // A failure made pending by set() for a later check to report, not yet handled. A failure a resume-next scope
  // passed over is not one: the routine that passed over it owns it, and its scope's end drops it.
  bool unreported() const noexcept { return Number != 0 && raised_; }
  // Inline: every resume-next scope clears twice, nearly always with nothing pending.
  void Clear() noexcept {
    raised_ = false;
    Number = 0;
    Description.clear();
    Source.clear();
    HelpFile.clear();
    HelpContext = 0;
  }
  // Makes e the pending error, replacing any earlier one.
  void set(const ComError& e);
  // The pending error as a ComError (number 0 when none is pending).
  ComError error() const;
  // Handles the pending error: returns it and clears it, so it is handled once.
  std::optional<ComError> take();
  // Re-raises the pending error as a ComError (clearing it here; the catcher owns it now).
  // With nothing pending raises error 5, as re-raising nothing is an invalid call.
  [[noreturn]] void Raise();
  // Raises a new failure. The catching ResumeNext scope (if any) makes it pending.
  [[noreturn]] void Raise(int32_t number, std::string description = {}, std::string source = {},
                          std::string helpFile = {}, int32_t helpContext = 0);

 private:
  friend class ResumeNext;
  bool raised_ = false;
};

COM_API PendingError& Err();

// How many failures the resume-next scopes of this thread have passed over so far, and the last of them. A step
// that must either complete or change nothing compares the count before and after: a host failure passed over on
// the way means its result cannot be trusted.
COM_API uint64_t PassedOverFailures() noexcept;
COM_API ComError LastPassedOverFailure();

// Opening a resume-next scope over a failure set for a later check to report drops that failure unheard. The builds
// that run the tests (TQ_CHECK_UNREPORTED_FAILURES) stop there, naming the failure, so the order cannot come back:
// open the scope first, then set the failure inside it (or keep it in a local until it is reported).
[[noreturn]] COM_API void unreportedFailureDropped(const PendingError& err) noexcept;

// A scope of a routine that continues past failing statements. Clears the pending error on entry and on exit, so a
// failure it passed over never reaches its caller. Each fallible statement runs through it.
class COM_API ResumeNext {
 public:
  // The thread's pending error is looked up once: the scope ends on the thread it began on.
  ResumeNext() noexcept : err_(Err()) {
#ifdef TQ_CHECK_UNREPORTED_FAILURES
    if (err_.unreported())
      unreportedFailureDropped(err_);
#endif
    err_.Clear();
  }
  ~ResumeNext() { err_.Clear(); }
  ResumeNext(const ResumeNext&) = delete;
  ResumeNext& operator=(const ResumeNext&) = delete;

  // Runs a statement; a failure becomes the pending error. Returns true when the statement succeeded.
  template <class F>
  bool operator()(F&& f) {
    try {
      std::forward<F>(f)();
      return true;
    } catch (...) {
      record(std::current_exception());
      return false;
    }
  }

  // var := f(); when f fails var keeps its old value. Returns true when the read succeeded.
  template <class T, class F>
  bool get(T& var, F&& f) {
    try {
      var = std::forward<F>(f)();
      return true;
    } catch (...) {
      record(std::current_exception());
      return false;
    }
  }

  // The condition of an If in a resume-next routine: a failing condition takes the TRUE branch.
  template <class F>
  bool test(F&& f) {
    return test_or(true, std::forward<F>(f));
  }

  // The mended condition: a failing condition gives `onFailure`.
  template <class F>
  bool test_or(bool onFailure, F&& f) {
    try {
      return truthy(std::forward<F>(f)());
    } catch (...) {
      record(std::current_exception());
      return onFailure;
    }
  }

 private:
  static void record(std::exception_ptr ex);
  static bool truthy(bool b) { return b; }
  template <class T>
  static bool truthy(const T& v) {
    if constexpr (std::is_arithmetic_v<T>)
      return v != 0;
    else
      return toBoolean(v);
  }
  template <class T>
  static bool toBoolean(const T& v) {
    return v.toBool();
  }

  PendingError& err_;
};

}  // namespace com
