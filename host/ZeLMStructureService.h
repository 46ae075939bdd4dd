#pragma once
// The model editor: connection records, members' section data and planes, created parts, bolts, welds, recorded
// fits and cuts, stored snapshots. Every instance works on the host's one model store.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace forms {
class ComboBox;
}

namespace host {

class ZeLMRegenSession;
class ZeLMBoltDefinition;
class ZeLMGeometryService;
class ZeLMRibFactory;

class COM_INTERFACE ZeLMStructureService : public virtual com::Object {
 public:
  // ---- connection records ----
  virtual int32_t CreateConnection(const std::string& name, const std::string& typeKey, const Point3& origin) = 0;
  // Appends the member (once) and returns idc unchanged.
  virtual int32_t AttachMember(int32_t idc, int32_t memberId) = 0;
  virtual void AttachRegenSession(std::shared_ptr<ZeLMRegenSession> session) = 0;
  virtual void SetConnectionPoint(int32_t idc, const Point3& origin) = 0;
  virtual Point3 ConnectionPoint(int32_t idc) = 0;
  virtual std::string ConnectionTypeName(int32_t idc) = 0;
  // Stored value n as text, "" when missing; idc 0 leaves `text` unchanged.
  virtual void StoredValueText(int32_t idc, int32_t n, std::string& text, int32_t reserved) = 0;
  virtual int32_t MemberOfConnection(int32_t idc, int32_t index) = 0;
  virtual int32_t MemberCount(int32_t idc) = 0;
  virtual void SetConnectionMode(int32_t idc, int32_t mode) = 0;
  virtual int32_t ConnectionLayoutVersion(int32_t idc) = 0;
  virtual void SetConnectionLayoutVersion(int32_t idc, int32_t version) = 0;
  // Deletes what the record generated (parts, bolt groups, welds, their machinings, its cuts and fits).
  virtual void ClearGeneratedParts(int32_t idc) = 0;
  // Part id 0 and a second add are no-ops.
  virtual void AddPartToConnection(int32_t idc, int32_t partId) = 0;
  virtual void FinishConnection(int32_t idc) = 0;
  virtual bool RepeatRequested() = 0;
  virtual void SetRepeatRequested(bool flag) = 0;
  virtual void StoreDimensionSnapshot(const std::vector<double>& values, int32_t idc) = 0;
  // Fills values[0..count−1] (zeros when none is stored); an invalid idc fails and leaves `values` alone.
  virtual void ReadDimensionSnapshot(std::vector<double>& values, int32_t idc, int32_t count) = 0;

  // ---- member readers (catalogue values unless said otherwise) ----
  virtual void MemberSectionGeometry(int32_t id, Point3& p1, Point3& p2, Point3& p3, Point3& p4, double& vY,
                                     double& vPY, double& vZ, double& vPZ) = 0;
  virtual double MemberScaleFactor(int32_t id) = 0;
  virtual double MemberWebThickness(int32_t id) = 0;
  virtual double MemberFlangeThickness(int32_t id) = 0;
  virtual double MemberRootRadius(int32_t id) = 0;
  virtual double MemberCornerSize(int32_t id) = 0;
  // Model units.
  virtual double MemberHeight(int32_t id) = 0;
  virtual double MemberLength(int32_t id) = 0;
  // Degrees about the axis.
  virtual double MemberRotation(int32_t id) = 0;
  virtual int32_t MemberSectionTypeCode(int32_t id) = 0;
  virtual Axes4x3 MemberAxes(int32_t id) = 0;
  virtual PlaneSet MemberHorizontalPlanes(int32_t id) = 0;
  virtual PlaneSet MemberVerticalPlanes(int32_t id) = 0;
  // Section extents by name (catalogue values): +y, −y, +z, −z; `extra` gets the type code.
  virtual void SectionDimensionsByName(const std::string& name, double& vY, double& vPY, double& vZ, double& vPZ,
                                       double& extra) = 0;
  // Lower and upper corner of the outline about the reference point, index 1 = y, 2 = z (element 0 along x, 0).
  virtual void SectionExtents(const std::string& name, Point3& lower, Point3& upper) = 0;
  virtual void MovePoint(Point3& p, const Vector3& v, double dist) = 0;

