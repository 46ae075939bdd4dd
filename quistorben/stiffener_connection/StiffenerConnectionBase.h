#pragma once
// What the stiffener connection classes hold and do alike, so each class keeps only what its type differs in:
//
//   StiffenerServices            the host services every class holds (made by makeServices)
//   StiffenerConnectionBase<C>   a class on the two-member interface: its members and record, the command layer's
//                                view, the stored-set entry commands, the member check, Apply and Match properties
//   StiffenerPlateConnection<C>  one that also builds the shared stiffener plate: the member sizes the plate hands
//                                it and what the plate reads of it
//
// A class whose road differs hides or overrides the member concerned.
#include <array>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/BuiltFromPlates.h"
#include "common/MemberMeeting.h"
#include "common/SelectedConnection.h"
#include "common/frmErrors.h"
#include "host/Types.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ConnectionTypeTable.h"
#include "quistorben/stiffener_connection/StiffenerEntryCommands.h"
#include "quistorben/stiffener_plate/StiffenerPlate.h"

namespace quistorben {

// What a stiffener connection says of a secondary beam turned in plan, before the criteria text.
inline constexpr const char* kStiffenerNotSquareInPlan =
    "The secondary beam must meet the main beam square in plan: the stiffener is not made for a skewed beam.";

// How far from square, in radians, a secondary beam's axis may lie in plan and still count as square to the main beam.
inline constexpr double kSquareInPlanTolerance = 0.01;

// Whether the secondary beam meets the main beam square in plan: their axes square to each other within
// kSquareInPlanTolerance (bounds included). The stiffener plate is a rectangle with square ends standing across the
// main web: turned with a secondary beam it crosses the web by its thickness times the turn's tangent, its weld lies
// along the web off its edge, and the angles laid along the secondary run into the main beam. A pair that is not is
// refused with the reason on the command line (the caller prompts the criteria text). The check of every stiffener
// type's members, beside the dialog's picks and every command that builds without the dialog.
inline bool StiffenerSquareInPlan(host::ZeLMGeometryService& geom, const host::Vector3& mainAxis,
                                  const host::Vector3& secondaryAxis) {
  const double pi = 4 * std::atan(1.0);
  if (std::fabs(geom.AngleBetween(mainAxis, secondaryAxis) - pi / 2) <= kSquareInPlanTolerance) return true;
  common::frmErrors::instance()->SendStr(kStiffenerNotSquareInPlan);
  return false;
}

// What a stiffener connection says of a secondary beam sloped or rolled against the main beam, before the criteria
// text.
inline constexpr const char* kStiffenerNotUpright =
    "The secondary beam must run level with the main beam and stand upright: the stiffener is not made for a sloped "
    "or rolled beam.";

// Whether the two members stand alike: their local z axes parallel either way (within 0.01 rad, bounds included),
// neither member sloped across the other nor rolled about its axis. The stiffener plate stands between the main
// flanges square to them and the secondary beam is fitted to it square: a sloped or rolled secondary beam runs
// through the main beam's web and flange and its flanges through the plate. A pair that is not is refused with the
// reason on the command line (the caller prompts the criteria text). The check of every stiffener type's members,
// beside the dialog's picks and every command that builds without the dialog.
inline bool StiffenerMembersUpright(host::ZeLMGeometryService& geom, const host::Vector3& mainZ,
                                    const host::Vector3& secondaryZ) {
  const double a = geom.AngleBetween(mainZ, secondaryZ);
  const double pi = 4 * std::atan(1.0);
  if ((pi - 0.01 <= a && a <= pi + 0.01) || (-0.01 <= a && a <= 0.01)) return true;
  common::frmErrors::instance()->SendStr(kStiffenerNotUpright);
  return false;
}

// A type's largest turn in plan (its kLargestPlanTurn, whole degrees) as its refusal names it.
inline std::string TurnDegreesText(double largestTurnDegrees) { return std::to_string(int(largestTurnDegrees)); }

// What an angle stiffener connection says of a secondary beam turned in plan further than it builds, before the
// criteria text.
inline std::string StiffenerTurnedTooFar(double largestTurnDegrees) {
  if (largestTurnDegrees <= 0) return kStiffenerNotSquareInPlan;
  return "The secondary beam may be turned in plan by at most " + TurnDegreesText(largestTurnDegrees) +
         " degrees: the angle's bolts are not laid for a beam turned further.";
}

// Whether a secondary beam turned in plan `turn` radians off square to the main beam is turned by at most
// `largestTurnDegrees` (0: square within kSquareInPlanTolerance; bounds included, a beam laid at the limit reading a
// hair over it through the host's arithmetic).
inline bool TurnInPlanWithin(double turn, double largestTurnDegrees) {
  const double pi = 4 * std::atan(1.0);
  return turn <= std::max(kSquareInPlanTolerance, largestTurnDegrees * pi / 180 + 1e-9);
}

// Whether the secondary beam is turned in plan off square to the main beam by at most `largestTurnDegrees`
// (TurnInPlanWithin); a pair turned further is refused with the reason on the command line.
inline bool StiffenerTurnInPlanAllowed(host::ZeLMGeometryService& geom, const host::Vector3& mainAxis,
                                       const host::Vector3& secondaryAxis, double largestTurnDegrees) {
  const double pi = 4 * std::atan(1.0);
  const double turn = std::fabs(geom.AngleBetween(mainAxis, secondaryAxis) - pi / 2);
  if (TurnInPlanWithin(turn, largestTurnDegrees)) return true;
  common::frmErrors::instance()->SendStr(StiffenerTurnedTooFar(largestTurnDegrees));
  return false;
}

// How far a type turns its secondary beam in plan at most (the class's kLargestPlanTurn, in degrees; none: square).
template <class C>
constexpr double LargestPlanTurn() {
  if constexpr (requires { C::kLargestPlanTurn; }) return C::kLargestPlanTurn;
  else return 0;
}

// The members an angle stiffener connection serves: standing alike (StiffenerMembersUpright), turned in plan no
// further than the type builds (StiffenerTurnInPlanAllowed) and the secondary beam's end meeting the main beam. A
// pair that does not is refused with error 1 prompted. The one check of the dialog's picks and of every command that
// builds without the dialog (Update, Copy, multiple copy): a stored connection whose members were sloped, rolled or
// turned since is refused as the dialog refuses them, rather than rebuilt through the members.
inline bool StiffenerMembersQualify(host::ZeLMGeometryService& geom, host::ZeLMStructureService& structure,
                                    int32_t main, int32_t secondary, double largestTurnDegrees) {
  if (!common::RolledOrRefuse(*com::checked(common::gMacroEnv), {{"main beam", main}, {"secondary beam", secondary}})) {
    common::frmErrors::instance()->CallErrorPrompt(1);
    return false;
  }
  const host::Axes4x3 m = structure.MemberAxes(main);
  const host::Axes4x3 s = structure.MemberAxes(secondary);
  if (!StiffenerMembersUpright(geom, {m[2][0], m[2][1], m[2][2]}, {s[2][0], s[2][1], s[2][2]}) ||
      !StiffenerTurnInPlanAllowed(geom, {m[0][0], m[0][1], m[0][2]}, {s[0][0], s[0][1], s[0][2]},
                                  largestTurnDegrees)) {
    common::frmErrors::instance()->CallErrorPrompt(1);
    return false;
  }
  return common::MembersMeetOrRefuse(geom, structure, main, secondary);
}

// How much nearer the main web's face than its heel an angle comes whose start stands square to a secondary beam
// turned in plan: its leg reaching `reach` from the heel along `outward` (the unit vector square to the beam in plan
// away from its web, in the main beam's frame) comes nearer by reach x cos of the turn's complement on the acute
// side, where `outward` points back towards the web of a beam on the main beam's `side` (+1 its +y side); 0 on the
// obtuse side and on a square pair.
inline double AngleReachTowardsMainWeb(double reach, const host::Vector3& outward, int side) {
  return reach * std::max(0.0, -side * outward[1]);
}

// The host services of a stiffener connection class.
struct StiffenerServices {
  std::shared_ptr<host::ZeLMDefaultsService> DefServ;
  std::shared_ptr<host::ZeLMFormParamSet> param;  // the dialog's set
  std::shared_ptr<host::ZeLMParamSet> pparam;     // the dialog-less set
  std::shared_ptr<host::ZeLMStructureService> struct_;
  std::shared_ptr<host::ZeLMGeometryService> geom;
  std::shared_ptr<host::ZeLMConnectionUtils> utils;
};

template <class C>
class StiffenerConnectionBase : public StiffenerConnection,
                                public StiffenerServices,
                                public StiffenerEntryCommands<C> {
 public:
  // One instance serves one dialog or one dialog-less command.
  StiffenerConnectionBase() = default;
  StiffenerConnectionBase(const StiffenerConnectionBase&) = delete;
  StiffenerConnectionBase& operator=(const StiffenerConnectionBase&) = delete;

  int32_t IDmaster = 0;
  int32_t IdSlave = 0;
  int32_t idc = 0;
  host::Point3 OriPnt{};

  // ---- the command layer's view ----
  void set_IDmaster(int32_t id) override { IDmaster = id; }
  void set_IdSlave(int32_t id) override { IdSlave = id; }
  void set_idc(int32_t id) override { idc = id; }
  int32_t get_IDmaster() override { return IDmaster; }
  int32_t get_idc() override { return idc; }

  // ---- the entry commands on the stored set ----
  void onCopy(int32_t& /*NewCon*/, int32_t& updateIdCon) override { this->copyFrom(updateIdCon); }
  void onGen() override { this->fromStored(true); }
  void onMCopy() override { this->fromStored(false); }
  // The members must suit the connection as the dialog's check has them (StiffenerMembersQualify): a pair that does
  // not is refused (error 1 prompted) rather than given a connection through or floating beside its members.
  bool PreGenerate() override {
    return StiffenerMembersQualify(*com::checked(geom), *com::checked(struct_), IDmaster, IdSlave,
                                   LargestPlanTurn<C>());
  }
  void onApply() { this->applyOrOk(true); }
  // The cosine of the secondary beam's turn in plan from square to the main beam: a stretch across the main web's
  // face (a gap, a flange's outstand) runs this much longer along the secondary beam.
  double cosTurnInPlan() const {
    return std::abs(com::checked(geom)->MemberToMember(IdSlave, IDmaster, {1, 0, 0}, -1)[1]);
  }
  // The hole may not be narrower than the bolt.
  void SetHoleDiamRange() {
    C& c = static_cast<C&>(*this);
    c.ctHoleDiam->LowerBound(com::Variant(c.ctBoltDiam->NumericValue()), -1, -1);
  }

 protected:
  // Match properties: the parameters of a connection of the type (`typeKey`) the user picks, into the dialog's set;
  // the picked connection's id, 0 when none was picked.
  int32_t matchPicked(const char* typeKey, const std::string& conn_str, const std::string& err_str1,
                      const std::string& err_str2) {
    const int32_t id = common::PickConnectionOfType(typeKey, conn_str, err_str1, err_str2);
    if (id == 0) return 0;
    this->exchange(id, -1, true);
    SetHoleDiamRange();
    param->TransferValues(0);
    return id;
  }
};

template <class C>
class StiffenerPlateConnection : public StiffenerConnectionBase<C>, public StiffenerPlateOwner {
 public:
  int32_t IdStif = 0;
  // The side flags of the last pass (the plate reads them): the secondary beam on the main beam's +y side, and its
  // second end the nearer one.
  bool SlaveOnPlusSide = false;
  bool SlaveSecondNearer = false;
  // Member geometry, thicknesses and extents already times the member's scale factor.
  double Web = 0, WebR = 0, S_vZ = 0, S_vPZ = 0, S_vY = 0, S_vPY = 0, WebS = 0, WebSR = 0, M_Flange = 0,
         S_Flange = 0, SFM = 0, SFS = 0;

