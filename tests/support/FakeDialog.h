#pragma once
// What the command layers' fake dialogs do as a real dialog does: they note their opening with the picks and the
// connection they open on and show (modal in a synchronous command, modeless in an asynchronous one) unless their
// pre-check refuses the members; they count as loaded while they stand, picking over; and their Terminate notes
// itself before the dialog's own ending (`D::terminated()`).
#include <string>
#include <vector>

#include "common/CommonState.h"
#include "platform/forms/SingleInstanceForm.h"

namespace testsupport {

template <class D>
class FakeDialogForm : public forms::SingleInstanceForm<D> {
 public:
  using forms::SingleInstanceForm<D>::SingleInstanceForm;

  // Notes the opening in `calls`; shows the dialog unless the members are `refused`.
  void open(std::vector<std::string>& calls, bool refused) {
    using namespace common::module_state;
    calls.push_back("initForm edit=" + std::to_string(gEditExisting) + " members=" + std::to_string(gFirstPickId) +
                    "," + std::to_string(gSecondPickId) + " conn=" + std::to_string(gSelConnId));
    if (refused) return;
    this->Show(gAMacroMode == 0 ? forms::vbModal : forms::vbModeless);
  }

 protected:
  void UserForm_Initialize() override {
    common::gDialogLoaded = -1;
    common::gPicking = 0;
  }
  void UserForm_Terminate() override {
    common::gDialogLoaded = 0;
    static_cast<D*>(this)->terminated();
  }
};

}  // namespace testsupport