  // ---- parts ----
  virtual int32_t CreateProfilePart(const std::string& section, const Point3& origin, const Vector3& orient,
                                    const Vector3& axisDir, double length, int32_t family,
                                    const std::string& material, int32_t partIndex) = 0;
  // A plate of length × width × thickness centred on `origin`: length along `direction`, thickness along `normal`
  // (made perpendicular to it), width along normal × direction. The two reserved arguments are passed as 0.
  virtual int32_t CreatePlate(double length, double width, double thickness, int32_t reserved1, const Point3& origin,
                              const Vector3& direction, const Vector3& normal, int32_t reserved2,
                              const std::string& material, int32_t partIndex) = 0;
  virtual int32_t CreateFoldedAngle(const std::string& section, const Point3& edge, const Vector3& d1,
                                    const Vector3& d2, double l1, double l2, double radius, double angle,
                                    int32_t family, const std::string& material, const std::string& familyText,
                                    int32_t partIndex) = 0;
  virtual int32_t CreatePartFromPoints(const Point3& start, const Point3& end, const std::string& section,
                                       int32_t family, const std::string& material, int32_t partIndex) = 0;
  virtual void SetProfileOffsets(int32_t partId, double offY, double offZ) = 0;
  virtual void SetPartFamily(int32_t partId, const std::string& family) = 0;
  // Turns a profile part about its axis to the angle given in degrees (from its created orientation).
  virtual void SetPartRotation(int32_t partId, double degrees) = 0;

  // ---- recorded fits and cuts ----
  virtual void FitSecondaryToMain(int32_t secId, int32_t mainId, int32_t idc, const std::vector<com::Variant>& args) = 0;
  virtual int32_t FitProfileToPlane(int32_t memberId) = 0;
  // Cuts the secondary's end nearer the plane at the plane (a fit of that end, owned by the connection).
  virtual void CutSecondaryForTee(std::shared_ptr<ZeLMGeometryService> geom, int32_t secId, const Plane4& plane,
                                  int32_t idc, int32_t flag = 1) = 0;
  // Lengthens the member so that it reaches the plane through `point` across its axis (nothing when it does);
  // a later MemberLength reads the longer member.
  virtual void ExtendMainToPlane(std::shared_ptr<ZeLMGeometryService> geom, int32_t memberId, const Point3& point,
                                 int32_t idc) = 0;
  void ExtendMainToPlane(std::shared_ptr<ZeLMGeometryService> geom, int32_t memberId, const Point3& point,
                         int32_t idc, com::Variant& out) {
    ExtendMainToPlane(std::move(geom), memberId, point, idc);
    out = com::Variant();
  }

  // ---- bolts ----
  // L1 along dir, L2 along axis × dir from origin; k the list's upper index (−1: one position).
  virtual int32_t CreateBoltGroup(std::shared_ptr<ZeLMBoltDefinition> def, const std::vector<int32_t>& parts,
                                  const std::vector<double>& l1, const std::vector<double>& l2, int32_t k1,
                                  int32_t k2, const Point3& origin, const Vector3& axis, const Vector3& dir,
                                  int32_t idc, int32_t code, double slotLength, double slotRotation,
                                  double holeDiameter, int32_t listId) = 0;
  virtual std::string BoltDataText(int32_t groupId) = 0;
  // One bolt at pos along axis through every listed part (drills, bolt data and failures as a group's); dir only
  // orients it and may be parallel to axis. Returns the bolt group's id.
  virtual int32_t CreateSingleBolt(std::shared_ptr<ZeLMBoltDefinition> def, const std::vector<int32_t>& parts,
                                   const Point3& pos, const Vector3& axis, const Vector3& dir, int32_t idc,
                                   int32_t code, double slotLength, double slotRotation, double holeDiameter,
                                   int32_t listId) = 0;
  virtual int32_t BoltDataId(const std::string& text) = 0;
  virtual std::string DefaultBoltGrade() = 0;
  // The inch diameter of the imperial bolt designation a diameter list shows ("0.5", "1/2", "0.5in"); a text that
  // names no imperial diameter of the bolt catalogue fails (invalid argument).
  virtual double BoltDiameterFromText(const std::string& text) = 0;

