#include "quistorben/Registry.h"

namespace quistorben {

com::ClassRegistry& registry() {
  static com::ClassRegistry r("Quistorben1");
  return r;
}

}  // namespace quistorben