  // ---- stiffener plate and member-end fit (the shared plate, on this class's members) ----
  int32_t CreateStiffener(int16_t reverse, int16_t LocA, double OffVal, double A_vZ, double A_vPZ,
                          StiffenerPlacement& out) {
    return quistorben::CreateStiffener(*this, reverse, LocA, OffVal, A_vZ, A_vPZ, out);
  }
  StiffenerPlacement PlaceStiffener(int16_t reverse, int16_t LocA, double OffVal, double A_vZ, double A_vPZ) {
    return quistorben::PlaceStiffener(*this, reverse, LocA, OffVal, A_vZ, A_vPZ);
  }
  int32_t BuildStiffener(int16_t reverse, const StiffenerPlacement& at) {
    return quistorben::BuildStiffener(*this, reverse, at);
  }
  int32_t FitPrfToPlane(host::ZeLMGeometryService& geometry, int32_t IdPrf, const host::Plane4& FitPlane,
                        int32_t /*IdConn*/, int16_t /*IsStart2*/) {
    return quistorben::FitPrfToPlane(*this, geometry, IdPrf, FitPlane);
  }

  // ---- the secondary beam against the main web ----
  // Fits the secondary beam's end to the main web: held back by the gap, and a plate wider than the main flange's
  // outstand (`mainVY`, the main member's +y extent, less half the web) by the excess as well. Returns how far it is
  // held back.
  double fitSecondaryEnd(host::ZeLMServiceFactory& env, double mainVY) {
    C& c = static_cast<C&>(*this);
    const double gap = StiffenerFitGap(*this->utils, mainVY, Web, c.ctGapProf->Value().toDouble(),
                                       c.ctWidStif->Value().toDouble());
    {
      std::shared_ptr<host::ZeLMPartGeometry> part = com::checked(env.NewPartGeometry());
      part->BindId(this->IDmaster, -1);
      const host::Plane4 fitPlane = this->geom->PlaneThroughPoint(this->OriPnt, part->LocalAxis(1));
      FitPrfToPlane(*this->geom, this->IdSlave, fitPlane, this->idc, 0);
    }
    const std::vector<com::Variant> fitArgs{
        com::Variant(int32_t{0}), com::Variant(int32_t{0}), com::Variant(gap),  com::Variant(-1.0),
        com::Variant(-1.0),       com::Variant(-1.0),       com::Variant(-1.0), com::Variant(-1.0),
        com::Variant(0.0),        com::Variant(0.0),        com::Variant(0.0),  com::Variant(0.0),
        com::Variant(0.0),        com::Variant(int32_t{0}), com::Variant(int32_t{1}), com::Variant(0.09)};
    this->struct_->FitSecondaryToMain(this->IdSlave, this->IDmaster, this->idc, fitArgs);
    return gap;
  }

