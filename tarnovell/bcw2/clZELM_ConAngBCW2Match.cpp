// Match properties: the parameters of another connection of this type taken into the open dialog; and the five bolt
// sets as every opening and command takes them: the bolt lists bound, the bolt data of the texts, and the diameter
// and grade a stored set lacks taken from the set the connection is built with.
#include <string>
#include <vector>

#include "common/SelectedConnection.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/forms/ComboBox.h"
#include "tarnovell/bcw2/clZELM_ConAngBCW2.h"
#include "tarnovell/commands/BCW2Roles.h"

namespace tarnovell {

using com::checked;

namespace {

// The five bolt sets: the dialog's diameter and grade lists, the parameters of the bolt data text, diameter and
// grade, and the set's index with its groups' numbers.
struct BoltSetRow {
  std::shared_ptr<host::ZeLMBoltDefinition> clZELM_ConAngBCW2::*bolt;
  const char* diameterList;
  const char* gradeList;
  int dataId, diameterId, gradeId;
  int32_t index;
  std::vector<int32_t> groups;
};

const std::vector<BoltSetRow>& boltSetRows() {
  using C = clZELM_ConAngBCW2;
  static const std::vector<BoltSetRow> rows = {{&C::BoltW1, "cboBoltDiamB1", "cboGradeB1", 60, 61, 62, 1, {9}},
                                               {&C::BoltW2, "cboBoltDiamB2", "cboGradeB2", 74, 75, 76, 2, {10}},
                                               {&C::BoltF1, "cboBoltDiamF1", "cboGradeF1", 87, 88, 89, 3, {11, 12}},
                                               {&C::BoltF2, "cboBoltDiamF2", "cboGradeF2", 100, 101, 102, 4, {13, 14}},
                                               {&C::BoltC, "cboBoltDiam", "cboGrade", 121, 122, 123, 5,
                                                {15, 16, 17, 18}}};
  return rows;
}

}  // namespace

void clZELM_ConAngBCW2::bindBoltCombos() {
  for (const BoltSetRow& r : boltSetRows()) {
    com::ResumeNext rn;
    rn([&] {
      auto* d = dynamic_cast<forms::ComboBox*>(checked(Dialog)->controlByName(r.diameterList));
      auto* g = dynamic_cast<forms::ComboBox*>(Dialog->controlByName(r.gradeList));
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
      checked(this->*r.bolt)->BindCombos(d, g, checked(P(r.dataId))->Value().toString(), struct_, idc, r.index,
                                         codes);
    });
  }
}

void clZELM_ConAngBCW2::boltDataFromTexts() {
  for (const BoltSetRow& r : boltSetRows()) {
    com::ResumeNext rn;
    std::string text;
    rn.get(text, [&] { return checked(P(r.dataId))->Value().toString(); });
    // A set that names no bolt data keeps the definition it has: there is nothing to look up.
    if (text.empty()) continue;
    rn([&] { checked(this->*r.bolt)->BoltDataId(checked(struct_)->BoltDataId(text)); });
  }
}

void clZELM_ConAngBCW2::boltValuesNotStored(int32_t storedId) {
  for (const BoltSetRow& r : boltSetRows()) {
    com::ResumeNext rn;
    // A value the stored set holds stays; one it lacks would keep a default of the table (an inch diameter in a
    // metric drawing), which the dialog then shows beside bolt data of another size and builds at OK.
    const auto notStored = [&](int id) {
      std::string text;
      return rn([&] { checked(struct_)->StoredValueText(storedId, id, text, 0); }) && text.empty();
    };
    const auto& bolt = this->*r.bolt;
    if (notStored(r.diameterId))
      rn([&] { checked(P(r.diameterId))->SetNumericValue(com::Variant(checked(bolt)->Diameter()), -1); });
    if (notStored(r.gradeId)) rn([&] { checked(P(r.gradeId))->Text(com::Variant(checked(bolt)->Grade())); });
  }
}

void clZELM_ConAngBCW2::MatchProperties(std::string& conn_str, std::string& err_str1, std::string& err_str2) {
  const int32_t id = common::PickConnectionOfType(kBCW2TypeKey, conn_str, err_str1, err_str2);
  if (id == 0) return;
  com::ResumeNext rn;
  rn([&] { exchange(id, -1, true); });
  bindBoltCombos();
  boltValuesNotStored(id);
  SetHoleDiamRange();
  rn([&] { checked(param)->TransferValues(0); });
}

}  // namespace tarnovell
