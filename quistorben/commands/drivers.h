#pragma once
// What the driver files of the command module share among themselves.
#include "quistorben/commands/ConnectionTypeTable.h"

namespace quistorben::Start {

// The drivers of the four picking types, by type.
void createPicking(StiffenerType type);
void modifyPicking(StiffenerType type);
void copyPicking(StiffenerType type);
void mcopyPicking(StiffenerType type);
void updatePicking(StiffenerType type);

}  // namespace quistorben::Start
