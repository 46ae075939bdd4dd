/*
 * Remembers one member by id and answers each geometry question by asking the host's model again,
 * so load must succeed first.
 */
#include "hostsim/MemberReader.h"

#include "hostsim/Host.h"

namespace hostsim {

void MemberReader::load(int32_t member) {
  designGeometryOf(host_.model(), host_.sectionTable(), member, scratch_);
  // Set only once the geometry call has returned: if that throws, the earlier member stays loaded.
  member_ = member;
}

void MemberReader::requireLoaded() const {
  // Model ids start at 1, so 0 can stand for nothing loaded.
  if (member_ == 0) throwFail(notLoaded_);
}

const MemberGeometry& MemberReader::design() const {
  requireLoaded();
  return designGeometryOf(host_.model(), host_.sectionTable(), member_, scratch_);
}

double MemberReader::fittedLength() const {
  requireLoaded();
  return fittedLengthOf(host_.model(), host_.sectionTable(), member_);
}

host::Vector3 MemberReader::axis(int16_t k) const {
  const MemberGeometry& geo = design();
  switch (k) {
    case 0: return geo.frame.x;
    case 1: return geo.frame.y;
    case 2: return geo.frame.z;
    case 3: return geo.frame.origin;
    default: throwInvalidArg("axis index out of range");
  }
}

}  // namespace hostsim