  // ---- welds ----
  // The weld id, or 0 when the parts do not touch.
  virtual int32_t CreateWeld(int32_t part1, int32_t part2, int32_t type, double thickness, int32_t idc,
                             int16_t flag, int32_t index) = 0;
  virtual int32_t CreateWeldByCorners(int32_t part1, int32_t part2, const Point3& p1, const Point3& p2,
                                      const Point3& p3, const Point3& p4, const Vector3& d, int32_t type,
                                      double thickness, int32_t idc, int32_t mark, int32_t index) = 0;
  // A weld laid along way points (the two direction lists and the side vector are recorded as given; lists of
  // unequal length are accepted). Invalid part ids fail; the weld id.
  virtual int32_t CreateWeldAlongPoints(int32_t master, int32_t slave, const std::vector<Point3>& way,
                                        const std::vector<Vector3>& dirs1, const std::vector<Vector3>& dirs2,
                                        int32_t type, double thickness, int32_t idc, const Vector3& side,
                                        int32_t mark, int32_t index) = 0;
  // A weld of the record along the line p1 → p2 as given (no touch test), with its type, thickness, position code
  // (the weld's flag) and mark (its index), as CreateWeld takes them. Invalid part ids fail; the weld id.
  virtual int32_t CreatePlateWeld(int32_t part1, int32_t part2, const Point3& p1, const Point3& p2, int32_t type,
                                  double thickness, int32_t idc, int32_t position, int32_t mark) = 0;

  // ---- stiffener plates, their cuts and welds ----
  // A plate whose outline is the contour (vertices x, y, bulge in the plate's own frame: origin `origin`, x along
  // `x`, z along `z` made perpendicular to x, y = z × x), `thickness` deep on its +z side. `kind` and `reserved` are
  // recorded only. Fails for fewer than three vertices, a non-positive thickness or parallel axes.
  virtual int32_t CreateContourPlate(const std::vector<std::array<double, 3>>& contour, double thickness,
                                     int32_t side, const Point3& origin, const Vector3& x, const Vector3& z,
                                     int32_t kind, const std::string& material, int32_t partIndex,
                                     int32_t reserved) = 0;
  // Cuts the part by the plane through `point` with normal `normal` (both in the part's own coordinates); the
  // material on the normal's side goes. A cut of the connection like every cut; on a contour plate the outline is
  // clipped as well. An invalid part id or a zero normal fails.
  virtual void CutPartByPlane(int32_t partId, const Point3& point, const Vector3& normal, int32_t idc) = 0;
  // Brings a part's derived data up to date; the stand-in derives everything on reading, so only the id is checked.
  virtual void RefreshPart(int32_t id) = 0;
  // A plate's length (along its x), width (along its y) and thickness; fails for an id that names no plate.
  virtual Point3 PlateDimensions(int32_t id) = 0;
  // The host's rib service.
  virtual std::shared_ptr<ZeLMRibFactory> RibFactory() = 0;

  // ---- host defaults and dialogs ----
  virtual std::string DefaultProfileMaterial() = 0;
  virtual std::string DefaultPlateMaterial() = 0;
  virtual void OpenSectionDatabase() = 0;
  virtual void EditProfileFamilies() = 0;
  // Lists the host's materials of a kind (2: profiles) in the combo, replacing its list; selects nothing.
  virtual void FillMaterialCombo(forms::ComboBox* combo, int16_t kind) = 0;
  // Lists the weld types in the combo, replacing its list: the name in column 0, the weld type code in column 1.
  virtual void FillWeldTypeCombo(forms::ComboBox* combo) = 0;
  virtual void DrawPolyline(const std::vector<Point3>& vertices, const std::string& layer) = 0;

  // ---- cuts by a contour ----
  // Cuts the part along contour[i] = (u, v), given in the part's frame in the plane through `origin` with normal N,
  // u along X, v along unit(N × X); the open line's left side (turning from u to v) is removed and the cut belongs to
  // the record idc. `zeros` (one per point) is not used. See docs/host-conventions.md §4.2.
  virtual void CutPlateByContour(int32_t partId, const std::vector<std::array<double, 2>>& contour,
                                 const std::vector<double>& zeros, const Point3& origin, const Vector3& N,
                                 const Vector3& X, int32_t idc) = 0;

