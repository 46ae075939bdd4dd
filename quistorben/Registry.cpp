#include "quistorben/Registry.h"

#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"

namespace quistorben {

com::ClassRegistry& registry() {
  static com::ClassRegistry r = [] {
    com::ClassRegistry r("Quistorben1");
    // The stiffener connection with one horizontal angle: its five commands.
    registerStifAngHorType(r);
    return r;
  }();
  return r;
}

}  // namespace quistorben
