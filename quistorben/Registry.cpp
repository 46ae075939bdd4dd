#include "quistorben/Registry.h"

#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"

namespace quistorben {

com::ClassRegistry& registry() {
  static com::ClassRegistry r = [] {
    com::ClassRegistry r("Quistorben1");
    // The beam to beam web stiffener type: its dialog-less commands.
    registerStifCleBBWType(r);
    return r;
  }();
  return r;
}

}  // namespace quistorben