  // ---- other names ----
  Point3 ConnectionOrigin(int32_t idc) { return ConnectionPoint(idc); }
  void GetConnectionPoint(int32_t idc, Point3& out) { out = ConnectionPoint(idc); }
  Point3 StoredConnectionPoint(int32_t idc) { return ConnectionPoint(idc); }
  void MarkConnection(int32_t idc, int32_t mode) { SetConnectionMode(idc, mode); }
  double ScaleFact(int32_t id) { return MemberScaleFactor(id); }
  double GetProfileFlangeThick(int32_t id) { return MemberFlangeThickness(id); }
  double GetProfileWebThick(int32_t id) { return MemberWebThickness(id); }
  double GetProfileRa(int32_t id) { return MemberRootRadius(id); }
  int32_t MemberSectionType(int32_t id) { return MemberSectionTypeCode(id); }
  Axes4x3 MemberCoordSystem(int32_t id) { return MemberAxes(id); }
  PlaneSet MemberHPlanes(int32_t id) { return MemberHorizontalPlanes(id); }
  PlaneSet MemberFlangePlanes(int32_t id) { return MemberHorizontalPlanes(id); }
  PlaneSet HPlanes(int32_t id) { return MemberHorizontalPlanes(id); }
  void MemberZPlanes(int32_t id, PlaneSet& out) { out = MemberHorizontalPlanes(id); }
  PlaneSet MemberVPlanes(int32_t id) { return MemberVerticalPlanes(id); }
  PlaneSet MemberWebPlanes(int32_t id) { return MemberVerticalPlanes(id); }
  PlaneSet VPlanes(int32_t id) { return MemberVerticalPlanes(id); }
  void MemberYPlanes(int32_t id, PlaneSet& out) { out = MemberVerticalPlanes(id); }
  void SectionExtentsByName(const std::string& n, Point3& lo, Point3& hi) { SectionExtents(n, lo, hi); }
  void SectionBoundsByName(const std::string& n, Point3& lo, Point3& hi) { SectionExtents(n, lo, hi); }
  // z first: SetInsertionOffsets(part, dz, dy) is SetProfileOffsets(part, dy, dz).
  void SetInsertionOffsets(int32_t id, double dz, double dy) { SetProfileOffsets(id, dy, dz); }
  void SetPartOffsets(int32_t id, double a, double b) { SetProfileOffsets(id, a, b); }
  int32_t CreateWeldByPoints(int32_t a, int32_t b, const Point3& p1, const Point3& p2, const Point3& p3,
                             const Point3& p4, const Vector3& d, int32_t type, double t, int32_t idc, int32_t mark,
                             int32_t index) {
    return CreateWeldByCorners(a, b, p1, p2, p3, p4, d, type, t, idc, mark, index);
  }
  void CreateWeldAlongPoints(int32_t master, int32_t slave, const std::vector<Point3>& way,
                             const std::vector<Vector3>& dirs1, const std::vector<Vector3>& dirs2, int32_t type,
                             double thickness, int32_t idc, const Vector3& side, int32_t mark, int32_t index,
                             int32_t& out) {
    out = CreateWeldAlongPoints(master, slave, way, dirs1, dirs2, type, thickness, idc, side, mark, index);
  }
  void CreateWeld(int32_t p1, int32_t p2, int32_t type, double t, int32_t idc, int16_t flag, int32_t index,
                  int32_t& out) {
    out = CreateWeld(p1, p2, type, t, idc, flag, index);
  }
  void CreateBoltGroup(std::shared_ptr<ZeLMBoltDefinition> def, const std::vector<int32_t>& parts,
                       const std::vector<double>& l1, const std::vector<double>& l2, int32_t k1, int32_t k2,
                       const Point3& origin, const Vector3& axis, const Vector3& dir, int32_t idc, int32_t code,
                       double slotLength, double slotRotation, double hole, int32_t listId, int32_t& out) {
    out = CreateBoltGroup(std::move(def), parts, l1, l2, k1, k2, origin, axis, dir, idc, code, slotLength,
                          slotRotation, hole, listId);
  }
  void ShowSectionDatabase() { OpenSectionDatabase(); }
  void ShowDatabaseDialog() { OpenSectionDatabase(); }
  void EditSectionDatabase() { OpenSectionDatabase(); }
  void OpenDatabaseDialog() { OpenSectionDatabase(); }
  void EditFamilies() { EditProfileFamilies(); }
  void OpenFamilyEditor() { EditProfileFamilies(); }
  void AddProfileFamily() { EditProfileFamilies(); }
};

}  // namespace host
