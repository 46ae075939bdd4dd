/*
 * Holds the bolt being chosen as diameter, grade and unit system, and turns it into catalogue ids,
 * text and combo entries. Binding copies the bolt into two combos, and later setters change only
 * the stored values. The design code option takes two steps: a set value stays pending until
 * Apply, while restore writes both at once.
 */
#pragma once
#include <array>
#include <map>
#include <string>

#include "host/ZeLMBoltDefinition.h"
#include "hostsim/ControlAccess.h"

namespace hostsim {

class Host;

class ZeLMBoltDefinitionImpl : public host::ZeLMBoltDefinition {
 public:
  // Starts with the unit system's common bolt: M16 8.8, or 0.5in A325.
  explicit ZeLMBoltDefinitionImpl(Host& host);

  void BindCombos(forms::ComboBox* diameterCombo, forms::ComboBox* gradeCombo, const std::string& boltDataText,
                  const std::shared_ptr<host::ZeLMStructureService>& structure, int32_t& connectionId, int32_t code,
                  const com::Variant& extra) override;
  bool IsBound() override { return bound_; }
  double Diameter() override { return diameter_; }
  void Diameter(double d) override { diameter_ = d; }
  std::string Grade() override { return grade_; }
  void Grade(const std::string& grade) override { grade_ = grade; }
  void SetDiameterAndGrade(double d, const std::string& grade,
                           const std::shared_ptr<host::ZeLMStructureService>& structure) override;
  double HoleDiameter(double d, int16_t unitFlag) override;
  // Takes over the unit system of the catalogue entry too; an unknown id throws before anything
  // changes.
  void BoltDataId(int32_t id) override;
  int32_t CurrentBoltDataId() override;
  std::string BoltDataText() override;
  void DesignCodeOption(bool option) override { pendingOption_ = option; }
  bool DesignCodeOption() override { return option_; }
  void Apply() override { option_ = pendingOption_; }
  // Puts back only the group options, to {0, 1, 0, 0, 0, 0}; the bolt and the design code option
  // stay.
  void Reset() override;
  void SetGroupOptions(int32_t a, int32_t b, double c, int32_t d, double e, double f) override;
  void ShowSettingsDialog() override;
  using host::ZeLMBoltDefinition::HoleDiameter;

  // What the type's defaults keep of a bolt set, and putting it back.
  std::map<std::string, com::Variant> snapshot() const;
  // A key absent from the data leaves its field as it is.
  void restore(const std::map<std::string, com::Variant>& data);
  const std::array<double, 6>& groupOptions() const { return groupOptions_; }
  int32_t bindCode() const { return code_; }
  int32_t boundConnectionId() const { return connectionId_; }
  int32_t settingsDialogRuns() const { return settingsRuns_; }

 private:
  bool metric() const { return metric_; }
  Host* host_;
  // Must stay declared before diameter_ and grade_, whose initializers read it to pick the
  // starting bolt.
  bool metric_;
  double diameter_;
  std::string grade_;
  bool bound_ = false;
  bool option_ = false;
  // restore sets this along with option_, so a later Apply cannot bring back an older choice.
  bool pendingOption_ = false;
  std::array<double, 6> groupOptions_{};
  int32_t code_ = 0;
  int32_t connectionId_ = 0;
  com::Variant extra_;
  control_access::ControlRef diameterCombo_;
  control_access::ControlRef gradeCombo_;
  int32_t settingsRuns_ = 0;
};

}  // namespace hostsim
