/*
 * Answers attribute reads by computing them on demand instead of storing them. One provider is
 * registered with the model, and its two callbacks, read and count, both go through weldContact,
 * so a way's point count and its points come from the same contact. A read tries the geometry keys
 * first, then the weld keys. An empty optional means that the address is not handled here, which
 * differs from a handled address whose contact is empty.
 */
#include "hostsim/PartAttributeViews.h"

#include <optional>
#include <string>

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"

namespace hostsim {

namespace {

// The accessor is passed as a member pointer so that one loop serves all three plane families;
// count must stay within the indexes that accessor takes.
AttrMatrix planeRows(const MemberGeometry& g, host::Plane4 (MemberGeometry::*plane)(int) const, int count) {
  AttrMatrix rows;
  for (int k = 0; k < count; ++k) {
    const host::Plane4 p = (g.*plane)(k);
    rows.push_back({p[0], p[1], p[2], p[3]});
  }
  return rows;
}

bool isGeometryKey(const std::string& k) {
  return k == "ZELM_P_HPLANES" || k == "ZELM_P_VPLANES" || k == "ZELM_P_EPLANES" || k == "ZELM_P_MIN" ||
         k == "ZELM_P_MAX" || k == "ZELM_PRF_P_MIN" || k == "ZELM_PRF_P_MAX" || k == "ZELM_REP_DEFINE_P_OCS" ||
         k == "ZELM_REP_DEFINE_P_ORIGIN" || k == "ZELM_REP_DEFINE_P_DIRECTION" || k == "ZELM_REP_DEFINE_P_NORMAL";
}

// The key is tested before memberGeometry runs, so an unrelated attribute read costs no geometry
// work. A key added to isGeometryKey needs its own branch here, or it falls through to the matrix
// at the end.
std::optional<AttrValue> geometryValue(const Host& host, const Object& o, const std::string& k) {
  if (o.id == 0 || !(o.member || o.plate) || !isGeometryKey(k)) return std::nullopt;
  const MemberGeometry g = memberGeometry(host.model(), host.sectionTable(), o.id);
  if (k == "ZELM_P_HPLANES") return planeRows(g, &MemberGeometry::hPlane, 4);
  if (k == "ZELM_P_VPLANES") return planeRows(g, &MemberGeometry::vPlane, 4);
  if (k == "ZELM_P_EPLANES") return planeRows(g, &MemberGeometry::endPlane, 2);
  if (k == "ZELM_P_MIN" || k == "ZELM_PRF_P_MIN") return g.extentMin();
  if (k == "ZELM_P_MAX" || k == "ZELM_PRF_P_MAX") return g.extentMax();
  if (k == "ZELM_REP_DEFINE_P_ORIGIN") return g.frame.origin;
  if (k == "ZELM_REP_DEFINE_P_DIRECTION") return g.frame.x;
  if (k == "ZELM_REP_DEFINE_P_NORMAL") return g.frame.z;
  // Only ZELM_REP_DEFINE_P_OCS is left at this point.
  const host::Matrix4 m = g.frame.columnMatrix();
  AttrMatrix rows;
  for (const auto& r : m) rows.push_back({r[0], r[1], r[2], r[3]});
  return rows;
}

// The contact of a weld's two parts: the four corners of their contact rectangle, none when they do not touch.
std::optional<std::vector<Point3>> weldContact(const Host& host, const Object& o) {
  if (!o.weld) return std::nullopt;
  const Model& model = host.model();
  const WeldRecord& w = *o.weld;
  // A weld that has lost a part still gets an answer, an empty contact, so its status reads 1
  // instead of the attribute being absent.
  if (!model.isLive(w.master) || !model.isLive(w.slave)) return std::vector<Point3>{};
  return weldContactCorners(model, host.sectionTable(), w.master, w.slave, touchTolerance(model));
}

}  // namespace

void addPartAttributeViews(Host& host) {
  // Both callbacks keep this plain pointer, so the host must outlive the provider and stay at the
  // same address.
  Host* h = &host;
  AttrProvider p;
  p.read = [h](const Model&, const Object& o, const AttrAddress& a) -> std::optional<AttrValue> {
    if (auto v = geometryValue(*h, o, a.key)) return v;
    if (a.key == "ZELM_WELD_P_STATUS") {
      const auto contact = weldContact(*h, o);
      if (!contact) return std::nullopt;
      return int32_t(contact->empty() ? 1 : 0);
    }
    if (a.group == "ZELM_WELD_MA_WAY" && a.key == "ZELM_WELD_P_WAYPOINT") {
      const auto contact = weldContact(*h, o);
      if (!contact) return std::nullopt;
      // A negative index reads the first point. With four corners, -1 and 0 both give corner 0, 3
      // gives the last and 4 throws; an empty contact throws for every index.
      const std::size_t i = a.index < 0 ? 0 : static_cast<std::size_t>(a.index);
      if (a.groupIndex > 0 || i >= contact->size())
        throwInvalidArg("no way point " + std::to_string(a.index) + " of way " + std::to_string(a.groupIndex));
      return (*contact)[i];
    }
    return std::nullopt;
  };
  p.count = [h](const Model&, const Object& o, const AttrAddress& a) -> std::optional<int32_t> {
    if (a.group != "ZELM_WELD_MA_WAY" || (!a.key.empty() && a.key != "ZELM_WELD_P_WAYPOINT")) return std::nullopt;
    const auto contact = weldContact(*h, o);
    if (!contact) return std::nullopt;
    if (a.key.empty()) {
      // The number of ways: one per member face a contour plate lies along, else one for any contact.
      if (contact->empty()) return int32_t(0);
      if (o.weld)
        if (auto ways = plateMemberWays(h->model(), h->sectionTable(), o.weld->master, o.weld->slave)) return *ways;
      return int32_t(1);
    }
    // Only way 0 has points to count: a contact of four corners gives 4 for group index 0 and 0
    // for group index 1.
    return a.groupIndex > 0 || contact->empty() ? 0 : static_cast<int32_t>(contact->size());
  };
  host.model().addProvider(std::move(p));
}

}  // namespace hostsim
