#pragma once
// A sample's secondary member set against its main member as detailers meet it, not only square and level: turned in
// plan, sloped, rolled about its axis, moved along the main member or stopping short of it. The table tests that
// play a type's connection on such pairs share these.
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <utility>

namespace tqtest {

using Vec = std::array<double, 3>;

inline Vec vec(const nlohmann::json& p) { return {p[0].get<double>(), p[1].get<double>(), p[2].get<double>()}; }
inline Vec operator+(Vec a, Vec b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec operator-(Vec a, Vec b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec operator*(double k, Vec a) { return {k * a[0], k * a[1], k * a[2]}; }
inline double dot(Vec a, Vec b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec cross(Vec a, Vec b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double length(Vec a) { return std::sqrt(dot(a, a)); }
inline Vec unit(Vec a) { return (1 / length(a)) * a; }

// `p` turned by `degrees` about the line through `pivot` along the unit vector `axis` (right hand).
inline Vec turned(Vec p, Vec pivot, Vec axis, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  const Vec v = p - pivot;
  return pivot + (std::cos(a) * v + std::sin(a) * cross(axis, v) + (dot(axis, v) * (1 - std::cos(a))) * axis);
}

enum class Change { None, Plan, Slope, Roll, Along, Short };

struct Variant {
  const char* name;
  Change change;
  double amount;  // degrees, or millimetres
};

// The secondary member's end nearer the main member's axis, and its other end ("start"/"end").
inline std::pair<const char*, const char*> nearEnd(const nlohmann::json& secondary, Vec mainStart, Vec mainAxis) {
  const auto off = [&](const char* end) {
    const Vec p = vec(secondary[end]) - mainStart;
    return length(p - dot(p, mainAxis) * mainAxis);
  };
  return off("start") <= off("end") ? std::pair{"start", "end"} : std::pair{"end", "start"};
}

// The secondary member as the variant sets it against the main member. Turns and slopes are about its end at the
// joint; a move along the main member goes towards the main member's middle, so the pair still meets.
inline nlohmann::json changed(nlohmann::json secondary, const nlohmann::json& main, const Variant& v) {
  const Vec mainStart = vec(main["start"]), mainAxis = unit(vec(main["end"]) - mainStart);
  const auto [near, far] = nearEnd(secondary, mainStart, mainAxis);
  const Vec pivot = vec(secondary[near]), along = unit(vec(secondary[far]) - pivot);
  const auto set = [&](const char* end, Vec p) { secondary[end] = {p[0], p[1], p[2]}; };
  switch (v.change) {
    case Change::None:
      break;
    case Change::Plan:
      set(far, turned(vec(secondary[far]), pivot, {0, 0, 1}, v.amount));
      break;
    case Change::Slope:
      // Turned about the level line across it: a positive slope raises its far end.
      set(far, turned(vec(secondary[far]), pivot, unit(cross({0, 0, 1}, along)), v.amount));
      break;
    case Change::Roll:
      secondary["rotation"] = secondary.value("rotation", 0.0) + v.amount;
      break;
    case Change::Along: {
      const Vec middle = 0.5 * (mainStart + vec(main["end"]));
      const double sign = dot(middle - pivot, mainAxis) >= 0 ? 1 : -1;
      set("start", vec(secondary["start"]) + (sign * v.amount) * mainAxis);
      set("end", vec(secondary["end"]) + (sign * v.amount) * mainAxis);
      break;
    }
    case Change::Short:
      set(near, pivot + v.amount * along);
      break;
  }
  return secondary;
}

// A scene turned into an inch drawing: every coordinate (and every size a member gives itself) over 25.4, the units
// "in" and the drawing's "MEASUREMENT" 0. Catalogue sections keep their own units; the host scales them.
inline nlohmann::json inInches(nlohmann::json scene) {
  scene["units"] = "in";
  scene["settings"]["MEASUREMENT"] = 0;
  for (nlohmann::json& m : scene["members"]) {
    for (const char* end : {"start", "end"})
      for (nlohmann::json& x : m[end]) x = x.get<double>() / 25.4;
    for (const char* dimension : {"h", "b", "tw", "tf", "r"})
      if (m.contains(dimension) && m[dimension].is_number()) m[dimension] = m[dimension].get<double>() / 25.4;
  }
  if (scene.contains("connections"))
    for (nlohmann::json& c : scene["connections"])
      if (c.contains("origin"))
        for (nlohmann::json& x : c["origin"]) x = x.get<double>() / 25.4;
  return scene;
}

}  // namespace tqtest
