#pragma once
// The part of a library's command module state that the shared forms read and write. Declared here, defined once by
// each library (so the two libraries never share it), together with what tells the two libraries apart.
#include <cstdint>
#include <memory>
#include <string>

#include "host/Forward.h"

namespace common {

// Which library's copy of the shared forms this is.
enum class LibraryKind { Tarnovell, Quistorben };

struct LibraryIdentity {
  LibraryKind kind;
  std::string title;        // message-box title and class-id prefix: "Tarnovell1", "Quistorben1"
  std::string projectWord;  // translation project of the prompt texts: "Tarnovell", "Quistorben"
  // The Quistorben copy of the error registry lets go of its translator at the end of its initialisation, while the
  // prompt form keeps it until it unloads; the Tarnovell copies do the opposite.
  bool errorsKeepTranslator;
  bool stringsKeepTranslator;
};

const LibraryIdentity& tarnovellIdentity();
const LibraryIdentity& quistorbenIdentity();

// Defined by each library.
const LibraryIdentity& thisLibrary();

// The module state both libraries hold alike. One copy per library and thread, zeroed at start; flags hold −1 for
// true and 0 for false. A variable keeps its value from one command to the next unless a step overwrites or
// releases it. Each library's command layer takes the names in with `using namespace common::module_state;` and
// adds what only it holds.
inline namespace module_state {

// Host binding of the running command (bound by the macro classes, released by the End procedures).
extern thread_local std::shared_ptr<host::ZeLMServiceFactory> gMacroEnv;
extern thread_local std::shared_ptr<host::PvexDocument> gActiveDoc;
extern thread_local std::shared_ptr<host::DorvApplication> gObjDorv;
extern thread_local std::shared_ptr<host::PvexApplication> gObjPvex;
extern thread_local std::shared_ptr<host::DorvSessionObject> gDorvAuxService;
extern thread_local std::shared_ptr<host::ZeLMModelDatabase> gProfileDB;
extern thread_local std::shared_ptr<host::ZelkCommandCookie> gMacroCookie;

// Command mode.
extern thread_local int16_t gAMacroMode;
extern thread_local int16_t gPicking;
extern thread_local int16_t gEditExisting;

// Form bookkeeping: one flag for the library's dialogs, and the loaded flags of the shared forms (−1 while loaded).
extern thread_local int16_t gDialogLoaded;
extern thread_local int16_t gErrorsLoaded;
extern thread_local int16_t gStringsLoaded;
extern thread_local int16_t gTimerLoaded;

// Picking on the command line, and the connection a Modify works on.
extern thread_local std::shared_ptr<host::ZeLMInteractionService> gPicker;
extern thread_local std::shared_ptr<host::ZelkEntity> gFirstPick;
extern thread_local std::shared_ptr<host::ZelkEntity> gSecondPick;
extern thread_local int32_t gFirstPickId;
extern thread_local int32_t gSecondPickId;
extern thread_local int32_t gSelConnId;
// A connection whose stored parameters the next dialog opening reads in (once; the opening clears it).
extern thread_local int32_t gParamSourceId;

}  // namespace module_state

// Zeroes the shared state, as when the library is loaded: closes the command's undo group and End mark, releases
// every bound object.
void resetCommonState();

}  // namespace common
