#pragma once
// The cleat section generator: makes one cleat part from the name of its section and three planes. Naming the section
// classifies it by the type code the host gives the name (a rolled angle, a flat bent into an angle, or neither) and
// picks the strategy that makes it; Generate hands the sizes and the structure service over and lets it make the
// part. One object serves one cleat.
#include <cstdint>
#include <memory>
#include <string>

#include "tarnovell/bcw2/clCS_Cleat_Intarface.h"

namespace tarnovell {

class clCS_Cleat : public virtual com::Object {
 public:
  double CleatHigeht = 0;  // a bent cleat's first leg
  double CleatLength = 0;  // a rolled angle's length, a bent cleat's second leg
  double CleatRadius = 0;  // a bent cleat's bend radius
  com::Variant cPoint;     // the strategy's point after the last Generate; Empty before
  // The kind of the last named section: 1 rolled angle, 2 flat, 3 a name the host gives type 0, 0 anything else.
  uint8_t bTypeAngle = 0;

  const std::string& Section() const { return section_; }
  // Stores the name; a name that is not empty is classified and, for an angle or a flat, gets a new strategy (any
  // other kind keeps the strategy held before). The strategy then takes the name.
  void Section(const std::string& name);

  // The id of the part the strategy made; 0 without a strategy or when nothing was made. Never fails.
  int32_t Generate(const std::shared_ptr<host::ZeLMStructureService>& CleatStruct, const host::Plane4& MasterPlane,
                   const host::Plane4& SlavePlane, const host::Plane4& OrigenPlane, int32_t isSubPart,
                   const std::string& Material, const std::string& Family, int32_t idx);

  const std::shared_ptr<clCS_Cleat_Intarface>& strategy() const { return strategy_; }

  // The type code the host derives from a section name through a temporary profile object; 0 when it cannot.
  static int32_t SectionTypeCodeOf(const std::string& name);
  // 1 for codes 1-4, 2 for 41 and 43, 3 for 0, else 0.
  static uint8_t KindOfCode(int32_t code);

 private:
  std::string section_;
  std::shared_ptr<clCS_Cleat_Intarface> strategy_;
};

}  // namespace tarnovell
