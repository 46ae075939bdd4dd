#pragma once
// Small hand-built models for the host stand-in's tests.
#include <cstdint>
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

inline double dot(const host::Vector3& a, const host::Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace testsupport
