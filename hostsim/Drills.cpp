/*
 * Turns the attributes written on a machining record into a plain description of a hole. Lookups
 * go through drillAttribute, and the typed readers built on it choose what an absent or
 * differently typed value means. drilledHoleOf then combines them and answers nothing if the
 * record doesn't qualify.
 */
#include "hostsim/Drills.h"

#include <variant>

namespace hostsim {

const AttrValue* drillAttribute(const Machining& m, const std::string& group, const std::string& key) {
  const auto g = m.attributes.groups.find(group);
  if (g == m.attributes.groups.end() || g->second.empty()) return nullptr;
  const auto v = g->second.front().values.find(key);
  // Only the group's first entry and the key's first value are read; an empty list or a monostate
  // counts as unwritten.
  if (v == g->second.front().values.end() || v->second.empty() ||
      std::holds_alternative<std::monostate>(v->second.front()))
    return nullptr;
  return &v->second.front();
}

bool drillFlag(const Machining& m, const char* key) {
  const AttrValue* v = drillAttribute(m, "ZELM_DRILL_A_GEN", key);
  if (!v) return false;
  if (const auto* i = std::get_if<int32_t>(v)) return *i != 0;
  if (const auto* d = std::get_if<double>(v)) return *d != 0;
  return false;
}

namespace {

std::optional<Point3> pointOf(const Machining& m, const char* key) {
  const AttrValue* v = drillAttribute(m, "ZELM_DRILL_A_DEFINE", key);
  if (const auto* p = v ? std::get_if<Point3>(v) : nullptr) return *p;
  return std::nullopt;
}

double numberOf(const Machining& m, const char* key) {
  const AttrValue* v = drillAttribute(m, "ZELM_DRILL_A_GEN", key);
  if (!v) return 0;
  if (const auto* d = std::get_if<double>(v)) return *d;
  // Sizes may be written as integers too: 20 reads as 20.0. Another type reads as 0.
  if (const auto* i = std::get_if<int32_t>(v)) return *i;
  return 0;
}

}  // namespace

std::optional<DrilledHole> drilledHoleOf(const Machining& m) {
  // A drill record that carries call arguments is turned away even if its kind matches.
  if (m.kindKey != "ZELM_DRILL_OBJ" || !m.arguments.empty()) return std::nullopt;
  const std::optional<Point3> origin = pointOf(m, "ZELM_DRILL_P_ORIGIN"), normal = pointOf(m, "ZELM_DRILL_P_NORMAL");
  if (!origin || !normal) return std::nullopt;
  DrilledHole h;
  h.origin = *origin;
  h.normal = *normal;
  h.direction = pointOf(m, "ZELM_DRILL_P_DIRECT").value_or(Point3{});
  h.diameter = numberOf(m, "ZELM_DRILL_P_DIAM");
  // The flag decides, not the size: a slot length of 30 without it leaves slotLength at 0, a round
  // hole.
  if (drillFlag(m, "ZELM_DRILL_P_ISSLOT")) {
    h.slotLength = numberOf(m, "ZELM_DRILL_P_SLOT");
    h.slotRotation = numberOf(m, "ZELM_DRILL_P_ROTATE");
  }
  if (drillFlag(m, "ZELM_DRILL_P_ISDEPTH")) h.depth = numberOf(m, "ZELM_DRILL_P_DEPTHVAL");
  return h;
}

}  // namespace hostsim
