// Construction, classification, the reading of a part and its section parameters.
#include "tarnovell/geometry/clZELM_PartAngle.h"

#include <cmath>

#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

namespace {

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The compound sub-type n of a compound record: its stored value 1 read as a number.
int32_t compoundSubType(host::ZeLMStructureService& s, int32_t idc) {
  std::string text;
  s.StoredValueText(idc, 1, text, 0);
  // The stored text goes through Val before CLng, so it is read as a number rather than compared
  // as text; CheckPart builds its type codes from this n.
  return vb::CLng(vb::Val(text));
}

double dot(const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Dividing by the squared normal length makes this right for normals that are not unit vectors.
// Plane (0, 0, 2, -10) and the origin give t = -10 / 4 = -2.5 and the foot (0, 0, 5). A zero
// normal has no foot, so x comes back unchanged.
Point3 footOnPlane(const Plane4& p, const Point3& x) {
  const Point3 n{p[0], p[1], p[2]};
  const double nn = dot(n, n);
  if (nn == 0) return x;
  const double t = (dot(n, x) + p[3]) / nn;
  return {x[0] - t * n[0], x[1] - t * n[1], x[2] - t * n[2]};
}

// Negating all four coefficients keeps the same plane and only swaps which side counts as
// positive.
void flip(Plane4& p) {
  for (double& c : p) c = -c;
}

}  // namespace

// With planes (0, 0, 1, -5) and (0, 0, 1, 5) and the origin as reference, the feet lie at z = 5
// and z = -5 and the midpoint at 0. The first plane gives -5 there and stays; the second gives 5
// and becomes (0, 0, -1, -5), so |d0 + d3| = 10. When both planes coincide the midpoint lies on
// them and neither is flipped.
void orientOuterPlanes(Plane4& p0, Plane4& p3, const Point3& reference) {
  const Point3 a = footOnPlane(p0, reference), b = footOnPlane(p3, reference);
  const Point3 inside{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  // The inside of the section lies behind each outer plane.
  if (dot({p0[0], p0[1], p0[2]}, inside) + p0[3] > 0) flip(p0);
  if (dot({p3[0], p3[1], p3[2]}, inside) + p3[3] > 0) flip(p3);
}

// The factory is checked first because the three services below come from it. The application and
// the document are checked later, when CheckPart uses them.
clZELM_PartAngle::clZELM_PartAngle(PartAngleHost binding) : host_(std::move(binding)) {
  com::checked(host_.env);
  OCS = com::checked(host_.env->NewCoordSystem());
  PartCS = com::checked(host_.env->NewCoordSystem());
  geom = com::checked(host_.env->NewGeometryService());
  Pi = 4 * std::atan(1.0);
}

std::shared_ptr<host::ZeLMStructureService> clZELM_PartAngle::NewStructureService() {
  return com::checked(host_.env->NewStructureService());
}

int16_t clZELM_PartAngle::PartKind() const { return PartType == 0 ? 1 : 3; }

void clZELM_PartAngle::SetFrame(const Vector3& c0, const Vector3& c1, const Vector3& c2, const Point3& origin) {
  const Vector3* cols[4] = {&c0, &c1, &c2, &origin};
  // The vectors are written as columns, so the second index picks the axis or the origin and the
  // first its x, y or z.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) AxesMatrix_[r][c] = (*cols[c])[r];
  AxesMatrix_[3][3] = 1;
}

// ---- classification ----

int16_t clZELM_PartAngle::CheckPart(int32_t& pID) {
  // Codes returned: -1 unclassified, 0 straight profile, 1 curved profile, 2 built-up column
  // record, 3 its plate, 4 built-up beam record, 5 its plate, and from 6 on compound, even for a
  // member and odd for the record. The caller's pID is replaced by the mapped id. OwnerID_ is set
  // only at the end, so an early return with -1 leaves the owner of the preceding call.
  host::ZeLMServiceFactory& env = *host_.env;
  if (!env.IsValidId(pID)) {
    PartType = -1;
    return -1;
  }
  auto project = com::checked(com::checked(host_.dorv)->Project());
  pID = project->MapObjectId(pID);
  // Mapping can yield an id that is not valid in the drawing, so the result is tested again before
  // the object is fetched.
  if (!env.IsValidId(pID)) {
    PartType = -1;
    return -1;
  }
  int16_t r = -1;
  int32_t o = 0;
  auto entity = com::checked(host_.doc)->ObjectFromId(pID);
  auto object = std::dynamic_pointer_cast<host::ZeLMMdlObject>(entity);
  auto s = NewStructureService();
  const std::string className = com::checked(object)->ClassName();

  // The connection the classification ignores may have been renumbered since the caller set it.
  auto remapConnection = [&] {
    // A map answer of -1 means there is no new id, and the present ConnectionID is kept.
    if (project->MapConnectionId(ConnectionID) != -1) ConnectionID = project->MapConnectionId(ConnectionID);
  };

  if (className == "ZeLMMdlProfile") {
    AttributeAccess a = AttributeAccess::open(*host_.db, ObjectKindCode::Profile, pID);
    AttributeGroup g = a.group(keys::ZELM_PART_A_GENERAL);
    const int32_t m = g.count(keys::ZELM_PRF_P_CONN_ID);
    bool compound = false;
    for (int32_t i = 0; i < m; ++i) {
      const int32_t c = g.getId(keys::ZELM_P_CONN_ID, i);
      o = c;
      remapConnection();
      if (c == ConnectionID) {
        o = 0;
        continue;
      }
      if (contains(s->ConnectionTypeName(c), "ProComp")) {
        // Sub-type 1 gives 6 for a member here and 7 for the record itself in the connection
        // branch below; sub-type 9 gives 22 and 23, the top of the range SetID accepts as
        // compound.
        r = vb::CInt(2.0 * compoundSubType(*s, c) + 4);
        compound = true;
        break;
      }
    }
    if (!compound) {
      AttributeGroup gen = a.group(keys::ZELM_PRF_A_GEN);
      const int32_t k = gen.count(keys::ZELM_PRF_P_POINT);
      const double b = gen.getDouble(keys::ZELM_PRF_P_BULGE, 0);
      // Two path points without a bulge make a straight profile; a third point or a bulge makes it
      // curved. Fewer than two points without a bulge leave r at -1.
      if (k == 2 && b == 0)
        r = 0;
      else if (k > 2 || b != 0)
        r = 1;
    }
    a.close();
  } else if (className == "ZeLMMdlConnection") {
    const std::string type = s->ConnectionTypeName(pID);
    if (contains(type, "PrsColumn"))
      r = 2;
    else if (contains(type, "PrsBeam"))
      r = 4;
    else if (contains(type, "ProComp"))
      r = vb::CInt(2.0 * compoundSubType(*s, pID) + 5);
  } else if (className == "ZeLMMdlPlate") {
    // A plate has no type of its own: it is classified only through a column or beam record among
    // its connections, other than ConnectionID, and otherwise stays -1.
    AttributeAccess a = AttributeAccess::open(*host_.db, ObjectKindCode::Plate, pID);
    AttributeGroup g = a.group(keys::ZELM_PART_A_GENERAL);
    const int32_t m = g.count(keys::ZELM_PRF_P_CONN_ID);
    for (int32_t i = 0; i < m; ++i) {
      const int32_t c = g.getId(keys::ZELM_P_CONN_ID, i);
      o = c;
      remapConnection();
      if (c == ConnectionID) continue;
      const std::string type = s->ConnectionTypeName(c);
      if (contains(type, "PrsColumn")) {
        r = 3;
        break;
      }
      if (contains(type, "PrsBeam")) {
        r = 5;
        break;
      }
    }
    a.close();
  }
  // When a loop above stopped at a match, o holds that record and becomes the owner. A connection
  // passed in directly, or a part without connections, leaves o at 0 and owns itself.
  OwnerID_ = o != 0 ? o : pID;
  return r;
}

void clZELM_PartAngle::ReadPartFrames(const std::vector<int32_t>& ids, const char* what, int32_t recordId,
                                      const PartFrameKeys& keys, std::vector<std::array<Vector3, 3>>& axes,
                                      std::vector<Point3>& origins,
                                      const std::function<void(common::AttributeGroup&)>& more) {
  if (ids.empty())
    throw com::ComError(9, std::string("The ") + what + " record " + std::to_string(recordId) +
                               " has no created parts.");
  // Entries are appended, so axes and origins line up with ids by index only if the caller passes
  // them in empty. A failure part-way leaves the frames already read in place.
  for (int32_t id : ids) {
    AttributeAccess a = AttributeAccess::open(*host_.db, static_cast<ObjectKindCode>(keys.kind), id);
    AttributeGroup g = a.group(keys.group);
    const Vector3 dir = g.getPoint(keys.direction);
    const Vector3 nor = g.getPoint(keys.normal);
    axes.push_back({dir, geom->CrossProduct(dir, nor), nor});
    origins.push_back(g.getPoint(keys.origin));
    // The callback runs while the group is still open, so it must take its values before returning
    // and not keep the group.
    if (more) more(g);
    a.close();
  }
}

// ---- reading ----

bool clZELM_PartAngle::SetID(int32_t& MainID, int32_t& SecondID) {
  bool result = false;
  auto s = NewStructureService();

  // A plate stands for its built-up record: the member takes the record's id and kind, and its section array.
  const auto readBuiltUp = [&](int32_t& id, auto& type, int32_t& partId, PrsArray& array) {
    // Relies on the OwnerID_ left by the CheckPart call just before. A column plate (3) is
    // classified again through its owner and becomes 2, a beam plate (5) becomes 4, which is why
    // the later tests look only for 2 and 4. CheckPart gets a local copy because it writes to its
    // argument.
    if (id != OwnerID_) {
      int32_t owner = OwnerID_;
      type = CheckPart(owner);
      id = owner;
    }
    partId = id;
    FillPrsArray(id, array);
  };
  PartType = CheckPart(MainID);
  if (PartType >= 2 && PartType <= 5) {
    readBuiltUp(MainID, PartType, PartID, MainPrsArray);
  } else if (PartType >= 6 && PartType <= 23) {
    // The owner must be taken here, since CheckPart on the second part overwrites OwnerID_.
    // PartType keeps the code of the part passed in.
    MainID = OwnerID_;
    PartID = OwnerID_;
  }

  if (host_.env->IsValidId(SecondID)) {
    SecondPartType = CheckPart(SecondID);
    if (SecondPartType != 0) readBuiltUp(SecondID, SecondPartType, SecondPartID, SecondPrsArray);
  } else {
    // Zero stands both for a straight second profile and for no second part, so a straight main
    // part on its own still passes the last test below.
    SecondPartType = 0;
  }

  if (PartType >= 6 && PartType <= 23) {
    ReadCompoundPart(PartID);
    PlanesValid_ = true;
  }
  if (PartType == 4) {
    ReadBuiltUpBeam();
    result = true;
  }
  if (PartType == 2) {
    ReadBuiltUpColumn();
    result = true;
  }
  if (PartType == 0 && SecondPartType == 0) result = ReadStraightProfile(MainID);
  return result;
}

bool clZELM_PartAngle::ReadStraightProfile(int32_t MainID) {
  bool failed = false;
  {
    com::ResumeNext rn;
    // The call stands before "|| failed" on purpose: the other way round, short-circuiting would
    // skip every read after the first failure. As written, each step runs and one failure is
    // enough to make the result false.
    auto step = [&](auto&& f) { failed = !rn(f) || failed; };
    PartID = MainID;
    std::optional<AttributeAccess> a;
    step([&] { a.emplace(AttributeAccess::open(*host_.db, ObjectKindCode::Profile, MainID)); });
    // If opening failed, each later access raises "object not set" inside its step, so the reading
    // runs through to the end and reports failure instead of dereferencing an empty optional.
    auto opened = [&]() -> AttributeAccess& {
      if (!a) throw com::ComError::objectNotSet();
      return *a;
    };
    std::optional<AttributeGroup> g;
    auto group = [&](const char* key) {
      // Cleared before opening, so that after a failed open the following reads fail too, rather
      // than taking values from the previous group.
      g.reset();
      step([&] { g.emplace(opened().group(key)); });
    };
    auto in = [&]() -> AttributeGroup& {
      if (!g) throw com::ComError::objectNotSet();
      return *g;
    };

    group(keys::ZELM_PART_A_GENERAL);
    step([&] { HPlaneStore = in().getPlanes(keys::ZELM_P_HPLANES); });
    step([&] { VPlaneStore = in().getPlanes(keys::ZELM_P_VPLANES); });
    step([&] { EPlaneStore = in().getPlanes(keys::ZELM_P_EPLANES); });
    // Callers take the distance of the outer planes as |d0 + d3|: they face away from each other.
    for (auto* store : {&HPlaneStore, &VPlaneStore})
      if (store->size() >= 4) orientOuterPlanes((*store)[0], (*store)[3], {0, 0, 0});

    group(keys::ZELM_PRF_A_SEC);
    step([&] { Section = in().getText(keys::ZELM_PRF_P_SEC_TYPE); });

    group(keys::ZELM_PRF_A_DEFINE);
    step([&] { SPoint = in().getPoint(keys::ZELM_PRF_P_SPOINT); });
    step([&] { EPoint = in().getPoint(keys::ZELM_PRF_P_EPOINT); });
    step([&] { SecType = in().getLong(keys::ZELM_PRF_P_SEC_ID); });
    step([&] { MinBPoint = in().getPoint(keys::ZELM_PRF_P_MIN); });
    step([&] { MaxBPoint = in().getPoint(keys::ZELM_PRF_P_MAX); });
    // Only the x of the bounds is used, which puts both points on the local x axis; bounds of -50
    // and 2950 give a BodyLength of 3000. They are moved to world coordinates further down, once
    // the matrix is known.
    maxPoint = Point3{MaxBPoint[0], 0, 0};
    minPoint = Point3{MinBPoint[0], 0, 0};
    BodyLength = MaxBPoint[0] - MinBPoint[0];
    step([&] { RealLength = in().getDouble(keys::ZELM_PRF_P_LENGTH); });

    group(keys::ZELM_PRF_A_DEFINE_FREE);
    step([&] { cPoint = in().getPoint(keys::ZELM_PRF_P_POINT, 0); });
    int32_t n = 0;
    step([&] { n = in().count(keys::ZELM_PRF_P_POINT); });
    step([&] { SPathPoint = in().getPoint(keys::ZELM_PRF_P_POINT, 0); });
    step([&] { EPathPoint = in().getPoint(keys::ZELM_PRF_P_POINT, n - 1); });

    group(keys::ZELM_PART_A_MACH);
    int32_t m = 0;
    step([&] { m = in().getLong(keys::ZELM_MACH_P_COUNT); });
    for (int32_t i = 0; i < m; ++i) {
      // Opened again on each turn because a fit line leaves g on its own group. Setting the active
      // index selects the machining that the reads after it refer to.
      group(keys::ZELM_PART_A_MACH);
      step([&] { in().setLong(keys::ZELM_MACH_P_ACTIVE, i); });
      if (rn.test([&] { return in().getText(keys::ZELM_MACH_P_TYPE) == keys::ZELM_FITLINE_OBJ; })) {
        group(keys::ZELM_FITLINE_A_DEFINE);
        // Fresh zeros for each machining keep a failed read from repeating the previous fit line's
        // values; the pair is appended either way.
        Point3 o{}, v{};
        step([&] { o = in().getPoint(keys::ZELM_FITLINE_P_ORIGIN); });
        step([&] { v = in().getPoint(keys::ZELM_FITLINE_P_NORMAL); });
        CutByL.push_back({o, v});
      }
    }

    g.reset();
    step([&] { g.emplace(opened().representationGroup(keys::ZELM_REP_A_DEFINE)); });
    bool ocsRead = false;
    step([&] {
      OcsValues = in().getMatrix(keys::ZELM_REP_DEFINE_P_OCS);
      // Set only after the matrix has arrived, so a failed read leaves AxesMatrix_ as it was
      // instead of copying old OcsValues into it.
      ocsRead = true;
    });
    if (ocsRead) {
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
          const double v = OcsValues[r][c];
          const double snapped = eps(v);
          // Only values that eps brings to exactly 0, 1 or -1 are replaced. A component such as
          // 0.7071 keeps its full precision, so skewed axes are not rounded.
          AxesMatrix_[r][c] = (snapped == 0 || snapped == 1 || snapped == -1) ? snapped : v;
        }
    }
    // Has to precede the two conversions below, which use this matrix to take the end points from
    // local to world coordinates.
    step([&] { OCS->SetMatrix(AxesMatrix_); });
    step([&] { OCS->PointToWorld(*minPoint, 0); });
    step([&] { OCS->PointToWorld(*maxPoint, 0); });
    g.reset();
    step([&] { opened().close(); });
  }
  if (!failed) PlanesValid_ = true;
  // Runs even after failed steps, and its own failures do not change the result returned here.
  GetProfSecParamFromID(MainID);
  return !failed;
}

// ---- section parameters ----

void clZELM_PartAngle::ReadSectionValues(AttributeGroup& g) {
  com::ResumeNext rn;
  // The two arrays are paired by position: a new value needs an entry at the same place in both
  // and a higher loop bound.
  double* targets[] = {&tw, &tf, &ra, &Vpy, &VPz, &VY, &VZ, &d, &bf, &ScaleFactor, &alfa};
  const char* names[] = {keys::ZELM_PRF_P_EA,  keys::ZELM_PRF_P_ES,  keys::ZELM_PRF_P_RA,       keys::ZELM_PRF_P_VPY,
                         keys::ZELM_PRF_P_VPZ, keys::ZELM_PRF_P_VY,  keys::ZELM_PRF_P_VZ,       keys::ZELM_PRF_P_H,
                         keys::ZELM_PRF_P_B,   keys::ZELM_PRF_P_SEC_SCALE, keys::ZELM_PRF_P_GAMMA};
  for (int i = 0; i < 11; ++i) rn.get(*targets[i], [&] { return g.getDouble(names[i]); });
}

void clZELM_PartAngle::GetProfSecParamFromID(int32_t id) {
  com::ResumeNext rn;
  std::optional<AttributeAccess> a;
  rn([&] { a.emplace(AttributeAccess::open(*host_.db, ObjectKindCode::Profile, id)); });
  if (a) {
    std::optional<AttributeGroup> g;
    rn([&] { g.emplace(a->group(keys::ZELM_PRF_A_SEC)); });
    if (g) ReadSectionValues(*g);
  }
  // Runs even if nothing could be read, so Dz and Dy always follow from the section fields as they
  // now stand.
  UpdateDyDz();
  if (a) rn([&] { a->close(); });
}

void clZELM_PartAngle::GetProfSecParamFromName(const std::string& Name) {
  com::ResumeNext rn;
  std::optional<AttributeAccess> a;
  // The section is looked up through a temporary profile: its name is set and committed, the group
  // is opened afresh to read the resulting values, and the profile is then discarded.
  rn([&] { a.emplace(AttributeAccess::temporary(*host_.db, ObjectKindCode::Profile)); });
  if (a) {
    std::optional<AttributeGroup> g;
    rn([&] { g.emplace(a->group(keys::ZELM_PRF_A_SEC)); });
    if (g) rn([&] { g->setText(keys::ZELM_PRF_P_SEC_TYPE, Name); });
    rn([&] { a->commit(); });
    g.reset();
    rn([&] { g.emplace(a->group(keys::ZELM_PRF_A_SEC)); });
    if (g) ReadSectionValues(*g);
  }
  UpdateDyDz();
  if (a) {
    rn([&] { a->discard(); });
    rn([&] { a->close(); });
  }
}

void clZELM_PartAngle::UpdateDyDz() {
  const double a = alfa * Pi / 180;
  const double c = std::cos(a), t = std::tan(a);
  // Dz comes first because Dy uses it. VY cancels out, leaving c * (VPz - t * (c * bf - Vpy)).
  // With alfa = 0, in degrees, c is 1 and t is 0, so VPz = 20 gives Dz = 20.0000002: the factor
  // makes both results a hair larger in magnitude.
  Dz = c * (VPz - t * (VY - (Vpy + VY - c * bf))) * 1.00000001;
  Dy = (Vpy / c - t * Dz) * 1.00000001;
}

}  // namespace tarnovell
