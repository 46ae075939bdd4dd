#include "quistorben/Registry.h"

#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stif_ang_flan/frmConStifAngFlan.h"
#include "quistorben/stif_ang_hor/clZELM_ConStifAngHor.h"
#include "quistorben/stif_ang_hor/frmConStifAngHor.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"
#include "quistorben/stif_ang_vert/clZELM_ConStifAngVert.h"
#include "quistorben/stif_ang_vert/frmConStifAngVert.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"
#include "quistorben/stif_ang_bfcf/frmConStifAngBFCF.h"

namespace quistorben {

com::ClassRegistry& registry() {
  static com::ClassRegistry r = [] {
    com::ClassRegistry r("Quistorben1");
    // The stiffener connection with one horizontal angle: its dialog and its five commands.
    installStifAngHorDialog();
    registerStifAngHorType(r);
    // The beam to beam web stiffener type: its dialog-less commands.
    registerStifCleBBWType(r);
    // Its dialog and the two commands that open it.
    registerStifCleBBWDialogCommands(r);
    // The stiffener connection with one vertical angle: its dialog and its five commands.
    installStifAngVertDialog();
    registerStifAngVertType(r);
    // The flange angle connection: its dialog and its five commands.
    installStifAngFlanDialog();
    registerStifAngFlanType(r);
    // The top-and-seat angle connection from a beam's flanges to a column flange: its public classes and commands.
    // Its dialog, which the accessor opens.
    installStifAngBFCFDialog();
    registerStifAngBFCFType(r);
    return r;
  }();
  return r;
}

}  // namespace quistorben
