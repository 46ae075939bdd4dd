#pragma once
// The arithmetic every bolt line of the clip-angle dialogs shares: the default two-bolt layout over a length, the sum
// of a spacing list, a list one spacing shorter, and the one-decimal rounding the metric edges get. Pure functions;
// the dialogs read and write their fields themselves.
#include <string>
#include <vector>

namespace tarnovell {

struct DefaultBoltSpacing {
  double left = 0, middle = 0, right = 0;
};

// The first edge, the single spacing and the second edge of two bolts over `length`. Imperial: a quarter, a half and
// the rest, unrounded. Metric: the length rounded to a whole number and split into whole quarters and a half (halves
// to even), the middle corrected by one so that the three add up to the rounded length.
DefaultBoltSpacing defaultBoltSpacing(double length, bool imperial);

// The sum of the first `lastIndex` + 1 distances (0 for lastIndex −1).
double spacingSum(const std::vector<double>& distances, int lastIndex);

// The list without its last distance, rebuilt from the parsed distances joined by single blanks: cutting the text by
// the length of the last distance would cut into another one when the text carries trailing blanks.
std::string spacingListWithoutLast(const std::vector<double>& distances, int lastIndex);

// Rounded to one decimal place, a half going to the even neighbour.
double roundOneDecimal(double v);

}  // namespace tarnovell
