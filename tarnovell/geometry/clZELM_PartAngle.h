#pragma once
// The part reader: classifies a model part (straight or curved rolled profile, built-up column or beam and their
// plates, compound member) and reads its section, local system, points, planes and fit lines through the host's
// attribute protocol; answers plane, penetration and body questions about it; cuts it and assigns it to connections.
//
// A caller makes an instance while a command has the host bound, reads a part with SetID and then takes the
// properties or calls the queries. Queries that do not serve a classification answer "no result" (an empty optional);
// a failing host call reaches the caller unless the method says otherwise.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry/GeometryNames.h"
#include "host/Forward.h"
#include "host/Types.h"
#include "platform/com/Object.h"

namespace common {
class AttributeGroup;
}  // namespace common

namespace tarnovell {

using host::Matrix4;

// The host objects an instance works with: the command's service factory, the model database, the detailing
// application (its project maps ids) and the active drawing (it hands out model objects).
struct PartAngleHost {
  std::shared_ptr<host::ZeLMServiceFactory> env;
  std::shared_ptr<host::ZeLMModelDatabase> db;
  std::shared_ptr<host::DorvApplication> dorv;
  std::shared_ptr<host::PvexDocument> doc;
};

// Built-up section array of a built-up column or beam record.
struct PrsArray {
  std::vector<Point3> points;                 // definition points, own coordinates of plate 0 (3 column, 5 beam)
  std::vector<int32_t> ids;                   // plate ids, in the record's order
  std::vector<std::array<Vector3, 3>> axes;   // per plate: direction, direction × normal, normal
  std::vector<Point3> origins;
  std::vector<double> thicknesses;
  std::vector<double> widths;
  std::vector<double> lengths;
};

// Compound section array of a compound record.
struct ProCompArray {
  std::array<Point3, 8> points{};             // 0 and 1: the axis ends in the compound's own coordinates
  std::vector<int32_t> ids;                   // the created parts
  std::vector<std::array<Vector3, 3>> axes;   // per part: direction, direction × normal, normal
  std::vector<Point3> origins;
};

// Three result flags of a host answer: flag k set when bit k of the result code is.
using ResultFlags = std::array<bool, 3>;

class clZELM_PartAngle : public virtual com::Object {
 public:
  // Bound to the running command's host objects (the library's class registry passes its module state).
  explicit clZELM_PartAngle(PartAngleHost binding);

  // ---- identity and classification ----
  int32_t PartID = 0;
  int32_t SecondPartID = 0;
  int32_t ConnectionID = 0;
  int32_t PartType = 0;
  int32_t SecondPartType = 0;
  int32_t SecType = 0;
  std::string Section;

  // ---- services and collections ----
  std::shared_ptr<host::ZeLMGeometryService> geom;
  std::shared_ptr<host::ZeLMCoordSystem> OCS;
  std::shared_ptr<host::ZeLMCoordSystem> PartCS;
  // Fit lines of straight readings: (origin, normal) per fit-line machining; every reading appends.
  std::vector<std::array<Point3, 2>> CutByL;
  std::optional<Point3> HelpVariant;

  // ---- points ----
  Point3 SPoint{}, EPoint{}, cPoint{};
  Point3 SPathPoint{}, EPathPoint{};
  Point3 MinBPoint{}, MaxBPoint{};
  std::optional<Point3> minPoint = Point3{}, maxPoint = Point3{};
  Point3 PrsFirstPoint{}, PrsSecondPoint{}, PrsMiddlePoint{};

  // ---- scalars ----
  double RealLength = 0, BodyLength = 0;
  double PrsBeamAngle = 0, PrsColAngle = 0, PRSColPoint2Height = 0;

  // ---- planes of a built-up column ----
  Plane4 PRSColPlaneH0Point1{}, PRSColPlaneH0Point2{}, PRSColPlaneH3Point1{}, PRSColPlaneH3Point2{};
  Plane4 PRSColPlaneV0Point1{}, PRSColPlaneV1Point1{}, PRSColPlaneV2Point1{}, PRSColPlaneV3Point1{};

  // ---- built-up and compound arrays ----
  PrsArray MainPrsArray, SecondPrsArray;
  ProCompArray MainProCompArray;

  // ---- section dimensions ----
  double tw = 0, tf = 0, ra = 0, d = 0, bf = 0;
  double Vpy = 0, VPz = 0, VY = 0, VZ = 0, alfa = 0, ScaleFactor = 0;
  double Dz = 0, Dy = 0;

  // ---- classification and reading ----
  int16_t CheckPart(int32_t& pID);
  bool SetID(int32_t& MainID, int32_t& SecondID);

  // ---- section parameters ----
  void GetProfSecParamFromID(int32_t id);
  void GetProfSecParamFromName(const std::string& Name);

  // ---- built-up sections ----
  void FillPrsArray(int32_t PrsID, PrsArray& array);
  void GetPrsParamToProfile(int32_t& SecondID);
  void PrsWithProfile();
  void PrsWithPrs() {}
  void ProfileWithPrs() {}
  // Column Coor of the frame: 0-2 the axes, 3 the origin; empty until a reading set the frame.
  std::optional<Vector3> vect(int32_t Coor) const;
  void GetPrsDimensionByPlane(const Plane4& inPlane);
  void GetPrsDimensionByPoint(const Point3& inPoint, const Vector3& DirVector);

  // ---- compound sections ----
  void FillProCompArray(int32_t ProCompID, ProCompArray& array);

