#pragma once
// Small hand-built models for the host stand-in's tests.
#include <cstdint>
#include <optional>
#include <string>

#include "hostsim/Host.h"

namespace testsupport {

// A straight member of the named catalogue section from a to b, with the default orientation.
inline int32_t addMember(hostsim::Host& host, const std::string& section, host::Point3 a, host::Point3 b) {
  hostsim::MemberRecord rec;
  rec.section = section;
  rec.start = a;
  rec.end = b;
  return host.model().createMember(rec);
}

// A welded column standing at the origin, 4000 long: 300 deep, flanges 300 wide, web 11, flanges 19 (the outline of
// an HEB 300 in plates); its web divided where `webSplit` says.
inline hostsim::BuiltUpRecord weldedColumnRecord(std::optional<double> webSplit = std::nullopt) {
  hostsim::BuiltUpRecord r;
  r.start = {0, 0, 0};
  r.end = {0, 0, 4000};
  r.h = 300;
  r.b = 300;
  r.tw = 11;
  r.tf = 19;
  r.webSplit = webSplit;
  return r;
}

inline double dot(const host::Vector3& a, const host::Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace testsupport
