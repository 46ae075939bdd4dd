#pragma once
// The part of a library's command module state that the shared forms read and write. Declared here, defined once by
// each library (so the two libraries never share it), together with what tells the two libraries apart.
#include <cstdint>
#include <memory>
#include <string>

namespace host {
class DorvApplication;
class PvexDocument;
class ZeLMServiceFactory;
}  // namespace host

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

// Host binding of the running command (bound by the macro classes, released by the End procedures).
extern thread_local std::shared_ptr<host::ZeLMServiceFactory> gMacroEnv;
extern thread_local std::shared_ptr<host::PvexDocument> gActiveDoc;
extern thread_local std::shared_ptr<host::DorvApplication> gObjDorv;

// Loaded flags of the shared forms: −1 while loaded, 0 otherwise.
extern thread_local int16_t gErrorsLoaded;
extern thread_local int16_t gStringsLoaded;
extern thread_local int16_t gTimerLoaded;

}  // namespace common
