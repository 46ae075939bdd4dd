#pragma once
// A flat bar laid as a part beside a member, for the host stand-in's contact and weld tests.
#include <cstdint>

#include "hostsim/Host.h"

namespace testsupport {

// A flat bar "FL 10x100" from a to b with its thickness along localZ (its 100 width along localZ × (b − a)).
inline int32_t addFlatBar(hostsim::Host& host, host::Point3 a, host::Point3 b, host::Point3 localZ) {
  hostsim::MemberRecord rec;
  rec.section = "FL 10x100";
  rec.start = a;
  rec.end = b;
  rec.localZ = localZ;
  return host.model().createMember(rec);
}

}  // namespace testsupport
