/*
 * Tests how failures become the pending error that Err() holds, and how ResumeNext carries a
 * routine past them. A statement run through a ResumeNext scope either succeeds or has its
 * exception turned into the pending error, after which the routine goes on and may ask Err() about
 * it. Opening a scope clears what was pending, and closing it clears again, so the order of scopes
 * and calls decides who sees an error. Pending state is held per thread and outlives a test, so
 * the fixture clears it on both sides. The last test covers the counterpart that returns failures
 * as HResult values.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/com/ComError.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace {

using com::ComError;
using com::Err;
using com::PendingError;
using com::ResumeNext;

class PendingErrorTest : public ::testing::Test {
 protected:
  void SetUp() override { Err().Clear(); }
  // Without this, a failure left by one test would be seen by the next test on the same thread, or
  // stop it in builds that check for unreported failures.
  void TearDown() override { Err().Clear(); }
};

// Marked as not returning so that lambdas declared to give a double or a bool may consist of this
// call alone.
[[noreturn]] void fail(int32_t n, const char* d = "") { throw ComError(n, d); }

TEST_F(PendingErrorTest, ClassicNumbersCarryTheirDescriptions) {
  EXPECT_EQ(ComError::overflow().description(), "Overflow");
  EXPECT_EQ(ComError::subscriptOutOfRange().number(), 9);
  EXPECT_EQ(ComError::divisionByZero().description(), "Division by zero");
  EXPECT_EQ(ComError::typeMismatch().description(), "Type mismatch");
  EXPECT_EQ(ComError::objectNotSet().number(), 91);
  EXPECT_EQ(ComError::invalidPropertyValue().number(), 380);
  // The codes are negative as signed 32-bit numbers, so they are cast before being compared with
  // their usual hexadecimal form.
  EXPECT_EQ(static_cast<uint32_t>(com::E_INVALIDARG), 0x80070057u);
  EXPECT_EQ(static_cast<uint32_t>(com::E_FAIL), 0x80004005u);
  const ComError e(-2147221504 + 3, "Incorrect data", "Tarnovell1", "c:\\test.hlp", 1);
  EXPECT_STREQ(e.what(), "Incorrect data");
  EXPECT_EQ(e.helpFile(), "c:\\test.hlp");
  EXPECT_EQ(e.helpContext(), 1);
  EXPECT_EQ(e.source(), "Tarnovell1");
}

TEST_F(PendingErrorTest, FailingStatementBecomesPendingAndTheRoutineGoesOn) {
  std::vector<int> ran;
  {
    ResumeNext rn;
    // The scope's answer tells whether the statement ran through: false after a failure, true
    // otherwise.
    EXPECT_FALSE(rn([&] { fail(13); }));
    ran.push_back(1);
    EXPECT_EQ(Err().Number, 13);
    EXPECT_TRUE(rn([&] { ran.push_back(2); }));
    EXPECT_EQ(Err().Number, 13) << "a later success does not clear the pending error";
    rn([&] { fail(6); });
    EXPECT_EQ(Err().Number, 6) << "a later failure replaces the earlier one";
    EXPECT_EQ(Err().Description, "Overflow");
  }
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Err().pending()) << "nothing passed over reaches the caller";
}

TEST_F(PendingErrorTest, ScopeClearsOnEntryAndNestedRoutineClearsOnReturn) {
  auto continuingRoutine = [] {
    ResumeNext rn;
    EXPECT_FALSE(Err().pending()) << "cleared on entry";
    // The 11 is still pending when this routine returns; closing its scope must remove it. The
    // caller's 13 is lost as well, since it was cleared on entry.
    rn([] { fail(11); });
  };
  ResumeNext outer;
  EXPECT_FALSE(Err().pending());
  outer([] { fail(13); });
  outer([&] { continuingRoutine(); });
  EXPECT_FALSE(Err().pending());
}

TEST_F(PendingErrorTest, StoppingRoutineSeesTheCallersErrorAndPassesItsOwnUp) {
  ResumeNext rn;
  rn([] { fail(13); });
  int seen = 0;
  // Has no scope of its own, so nothing is cleared on entry: it sees the caller's 13, and its own
  // failure travels up to the caller's scope, where 91 replaces it.
  auto stoppingRoutine = [&] {
    seen = Err().Number;
    fail(91);
  };
  rn(stoppingRoutine);
  EXPECT_EQ(seen, 13);
  EXPECT_EQ(Err().Number, 91);
}

TEST_F(PendingErrorTest, GetKeepsTheOldValueOnFailure) {
  ResumeNext rn;
  double width = 7.0;
  // The target is written only once the expression has given its value, so a failure leaves it as
  // it was.
  EXPECT_FALSE(rn.get(width, []() -> double { fail(com::E_FAIL, "no catalogue"); }));
  EXPECT_EQ(width, 7.0);
  EXPECT_EQ(Err().Description, "no catalogue");
  EXPECT_TRUE(rn.get(width, [] { return 2.5; }));
  EXPECT_EQ(width, 2.5);
  int16_t n = 4;
  // 40000 exceeds the 16-bit limit of 32767, so the conversion itself throws inside the expression
  // and n keeps 4.
  rn.get(n, [] { return com::Variant(40000).toInteger(); });
  EXPECT_EQ(n, 4);
  EXPECT_EQ(Err().Number, com::rt::Overflow);
}

TEST_F(PendingErrorTest, FailingTestTakesTheTrueBranchUnlessMended) {
  ResumeNext rn;
  // In Basic, execution resumes after the failing condition, which is the first statement of the
  // If body; a failing test therefore counts as true. test_or lets the caller name the answer
  // instead.
  EXPECT_TRUE(rn.test([]() -> bool { fail(91); }));
  EXPECT_EQ(Err().Number, 91);
  EXPECT_FALSE(rn.test_or(false, []() -> bool { fail(13); }));
  EXPECT_EQ(Err().Number, 13);
  // The condition's own conversion failing counts as a failing test.
  EXPECT_TRUE(rn.test([] { return com::Variant("abc"); }));
  EXPECT_FALSE(rn.test_or(false, [] { return com::Variant("abc"); }));
  // Succeeding tests answer their value, in each form.
  EXPECT_FALSE(rn.test([] { return int16_t(0); }));
  EXPECT_TRUE(rn.test_or(false, [] { return int16_t(-1); }));
  EXPECT_FALSE(rn.test([] { return com::Variant("False"); }));
}

TEST_F(PendingErrorTest, OtherExceptionsMapToSensibleNumbers) {
  ResumeNext rn;
  rn([] { throw std::out_of_range("index"); });
  EXPECT_EQ(Err().Number, com::rt::SubscriptOutOfRange);
  rn([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(Err().Number, com::E_FAIL);
  EXPECT_EQ(Err().Description, "boom");
  // Something that is not an exception class at all must still be caught and given a number.
  rn([] { throw 42; });
  EXPECT_EQ(Err().Number, com::E_FAIL);
  // Number 0 means that nothing is pending, so such an error is renumbered while its description
  // is kept.
  rn([] { throw ComError(0, "numberless"); });
  EXPECT_EQ(Err().Number, com::E_FAIL) << "a failure must never read as nothing pending";
  EXPECT_EQ(Err().Description, "numberless");
  rn([] { com::checked(std::shared_ptr<com::Object>()); });
  EXPECT_EQ(Err().Number, com::rt::ObjectNotSet);
}

TEST_F(PendingErrorTest, HandledOnceAndReRaised) {
  ResumeNext rn;
  rn([] { Err().Raise(-2147221501, "Incorrect data", "", "c:\\test.hlp", 1); });
  // take() hands over the error and clears it in one step, so a failure is handled once.
  auto handled = Err().take();
  ASSERT_TRUE(handled);
  EXPECT_EQ(handled->number(), -2147221501);
  EXPECT_EQ(handled->helpFile(), "c:\\test.hlp");
  EXPECT_FALSE(Err().take()) << "a second check finds nothing";

  rn([] { fail(13); });
  try {
    // Without arguments the pending error itself is thrown again. It is no longer pending
    // afterwards, so the second call has nothing to raise and fails as an invalid call.
    Err().Raise();
    FAIL() << "Raise() must throw";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), 13);
  }
  EXPECT_FALSE(Err().pending());
  EXPECT_THROW(Err().Raise(), ComError);  // nothing pending: invalid call
  rn([] { Err().Raise(0); });
  EXPECT_EQ(Err().Number, com::rt::InvalidProcedureCall);
}

TEST_F(PendingErrorTest, PendingErrorIsPerThread) {
  Err().set(ComError(13));
  int other = -1;
  const PendingError* mine = &Err();
  const PendingError *first = nullptr, *again = nullptr;
  // The join comes before the checks, so the values written by the other thread are complete and
  // can be read without a race. Afterwards only the addresses are compared, since that thread has
  // ended.
  std::thread([&] {
    first = &Err();
    other = Err().Number;
    Err().set(ComError(6));
    again = &Err();
  }).join();
  EXPECT_EQ(other, 0);
  EXPECT_EQ(first, again) << "a thread keeps one pending error";
  EXPECT_NE(first, mine);
  EXPECT_EQ(&Err(), mine);
  EXPECT_EQ(Err().Number, 13);
}

// A failure set for a later check to report, and the scope that would drop it unheard.
TEST_F(PendingErrorTest, SetFailureIsUnreportedUntilHandled) {
  Err().set(ComError(13));
  EXPECT_TRUE(Err().unreported());
  // Both ways of dealing with a failure, take() here and Clear() below, end its unreported state.
  EXPECT_EQ(Err().take()->number(), 13);
  EXPECT_FALSE(Err().unreported());
  Err().set(ComError(6));
  Err().Clear();
  EXPECT_FALSE(Err().unreported());
  {
    ResumeNext rn;
    rn([] { fail(11); });
    EXPECT_TRUE(Err().pending());
    EXPECT_FALSE(Err().unreported()) << "a failure passed over belongs to the routine that passed it over";
    ResumeNext nested;  // a continuing routine called from here may clear it
    EXPECT_FALSE(Err().pending());
  }
  // A failure set inside an open scope (the order that keeps it) replaces a passed-over one and is unreported.
  ResumeNext rn;
  rn([] { fail(11); });
  // Set directly rather than passed over by the scope, so it counts as unreported even though rn
  // is open. Had it been set before rn was opened, the scope would have cleared it.
  Err().set(ComError(9));
  EXPECT_TRUE(Err().unreported());
  Err().Clear();
}

#ifdef TQ_CHECK_UNREPORTED_FAILURES
TEST(PendingErrorDeathTest, ScopeOpenedOverAnUnreportedFailureStops) {
  // The statement runs in a child process, so neither the failure nor the stop touches this one;
  // the text is matched against the child's error output.
  EXPECT_DEATH(
      {
        Err().set(ComError(380, "lost section"));
        ResumeNext rn;
      },
      "unreported failure: 380 lost section");
}
#endif

TEST(HResultTest, GuardTurnsFailuresIntoFailedResults) {
  EXPECT_TRUE(com::guardHResult([] {}).succeeded());
  const auto mismatch = com::guardHResult([] { throw ComError::typeMismatch(); });
  // Standard result codes are failures only when negative, so 13 would pass for success if the
  // sign alone were tested.
  EXPECT_TRUE(mismatch.failed()) << "a classic positive number is still a failure";
  EXPECT_EQ(mismatch.number(), 13);
  EXPECT_EQ(mismatch.description(), "Type mismatch");
  // A body may also return a result instead of throwing; it must come through with its number and
  // text unchanged.
  const auto passed = com::guardHResult([] { return com::HResult::fail(com::E_INVALIDARG, "bad index"); });
  EXPECT_TRUE(passed.failed());
  EXPECT_EQ(passed.description(), "bad index");
  const auto std = com::guardHResult([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(std.number(), com::E_FAIL);
  EXPECT_EQ(std.description(), "boom");
  // Even an error numbered 0 must give a failed result, since the caller sees nothing but the
  // result.
  EXPECT_TRUE(com::HResult::fail(ComError(0)).failed());
  EXPECT_EQ(com::HResult::ok().number(), 0);
}

}  // namespace
