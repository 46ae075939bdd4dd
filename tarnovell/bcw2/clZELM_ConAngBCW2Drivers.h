#pragma once
// The type's dialog-less drivers in the command layer's table and their macro classes.
namespace com {
class ClassRegistry;
}

namespace tarnovell {

// Fills the BCW2 row's drivers (Update, Generate, Copy, multiple copy) and its release of the role sets.
void installBCW2ConnectionClass();
// Installs the row and registers TarnovellBCW2Copy, …MCopy, …Generate and …Update.
void registerBCW2Type(com::ClassRegistry& registry);

}  // namespace tarnovell
