/*
 * Declares the host side of a connection's structural work: reading member geometry, creating
 * plates, profiles, bolts and welds, cutting parts, and keeping the connection record itself.
 * Calls name objects by int32_t ids, and idc stands for the connection record. A new object's
 * owner is settled by ownerFor, from idc or else the begun session, and adopt marks the object as
 * generated by that record, the kind of object clearGenerated deletes. The using lines keep base
 * overloads visible that overrides of the same name would otherwise hide from calls through this
 * class.
 */
#pragma once
#include <memory>
#include <optional>

#include "host/ZeLMStructureService.h"
#include "hostsim/Model.h"

namespace hostsim {

// Forward declarations are enough for Host and ZeLMRegenSessionImpl, because a reference and a
// shared_ptr can be members while their target type is still incomplete.
class Host;
class Model;
class ZeLMRegenSessionImpl;

// A point in the model's history: the last object id and machining serial then.
struct GeneratedSince {
  int32_t lastId = 0;
  uint64_t serial = 0;
};

// Deletes what a connection record generated: its parts, bolt groups and welds, and every machining, cut, fit and
// extension it owns on other objects, so its members stand as their design and the other records' fits leave them.
// With `since`, only what was made for it after that point. Its member list and stored data stay.
void clearGenerated(Model& model, int32_t idc, std::optional<GeneratedSince> since = std::nullopt);

// Keeps only the session and the repeat flag as state of its own. The Host reference cannot be
// reseated, so an instance serves one Host for life and cannot be assigned to.
class ZeLMStructureServiceImpl : public host::ZeLMStructureService {
 public:
  void CutPlateByContour(int32_t partId, const std::vector<std::array<double, 2>>& contour,
                         const std::vector<double>& zeros, const host::Point3& origin, const host::Vector3& N,
                         const host::Vector3& X, int32_t idc) override;
  // Stores a reference, not a copy: the Host has to outlive this service.
  explicit ZeLMStructureServiceImpl(Host& host) : host_(host) {}
  using host::ZeLMStructureService::CreateBoltGroup;
  using host::ZeLMStructureService::CreateWeld;
  using host::ZeLMStructureService::CreateWeldAlongPoints;
  int32_t CreatePlateWeld(int32_t part1, int32_t part2, const host::Point3& p1, const host::Point3& p2, int32_t type,
                          double thickness, int32_t idc, int32_t position, int32_t mark) override;
  using host::ZeLMStructureService::ExtendMainToPlane;

  int32_t CreateConnection(const std::string& name, const std::string& typeKey, const host::Point3& origin) override;
  int32_t AttachMember(int32_t idc, int32_t memberId) override;
  void AttachRegenSession(std::shared_ptr<host::ZeLMRegenSession> session) override;
  void SetConnectionPoint(int32_t idc, const host::Point3& origin) override;
  host::Point3 ConnectionPoint(int32_t idc) override;
  std::string ConnectionTypeName(int32_t idc) override;
  void StoredValueText(int32_t idc, int32_t n, std::string& text, int32_t reserved) override;
  int32_t MemberOfConnection(int32_t idc, int32_t index) override;
  int32_t MemberCount(int32_t idc) override;
  void SetConnectionMode(int32_t idc, int32_t mode) override;
  int32_t ConnectionLayoutVersion(int32_t idc) override;
  void SetConnectionLayoutVersion(int32_t idc, int32_t version) override;
  // Takes no GeneratedSince, so a caller of the service cannot name a point before which work is
  // kept; the free clearGenerated is where that limit can be given.
  void ClearGeneratedParts(int32_t idc) override;
  void AddPartToConnection(int32_t idc, int32_t partId) override;
  void FinishConnection(int32_t idc) override;
  // Reading does not reset the flag: after SetRepeatRequested(true), two reads in a row both give
  // true.
  bool RepeatRequested() override { return repeat_; }
  void SetRepeatRequested(bool flag) override { repeat_ = flag; }
  void StoreDimensionSnapshot(const std::vector<double>& values, int32_t idc) override;
  void ReadDimensionSnapshot(std::vector<double>& values, int32_t idc, int32_t count) override;

