#pragma once
// The command module: the drivers that begin each command of each stiffener type, and the End procedures that end
// them. Procedures without arguments and without result.
#include <cstdint>

#include "quistorben/commands/ConnectionTypeTable.h"

namespace host {
class ZeLMParamValue;
class ZeLMStructureService;
}  // namespace host

namespace quistorben::Start {

// Create and Modify of the four types that pick their members here: pick on the command line (or take the
// pick-first connection) and open the type's dialog.
void CreateQuistorbenBBW();
void CreateConStifAngVert();
void CreateConStifAngHor();
void CreateConStifAngFlan();
void ModifyQuistorbenBBW();
void ModifyConStifAngVert();
void ModifyConStifAngHor();
void ModifyConStifAngFlan();

// Dialog-less commands, on the host's command connection.
void CopyQuistorbenBBW();
void CopyConStifAngVert();
void CopyConStifAngHor();
void CopyConStifAngFlan();
void MCopyQuistorbenBBW();
void MCopyConStifAngVert();
void MCopyConStifAngHor();
void MCopyConStifAngFlan();
void UpdateQuistorbenBBW();
void UpdateConStifAngVert();
void UpdateConStifAngHor();
void UpdateConStifAngFlan();

// StifAngBFCF: its accessor picks and reads back; the drivers bracket it.
void CreateConStifAngBFCF();
void ModifyConStifAngBFCF();
void CopyConStifAngBFCF();
void MCopyConStifAngBFCF();
void UpdateConStifAngBFCF();

// End procedures: afterwards the command is over (cookie stopped, finished and released, error reported, undo
// group closed, forms unloaded, host command ended, picks released; StifAngBFCF's also releases the host objects).
// Each runs once per command: nested or called again it does nothing.
void EndQuistorbenBBW();
void EndConStifAngVert();
void EndConStifAngHor();
void EndConStifAngFlan();
void EndConStifAngBFCF();

// Define new of a type's dialog, in an asynchronous or a synchronous command: a new Create that is an undo step of
// its own (the group of the dialog it replaces is closed first), with the command's bindings still in place.
void DefineNew(StiffenerType type);

// The driver of a type and command (E_FAIL when the type is not available).
void RunDriver(StiffenerType type, MacroCommand command);
// The End procedure of a type.
void End(StiffenerType type);

// The least StifCleBBW chamfer: the main member's root radius `rootRadius` (model units), which the stiffener keeps
// clear of, across the turn of the secondary beam (divided by `skewCosine`, the cosine of the turn, 1 on a square
// pair). On a square pair it is the dialog's lower bound and what a stored chamfer is raised to; across a turn the
// plate is cut with at least it (`ChamferToBuild`).
inline double ChamferMinimum(double rootRadius, double skewCosine) { return rootRadius / skewCosine; }

// The chamfer a StifCleBBW plate is cut with from the chamfer stored (`chamfer`): at least ChamferMinimum, rounded up
// to `precision` decimals as a lower bound is shown (a hair above a step, the quotient's last bit, is that step). The
// stored figure stays the detailer's: raised in the store on a turned pair, it would stay raised when the pair is
// turned back (22 where the square pair was built with 21).
double ChamferToBuild(double chamfer, double rootRadius, int16_t precision, double skewCosine);

// The StifCleBBW chamfer rule of Update: a stored chamfer below the main member's corner size (in model units, the
// least chamfer on a square pair) is raised to it, rounded up to `precision` decimals; one at or above it stays. The
// turn is the build's (`ChamferToBuild`), never the store's. True when the value was raised.
bool RaiseChamferToMinimum(host::ZeLMParamValue& chamfer, host::ZeLMStructureService& structure, int32_t mainMember,
                           int16_t precision);

}  // namespace quistorben::Start
