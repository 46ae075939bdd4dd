/*
 * Bolt distances over a length are split, summed, listed as text and rounded by functions that
 * keep no state.
 */
#include "tarnovell/geometry/bolt_spacing.h"

#include "platform/com/vb.h"

namespace tarnovell {

DefaultBoltSpacing defaultBoltSpacing(double length, bool imperial) {
  if (imperial) {
    const double left = length * 0.25;
    const double middle = length * 0.5;
    return {left, middle, (length - left) - middle};
  }
  const double a = vb::Round(length);
  const double left = vb::Round(a * 0.25);
  double middle = vb::Round(a * 0.5);
  const double right = vb::Round(a * 0.25);
  // Rounding puts the sum off by at most one: 101 gives 25, 50, 25 and the middle becomes 51,
  // while 102 gives 26, 51, 26 and it becomes 50.
  if (left + middle + right > a)
    middle -= 1;
  else if (left + middle + right < a)
    middle += 1;
  return {left, middle, right};
}

double spacingSum(const std::vector<double>& distances, int lastIndex) {
  double s = 0;
  for (int i = 0; i <= lastIndex && i < static_cast<int>(distances.size()); ++i) s += distances[i];
  return s;
}

std::string spacingListWithoutLast(const std::vector<double>& distances, int lastIndex) {
  std::string out;
  // Stops before `lastIndex`: 30, 60, 70 with 2 gives "30 60", and 0 gives an empty text.
  for (int i = 0; i < lastIndex && i < static_cast<int>(distances.size()); ++i) {
    if (!out.empty()) out += ' ';
    out += vb::CStr(distances[i]);
  }
  return out;
}

double roundOneDecimal(double v) { return vb::Round(v, 1); }

}  // namespace tarnovell
