/*
 * Supplies the prompt texts of the running library from labels that are filled with built-in
 * wording and then translated as the form loads. PromptTable picks the rows by the library kind,
 * the constructor turns each row into a label, and text() reads the current caption, so callers
 * get the translation where there is one and the built-in wording otherwise. NewInstance hands out
 * a separate form whose loaded life is tied to the returned pointer.
 */
#include "common/frmStrings.h"

#include "common/CommonState.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTranslator.h"
#include "platform/com/ComError.h"
#include "platform/forms/Label.h"

namespace common {

namespace {

// Rows shared by both libraries (the first eleven), then each library's own.
const std::vector<PromptTableRow> kSharedRows = {
    {"lblTypeStifRect", "Rectangular"},
    {"lblTypeStifTrian", "Triangular"},
    {"lblComLineColumn", "Select Column:"},
    {"lblComLineBeam", "Select Beam:"},
    {"lblComLineMainBeam", "Select Main beam:"},
    {"lblComLineSecBeam", "Select Secondary beam:"},
    {"Label1", "Selected profiles does not meet criteria of this type of connection. "},
    {"lblErrTypBBW", "Type of selected connection is diferent."},
    {"lblErrNotCon", "Selected item is not Connection."},
    {"lblSelCon", "Select Connection:"},
    {"hide_str", "Press Escape for return connection form:"},
};
const std::vector<PromptTableRow> kTarnovellRows = {
    {"lblComLineFirstSlave", "Select first slave beam"},
    {"lblComLineSecondSlave", "Select second slave beam"},
    {"lblSelSecondBeam", "Select second beam:"},
    {"lblSelColumn", "Select column:"},
    {"lblSelFirstBeam", "Select first beam:"},
};
const std::vector<PromptTableRow> kQuistorbenRows = {
    {"lbPickColumn", "Pick Column"},
    {"lbPickBeam", "Pick Beam"},
};

// Puts the shared rows first and the library's own after them: 11 + 5 = 16 rows for Tarnovell, 11
// + 2 = 13 for Quistorben.
std::vector<PromptTableRow> tableOf(LibraryKind kind) {
  std::vector<PromptTableRow> t = kSharedRows;
  const auto& own = kind == LibraryKind::Tarnovell ? kTarnovellRows : kQuistorbenRows;
  t.insert(t.end(), own.begin(), own.end());
  return t;
}

}  // namespace

// Both tables are built on the first call and last as long as the program, so the returned
// reference stays good; the choice between them is made anew at each call.
const std::vector<PromptTableRow>& PromptTable() {
  static const std::vector<PromptTableRow> tarnovell = tableOf(LibraryKind::Tarnovell);
  static const std::vector<PromptTableRow> quistorben = tableOf(LibraryKind::Quistorben);
  return thisLibrary().kind == LibraryKind::Tarnovell ? tarnovell : quistorben;
}

frmStrings::frmStrings() : SingleInstanceForm("frmStrings") {
  setCaption("ConStrings");
  for (const PromptTableRow& row : PromptTable()) add<forms::Label>(row.label)->setCaption(row.text);
}

std::shared_ptr<frmStrings> frmStrings::NewInstance() {
  std::shared_ptr<frmStrings> inner = forms::New<frmStrings>();
  frmStrings* raw = inner.get();
  // The returned pointer has its own count, and its deleter holds the real owner. When the last
  // outside reference goes, the form is therefore still alive while Unload runs, and only then is
  // the owner let go.
  return std::shared_ptr<frmStrings>(raw, [inner](frmStrings* f) mutable {
    // A deleter must not let an exception out, since it may run inside a destructor; a failing
    // unload still goes on to release the form.
    try {
      forms::Unload(*f);
    } catch (...) {
    }
    inner.reset();
  });
}

void frmStrings::UserForm_Initialize() {
  gStringsLoaded = -1;
  // Stops at the first failing step; the labels then keep their untranslated captions.
  try {
    translator_ = com::checked(gMacroEnv)->Translator();
    (void)com::checked(translator_)
        ->TranslateForm(thisLibrary().projectWord, shared_from_this(), "frmStrings", Tag(), "ZELM");
    // Reached only when the translation succeeded; after a failure the translator is kept until
    // the form terminates.
    if (!thisLibrary().stringsKeepTranslator) translator_.reset();
  } catch (...) {
  }
}

void frmStrings::UserForm_Terminate() {
  gStringsLoaded = 0;
  translator_.reset();
}

std::string frmStrings::text(const std::string& label) const { return control(label).Caption(); }

}  // namespace common
