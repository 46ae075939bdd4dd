#pragma once
// The command module: the drivers that begin each command of each connection type, and the End procedures that end
// the interactive ones. Procedures without arguments and without result.
#include "tarnovell/commands/ConnectionTypeTable.h"

namespace tarnovell::Start {

// Create and Modify of the one-sided types: pick on the command line or take the pick-first selection, open the
// type's dialog.
void CreateConAngBBW();
void CreateConAngBCW();
void CreateConAngBCF();
void ModifyConAngBBW();
void ModifyConAngBCW();
void ModifyConAngBCF();

// Dialog-less commands of the one-sided types, on the host's command connection.
void UpdateConAngBBW();
void UpdateConAngBCW();
void UpdateConAngBCF();
void GenerateConAngBBW();
void GenerateConAngBCW();
void GenerateConAngBCF();
void CopyConAngBBW();
void CopyConAngBCW();
void CopyConAngBCF();
void MCopyConAngBBW();
void MCopyConAngBCW();
void MCopyConAngBCF();

// End procedures: afterwards the command is over (cookie no longer running and finished, undo group closed, forms
// unloaded, no host object bound). Safe to run again, nested or after one another.
void EndConAngBBW();
void EndConAngBCW();
void EndConAngBCF();
void EndConAngBBW2();
void EndTarnovellBCPin();
void EndConAngBCW2();

// Define new of a type's dialog, in an asynchronous or a synchronous command: a new Create that is an undo step of
// its own (the group of the dialog it replaces is closed first), with the command's bindings still in place.
void DefineNew(ConnectionType type);

// The driver of a type and command (E_FAIL when the type or its driver is not available).
void RunDriver(ConnectionType type, MacroCommand command);
// The End procedure of a type.
void End(ConnectionType type);

// The section type codes a one-sided type accepts at its picks.
bool acceptsSectionCode(ConnectionType type, int32_t code);

}  // namespace tarnovell::Start
