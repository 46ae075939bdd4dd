/*
 * Turns failures into ComError values and keeps the pending error of a thread. An exception caught
 * by a ResumeNext scope goes to record(), which converts it through fromException(), counts it and
 * stores it in the object Err() returns. From there take() or Raise() hands it on and clears it.
 * The pending error, the count and the last failure passed over are thread-local, so threads do
 * not see each other's failures.
 */
#include "platform/com/ComError.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace com {

// An empty description is replaced by the standard text for the number: ComError(11) reads
// "Division by zero", while a number the table lacks, such as 1000, keeps an empty one.
ComError::ComError(int32_t number, std::string description, std::string source, std::string helpFile,
                   int32_t helpContext)
    : number_(number),
      description_(description.empty() ? standardDescription(number) : std::move(description)),
      source_(std::move(source)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext) {}

std::string ComError::standardDescription(int32_t number) {
  switch (number) {
    case rt::InvalidProcedureCall: return "Invalid procedure call or argument";
    case rt::Overflow: return "Overflow";
    case rt::OutOfMemory: return "Out of memory";
    case rt::SubscriptOutOfRange: return "Subscript out of range";
    case rt::DivisionByZero: return "Division by zero";
    case rt::TypeMismatch: return "Type mismatch";
    case rt::ObjectNotSet: return "Object variable or With block variable not set";
    case rt::InvalidUseOfNull: return "Invalid use of Null";
    case rt::InvalidPropertyValue: return "Invalid property value";
    case E_FAIL: return "Unspecified error";
    case E_INVALIDARG: return "The parameter is incorrect.";
    case E_NOTIMPL: return "Not implemented";
    case E_NOINTERFACE: return "No such interface supported";
    case E_POINTER: return "Invalid pointer";
    case E_OUTOFMEMORY: return "Out of memory";
    case CLASS_E_CLASSNOTAVAILABLE: return "Class not available";
    case CO_E_CLASSSTRING: return "Invalid class string";
    default: return {};
  }
}

ComError ComError::invalidProcedureCall() { return ComError(rt::InvalidProcedureCall); }
ComError ComError::overflow() { return ComError(rt::Overflow); }
ComError ComError::subscriptOutOfRange() { return ComError(rt::SubscriptOutOfRange); }
ComError ComError::divisionByZero() { return ComError(rt::DivisionByZero); }
ComError ComError::typeMismatch() { return ComError(rt::TypeMismatch); }
ComError ComError::objectNotSet() { return ComError(rt::ObjectNotSet); }

void throwObjectNotSet() { throw ComError::objectNotSet(); }
ComError ComError::invalidUseOfNull() { return ComError(rt::InvalidUseOfNull); }
ComError ComError::invalidPropertyValue() { return ComError(rt::InvalidPropertyValue); }
ComError ComError::invalidArg(std::string description) { return ComError(E_INVALIDARG, std::move(description)); }
ComError ComError::fail(std::string description) { return ComError(E_FAIL, std::move(description)); }

// Rethrows the exception to sort it by type. The std::exception handler must stay after the
// specific ones, since they all derive from it and it would catch them first.
ComError ComError::fromException(std::exception_ptr ex) {
  try {
    if (ex) std::rethrow_exception(ex);
    // Rethrowing a null exception_ptr is undefined, so a null one becomes E_FAIL here.
    return fail();
  } catch (const ComError& e) {
    // A ComError without a number would read as "nothing pending"; it still is a failure.
    if (e.number() == 0) return ComError(E_FAIL, e.description(), e.source(), e.helpFile(), e.helpContext());
    return e;
  } catch (const std::bad_alloc&) {
    return ComError(rt::OutOfMemory);
  } catch (const std::out_of_range&) {
    return ComError(rt::SubscriptOutOfRange);
  } catch (const std::overflow_error&) {
    return ComError(rt::Overflow);
  } catch (const std::invalid_argument&) {
    return ComError(rt::InvalidProcedureCall);
  } catch (const std::exception& e) {
    return fail(e.what()[0] ? e.what() : "Unspecified error");
  } catch (...) {
    return fail();
  }
}

// Copies the fields and marks the failure as raised, which unreported() tests; record() takes that
// mark off again.
void PendingError::set(const ComError& e) {
  Number = e.number() != 0 ? e.number() : E_FAIL;
  Description = e.description();
  Source = e.source();
  HelpFile = e.helpFile();
  HelpContext = e.helpContext();
  raised_ = true;
}

// Goes through the constructor, so a Number stored with an empty Description comes back with its
// standard text.
ComError PendingError::error() const {
  if (Number == 0) return ComError();
  return ComError(Number, Description, Source, HelpFile, HelpContext);
}

std::optional<ComError> PendingError::take() {
  if (Number == 0) return std::nullopt;
  // The copy must come before Clear(), which wipes the fields it is built from.
  ComError e = error();
  Clear();
  return e;
}

void PendingError::Raise() {
  if (Number == 0) throw ComError::invalidProcedureCall();
  ComError e = error();
  Clear();
  throw e;
}

void PendingError::Raise(int32_t number, std::string description, std::string source, std::string helpFile,
                         int32_t helpContext) {
  // Raising number 0 is an invalid call; it must not pass as "no error".
  if (number == 0) throw ComError::invalidProcedureCall();
  // Only throws: the pending error stays as it was until a catching scope records the new one.
  throw ComError(number, std::move(description), std::move(source), std::move(helpFile), helpContext);
}

PendingError& Err() {
  // Made on a thread's first call and destroyed when that thread ends, so the reference must not
  // outlive the thread.
  thread_local PendingError err;
  return err;
}

namespace {
// Only grows, so callers compare two readings instead of testing for zero.
thread_local uint64_t tPassedOver = 0;
thread_local ComError tLastPassedOver;
}  // namespace

uint64_t PassedOverFailures() noexcept { return tPassedOver; }
ComError LastPassedOverFailure() { return tLastPassedOver; }

// Runs inside the catch blocks of ResumeNext. fromException() never yields number 0, so pending()
// is true afterwards.
void ResumeNext::record(std::exception_ptr ex) {
  ComError e = ComError::fromException(ex);
  ++tPassedOver;
  tLastPassedOver = e;
  PendingError& err = Err();
  err.set(e);
  // set() has just raised the mark. Left on, it would make a checking build abort when a nested
  // scope opens after this failure.
  err.raised_ = false;
}

void unreportedFailureDropped(const PendingError& err) noexcept {
  std::fprintf(stderr, "a resume-next scope opened over an unreported failure: %d %s\n", err.Number,
               err.Description.c_str());
  std::abort();
}

}  // namespace com
