#pragma once
// What a connection built, as a model dump shows it, in a form two dumps compare in: its parts, bolt groups and welds,
// and what it did to its members (their fitted ends, holes and cuts), without the ids a regeneration gives anew and
// with numbers to a thousandth of a millimetre. A copy's points are moved back by the copy's offset.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace tqtest {

// Numbers as they compare: to a thousandth of a millimetre.
inline nlohmann::json rounded(const nlohmann::json& v) {
  if (v.is_number_float()) {
    const double r = std::round(v.get<double>() * 1000) / 1000;
    return r == 0 ? 0.0 : r;
  }
  if (v.is_array() || v.is_object()) {
    nlohmann::json out = v;
    for (auto& e : out) e = rounded(e);
    return out;
  }
  return v;
}

// A point moved back by the copy's offset.
inline void unmove(nlohmann::json& point, double dx) {
  if (point.is_array() && point.size() == 3 && point[0].is_number()) point[0] = point[0].get<double>() - dx;
}

// An object of the dump as it compares between the connection OK built and a regeneration or copy of it: no ids
// (the model gives new ones), its points moved back by the copy's offset, its directions as they are.
inline nlohmann::json comparable(nlohmann::json o, double dx, bool copy) {
  static const std::set<std::string> ids = {"id", "owner", "parts", "boltGroup", "listId", "arguments"};
  static const std::set<std::string> points = {"start", "end", "origin", "fittedStart", "fittedEnd"};
  // A plate's contour lies in the plate's own frame.
  static const std::set<std::string> pointLists = {"positions", "points", "bendLine", "path", "polygon"};
  if (o.is_array()) {
    for (auto& e : o) e = comparable(e, dx, copy);
    return o;
  }
  if (!o.is_object()) return o;
  nlohmann::json out = nlohmann::json::object();
  for (auto& [key, value] : o.items()) {
    if (ids.count(key)) continue;
    // A machining's named arguments name the main member by its id and a plane by any point of it: a copy's differ.
    if (key == "named" && copy) continue;
    nlohmann::json v = value;
    if (points.count(key)) unmove(v, dx);
    if (pointLists.count(key) && v.is_array())
      for (auto& p : v) unmove(p, dx);
    if (key == "freeEdge" && v.is_array())
      for (auto& p : v) unmove(p, dx);
    // A cope's outlines: one list of points a corner it takes off.
    if (key == "copes" && v.is_array())
      for (auto& outline : v)
        for (auto& p : outline) unmove(p, dx);
    out[key] = comparable(v, dx, copy);
    // A drill's origin lies in its member's own frame, which moves with the member.
    if (key == "holes" && out[key].is_array())
      for (std::size_t i = 0; i < out[key].size(); ++i)
        if (value[i].contains("origin")) out[key][i]["origin"] = value[i]["origin"];
  }
  return out;
}

// What the connection on these members built: its parts, bolt groups and welds, and what it did to its members
// (their fitted ends, holes and cuts), comparable with a copy of it (`copy`) or with its regeneration; its numbers as
// they are (builtOn below rounds them).
inline nlohmann::json builtOnUnrounded(const nlohmann::json& model, const std::vector<int64_t>& members, double dx,
                                       bool copy, int64_t* connectionId = nullptr) {
  nlohmann::json found;
  for (const nlohmann::json& c : model["connections"]) {
    std::vector<int64_t> on, wanted = members;
    for (const nlohmann::json& m : c["members"]) on.push_back(m.get<int64_t>());
    std::sort(on.begin(), on.end());
    std::sort(wanted.begin(), wanted.end());
    if (on == wanted && !c["parts"].empty()) found = c;
  }
  if (found.is_null()) return nlohmann::json();
  const int64_t id = found["id"].get<int64_t>();
  if (connectionId) *connectionId = id;
  using nlohmann::json;
  json built = {{"parts", json::array()}, {"boltGroups", json::array()}, {"welds", json::array()},
                {"members", json::array()}};
  for (const char* list : {"parts", "boltGroups", "welds"})
    for (const nlohmann::json& o : model[list])
      if (o.value("owner", int64_t{0}) == id) built[list].push_back(comparable(o, dx, copy));
  for (const nlohmann::json& m : model["members"]) {
    if (std::find(members.begin(), members.end(), m["id"].get<int64_t>()) == members.end()) continue;
    json member = {{"fittedStart", m.value("fittedStart", json())}, {"fittedEnd", m.value("fittedEnd", json())},
                   {"holes", json::array()}, {"machinings", json::array()}};
    for (const char* list : {"holes", "machinings"})
      if (m.contains(list))
        for (const nlohmann::json& h : m[list])
          if (h.value("owner", int64_t{0}) == id) member[list].push_back(h);
    built["members"].push_back(comparable(member, dx, copy));
  }
  return built;
}

// The same to a thousandth of a millimetre.
inline nlohmann::json builtOn(const nlohmann::json& model, const std::vector<int64_t>& members, double dx, bool copy,
                              int64_t* connectionId = nullptr) {
  return rounded(builtOnUnrounded(model, members, dx, copy, connectionId));
}

// Two builds alike, number by number within a millionth of a model unit: a copy's points come back from far off,
// and a figure on a rounding's edge (0.1525 in) may round either way. A weld's outline is the same outline from
// whichever corner it starts.
inline bool alike(const nlohmann::json& a, const nlohmann::json& b);

inline bool sameOutline(const nlohmann::json& a, const nlohmann::json& b) {
  const std::size_t n = a.size();
  for (std::size_t shift = 0; shift < n; ++shift) {
    bool all = true;
    for (std::size_t k = 0; k < n && all; ++k) all = alike(a[k], b[(k + shift) % n]);
    if (all) return true;
  }
  return false;
}

inline bool alike(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= 1e-6;
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (std::size_t k = 0; k < a.size(); ++k)
      if (!alike(a[k], b[k])) return false;
    return true;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) return false;
      const nlohmann::json& other = b[it.key()];
      const bool outline = it.key() == "points" && it.value().is_array() && other.is_array() &&
                           it.value().size() == other.size();
      if (outline ? !sameOutline(it.value(), other) : !alike(it.value(), other)) return false;
    }
    return true;
  }
  return a == b;
}

inline nlohmann::json readModel(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

}  // namespace tqtest
