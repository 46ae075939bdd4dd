#include "hostsim/BuiltUpMembers.h"

#include <cmath>

#include "hostsim/Geometry.h"
#include "hostsim/MemberGeometry.h"
#include "platform/com/vb.h"

namespace hostsim {

namespace {
std::string numbered(int32_t k) { return "#" + std::to_string(k); }
// Points under the numbered keys 3j + 1, 3j + 2, 3j + 3.
AttrGroup numberedPoints(const std::vector<Point3>& points) {
  AttrGroup group;
  for (std::size_t j = 0; j < points.size(); ++j)
    for (int c = 0; c < 3; ++c) group.values[numbered(static_cast<int32_t>(3 * j + c + 1))] = {points[j][c]};
  return group;
}
}  // namespace

int32_t createBuiltUpMemberRecord(Model& model, const BuiltUpRecord& member) {
  auto positive = [](double v) { return std::isfinite(v) && v > 0; };
  if (!positive(member.h) || !positive(member.b) || !positive(member.tw) || !positive(member.tf))
    throwInvalidArg("a built-up member needs a positive depth, width and plate thicknesses");
  if (!(member.h > 2 * member.tf)) throwInvalidArg("a built-up member's flanges leave no room for its web");
  if (!(member.b > member.tw)) throwInvalidArg("a built-up member's web is wider than its flanges");
  MemberRecord axis;
  axis.start = member.start;
  axis.end = member.end;
  axis.localZ = member.localZ;
  axis.rotation = member.rotation;
  memberFrame(axis);  // fails for an axis without length
  const double length = geo::distance(member.start, member.end);
  if (member.webSplit && !(*member.webSplit > 0 && *member.webSplit < length))
    throwInvalidArg("a divided web must be divided between the member's ends");
  const int32_t id = model.createConnection("C_PRS", member.beam ? kBuiltUpBeamType : kBuiltUpColumnType,
                                            member.start);
  Object& o = model.edit(id);
  o.connection->finished = true;
  o.builtUp = member;
  o.builtUp->plates.clear();
  return id;
}

void createBuiltUpMemberPlates(Model& model, int32_t id) {
  const Object& rec = model.get(id);
  if (!rec.builtUp) throwInvalidArg("the object " + std::to_string(id) + " is no built-up member");
  const BuiltUpRecord m = *rec.builtUp;
  MemberRecord axis;
  axis.start = m.start;
  axis.end = m.end;
  axis.localZ = m.localZ;
  axis.rotation = m.rotation;
  const geo::Frame f = memberFrame(axis);
  const double length = geo::distance(m.start, m.end);
  auto plate = [&](double x0, double x1, double z, const Point3& normal, double width, double thickness) {
    PlateRecord p;
    p.origin = f.toWorld({(x0 + x1) / 2, 0, z});
    p.direction = f.x;
    p.normal = normal;
    p.length = x1 - x0;
    p.width = width;
    p.thickness = thickness;
    Object& o = model.create(ObjectType::Plate);
    o.plate = p;
    o.owner = id;
    return o.id;
  };
  std::vector<int32_t> plates;
  // Every plate's system is turned as the member's: x along the axis, the flanges' normals local z, the webs' local
  // y; so a flange's stored maximum corner lies towards the member's +x, +y, +z and a web plate's at its far end.
  // A beam lists its flanges first, then its web; a column a flange, its web, the other flange (as the part geometry
  // reads each), a divided web's second plate last.
  const double webWidth = m.h - 2 * m.tf;
  const double webEnd = m.webSplit ? *m.webSplit : length;
  auto lowerFlange = [&] { plates.push_back(plate(0, length, -m.h / 2 + m.tf / 2, f.z, m.b, m.tf)); };
  auto upperFlange = [&] { plates.push_back(plate(0, length, m.h / 2 - m.tf / 2, f.z, m.b, m.tf)); };
  auto web = [&] { plates.push_back(plate(0, webEnd, 0, f.y, webWidth, m.tw)); };
  lowerFlange();
  if (m.beam) {
    upperFlange();
    web();
  } else {
    web();
    upperFlange();
  }
  if (m.webSplit) plates.push_back(plate(*m.webSplit, length, 0, f.y, webWidth, m.tw));
  Object& o = model.edit(id);
  o.builtUp->plates = plates;
  o.connection->generated = plates;
  // The definition points the record keeps (a column three, a beam five), in the own system of its first plate, as
  // the part geometry reads them: 0 and 1 the axis ends, the rest the axis middle.
  const geo::Frame first = plateGeometry(model.get(plates[0]).plate.value()).frame;
  const Point3 middle = f.toWorld({length / 2, 0, 0});
  std::vector<Point3> definition{first.toLocal(m.start, false), first.toLocal(m.end, false)};
  definition.resize(m.beam ? 5 : 3, first.toLocal(middle, false));
  model.edit(id).attributes.groups[numbered(99)] = {numberedPoints(definition)};
}

int32_t createBuiltUpMember(Model& model, const BuiltUpRecord& member) {
  const int32_t id = createBuiltUpMemberRecord(model, member);
  createBuiltUpMemberPlates(model, id);
  return id;
}

int32_t builtUpRecordOf(const Model& model, int32_t id) {
  const Object* o = model.find(id);
  if (!o) return 0;
  if (o->builtUp) return id;
  if (o->plate && o->owner != 0)
    if (const Object* r = model.find(o->owner); r && r->builtUp) return o->owner;
  return 0;
}

SectionRecord builtUpSection(const BuiltUpRecord& member) {
  return makeSection("", kBuiltUpSectionCode, member.h, member.b, member.tw, member.tf, 0, false);
}


int32_t createBuiltUpRecord(Model& model, const std::string& typeKey, const std::vector<Point3>& definitionPoints,
                            const std::vector<PlateRecord>& plates) {
  const int32_t idc = model.createConnection("C_PRS", typeKey, definitionPoints.empty() ? Point3{} : definitionPoints[0]);
  model.edit(idc).attributes.groups[numbered(99)] = {numberedPoints(definitionPoints)};
  for (const PlateRecord& p : plates) {
    Object& o = model.create(ObjectType::Plate);
    o.plate = p;
    o.owner = idc;
    const int32_t id = o.id;
    model.editConnection(idc).generated.push_back(id);
  }
  return idc;
}

int32_t createCompoundRecord(Model& model, const std::string& subType, bool flag, const std::array<Point3, 8>& points,
                             const std::vector<int32_t>& parts) {
  const int32_t idc = model.createConnection("C_PROCOMP", "Dorv#ProComp", points[0]);
  ConnectionRecord& rec = model.editConnection(idc);
  rec.parameters[1] = com::Variant(subType);
  rec.parameters[2] = com::Variant(flag);
  rec.generated = parts;
  AttrGroup group;
  for (int32_t k = 0; k < 8; ++k)
    for (int c = 0; c < 3; ++c) {
      const int32_t key = 2 + 3 * k + c;
      const double v = points[k][c];
      if (key == 21)
        group.values[numbered(key)] = {v};
      else
        group.values[numbered(key)] = {vb::CStr(v)};
    }
  model.edit(idc).attributes.groups[numbered(101)] = {group};
  return idc;
}

}  // namespace hostsim