  // Sets the side flags from the secondary beam's two section points in the main beam's frame.
  void readSecondarySides() {
    const std::array<host::Point3, 2> e = secondaryAxisInMain();
    SlaveOnPlusSide = (e[0][1] + e[1][1]) / 2 > 0;
    SlaveSecondNearer = SlaveOnPlusSide ? (e[0][1] > e[1][1]) : !(e[0][1] > e[1][1]);
  }

  // How far the secondary beam's end stands from the main web's face, across the web, once fitted with `gap` and a
  // plate `plateWidth` wide: to the main flange's edge on the beam's side and the fit gap beyond, as the generation
  // fits it.
  double fittedEndFromMainWebFace(double gap, double plateWidth) const {
    const StiffenerMemberGeometry g = ReadStiffenerMembers(*this);
    const std::array<host::Point3, 2> e = secondaryAxisInMain();
    const double edge = (e[0][1] + e[1][1]) / 2 > 0 ? g.mainVY : g.mainVPY;
    return edge - g.Web / 2 + StiffenerFitGap(*com::checked(this->utils), g.mainVY, g.Web, gap, plateWidth);
  }

  // ---- what the shared stiffener plate reads and writes ----
  bool slaveOnPlusSide() const override { return SlaveOnPlusSide; }
  bool slaveSecondNearer() const override { return SlaveSecondNearer; }
  int32_t stiffenerMainId() const override { return this->IDmaster; }
  int32_t stiffenerSecondaryId() const override { return this->IdSlave; }
  int32_t stiffenerConnectionId() const override { return this->idc; }
  StiffenerPlateParameters stiffenerParameters() const override {
    const C& c = static_cast<const C&>(*this);
    return {c.ctWidStif, c.ctThickStif, c.ctChamStif, c.ctLenStif, c.ctBothFlan, c.ctMaterial};
  }
  const std::shared_ptr<host::ZeLMStructureService>& stiffenerStructure() const override { return this->struct_; }
  const std::shared_ptr<host::ZeLMGeometryService>& stiffenerGeometry() const override { return this->geom; }
  const std::shared_ptr<host::ZeLMConnectionUtils>& stiffenerUtils() const override { return this->utils; }
  void takeMemberGeometry(const StiffenerMemberGeometry& g) override { TakeStiffenerMembers(*this, g); }
  int32_t& stiffenerIdSlot() override { return IdStif; }

