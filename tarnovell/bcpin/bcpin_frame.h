#pragma once
// How the pinned connection reads a member's frame. Its rules are written for a member whose depth runs along local
// y, with the faces of the FacePlane family across local z; the host's members have their depth along local z and
// the FacePlane family across it (host conventions §2.2, §2.3). Read through the host as it stands, the rules would
// take a flange width for a beam's height and join a beam through the flanges of a column. PinMember answers the
// rules' questions in their own terms: axis 1 is the host's axis 2 and the other way round, coordinates 1 and 2
// likewise, and the two face families trade places. Only the column and the beam are read this way; the parts the
// connection makes (end plate, angles, support) are read in the host's frame, as they are made in it.
#include <memory>

#include "host/Types.h"
#include "host/ZeLMPartGeometry.h"

namespace tarnovell::bcpin {

// The host's index of the rules' axis or coordinate k (0 stays 0, 3 the origin stays 3).
constexpr int16_t hostAxis(int k) { return static_cast<int16_t>(k == 1 ? 2 : k == 2 ? 1 : k); }

class PinMember {
 public:
  // Keeps the reader alive.
  explicit PinMember(std::shared_ptr<host::ZeLMPartGeometry> g) : owner_(std::move(g)), g_(owner_.get()) {}
  // A reader the caller keeps.
  explicit PinMember(host::ZeLMPartGeometry& g) : g_(&g) {}
  host::ZeLMPartGeometry& host() { return *g_; }
  host::Vector3 LocalAxis(int k) { return g_->LocalAxis(hostAxis(k)); }
  // The rules' face across local z (the host's V family) and their face across local y (the host's H family).
  host::Plane4 FacePlane(int k, int index) { return g_->FaceItem(static_cast<int16_t>(k), static_cast<int16_t>(index)); }
  host::Plane4 FaceItem(int k, int index) { return g_->FacePlane(static_cast<int16_t>(k), static_cast<int16_t>(index)); }

 private:
  std::shared_ptr<host::ZeLMPartGeometry> owner_;
  host::ZeLMPartGeometry* g_;
};

// A part reader bound to the part or member with the given id.
std::shared_ptr<host::ZeLMPartGeometry> boundPart(int32_t id);

}  // namespace tarnovell::bcpin
