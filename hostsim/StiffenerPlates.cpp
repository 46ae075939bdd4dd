// The connection helpers that place a stiffener plate in a main beam's web: the connection origin of a secondary
// member meeting that web, and the plate itself.
#include <algorithm>
#include <cmath>
#include <string>

#include "hostsim/Geometry.h"
#include "hostsim/FaultInjection.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/Model.h"
#include "hostsim/ZeLMConnectionUtilsImpl.h"

namespace hostsim {

namespace {

MemberGeometry stiffenerMemberGeometry(Host& host, int32_t id, const char* role) {
  const Model& m = host.model();
  if (!m.isLive(id) || !m.get(id).member)
    throwInvalidArg(std::string("the ") + role + " member " + std::to_string(id) + " does not exist");
  return memberGeometry(m, host.sectionTable(), id);
}

// The middle plane of a member's web: between its two web faces, normal its local y.
geo::Plane4 webMiddlePlane(const MemberGeometry& g) {
  const double y1 = g.frame.toLocal(geo::pointOnPlane(g.vPlane(1)))[1];
  const double y2 = g.frame.toLocal(geo::pointOnPlane(g.vPlane(2)))[1];
  return geo::planeThroughPoint(g.frame.toWorld({0, (y1 + y2) / 2, 0}), g.frame.y);
}

// The thickness of a member's web: between its two web faces.
double webThickness(const MemberGeometry& g) {
  const double y1 = g.frame.toLocal(geo::pointOnPlane(g.vPlane(1)))[1];
  const double y2 = g.frame.toLocal(geo::pointOnPlane(g.vPlane(2)))[1];
  return std::abs(y2 - y1);
}

constexpr const char* kStiffenerGroup = "ZELM_STIFFENER_A_PLATE";

}  // namespace

void ZeLMConnectionUtilsImpl::ConnectionOrigin(int32_t mainId, int32_t secondaryId, int16_t, host::Point3& point,
                                               int16_t) {
  HOSTSIM_CALL();
  const MemberGeometry main = stiffenerMemberGeometry(host_, mainId, "main");
  const MemberGeometry sec = stiffenerMemberGeometry(host_, secondaryId, "secondary");
  point = geo::linePlaneIntersection(sec.start(), sec.frame.x, webMiddlePlane(main));
}


void ZeLMConnectionUtilsImpl::CreateStiffenerPlate(int32_t mainId, int32_t idc, int16_t sideCode,
                                                   const host::Point3& origin, const host::Vector3& normal,
                                                   const std::string& shape, double length, double width,
                                                   double thickness, const std::string& material, int32_t& slotA,
                                                   int32_t& slotB, double chamfer, double offset, int32_t) {
  HOSTSIM_CALL();
  if (sideCode != 10 && sideCode != 11)
    throwInvalidArg("CreateStiffenerPlate: side code " + std::to_string(sideCode) + " is neither 10 nor 11");
  if (!(width > 0) || !(thickness > 0) || length < 0)
    throwInvalidArg("CreateStiffenerPlate: width and thickness must be positive, the length not negative");
  Model& m = host_.model();
  if (!m.isLive(idc) || !m.get(idc).connection)
    throwInvalidArg("CreateStiffenerPlate: the connection record " + std::to_string(idc) + " does not exist");
  const MemberGeometry main = stiffenerMemberGeometry(host_, mainId, "main");

  // The secondary member is the record's member other than the main one; the plate's width runs towards it.
  int32_t secondary = 0;
  for (int32_t id : m.connection(idc).members)
    if (id != mainId && m.isLive(id) && m.get(id).member) secondary = id;
  if (secondary == 0) throwInvalidArg("CreateStiffenerPlate: the record has no secondary member");
  const MemberGeometry sec = stiffenerMemberGeometry(host_, secondary, "secondary");
  const geo::Plane4 middle = webMiddlePlane(main);
  const double side =
      geo::pointPlaneDistance(middle, geo::scale(geo::add(sec.start(), sec.end()), 0.5)) >= 0 ? 1.0 : -1.0;

  const geo::Point3 p = main.frame.toWorld(origin);
  const geo::Point3 n = geo::normalize(main.frame.toWorld(normal, true));
  if (geo::norm(n) == 0.0) throwInvalidArg("CreateStiffenerPlate: the normal has no length");
  // Down the web in the plate's plane, and across it towards the secondary member.
  const geo::Point3 down = geo::negate(main.frame.z);
  const geo::Point3 along = geo::normalize(geo::sub(down, geo::scale(n, geo::dot(down, n))));
  if (geo::norm(along) < 1e-9) throwInvalidArg("CreateStiffenerPlate: the plate would lie flat between the flanges");
  geo::Point3 across = geo::normalize(geo::cross(n, along));
  const double towards = geo::dot(across, main.frame.y) * side;
  if (std::abs(towards) < 1e-9) throwInvalidArg("CreateStiffenerPlate: the plate would lie in the web's plane");
  if (towards < 0) across = geo::negate(across);

  const geo::Point3 top = geo::linePlaneIntersection(p, along, main.hPlane(2));
  const double len = length > 0 ? length : geo::distance(top, geo::linePlaneIntersection(p, along, main.hPlane(1)));
  if (!(len > 0)) throwInvalidArg("CreateStiffenerPlate: the plate has no length");
  // The plate's web edge stands half the web and the offset g from the web's middle plane, along its width: on a
  // square pair g is 0 and the edge lies on the web's face; on a skewed one g carries the edge along the slanted
  // width to the face (the web's half over the skew's sine, less the half) and, where the plate's thickness lies on
  // the acute side, on by the thickness over the skew's tangent, so that the plate's back face clears the web too.
  const geo::Point3 middleAt = geo::linePlaneIntersection(top, across, middle);
  const geo::Point3 face = geo::add(middleAt, geo::scale(across, webThickness(main) / 2 + offset));
  const geo::Point3 centre = geo::add(
      face, geo::add(geo::scale(across, width / 2),
                     geo::add(geo::scale(along, len / 2), geo::scale(n, -thickness / 2))));

  int32_t& slot = sideCode == 10 ? slotA : slotB;
  // A plate this record made earlier in the same slot is replaced, so one plate stands where two calls were made.
  if (slot != 0 && m.isLive(slot) && m.get(slot).plate && m.get(slot).owner == idc) {
    ConnectionRecord& rec = m.editConnection(idc);
    rec.generated.erase(std::remove(rec.generated.begin(), rec.generated.end(), slot), rec.generated.end());
    m.erase(slot);
  }

  hostsim::Object& o = m.create(ObjectType::Plate);
  const int32_t id = o.id;
  o.plate = PlateRecord{centre, along, n, len, width, thickness, {}, std::nullopt};
  o.material = material;
  AttrGroup extra;
  extra.values["SHAPE"] = {AttrValue(shape)};
  extra.values["CHAMFER"] = {AttrValue(chamfer)};
  extra.values["OFFSET"] = {AttrValue(offset)};
  extra.values["SIDE"] = {AttrValue(int32_t{sideCode})};
  o.attributes.groups[kStiffenerGroup] = {extra};
  o.owner = idc;
  m.editConnection(idc).generated.push_back(id);
  slot = id;
}

}  // namespace hostsim
