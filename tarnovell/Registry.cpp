#include "tarnovell/Registry.h"

namespace tarnovell {

com::ClassRegistry& registry() {
  static com::ClassRegistry r("Tarnovell1");
  return r;
}

}  // namespace tarnovell
