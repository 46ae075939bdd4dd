// Match properties: the parameters of another connection of this type taken into the open dialog, and the binding of
// the five bolt lists it shares with the dialog's set-up.
#include "common/SelectedConnection.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "platform/com/ComError.h"
#include "platform/forms/ComboBox.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"

namespace tarnovell {

using com::checked;

void clZELM_ConAngBCW2::bindBoltCombos() {
  struct Row {
    std::shared_ptr<host::ZeLMBoltDefinition>* bolt;
    const char* diameter;
    const char* grade;
    int dataId;
    int32_t index;
    std::vector<int32_t> groups;
  };
  const Row rows[] = {{&BoltW1, "cboBoltDiamB1", "cboGradeB1", 60, 1, {9}},
                      {&BoltW2, "cboBoltDiamB2", "cboGradeB2", 74, 2, {10}},
                      {&BoltF1, "cboBoltDiamF1", "cboGradeF1", 87, 3, {11, 12}},
                      {&BoltF2, "cboBoltDiamF2", "cboGradeF2", 100, 4, {13, 14}},
                      {&BoltC, "cboBoltDiam", "cboGrade", 121, 5, {15, 16, 17, 18}}};
  for (const Row& r : rows) {
    com::ResumeNext rn;
    rn([&] {
      auto* d = dynamic_cast<forms::ComboBox*>(checked(Dialog)->controlByName(r.diameter));
      auto* g = dynamic_cast<forms::ComboBox*>(Dialog->controlByName(r.grade));
      // A single group is passed as its number, several as a list of them.
      com::Variant codes;
      if (r.groups.size() == 1) {
        codes = com::Variant(r.groups[0]);
      } else {
        std::vector<com::Variant> v;
        for (int32_t n : r.groups) v.emplace_back(n);
        codes = com::Variant(com::SafeArray::ofVariants(v));
      }
      int32_t idc = gBCW2Roles.current.ConnectionId;
      checked(*r.bolt)->BindCombos(d, g, checked(P(r.dataId))->Value().toString(), struct_, idc, r.index, codes);
    });
  }
}

void clZELM_ConAngBCW2::MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2) {
  const int32_t id = common::PickConnectionOfType(kBCW2TypeKey, conn_str, err_str1, err_str2);
  if (id == 0) return;
  com::ResumeNext rn;
  rn([&] { exchange(id, -1, true); });
  bindBoltCombos();
  SetHoleDiamRange();
  rn([&] { checked(param)->TransferValues(0); });
}

}  // namespace tarnovell
