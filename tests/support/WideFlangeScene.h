#pragma once
// The members a type's dialog picks, as a new user meets them: from the type's sample, in a metric drawing or in an
// inch drawing of American wide-flange shapes, the first secondary set against the main member as a variant says, and
// copies of the whole pair moved far off for the copies a table makes. The tables that play a type's defaults in both
// units share it.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hostsim/SectionTable.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"

namespace tqtest {

// The wide-flange shape nearest a metric I or H section in depth and width; any other section stays as it is (the
// host scales a metric catalogue section into the inch drawing).
inline std::string wideFlangeFor(const std::string& section) {
  const hostsim::SectionTable& table = hostsim::SectionTable::standard();
  const hostsim::SectionRecord* metric = table.find(section);
  if (!metric || metric->inch || metric->shape() != hostsim::SectionShape::IShape) return section;
  std::string best = section;
  double nearest = std::numeric_limits<double>::infinity();
  for (const hostsim::SectionRecord& s : table.sections()) {
    if (!s.inch || s.shape() != hostsim::SectionShape::IShape) continue;
    const double off = std::fabs(s.h - metric->h / 25.4) + std::fabs(s.b - metric->b / 25.4);
    if (off < nearest) nearest = off, best = s.name;
  }
  return best;
}

// Half the clear height between a section's flanges, in millimetres.
inline double halfClear(const std::string& section) {
  const hostsim::SectionRecord* s = hostsim::SectionTable::standard().find(section);
  if (!s) return 0;
  const double scale = s->inch ? 25.4 : 1;
  return (s->h / 2 - s->tf) * scale;
}

// How the picked members are drawn: `variant` sets the first secondary against the main member (MemberVariants.h),
// `swapped` draws it from its end to its start, `section` (a metric name; empty: the sample's) gives it another
// section.
struct PickedMembers {
  bool inches = false;
  Variant variant{"AsSampled", Change::None, 0};
  bool swapped = false;
  std::string section;
};

// The sample's members the type picks; in inches every coordinate over 25.4 and the I and H sections turned into
// wide-flange shapes. A level secondary that the sample set higher or lower than its level main member keeps the
// undersides of their upper flanges as they were to each other. Then the members again, moved along X far from
// everything else, once per prefix put before their aliases.
inline nlohmann::json newUserScene(const SampleType& t, const PickedMembers& how,
                                   const std::vector<std::string>& copyPrefixes = {}) {
  using nlohmann::json;
  const json sample = sampleOf(t);
  json scene = {{"units", sample["units"]}, {"members", json::array()}};
  if (sample.contains("settings")) scene["settings"] = sample["settings"];
  const json main = memberOf(sample, t.members.front());
  const auto level = [](const json& m) { return m["start"][2].get<double>() == m["end"][2].get<double>(); };
  for (std::size_t i = 0; i < t.members.size(); ++i) {
    json m = memberOf(sample, t.members[i]);
    if (i == 1 && !how.section.empty()) m["section"] = how.section;
    if (how.inches && m.contains("section")) {
      const std::string was = m["section"];
      m["section"] = wideFlangeFor(was);
      const double above = m["start"][2].get<double>() - main["start"][2].get<double>();
      if (m != main && level(m) && level(main) && above != 0 && main.contains("section")) {
        const std::string mainWas = main["section"];
        const double moved = (halfClear(wideFlangeFor(mainWas)) - halfClear(mainWas)) -
                             (halfClear(m["section"]) - halfClear(was));
        for (const char* end : {"start", "end"}) m[end][2] = m[end][2].get<double>() + moved;
      }
    }
    if (i == 1) {
      m = changed(m, main, how.variant);
      if (how.swapped) std::swap(m["start"], m["end"]);
    }
    scene["members"].push_back(m);
  }
  const json picked = scene["members"];
  for (std::size_t k = 0; k < copyPrefixes.size(); ++k)
    for (json m : picked) {
      for (const char* end : {"start", "end"})
        m[end][0] = m[end][0].get<double>() + static_cast<double>(k + 1) * kCopyOffset;
      m["id"] = copyPrefixes[k] + m["id"].get<std::string>();
      scene["members"].push_back(m);
    }
  return how.inches ? inInches(scene) : scene;
}

}  // namespace tqtest
