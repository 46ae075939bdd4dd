// The default split of a bolt line whose spacing list is empty: one bolt centred, more bolts on quarter edges with one
// half-length spacing; in millimetres three whole numbers that add up to the length exactly, in inches unrounded.
#include "platform/com/vb.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"

namespace tarnovell {

void frmConAngBCW2::CalcDefaultBoltLine(com::Variant& first, com::Variant& spacing, com::Variant& last, double length,
                                        int32_t count, bool imperial) {
  if (imperial) {
    if (count <= 1) {
      first = com::Variant(length * 0.5);
      spacing = com::Variant(std::string());
      last = com::Variant(length - length * 0.5);
    } else {
      first = com::Variant(length * 0.25);
      spacing = com::Variant(length * 0.5);
      last = com::Variant(length - length * 0.25 - length * 0.5);
    }
    return;
  }
  const double L = vb::Round(length, 0);
  double f = 0, s = 0, l = 0;
  if (count <= 1) {
    f = vb::Round(L * 0.5, 0);
    l = vb::Round(L * 0.5, 0);
  } else {
    f = vb::Round(L * 0.25, 0);
    s = vb::Round(L * 0.5, 0);
    l = vb::Round(L * 0.25, 0);
  }
  // The last edge alone takes the correction that makes the three add up to the length.
  if (f + s + l > L)
    l -= 1;
  else if (f + s + l < L)
    l += 1;
  first = com::Variant(static_cast<int32_t>(f));
  spacing = count <= 1 ? com::Variant(std::string()) : com::Variant(static_cast<int32_t>(s));
  last = com::Variant(static_cast<int32_t>(l));
}

}  // namespace tarnovell
