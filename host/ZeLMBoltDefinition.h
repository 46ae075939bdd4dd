#pragma once
// One bolt set of a connection: diameter, grade, the design-code option, the options of the next group; bound to a
// dialog's diameter and grade combos.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace forms {
class ComboBox;
}

namespace host {

class ZeLMStructureService;

class COM_INTERFACE ZeLMBoltDefinition : public virtual com::Object {
 public:
  // Fills both combos with the host's diameters and grades, shows the bolt of the bolt data text (or the current
  // diameter and grade when the text names none) and binds them; afterwards IsBound is True.
  virtual void BindCombos(forms::ComboBox* diameterCombo, forms::ComboBox* gradeCombo, const std::string& boltDataText,
                          const std::shared_ptr<ZeLMStructureService>& structure, int32_t& connectionId, int32_t code,
                          const com::Variant& extra) = 0;
  virtual bool IsBound() = 0;
  virtual double Diameter() = 0;
  virtual void Diameter(double d) = 0;
  virtual std::string Grade() = 0;
  virtual void Grade(const std::string& grade) = 0;
  virtual void SetDiameterAndGrade(double d, const std::string& grade,
                                   const std::shared_ptr<ZeLMStructureService>& structure) = 0;
  // The host's hole for bolt diameter d: unitFlag 0 inches (d + 1/16), else millimetres (d + 2 up to 24, + 3 above).
  virtual double HoleDiameter(double d, int16_t unitFlag) = 0;
  // Rebuilds diameter and grade from a bolt data id; an unknown id fails and changes nothing.
  virtual void BoltDataId(int32_t id) = 0;
  virtual int32_t CurrentBoltDataId() = 0;
  // "M16 8.8", "0.5in A325".
  virtual std::string BoltDataText() = 0;
  // The design-code option, effective after Apply.
  virtual void DesignCodeOption(bool option) = 0;
  // The option in effect (the last applied one).
  virtual bool DesignCodeOption() = 0;
  virtual void Apply() = 0;
  // Readies the definition for the next group: the group options go back to their defaults.
  virtual void Reset() = 0;
  virtual void SetGroupOptions(int32_t a, int32_t b, double c, int32_t d, double e, double f) = 0;
  // Runs the host's bolt settings dialog of this set modally; returns when it is closed.
  virtual void ShowSettingsDialog() = 0;

  bool IsReady() { return IsBound(); }
  bool Active() { return IsBound(); }
  double HoleDiameter(double d, int16_t unitFlag, double& out) {
    const double r = HoleDiameter(d, unitFlag);
    out = r;
    return r;
  }
  void BoltOption(bool option) { DesignCodeOption(option); }
  void OptionFlag(bool option) { DesignCodeOption(option); }
  void CodeOption(bool option) { DesignCodeOption(option); }
  void SetOptionFlag(bool option) { DesignCodeOption(option); }
  void SetGroupDefaults(int32_t a, int32_t b, double c, int32_t d, double e, double f) {
    SetGroupOptions(a, b, c, d, e, f);
  }
};

}  // namespace host