  // ---- planes ----
  std::optional<Plane4> HPlane(int32_t idx) const;
  std::optional<Plane4> Vplane(int32_t idx) const;
  std::optional<Plane4> EPlane(int32_t idx) const;
  std::optional<Point3> RecountMinPoint(const Plane4& inPlane);
  std::optional<Point3> RecountMaxPoint(const Plane4& inPlane);
  std::optional<Plane4> GetPlaneByPoint(const Point3& inPoint);
  // Sounds the host's beep and answers nothing.
  void GetPlanesByPoint(const Point3& inPoint, std::vector<Plane4>& HPlanes, std::vector<Plane4>& VPlanes);

  // ---- section body test ----
  bool CheckSecBody(int32_t& IdPrPath, std::vector<Point3>& points, ResultFlags& ret);

  // ---- cuts, base part, penetration ----
  void CreateCutByObject(int32_t IdFit, int32_t ConnectId, int32_t TypeFit, int32_t TypeInt, double Gap1,
                         double& Gap2, double& Gap3, double& Gap4, double& Gap5, double& Gap6, double Chamf1,
                         double Chamf2, double Chamf3, double Chamf4, double Chamf5, int32_t ConsRou, int32_t ToFace);
  void CreateCutByPlane(const Point3& OriP, const Vector3& NorP, int32_t ConnectId);
  void SingleCutByPlane(int32_t oId, const Point3& OriP, const Vector3& NorP, int32_t ConnectId);
  void AddAsBasePartToConnection(int32_t IdConn);
  bool PenetrateByVector(const Vector3& Vector, const Vector3& PVector, Point3& Point, std::vector<Point3>& points,
                         ResultFlags& ret, double PDist, bool OneHalf, bool DrawArc);
  std::optional<Point3> PenetratePlaneByLine(const Point3& Point, const Vector3& Vector, const Plane4& plane) const;

  // The gap replacement of a fit by object: the gaps 2-6 equal to −1 take Gap1 (written back to the caller).
  static void FillDefaultGaps(double Gap1, double& Gap2, double& Gap3, double& Gap4, double& Gap5, double& Gap6);

  // Frame matrix: columns 0-2 the local axes, column 3 the origin.
  const Matrix4& AxesMatrix() const { return AxesMatrix_; }
  bool PlanesValid() const { return PlanesValid_; }
  int32_t OwnerID() const { return OwnerID_; }
  std::shared_ptr<clZELM_PartAngle> PathPart;

 private:
  // Readings of SetID.
  bool ReadStraightProfile(int32_t MainID);
  void ReadBuiltUpBeam();
  void ReadBuiltUpColumn();
  void ReadCompoundPart(int32_t id);
  void BuildProCompCS();
  Plane4 MemberPlane(int32_t memberId, int16_t kind, int16_t index);
  void UpdateDyDz();
  void ReadSectionValues(common::AttributeGroup& g);
  // Where a record's parts keep their frame: the object kind they open under, the group and its three points.
  struct PartFrameKeys {
    int16_t kind;
    const char* group;
    const char* direction;
    const char* normal;
    const char* origin;
  };
  // The frame of each created part of record `recordId` (a `what` record: none is a failure, error 9): direction,
  // direction × normal and normal, and the origin; `more` reads what else the caller keeps from the same group.
  void ReadPartFrames(const std::vector<int32_t>& ids, const char* what, int32_t recordId, const PartFrameKeys& keys,
                      std::vector<std::array<Vector3, 3>>& axes, std::vector<Point3>& origins,
                      const std::function<void(common::AttributeGroup&)>& more = {});
  bool ReadPlanesAtPoint(const Point3& inPoint, int32_t id, std::vector<Plane4>& HPlanes,
                         std::vector<Plane4>& VPlanes);
  bool PenetratePartByVector(int32_t id, const Vector3& Vector, const Vector3& PVector, const Point3& Point,
                             std::vector<Point3>& points, ResultFlags& ret, double PDist, bool OneHalf,
                             bool DrawArc);
  void WriteFitObject(int32_t partId, int32_t IdFit, int32_t ConnectId, int32_t TypeFit, int32_t TypeInt, double Gap1,
                      double Gap2, double Gap3, double Gap4, double Gap5, double Gap6, const double (&Chamf)[5],
                      int32_t ConsRou, int32_t ToFace);
  int32_t AssignPartToConnection(int32_t IdConn, int32_t partId);
  // The parts the cuts and the base-part assignment act on: the part, its plates or its compound parts.
  std::vector<int32_t> ActingParts() const;
  // Object kind under which the instance's parts are opened: profile for a straight instance, else plate.
  int16_t PartKind() const;
  std::optional<Plane4> StoredPlane(const std::vector<Plane4>& store, int32_t idx, bool served) const;
  std::optional<Point3> RecountEndPoint(const Plane4& inPlane, std::optional<Point3>& kept);
  void SetFrame(const Vector3& c0, const Vector3& c1, const Vector3& c2, const Point3& origin);
  std::shared_ptr<host::ZeLMStructureService> NewStructureService();

  PartAngleHost host_;
  int32_t OwnerID_ = 0;
  Matrix4 AxesMatrix_{};
  std::vector<Plane4> HPlaneStore, VPlaneStore, EPlaneStore;
  Matrix4 OcsValues{};
  bool PlanesValid_ = false;
  double Pi = 0;
};

// Outer planes 0 and 3 of a reading made to face away from each other (out of the section), so that
// |d0 + d3| is their distance when they are parallel. `reference` is any point; the planes are oriented about the
// point half-way between its feet on the two planes.
void orientOuterPlanes(Plane4& p0, Plane4& p3, const Point3& reference);

}  // namespace tarnovell
