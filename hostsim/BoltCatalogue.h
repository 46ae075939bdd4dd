#pragma once
// The host's bolt data: the diameters and grades it offers per unit system, the bolt data ids and texts
// ("M16 8.8", "0.5in A325") and the hole that belongs to a bolt diameter.
#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

struct BoltData {
  double diameter = 0.0;  // mm or in
  std::string grade;
  bool metric = true;
};

namespace bolt_catalogue {

const std::vector<double>& diameters(bool metric);
const std::vector<std::string>& grades(bool metric);
// "M16 8.8" (metric), "0.5in A325" (imperial).
std::string text(double diameter, const std::string& grade, bool metric);
// The id of a catalogue entry (positive), 0 when diameter and grade name none.
int32_t idOf(double diameter, const std::string& grade, bool metric);
// The id of the entry a bolt data text names, 0 when it names none.
int32_t idOfText(const std::string& text);
// The entry an id names (null for none): the catalogue is fixed, so the entry is read where it lies.
const BoltData* byId(int32_t id);
// d + 2 mm up to 24, + 3 mm above; imperial d + 1/16 in.
double holeDiameter(double diameter, bool metric);

}  // namespace bolt_catalogue
}  // namespace hostsim
