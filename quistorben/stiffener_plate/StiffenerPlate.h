#pragma once
// The stiffener plate set into the main beam's web and the fit of the secondary beam's end to a plane: one
// implementation for every stiffener connection class that builds a plate (the horizontal and the vertical angle
// types), each working on its own ids, side flags, plate parameters and services through a small interface.
#include <cstdint>
#include <memory>

#include "host/Types.h"

namespace host {
class ZeLMConnectionUtils;
class ZeLMGeometryService;
class ZeLMParamValue;
class ZeLMStructureService;
}  // namespace host

namespace quistorben {

using StiffenerParamPtr = std::shared_ptr<host::ZeLMParamValue>;

// What one stiffener plate placement reports back besides the plate's id. Planes, point and normal are in the main
// beam's frame.
struct StiffenerPlacement {
  int16_t slaveSide = 0;  // +1 the secondary beam on the main beam's +y side, −1 on its −y side
  int16_t parallel = 0;   // 1 when the two members' local z axes are parallel (either way)
  int16_t flagV = 0;      // orientation sign −1, 0, 1
  host::Plane4 flange{};        // inner face of the main beam's upper flange
  host::Plane4 web{};           // middle plane of the main beam's web
  host::Plane4 location{};      // the plane that carries the plate (and the angle)
  host::Point3 origin{};        // the plate's origin
  host::Vector3 normal{};       // the plate's normal
  double skewOffset = 0;        // the host's offset of a plate on a secondary beam that meets the web askew

  // Moves the location plane and the plate's origin `by` along the plate's normal.
  void moveAlongNormal(double by);
};

// The sizes of both members as the plate reads them; lengths already times the member's scale factor.
struct StiffenerMemberGeometry {
  double mainVY = 0, mainVPY = 0, mainVZ = 0, mainVPZ = 0;
  double Web = 0, WebR = 0, M_Flange = 0, SFM = 0;
  double S_vY = 0, S_vPY = 0, S_vZ = 0, S_vPZ = 0;
  double WebS = 0, WebSR = 0, S_Flange = 0, SFS = 0;
  // The secondary beam's first and second point outputs of its section geometry (world).
  host::Point3 slaveFirst{}, slaveSecond{};
};

// The six parameters of the plate.
struct StiffenerPlateParameters {
  StiffenerParamPtr width, thickness, chamfer, length, bothFlanges, material;
};

// What a connection class hands the plate: implemented by each class that builds one.
class StiffenerPlateOwner {
 public:
  virtual ~StiffenerPlateOwner() = default;
  virtual int32_t stiffenerMainId() const = 0;
  virtual int32_t stiffenerSecondaryId() const = 0;
  virtual int32_t stiffenerConnectionId() const = 0;
  // The side flags of the last generation pass: the secondary beam on the main beam's +y side, and which of its ends
  // is the nearer one.
  virtual bool slaveOnPlusSide() const = 0;
  virtual bool slaveSecondNearer() const = 0;
  virtual StiffenerPlateParameters stiffenerParameters() const = 0;
  virtual const std::shared_ptr<host::ZeLMStructureService>& stiffenerStructure() const = 0;
  virtual const std::shared_ptr<host::ZeLMGeometryService>& stiffenerGeometry() const = 0;
  virtual const std::shared_ptr<host::ZeLMConnectionUtils>& stiffenerUtils() const = 0;
  // The plate reads both members again and hands the class their sizes.
  virtual void takeMemberGeometry(const StiffenerMemberGeometry& g) = 0;
  // The slot the plate's id is kept in (a plate already there is replaced).
  virtual int32_t& stiffenerIdSlot() = 0;
};

// Copies the member sizes into a connection class's members of the same names (its takeMemberGeometry).
template <class C>
void TakeStiffenerMembers(C& c, const StiffenerMemberGeometry& g) {
  c.Web = g.Web;
  c.WebR = g.WebR;
  c.M_Flange = g.M_Flange;
  c.SFM = g.SFM;
  c.S_vY = g.S_vY;
  c.S_vPY = g.S_vPY;
  c.S_vZ = g.S_vZ;
  c.S_vPZ = g.S_vPZ;
  c.WebS = g.WebS;
  c.WebSR = g.WebSR;
  c.S_Flange = g.S_Flange;
  c.SFS = g.SFS;
}

// Reads both members' sizes (scaled) and the secondary beam's two reference points.
StiffenerMemberGeometry ReadStiffenerMembers(const StiffenerPlateOwner& owner);

// The gap the secondary beam's end keeps from the main flange's edge: `gap`, and a plate wider than the main
// flange's outstand (`mainVY` less half the main web, as a model length) holds the beam back by the excess as well,
// never by less than the plate's real excess over the section's outstand (the model length is rounded). `raised`, when
// given, takes how far that held it back beyond the gap and the rounded excess (0 where it did not).
double StiffenerFitGap(host::ZeLMConnectionUtils& utils, double mainVY, double web, double gap, double plateWidth,
                       double* raised = nullptr);

// True when the two members stand upright alike: the main member's local z, in the secondary member's frame, has a
// z component that rounds to ±1 (the secondary beam's web then stands as the main beam's does).
bool StiffenerMembersUpright(host::ZeLMGeometryService& geom, int32_t IDmaster, int32_t IdSlave);

// Creates the plate in the main beam's web on the location plane `LocA` (1 left, 2 centre, 3 right of the secondary
// beam's flange edge, each inset by the angle's extent a = A_vZ + A_vPZ where the angle would stand over the edge,
// 4 offset by OffVal from its web); `reverse` turns the plate's normal and picks the side code 10 (non-zero) or 11.
// Returns the plate's id, which is also in the owner's slot. Any other location code leaves the location plane
// unset, and the plate then fails in the host. It is PlaceStiffener followed by BuildStiffener.
int32_t CreateStiffener(StiffenerPlateOwner& owner, int16_t reverse, int16_t LocA, double OffVal, double A_vZ,
                        double A_vPZ, StiffenerPlacement& out);
// Where CreateStiffener puts the plate, read from both members (whose sizes the owner takes), nothing built yet.
StiffenerPlacement PlaceStiffener(StiffenerPlateOwner& owner, int16_t reverse, int16_t LocA, double OffVal,
                                  double A_vZ, double A_vPZ);
// Builds the plate where `at` says (as PlaceStiffener gave it, or moved); `reverse` as it was placed with.
int32_t BuildStiffener(StiffenerPlateOwner& owner, int16_t reverse, const StiffenerPlacement& at);

// Fits the end of profile IdPrf to FitPlane (the end nearer the plane); returns the host's code.
int32_t FitPrfToPlane(StiffenerPlateOwner& owner, host::ZeLMGeometryService& geometry, int32_t IdPrf,
                      const host::Plane4& FitPlane);

}  // namespace quistorben
