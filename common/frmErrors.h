#pragma once
// The error registry and command-line reporter of a library: a hidden form whose labels hold the numbered error
// texts (translated when it loads), the table of error records built from them, and the check that handles the
// pending error after a command step by the error's mode.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/SingleInstanceForm.h"

namespace com {
class ComError;
}  // namespace com

namespace host {
class ZeLMErrorRecord;
class ZeLMTranslator;
}  // namespace host

namespace common {

// Handling modes of a registered error.
enum class ErrorMode : int16_t { CancelCommand = 1, CloseDialog = 2, MessageOnly = 3 };

struct ErrorTableRow {
  int32_t id;
  const char* text;
  ErrorMode mode;
};
// The untranslated error table, ids 1 to 13.
const std::vector<ErrorTableRow>& ErrorTable();
// The description a failure is reported with: its own for an error of the table, led by what was not built for any
// other (a host operation that failed has no words for the user of its own: common/FailureWords.h).
std::string ReportedDescription(const com::ComError& failure);

class frmErrors : public forms::SingleInstanceForm<frmErrors> {
 public:
  frmErrors();

  // Prints the text on the host's command line, unchanged.
  void SendStr(const std::string& text);
  // Raises the registered error `id`; any other id: nothing.
  void CallError(int32_t id);
  // Shows the description of the registered error `id` as a command-line prompt; raises nothing.
  void CallErrorPrompt(int32_t id);
  // Remembers `dialog` (when given), then handles the pending error by its mode. Afterwards nothing is pending.
  void CheckError(const std::shared_ptr<forms::UserForm>& dialog = nullptr);
  // The banners of the pending error.
  void ErrorMessage();
  void WarningMessage();
  // Cancels the command: closes the command's undo group and undoes it (once per command, and only the command's
  // own group), prints "Canceling connection", closes the remembered dialog.
  void rExitUndo();
  // Closes the remembered dialog if it is still loaded.
  void rExit();
  void AddError(int32_t id, const std::string& description, const std::string& helpFile, int32_t helpContext,
                int16_t mode);
  static int32_t ToErrorNumber(int32_t id);

  // The caption of a label of the form ("err3", "Gen_con", ...).
  std::string text(const std::string& label) const;
  int32_t count() const { return static_cast<int32_t>(records_.size()); }
  std::shared_ptr<host::ZeLMErrorRecord> errorRecord(int32_t id) const;
  std::shared_ptr<forms::UserForm> rememberedDialog() const { return remembered_.lock(); }
  bool undoSent() const { return undoSent_; }

  // A new command starts: a cancel in it undoes it even if an earlier command already sent its undo, and no dialog
  // of an earlier command is closed by it. Does nothing when the registry is not loaded.
  static void BeginCommand();

 protected:
  void UserForm_Initialize() override;
  void UserForm_Terminate() override;

 private:
  void printBanner(const std::string& wordLabel, const std::string& description);
  const std::shared_ptr<host::ZeLMErrorRecord>* find(const std::string& key) const;

  std::vector<std::pair<std::string, std::shared_ptr<host::ZeLMErrorRecord>>> records_;  // "err1" .. in id order
  std::weak_ptr<forms::UserForm> remembered_;
  bool undoSent_ = false;
  std::shared_ptr<host::ZeLMTranslator> translator_;
};

// Reports a failure caught by plain C++ code as the registry's check handles a pending error (banner, and by its
// mode the cancel or the dialog closed), on `dialog` when given. The failure is made pending only once the check's
// resume-next section is open: opening one clears the pending error, so a failure set before it would go unheard.
void ReportFailure(const com::ComError& failure, const std::shared_ptr<forms::UserForm>& dialog = nullptr);

}  // namespace common
