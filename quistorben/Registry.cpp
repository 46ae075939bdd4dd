#include "quistorben/Registry.h"

#include "platform/forms/Interaction.h"

namespace quistorben {

com::ClassRegistry& registry() {
  static com::ClassRegistry r = [] {
    // The host asks for the registry before anything of the library runs, so this is where the library's message
    // boxes get their title.
    forms::SetAppTitle("Quistorben1");
    com::ClassRegistry reg("Quistorben1");
    return reg;
  }();
  return r;
}

}  // namespace quistorben
