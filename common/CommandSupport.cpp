/*
 * Carries a command through its start, its build and its end, using per-thread marks instead of an
 * object passed around. StartCommand re-arms the End procedure and opens the undo group, and
 * CommandEnd::Scope then admits one End run until the next start. For dialog-less commands,
 * RunBuildingDriver compares the generation count before and after the driver to decide what the
 * host is told.
 */
#include "common/CommandSupport.h"

#include <cmath>

#include "common/CommandUndo.h"
#include "common/CommonState.h"
#include "common/FailureWords.h"
#include "common/frmErrors.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "host/ZeLMCommandConnection.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/forms/UserForm.h"

namespace common {

void StartCommand() {
  frmErrors::BeginCommand();
  ForgetCommandSubject();
  // Precedes the undo group, whose opening can throw: the End procedure is then already allowed to
  // run.
  CommandEnd::Begin();
  CommandUndo::Begin();
}

double FoldedMemberAngle(double angle) {
  const double pi = 4.0 * std::atan(1.0);
  return angle > pi / 2 ? pi - angle : angle;
}

int MainMemberOfCopy(double angle0, double angle1) {
  return FoldedMemberAngle(angle0) < FoldedMemberAngle(angle1) ? 0 : 1;
}

CopyMembers MembersOfCopy(host::ZeLMCommandConnection& cc) {
  const int32_t ref = cc.ReferenceId(0);
  const int32_t m0 = cc.MemberId(0);
  const double a0 = cc.MemberAngle(m0, ref);
  const int32_t m1 = cc.MemberId(1);
  const double a1 = cc.MemberAngle(m1, ref);
  // With angles 3.0 and 0.5 the first folds to about 0.14, so m0 becomes main.
  return MainMemberOfCopy(a0, a1) == 0 ? CopyMembers{m0, m1} : CopyMembers{m1, m0};
}

void WritePreference() {
  com::checked(com::checked(com::checked(com::checked(gActiveDoc)->Application())->Preferences())->PreferenceGroup())
      ->Setting(com::Variant(int16_t{0}));
}

void UnloadHiddenDialog(const std::shared_ptr<forms::UserForm>& loaded, bool dialogLoaded, bool cookieBound) {
  if (!dialogLoaded || !cookieBound || !loaded) return;
  if (!loaded->Visible()) forms::Unload(*loaded);
}

namespace {
thread_local uint64_t tGenerationsKept = 0;
}  // namespace

uint64_t GenerationsKept() noexcept { return tGenerationsKept; }
void CountKeptGeneration() noexcept { ++tGenerationsKept; }
void TakeBackGenerationsKept(uint64_t count) noexcept {
  // Only ever lowers the count; a larger `count` changes nothing.
  if (count < tGenerationsKept) tGenerationsKept = count;
}

void RunBuildingDriver(const std::function<void()>& driver) {
  NoteHostCommandConnection();
  // The count runs on across commands, so only a difference from this value shows that the driver
  // built something.
  const uint64_t before = GenerationsKept();
  auto answerNothingBuilt = [before] {
    if (GenerationsKept() != before) return;
    try {
      com::checked(com::checked(gMacroEnv)->CommandConnection())->SetState(0);
    } catch (...) {
      // Without the command's connection there is no state to take back.
    }
  };
  try {
    driver();
  } catch (...) {
    answerNothingBuilt();
    throw;
  }
  answerNothingBuilt();
}

void ReportFailedRebuild(std::exception_ptr failure) {
  // CheckError takes no argument, so the failure is put in the pending error first.
  com::Err().set(com::ComError::fromException(failure));
  try {
    frmErrors::instance()->CheckError();
  } catch (...) {
  }
}

void FinishRebuild() {
  try {
    CommandUndo::Close();
  } catch (...) {
  }
  com::checked(gMacroEnv)->EndCommand();
}

namespace CommandEnd {

namespace {
thread_local bool tRunning = false;
thread_local bool tDone = false;
}  // namespace

void Begin() { tDone = false; }

void Reset() {
  tRunning = false;
  tDone = false;
}

Scope::Scope() : entered_(!tRunning && !tDone) {
  if (entered_) tRunning = true;
}

Scope::~Scope() {
  // A refused nested scope must leave tRunning set, since the outer End procedure is still at
  // work.
  if (!entered_) return;
  tRunning = false;
  tDone = true;
}

}  // namespace CommandEnd

}  // namespace common