  void MemberSectionGeometry(int32_t id, host::Point3& p1, host::Point3& p2, host::Point3& p3, host::Point3& p4,
                             double& vY, double& vPY, double& vZ, double& vPZ) override;
  double MemberScaleFactor(int32_t id) override;
  double MemberWebThickness(int32_t id) override;
  double MemberFlangeThickness(int32_t id) override;
  double MemberRootRadius(int32_t id) override;
  // Corner size and root radius are one number here: a root radius of 12 gives a corner size of
  // 12. The inner call is virtual, so a class overriding MemberRootRadius changes both.
  double MemberCornerSize(int32_t id) override { return MemberRootRadius(id); }
  double MemberHeight(int32_t id) override;
  double MemberLength(int32_t id) override;
  double MemberRotation(int32_t id) override;
  int32_t MemberSectionTypeCode(int32_t id) override;
  host::Axes4x3 MemberAxes(int32_t id) override;
  host::PlaneSet MemberHorizontalPlanes(int32_t id) override;
  host::PlaneSet MemberVerticalPlanes(int32_t id) override;
  void SectionDimensionsByName(const std::string& name, double& vY, double& vPY, double& vZ, double& vPZ,
                               double& extra) override;
  void SectionExtents(const std::string& name, host::Point3& lower, host::Point3& upper) override;
  // p is input and result at once; a caller that still needs the old position has to copy it
  // first.
  void MovePoint(host::Point3& p, const host::Vector3& v, double dist) override;

  // Takes no idc, unlike the bolt, weld and cut calls; AddPartToConnection is the call that names
  // a part and a record together.
  int32_t CreateProfilePart(const std::string& section, const host::Point3& origin, const host::Vector3& orient,
                            const host::Vector3& axisDir, double length, int32_t family, const std::string& material,
                            int32_t partIndex) override;
  int32_t CreateFoldedAngle(const std::string& section, const host::Point3& edge, const host::Vector3& d1,
                            const host::Vector3& d2, double l1, double l2, double radius, double angle,
                            int32_t family, const std::string& material, const std::string& familyText,
                            int32_t partIndex) override;
  // Two points fix the place, direction and length of the part, but not its turn about that axis.
  // From (0, 0, 0) to (0, 0, 3000) it is 3000 long whichever way the section faces;
  // SetPartRotation takes the turn separately, in degrees.
  int32_t CreatePartFromPoints(const host::Point3& start, const host::Point3& end, const std::string& section,
                               int32_t family, const std::string& material, int32_t partIndex) override;
  int32_t CreatePlate(double length, double width, double thickness, int32_t reserved1, const host::Point3& origin,
                      const host::Vector3& direction, const host::Vector3& normal, int32_t reserved2,
                      const std::string& material, int32_t partIndex) override;
  void SetProfileOffsets(int32_t partId, double offY, double offZ) override;
  void SetPartFamily(int32_t partId, const std::string& family) override;
  void SetPartRotation(int32_t partId, double degrees) override;

  void FitSecondaryToMain(int32_t secId, int32_t mainId, int32_t idc, const std::vector<com::Variant>& args) override;
  int32_t FitProfileToPlane(int32_t memberId) override;
  // Default arguments follow the static type of the caller's pointer: flag = 1 applies to calls
  // through this class, while a call through the base interface uses whatever the base declares.
  // Keep the two in step when changing either.
  void CutSecondaryForTee(std::shared_ptr<host::ZeLMGeometryService> geom, int32_t secId, const host::Plane4& plane,
                          int32_t idc, int32_t flag = 1) override;
  void ExtendMainToPlane(std::shared_ptr<host::ZeLMGeometryService> geom, int32_t memberId, const host::Point3& point,
                         int32_t idc) override;

