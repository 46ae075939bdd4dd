#include "hostsim/BoltCatalogue.h"

#include <cmath>
#include <map>
#include <string_view>

#include "platform/com/vb.h"

namespace hostsim::bolt_catalogue {

namespace {
// Ids: metric entries from 1, imperial from 1001, diameter-major then grade.
constexpr int32_t kImperialBase = 1000;

bool same(double a, double b) { return std::fabs(a - b) < 1e-9; }
}  // namespace

const std::vector<double>& diameters(bool metric) {
  static const std::vector<double> mm{10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36};
  static const std::vector<double> in{0.5, 0.625, 0.75, 0.875, 1.0, 1.125, 1.25};
  return metric ? mm : in;
}

const std::vector<std::string>& grades(bool metric) {
  static const std::vector<std::string> mm{"4.6", "4.8", "5.6", "8.8", "10.9"};
  static const std::vector<std::string> in{"A307", "A325", "A490"};
  return metric ? mm : in;
}

namespace {
// The grades in the order their ids were given: a grade added later takes ids after the whole earlier block, so
// the ids stored with existing bolt groups keep naming the same bolt data.
const std::vector<std::string>& idOrder(bool metric) {
  static const std::vector<std::string> mm{"4.6", "5.6", "8.8", "10.9"};
  static const std::vector<std::string> in{"A307", "A325", "A490"};
  return metric ? mm : in;
}
const std::vector<std::string>& lateGrades(bool metric) {
  static const std::vector<std::string> mm{"4.8"};
  static const std::vector<std::string> none;
  return metric ? mm : none;
}
}  // namespace

std::string text(double diameter, const std::string& grade, bool metric) {
  return metric ? "M" + vb::CStr(diameter) + " " + grade : vb::CStr(diameter) + "in " + grade;
}

int32_t idOf(double diameter, const std::string& grade, bool metric) {
  const auto& ds = diameters(metric);
  const auto& gs = idOrder(metric);
  const auto& late = lateGrades(metric);
  const auto base = static_cast<int32_t>(ds.size() * gs.size());
  for (std::size_t i = 0; i < ds.size(); ++i) {
    if (!same(ds[i], diameter)) continue;
    for (std::size_t j = 0; j < gs.size(); ++j)
      if (gs[j] == grade)
        return static_cast<int32_t>(i * gs.size() + j + 1) + (metric ? 0 : kImperialBase);
    for (std::size_t j = 0; j < late.size(); ++j)
      if (late[j] == grade)
        return base + static_cast<int32_t>(j * ds.size() + i + 1) + (metric ? 0 : kImperialBase);
  }
  return 0;
}

namespace {
// The catalogue is fixed: its entries are listed once, by text and by id, not formatted on every look-up.
struct Entries {
  std::map<std::string, int32_t, std::less<>> idByText;
  std::map<int32_t, BoltData> byId;
  Entries() {
    for (bool metric : {true, false})
      for (double d : diameters(metric))
        for (const auto& g : grades(metric)) {
          const int32_t id = idOf(d, g, metric);
          idByText.emplace(text(d, g, metric), id);
          byId.emplace(id, BoltData{d, g, metric});
        }
  }
};
const Entries& entries() {
  static const Entries e;
  return e;
}
}  // namespace

int32_t idOfText(const std::string& t) {
  const auto& ids = entries().idByText;
  const auto it = ids.find(t);
  return it == ids.end() ? 0 : it->second;
}

const BoltData* byId(int32_t id) {
  const auto& all = entries().byId;
  const auto it = all.find(id);
  return it == all.end() ? nullptr : &it->second;
}

double holeDiameter(double diameter, bool metric) {
  if (!metric) return diameter + 1.0 / 16.0;
  return diameter + (diameter <= 24.0 ? 2.0 : 3.0);
}

}  // namespace hostsim::bolt_catalogue
