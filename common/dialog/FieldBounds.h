#pragma once
// The bounds a dialog sets on its fields' parameters (a gap above a root radius, an edge distance below a leg), set
// on the host's parameter and kept here with them. The host's validation at Apply and OK refuses a value past one of
// them without a word; the dialog asks first, and refuses with the field and the bound it passes.
#include <map>
#include <optional>
#include <string>

namespace host {
class ZeLMParamValue;
}

namespace common {

class FieldBounds {
 public:
  // The host's LowerBound / UpperBound on `p`, kept: `inclusive` admits the bound itself.
  void lower(host::ZeLMParamValue& p, double min, bool inclusive);
  void upper(host::ZeLMParamValue& p, double max, bool inclusive);
  void clearUpper(host::ZeLMParamValue& p);
  // The line for `value` past a bound kept for `p`: "<caption>: at least 27" ("above 0", "below 50", "at most 12");
  // nothing when it passes every bound kept (or none is kept for `p`).
  std::optional<std::string> refused(const host::ZeLMParamValue& p, const std::string& caption, double value) const;
  // Forgets every bound (a dialog opening again binds other parameters).
  void clear() { bounds_.clear(); }

 private:
  struct Bound {
    double value;
    bool inclusive;
  };
  struct Bounds {
    std::optional<Bound> lower, upper;
  };
  std::map<const host::ZeLMParamValue*, Bounds> bounds_;
};

}  // namespace common