  // l1 with k1 and l2 with k2 have the shape linePositions takes, a list of spacings and its upper
  // index. By its rule {70, 70} with index 1 gives 0, 70 and 140, so an index of k needs k + 1
  // spacings, and −1 needs none and gives the single position 0.
  int32_t CreateBoltGroup(std::shared_ptr<host::ZeLMBoltDefinition> def, const std::vector<int32_t>& parts,
                          const std::vector<double>& l1, const std::vector<double>& l2, int32_t k1, int32_t k2,
                          const host::Point3& origin, const host::Vector3& axis, const host::Vector3& dir,
                          int32_t idc, int32_t code, double slotLength, double slotRotation, double holeDiameter,
                          int32_t listId) override;
  std::string BoltDataText(int32_t groupId) override;
  int32_t CreateSingleBolt(std::shared_ptr<host::ZeLMBoltDefinition> def, const std::vector<int32_t>& parts,
                           const host::Point3& pos, const host::Vector3& axis, const host::Vector3& dir, int32_t idc,
                           int32_t code, double slotLength, double slotRotation, double holeDiameter,
                           int32_t listId) override;
  int32_t BoltDataId(const std::string& text) override;
  std::string DefaultBoltGrade() override;
  double BoltDiameterFromText(const std::string& text) override;

  int32_t CreateWeld(int32_t part1, int32_t part2, int32_t type, double thickness, int32_t idc, int16_t flag,
                     int32_t index) override;
  int32_t CreateWeldByCorners(int32_t part1, int32_t part2, const host::Point3& p1, const host::Point3& p2,
                              const host::Point3& p3, const host::Point3& p4, const host::Vector3& d, int32_t type,
                              double thickness, int32_t idc, int32_t mark, int32_t index) override;
  int32_t CreateWeldAlongPoints(int32_t master, int32_t slave, const std::vector<host::Point3>& way,
                                const std::vector<host::Vector3>& dirs1, const std::vector<host::Vector3>& dirs2,
                                int32_t type, double thickness, int32_t idc, const host::Vector3& side, int32_t mark,
                                int32_t index) override;

  std::string DefaultProfileMaterial() override;
  std::string DefaultPlateMaterial() override;
  void OpenSectionDatabase() override;
  void EditProfileFamilies() override;
  void FillMaterialCombo(forms::ComboBox* combo, int16_t kind) override;
  void FillWeldTypeCombo(forms::ComboBox* combo) override;
  void DrawPolyline(const std::vector<host::Point3>& vertices, const std::string& layer) override;

  // Stiffener plates, their cuts and welds (appended operations).
  int32_t CreateContourPlate(const std::vector<std::array<double, 3>>& contour, double thickness, int32_t side,
                             const host::Point3& origin, const host::Vector3& x, const host::Vector3& z, int32_t kind,
                             const std::string& material, int32_t partIndex, int32_t reserved) override;
  // The normal gives the plane's tilt and the point its place along that normal. With normal (0,
  // 0, 1), the points (0, 0, 100) and (50, 20, 100) name the same plane, z = 100.
  void CutPartByPlane(int32_t partId, const host::Point3& point, const host::Vector3& normal, int32_t idc) override;
  void RefreshPart(int32_t id) override;
  host::Point3 PlateDimensions(int32_t id) override;
  std::shared_ptr<host::ZeLMRibFactory> RibFactory() override;

  // Bolt positions along one line: 0, d0, d0 + d1, … for upper index k (k + 2 positions, one for k = −1).
  static std::vector<double> linePositions(const std::vector<double>& d, int32_t k);

 private:
  // The record an object created now belongs to: idc when it names a live record, else the begun session's.
  int32_t ownerFor(int32_t idc) const;
  // Marks a created object as generated by the record (no record: nothing).
  void adopt(int32_t objectId, int32_t owner);
  // Creates a weld object from its record, owned by the connection as the other created objects are.
  int32_t addWeld(const WeldRecord& rec, int32_t idc);
  // args is taken by value, so a caller can move a list built for this one record into it instead
  // of copying.
  void recordCut(int32_t partId, int32_t idc, const std::string& kindKey, const std::string& operation,
                 std::vector<AttrValue> args);
  Host& host_;
  // ownerFor falls back on this session's record when idc names no live one. The field has the
  // host's own class, not the interface type AttachRegenSession receives, and as a shared owner it
  // keeps the session alive while it is held here.
  std::shared_ptr<ZeLMRegenSessionImpl> session_;
  bool repeat_ = false;
};

}  // namespace hostsim
