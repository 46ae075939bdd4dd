/*
 * Keeps the numbered errors of a library and deals with a failure once a command step has ended.
 * Loading the form has its label captions translated and then builds one record per table row from
 * them, so a record carries the translated text. CallError throws a record as an exception;
 * CheckError takes the pending error, finds its record by number and, by the record's mode, prints
 * a banner, closes the remembered dialog or also undoes the command. BeginCommand must run between
 * commands, because the undo mark and the remembered dialog outlive a single check.
 */
#include "common/frmErrors.h"

#include <optional>

#include "common/CommandUndo.h"
#include "common/CommonState.h"
#include "common/FailureWords.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/PvexUtility.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"

namespace common {

namespace {

constexpr const char* kLineBreak = "\n\r";  // the host's command line breaks lines with LF followed by CR

// A fixed word of the reports: the name is the label's key for text(), the text its caption until
// the form is translated.
struct WordLabel {
  const char* name;
  const char* text;
};
const WordLabel kWords[] = {
    {"Warning", "Warning"},
    {"rError", "Error"},
    {"Cancel_con", "Canceling connection"},
    {"Gen_con", "Generation of connection"},
    {"UEO", "Unexpected error occured"},
    {"num", "Number"},
    {"PW", "Please wait"},
    {"isCreated", "Connection is created successfully"},
};

// Runs one step of the error handling and swallows whatever it throws, so that a banner that
// cannot be printed does not keep the undo or the closing of the dialog from running.
template <class F>
void attempt(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

const std::vector<ErrorTableRow>& ErrorTable() {
  static const std::vector<ErrorTableRow> table = {
      {1, "Selected profiles does not meet criteria of this type of connection.", ErrorMode::CancelCommand},
      {2, "Selected profiles does not meet criteria of this type of connection.", ErrorMode::MessageOnly},
      {3, "Incorrect data", ErrorMode::MessageOnly},
      {4, "Incorrect data - no U-profile in pool.", ErrorMode::CloseDialog},
      {5, "Function Waiting for Developpements", ErrorMode::CancelCommand},
      {6, "Database name not set!", ErrorMode::CloseDialog},
      {7, "ERROR OK_plan() : Normal vector is NULL", ErrorMode::CancelCommand},
      {8, "ERROR OK_plan() : Input is not an ARRAY", ErrorMode::CloseDialog},
      {9, "ERROR Def_plan_by_vector() : NULL vector in INPUT", ErrorMode::MessageOnly},
      {10, "ERROR Def_plan_3points() : Points are  colinear", ErrorMode::CloseDialog},
      {11, "ERROR Mat_INV : Matrix can't be inverted", ErrorMode::CancelCommand},
      {12, "Incorrect data - no Angle profile in pool.", ErrorMode::CloseDialog},
      {13, "Incorrect data - no flat profile in pool", ErrorMode::CloseDialog},
  };
  return table;
}

// Compares with the static table and not with the loaded records, so it answers the same whether
// or not the form is loaded.
std::string ReportedDescription(const com::ComError& failure) {
  for (const ErrorTableRow& row : ErrorTable())
    if (frmErrors::ToErrorNumber(row.id) == failure.number()) return failure.description();
  return FailureWords(failure.description());
}

// The labels must exist before the form loads, since UserForm_Initialize translates their captions
// and reads them back by name. Error labels are named "err" plus the id, such as "err3", which is
// also the key of the record.
frmErrors::frmErrors() : SingleInstanceForm("frmErrors") {
  setCaption("ERRORS");
  auto* errs = add<forms::Frame>("Err_Descr");
  errs->setCaption("Errors");
  for (const ErrorTableRow& row : ErrorTable())
    add<forms::Label>("err" + std::to_string(row.id), errs)->setCaption(row.text);
  auto* words = add<forms::Frame>("Words");
  words->setCaption("Promts");
  for (const WordLabel& w : kWords) add<forms::Label>(w.name, words)->setCaption(w.text);
}

void frmErrors::UserForm_Initialize() {
  gErrorsLoaded = -1;
  // Stops at the first failing step; the table then holds the records made so far.
  try {
    translator_ = com::checked(gMacroEnv)->Translator();
    records_.clear();
    // Translation comes before the loop below: AddError copies the caption, so a record made
    // earlier would keep the untranslated text.
    setTag(com::checked(translator_)->TranslateForm("Errors", shared_from_this(), "frmErrors", Tag(), "ZELM"));
    for (const ErrorTableRow& row : ErrorTable()) {
      const std::string label = "err" + std::to_string(row.id);
      AddError(row.id, text(label), "c:\\test.hlp", 1, static_cast<int16_t>(row.mode));
    }
    if (!thisLibrary().errorsKeepTranslator) translator_.reset();
  } catch (...) {
    // The registry stays usable with what it has; the failure is not dropped unless an earlier one is waiting.
    if (!com::Err().pending()) com::Err().set(com::ComError::fromException(std::current_exception()));
  }
}

void frmErrors::UserForm_Terminate() {
  gErrorsLoaded = 0;
  records_.clear();
  remembered_.reset();
  translator_.reset();
}

std::string frmErrors::text(const std::string& label) const { return control(label).Caption(); }

// The pointer leads into records_ and is good only until the next AddError or the unloading of the
// form; a null pointer means that no record has the key.
const std::shared_ptr<host::ZeLMErrorRecord>* frmErrors::find(const std::string& key) const {
  for (const auto& [k, rec] : records_)
    if (k == key) return &rec;
  return nullptr;
}

std::shared_ptr<host::ZeLMErrorRecord> frmErrors::errorRecord(int32_t id) const {
  const auto* r = find("err" + std::to_string(id));
  return r ? *r : nullptr;
}

// Subtracting 0x7FFC0000 in unsigned arithmetic wraps around to adding 0x80040000, which signed
// arithmetic could not do without overflow. Id 3 becomes 0x80040003, that is -2147221501.
int32_t frmErrors::ToErrorNumber(int32_t id) {
  return static_cast<int32_t>(static_cast<uint32_t>(id) - 0x7FFC0000u);
}

void frmErrors::AddError(int32_t id, const std::string& description, const std::string& helpFile,
                         int32_t helpContext, int16_t mode) {
  const std::string key = "err" + std::to_string(id);
  // A second record under the same id is refused before the host is asked for one, so the first
  // stays as it was.
  if (find(key)) throw com::ComError(457, "This key is already associated with an element of this collection");
  auto rec = com::checked(com::checked(gMacroEnv)->NewErrorRecord());
  rec->Id = id;
  rec->Number = ToErrorNumber(id);
  rec->Description = description;
  rec->HelpFile = helpFile;
  rec->HelpContext = helpContext;
  rec->Mode = mode;
  records_.emplace_back(key, std::move(rec));
}

void frmErrors::SendStr(const std::string& text) {
  auto guard = enterCall();
  com::checked(com::checked(gObjDorv)->Project())->PrintLine(text);
}

void frmErrors::CallError(int32_t id) {
  // The upper bound is the number of records made, not the size of the table: if loading stopped
  // after five records, ids 6 to 13 are passed over silently.
  if (id < 1 || id > count()) return;
  const auto rec = errorRecord(id);
  if (!rec) return;
  throw com::ComError(rec->Number, rec->Description, thisLibrary().title, rec->HelpFile, rec->HelpContext);
}

void frmErrors::CallErrorPrompt(int32_t id) {
  if (id < 1 || id > count()) return;
  const auto rec = errorRecord(id);
  if (!rec) return;
  com::checked(com::checked(gActiveDoc)->Utility())->Prompt(rec->Description);
}

void frmErrors::printBanner(const std::string& wordLabel, const std::string& description) {
  // For "rError" and "Incorrect data" the untranslated output is a line break, ***Error***, a line
  // break, the description and a closing line break.
  SendStr(std::string(kLineBreak) + "***" + text(wordLabel) + "***" + kLineBreak + description + kLineBreak);
}

void frmErrors::ErrorMessage() { printBanner("rError", com::Err().Description); }

void frmErrors::WarningMessage() { printBanner("Warning", com::Err().Description); }

void ReportFailure(const com::ComError& failure, const std::shared_ptr<forms::UserForm>& dialog) {
  com::ResumeNext rn;
  com::Err().set(failure);
  // Loading the registry can itself fail, so instance() is called inside the guarded step as well.
  rn([&] { frmErrors::instance()->CheckError(dialog); });
}

void frmErrors::CheckError(const std::shared_ptr<forms::UserForm>& dialog) {
  // Closing the dialog below may run an End procedure that unloads this registry and checks again: stay alive, and
  // count the error as handled before anything can re-enter.
  auto guard = enterCall();
  // A call without a dialog keeps the one remembered earlier, so a later check can still close it.
  if (dialog) remembered_ = dialog;
  const std::optional<com::ComError> e = com::Err().take();
  if (!e) return;

  std::shared_ptr<host::ZeLMErrorRecord> rec;
  // Matching goes by the full error number, so an error raised by CallError finds its record again
  // here, while other failures normally leave rec empty.
  for (const auto& [key, r] : records_)
    if (r && r->Number == e->number()) {
      rec = r;
      break;
    }
  // An error without a record is treated as the gravest case: the command is cancelled and its
  // drawing changes are undone.
  const int16_t mode = rec ? rec->Mode : static_cast<int16_t>(ErrorMode::CancelCommand);
  // A failure the registry has no record of (a host operation that failed) has no words for the user of its own.
  const std::string description = rec ? e->description() : FailureWords(e->description());
  // The banner comes first in each mode, while the form is still loaded: closing the dialog may
  // unload this registry. A record added with a mode outside these three prints nothing, yet its
  // error counts as handled.
  switch (mode) {
    case static_cast<int16_t>(ErrorMode::CancelCommand):
      attempt([&] { printBanner("rError", description); });
      attempt([&] { rExitUndo(); });
      break;
    case static_cast<int16_t>(ErrorMode::CloseDialog):
      attempt([&] { printBanner("rError", description); });
      attempt([&] { rExit(); });
      break;
    case static_cast<int16_t>(ErrorMode::MessageOnly):
      attempt([&] { printBanner("rError", description); });
      break;
    default:
      break;
  }
  // Clears what the steps above may have left pending, so that the next check does not report it
  // as a new failure.
  com::Err().Clear();
}

void frmErrors::rExitUndo() {
  auto guard = enterCall();
  // Only the failing command's own group is undone, once: with no group of this command open (it was cancelled
  // already, or the command opened none) the drawing is told nothing, so an earlier command is never undone.
  if (CommandUndo::Cancel()) undoSent_ = true;
  // Printed whether or not a group was undone; the undo goes first, so a failing command line
  // cannot hold it back.
  com::checked(com::checked(gObjDorv)->Project())->PrintLine(text("Cancel_con"));
  rExit();
}

void frmErrors::rExit() {
  auto guard = enterCall();
  // The dialog is held only weakly, so one already destroyed is skipped; the locked pointer keeps
  // a living one in existence until Unload returns.
  if (auto dlg = remembered_.lock(); dlg && dlg->isLoaded()) forms::Unload(*dlg);
}

void frmErrors::BeginCommand() {
  // Asks for the loaded instance only, so starting a command does not load and translate the form
  // just to reset it.
  if (auto f = loadedInstance()) {
    f->undoSent_ = false;
    f->remembered_.reset();
  }
}

}  // namespace common