 private:
  // The secondary beam's axis points (its section geometry's third and fourth) in the main beam's frame.
  std::array<host::Point3, 2> secondaryAxisInMain() const {
    host::Point3 unused{}, e1{}, e2{};
    double d = 0;
    this->struct_->MemberSectionGeometry(this->IdSlave, unused, unused, e1, e2, d, d, d, d);
    return {this->geom->MemberToMember(this->IdSlave, this->IDmaster, e1, 0),
            this->geom->MemberToMember(this->IdSlave, this->IDmaster, e2, 0)};
  }
};

// Fills the class side of the type's row in the command layer's table (the dialog side is left as it is): new
// connections of class C, and what `more` adds to the row.
template <class C, class More>
void InstallStiffenerConnectionClass(StiffenerType type, More&& more) {
  const StiffenerTypeRow* existing = StiffenerTypeTable::find(type);
  StiffenerTypeRow row = existing ? *existing : StiffenerTypeRow{};
  row.newConnection = [] { return std::static_pointer_cast<StiffenerConnection>(std::make_shared<C>()); };
  more(row);
  StiffenerTypeTable::set(type, std::move(row));
}

template <class C>
void InstallStiffenerConnectionClass(StiffenerType type) {
  InstallStiffenerConnectionClass<C>(type, [](StiffenerTypeRow&) {});
}

}  // namespace quistorben
