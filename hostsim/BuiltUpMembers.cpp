#include "hostsim/BuiltUpMembers.h"

#include "platform/com/vb.h"

namespace hostsim {

namespace {
std::string numbered(int32_t k) { return "#" + std::to_string(k); }
}  // namespace

int32_t createBuiltUpRecord(Model& model, const std::string& typeKey, const std::vector<Point3>& definitionPoints,
                            const std::vector<PlateRecord>& plates) {
  const int32_t idc = model.createConnection("C_PRS", typeKey, definitionPoints.empty() ? Point3{} : definitionPoints[0]);
  AttrGroup group;
  for (std::size_t j = 0; j < definitionPoints.size(); ++j)
    for (int c = 0; c < 3; ++c) group.values[numbered(static_cast<int32_t>(3 * j + c + 1))] = {definitionPoints[j][c]};
  model.edit(idc).attributes.groups[numbered(99)] = {group};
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
