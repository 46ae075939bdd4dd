// The generation: one regeneration session that creates or remaps the record and, in each pass, attaches both
// beams, fits the secondary beam's end, creates the angle under the secondary beam's top flange, and the flange bolt,
// the web bolts and the welds of the site option; it repeats while the host asks. Also the orientation search for a
// profile part, which nothing in the library calls.
#include <cmath>
#include <limits>

#include "common/geometry/angle_legs.h"
#include "common/GenerationScope.h"
#include "common/geometry/GeometryNames.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_flan/clZELM_ConStifAngFlan.h"
#include "quistorben/stiffener_values/StiffenerValueRanges.h"

namespace quistorben {

using com::checked;

namespace {

// An option parameter that holds True; an empty value is not.
bool flanIsOn(const FlanParamPtr& p) {
  const com::Variant v = p->Value();
  if (v.isEmpty()) return false;
  if (v.isString() && v.toString().empty()) return false;
  return v.toBool();
}
double flanNumber(const FlanParamPtr& p) { return p->Value().toDouble(); }

// A vector of whole numbers, as the orientation tests compare them (in one member's frame seen from the other).
Vector3 flanWholeVector(const Vector3& v) {
  return {double(vb::CInt(v[0])), double(vb::CInt(v[1])), double(vb::CInt(v[2]))};
}

// A member's local axis as a world direction, as it is: the angle and the web bolts lie along the secondary beam's
// own y or z. Rounded to whole numbers, as the member-to-member frames are (where they are ±1 or 0 on any pair the
// type takes), it stood 8 degrees off square to the web in a model turned 37 degrees in plan, and a bolt 7.95 off.
// Components within noise of a whole number take it, so a square model's directions stay exact.
Vector3 flanWorldAxis(const Vector3& v) {
  Vector3 out = v;
  for (double& x : out)
    if (std::fabs(x - std::round(x)) < 1e-12) x = std::round(x) + 0.0;
  return out;
}

// A vector or plane normal with `value` at axis `q` and 0 at the other two.
Vector3 flanAlongAxis(int q, double value) {
  Vector3 v{0, 0, 0};
  v[q] = value;
  return v;
}

}  // namespace

void clZELM_ConStifAngFlan::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  common::GenerationScope scope;

  // Member data, once per call.
  Point3 unused{};
  double mvY = 0, mvPY = 0, d = 0;
  struct_->MemberSectionGeometry(IDmaster, unused, unused, unused, unused, mvY, mvPY, d, d);
  struct_->MemberSectionGeometry(IdSlave, SlaveRefA, SlaveRefB, unused, unused, d, d, d, d);
  SFM = struct_->MemberScaleFactor(IDmaster);
  Web = struct_->MemberWebThickness(IDmaster) * SFM;
  const double MvY = mvY * SFM;
  const double MvPY = mvPY * SFM;
  SFS = struct_->MemberScaleFactor(IdSlave);
  WebS = struct_->MemberWebThickness(IdSlave) * SFS;
  S_Flange = struct_->MemberFlangeThickness(IdSlave) * SFS;
  const double RaS = struct_->MemberRootRadius(IdSlave) * SFS;

  const std::string section = ctTypAng->Value().toString();
  double AvY = 0, AvPY = 0, AvZ = 0, AvPZ = 0, extra = 0;
  struct_->SectionDimensionsByName(section, AvY, AvPY, AvZ, AvPZ, extra);

  // The regeneration session.
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);
  if (env.IsValidId(idc)) {
    idc = checked(checked(gObjDorv)->Project())->MapConnectionId(idc);
    // An existing record starts from its members' design: what an earlier generation made goes before the session
    // begins, so Apply twice or Update leaves one angle and one set of bolts and welds.
    scope.session->StartPass(idc);
  }
  utils->ConnectionOrigin(IDmaster, IdSlave, 2, OriPnt, 2);
  if (idc == 0) idc = struct_->CreateConnection(common::kConnectionRecordName, kStifAngFlanTypeKey, OriPnt);
  scope.begun = true;
  if (!scope.session->Begin(idc, kStifAngFlanRegenerationCode)) struct_->SetRepeatRequested(true);

  for (;;) {
    startPass(scope);

    const double gap = flanNumber(ctGapProf);
    const std::vector<com::Variant> fitArgs{
        com::Variant(int32_t{0}), com::Variant(int32_t{0}), com::Variant(gap),  com::Variant(-1.0),
        com::Variant(-1.0),       com::Variant(-1.0),       com::Variant(-1.0), com::Variant(-1.0),
        com::Variant(0.0),        com::Variant(0.0),        com::Variant(0.0),  com::Variant(0.0),
        com::Variant(0.0),        com::Variant(int32_t{0}), com::Variant(int32_t{1}), com::Variant(0.09)};
    struct_->FitSecondaryToMain(IdSlave, IDmaster, idc, fitArgs);

    const FlanFrame f = flanFrame();
    SlaveFromEnd = f.slaveFromEnd;
    const double u = f.u;
    const int16_t s = f.s;
    const int q = f.q;
    const double rho = f.rho;
    // Every case but a left-hand angle is placed right-handed.
    const bool left = flanIsOn(ctLeftAng);
    const double lambda = left ? 1 : -1;

    // The web plane H at the angle gap from the main web's face, the plane J beside the secondary web clear of its
    // root radius, the plane K under the secondary beam's top flange.
    Plane4 H = geom->SetPlane(0, 1, 0, 0);
    const Vector3 jn = flanAlongAxis(q, 1);
    Plane4 J = geom->SetPlane(jn[0], jn[1], jn[2], lambda * rho * u * (WebS / 2 + RaS));
    J = geom->PlaneMemberToMember(IdSlave, IDmaster, J);
    Plane4 K = AngleTopPlane(f);
    H[3] -= s * (flanNumber(ctAngGap) + Web / 2);
    H = geom->PlaneToWorld(IDmaster, H);
    J = geom->PlaneToWorld(IDmaster, J);
    const Point3 L = geom->IntersectPlanes(K, H, J);

    // The angle: along the secondary beam away from the main beam, its heel on L.
    Vector3 M{};
    if (lambda == 1) M = geom->ToGlobal(IDmaster, geom->SetVector(0, 0, -1), -1);
    else M = flanWorldAxis(geom->ToGlobal(IdSlave, flanAlongAxis(q, rho * u), -1));
    const Vector3 P = geom->ToGlobal(IdSlave, geom->SetVector(u, 0, 0), -1);
    AngleId = struct_->CreateProfilePart(section, L, M, P, flanNumber(ctLenAng), 4, ctMaterial->Value().toString(), 0);
    // (vPY, vPZ) puts the heel on the insertion line, for an unequal angle too.
    struct_->SetProfileOffsets(AngleId, AvPY, AvPZ);
    struct_->AddPartToConnection(idc, AngleId);
    ctBoltData->Text(com::Variant(int16_t{0}));
    ctBoltDataF->Text(com::Variant(int16_t{0}));

    const bool bolted = flanIsOn(ctBolted);
    const bool weldedMain = flanIsOn(ctWeldedMain);
    const bool weldedBeam = flanIsOn(ctWeldedBeam);
    const bool weldedBoth = flanIsOn(ctWeldedBoth);
    FlangeBoltId = 0;
    WebBoltsId = 0;
    if (!weldedBoth) {
      const Vector3 dirY = geom->ToGlobal(IDmaster, geom->SetVector(0, 0, lambda), -1);
      Plane4 Kb = geom->PlaneToLocal(IdSlave, K);
      Kb[3] += flanNumber(ctDistRowEdgeT);
      Kb = geom->PlaneToWorld(IdSlave, Kb);
      const Point3 Ls = geom->ToLocal(IdSlave, L, 0);
      const double hole = ctHoleDiam->NumericValue();

      if (bolted || weldedBeam) {
        // The flange bolt: down through the main beam's flange and the angle's flange leg.
        const std::vector<int32_t> parts{IDmaster, AngleId};
        Plane4 V = geom->SetPlane(-1, 0, 0, Ls[0] + u * flanNumber(ctDistColEdgeAL));
        V = geom->PlaneToWorld(IdSlave, V);
        const Vector3 xn = flanAlongAxis(q, 1);
        Plane4 X = geom->SetPlane(xn[0], xn[1], xn[2],
                                  lambda * rho * u * (flanNumber(ctRowT) + WebS / 2 + RaS));
        X = geom->PlaneToWorld(IdSlave, X);
        const Point3 W = geom->IntersectPlanes(Kb, V, X);
        const Vector3 dirX = geom->ToGlobal(IDmaster, {0, 0, -1}, -1);
        FlangeBoltId = struct_->CreateSingleBolt(BoltF, parts, W, dirX, dirY, idc, 3, 0.0, 0.0, hole, 2);
        ctBoltDataF->Text(com::Variant(struct_->BoltDataText(FlangeBoltId)));
      }

      if (bolted || weldedMain) {
        // The web bolts: across the secondary web and the angle's web leg, from beyond the cut end along the angle.
        const std::vector<int32_t> parts{IdSlave, AngleId};
        Plane4 X2 = geom->SetPlane(0, 1, 0, s == 1 ? -(MvY + gap) : MvPY + gap);
        X2 = geom->PlaneToWorld(IDmaster, X2);
        const Point3 W0 = geom->IntersectPlanes(Kb, X2, J);
        const Point3 W0s = geom->ToLocal(IdSlave, W0, 0);
        Plane4 V2 = geom->SetPlane(-1, 0, 0, W0s[0] + u * flanNumber(ctDistColEdgeSB));
        V2 = geom->PlaneToWorld(IdSlave, V2);
        const Point3 W = geom->IntersectPlanes(Kb, V2, J);
        const Vector3 dirX = flanWorldAxis(geom->ToGlobal(IdSlave, flanAlongAxis(q, -lambda * rho * u), -1));
        std::vector<double> rows;
        int16_t n = -1;
        ctDistColumns->ParseSpacingList(ctDistColumns->Value(), rows, n);
        WebBoltsId = struct_->CreateBoltGroup(bolt, parts, {0.0}, rows, 0, n, W, dirX, dirY, idc, 3, 0.0, 0.0,
                                              hole, 1);
        ctBoltData->Text(com::Variant(struct_->BoltDataText(WebBoltsId)));
      }
    }

    if (weldedMain || weldedBoth)
      struct_->CreateWeld(AngleId, IDmaster, ctWeldMain->SelectedItemCode(), flanNumber(ctThickWeldMain), idc, 0, 4);
    if (weldedBeam || weldedBoth)
      struct_->CreateWeld(AngleId, IdSlave, ctWeldSec->SelectedItemCode(), flanNumber(ctThickWeldSec), idc, 0, 3);

    if (!struct_->RepeatRequested()) break;
    scope.session->RepeatPass();
    struct_->SetRepeatRequested(false);
  }
}

clZELM_ConStifAngFlan::FlanFrame clZELM_ConStifAngFlan::flanFrame() {
  FlanFrame f;
  Point3 unused{}, C{}, D{};
  double d = 0;
  // Which end of the secondary beam meets the main beam (e), and on which side of the main web it lies (s).
  struct_->MemberSectionGeometry(IdSlave, unused, unused, C, D, d, d, d, d);
  const Point3 Cm = geom->MemberToMember(IdSlave, IDmaster, C, 0);
  const Point3 Dm = geom->MemberToMember(IdSlave, IDmaster, D, 0);
  const double m = (Cm[1] + Dm[1]) / 2;
  f.slaveFromEnd = ((m > 0) == (Cm[1] > Dm[1])) ? -1 : 0;
  const int e = f.slaveFromEnd != 0 ? 1 : 0;
  f.u = 1 - 2 * e;
  const Point3 Am = geom->ToLocal(IDmaster, SlaveRefA, 0);
  const Point3 Bm = geom->ToLocal(IDmaster, SlaveRefB, 0);
  const Point3& nearEnd = e == 0 ? Am : Bm;
  const Point3& farEnd = e == 0 ? Bm : Am;
  f.s = vb::CInt(geom->VectorBetween(nearEnd, farEnd)[1]);

  // How the secondary beam stands against the main beam.
  const Vector3 v = flanWholeVector(geom->MemberToMember(IDmaster, IdSlave, {0, 0, 1}, -1));
  f.rot = vb::CInt(std::abs(v[2])) == 1 ? 1 : 0;
  const Vector3 w = flanWholeVector(geom->MemberToMember(IdSlave, IDmaster, f.rot == 1 ? Vector3{0, 0, 1}
                                                                                       : Vector3{0, 1, 0}, -1));
  f.zs = vb::CInt(w[2]);
  f.q = f.rot == 1 ? 1 : 2;
  f.rho = (f.rot == 1 ? 1 : -1) * (f.zs == 1 ? 1 : -1);
  return f;
}

Plane4 clZELM_ConStifAngFlan::AngleTopPlane(const FlanFrame& f) {
  const host::PlaneSet hPlanes = struct_->MemberHorizontalPlanes(IdSlave);
  const host::PlaneSet vPlanes = struct_->MemberVerticalPlanes(IdSlave);
  Plane4 K = (f.rot == 1 ? hPlanes : vPlanes).plane(f.zs == 1 ? 3 : 0);
  K = geom->PlaneToLocal(IdSlave, K);
  K[3] += struct_->MemberFlangeThickness(IdSlave) * struct_->MemberScaleFactor(IdSlave);
  return geom->PlaneToWorld(IdSlave, K);
}

double clZELM_ConStifAngFlan::AngleIntoMainFlange(const std::string& section, bool left, double angleGap) {
  if (IDmaster == 0 || IdSlave == 0 || section.empty()) return 0;
  Point3 unused{};
  double mvY = 0, mvPY = 0, d = 0;
  struct_->MemberSectionGeometry(IdSlave, SlaveRefA, SlaveRefB, unused, unused, d, d, d, d);
  struct_->MemberSectionGeometry(IDmaster, unused, unused, unused, unused, mvY, mvPY, d, d);
  const FlanFrame f = flanFrame();
  // The angle's top, the underside of the secondary beam's flange, as a level of the main beam; a secondary beam
  // standing otherwise than upright beside it lays its flange across the main beam's levels, and is left alone.
  const Plane4 K = geom->PlaneToLocal(IDmaster, AngleTopPlane(f));
  const double kn = std::sqrt(K[0] * K[0] + K[1] * K[1] + K[2] * K[2]);
  if (!(kn > 0) || std::fabs(K[2]) < 0.999 * kn) return 0;
  const double top = -K[3] / K[2];
  // The main beam's upper flange: its outer face the highest of its horizontal faces, its underside a flange
  // thickness below.
  const double SF = struct_->MemberScaleFactor(IDmaster);
  double mainTop = -std::numeric_limits<double>::infinity();
  const host::PlaneSet mainPlanes = struct_->MemberHorizontalPlanes(IDmaster);
  for (int16_t k = 0; k < 4; ++k) {
    const Plane4 p = geom->PlaneToLocal(IDmaster, mainPlanes.plane(k));
    if (std::fabs(p[2]) > 1e-9) mainTop = std::max(mainTop, -p[3] / p[2]);
  }
  const double underside = mainTop - struct_->MemberFlangeThickness(IDmaster) * SF;
  // The angle runs from its gap off the main web's face along the secondary beam: under the main flange only where
  // the gap is short of that flange's outstand on the beam's side.
  const double outstand = (f.s == 1 ? mvY : mvPY) * SF - struct_->MemberWebThickness(IDmaster) * SF / 2;
  if (!(angleGap < outstand)) return 0;
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), section);
  const double hanging = left ? legs.z : legs.y;
  // Touching faces are no clash: the angle's top level with the flange's underside, or its foot on the flange.
  constexpr double kTouch = 0.05;
  if (top > underside + kTouch && top - hanging < mainTop - kTouch) return top - underside;
  return 0;
}

std::optional<double> clZELM_ConStifAngFlan::mainOutstandOnSecondarysSide(FlanFrame& f) {
  if (IDmaster == 0 || IdSlave == 0) return std::nullopt;
  Point3 unused{};
  double mvY = 0, mvPY = 0, d = 0;
  struct_->MemberSectionGeometry(IdSlave, SlaveRefA, SlaveRefB, unused, unused, d, d, d, d);
  struct_->MemberSectionGeometry(IDmaster, unused, unused, unused, unused, mvY, mvPY, d, d);
  f = flanFrame();
  const double SF = struct_->MemberScaleFactor(IDmaster);
  return (f.s == 1 ? mvY : mvPY) * SF - struct_->MemberWebThickness(IDmaster) * SF / 2;
}

std::optional<double> clZELM_ConStifAngFlan::FlangeBoltReach(bool left, double angleGap, double across, double hole) {
  FlanFrame f;
  const std::optional<double> outstand = mainOutstandOnSecondarysSide(f);
  if (!outstand) return std::nullopt;
  // The flange bolt stands off the heel the way the outstanding leg does (the generator's plane X), and the
  // secondary's side of the main web is f.s along the main beam's y.
  const double lambda = left ? 1 : -1;
  const Vector3 out = geom->MemberToMember(IdSlave, IDmaster, flanAlongAxis(f.q, -lambda * f.rho * f.u), -1);
  const double outLength = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
  const double sideways = outLength > 0 ? f.s * out[1] / outLength : 0;
  const double along = cosTurnInPlan();
  if (!(along > 0)) return std::nullopt;
  return (*outstand - angleGap - across * sideways - hole / 2) / along;
}

std::optional<clZELM_ConStifAngFlan::WebBoltStretch> clZELM_ConStifAngFlan::WebBoltsAlongAngle(bool left, double gap,
                                                                                           double angleGap,
                                                                                           double length) {
  FlanFrame f;
  const std::optional<double> outstand = mainOutstandOnSecondarysSide(f);
  if (!outstand) return std::nullopt;
  const double lambda = left ? 1 : -1;
  const double SFM = struct_->MemberScaleFactor(IDmaster), SFS = struct_->MemberScaleFactor(IdSlave);
  const double webS = struct_->MemberWebThickness(IdSlave) * SFS;
  const double raS = struct_->MemberRootRadius(IdSlave) * SFS;
  // The planes the generator lays the web bolts by: the secondary's end (X2), and beside its web the heel's (J).
  const double endFromAxis = *outstand + struct_->MemberWebThickness(IDmaster) * SFM / 2 + gap;
  Plane4 X2 = geom->SetPlane(0, 1, 0, f.s == 1 ? -endFromAxis : endFromAxis);
  X2 = geom->PlaneToWorld(IDmaster, X2);
  const Vector3 jn = flanAlongAxis(f.q, 1);
  const auto besideWeb = [&](double offset) {
    Plane4 p = geom->SetPlane(jn[0], jn[1], jn[2], offset);
    p = geom->PlaneMemberToMember(IdSlave, IDmaster, p);
    return geom->PlaneToWorld(IDmaster, p);
  };
  const Plane4 K = AngleTopPlane(f);
  const Point3 heel = geom->IntersectPlanes(K, X2, besideWeb(lambda * f.rho * f.u * (webS / 2 + raS)));
  const Vector3 along = geom->ToGlobal(IdSlave, geom->SetVector(f.u, 0, 0), -1);
  const double n = std::sqrt(along[0] * along[0] + along[1] * along[1] + along[2] * along[2]);
  if (!(n > 0)) return std::nullopt;
  double past = 0;
  for (double face : {webS / 2, -webS / 2}) {
    const Point3 end = geom->IntersectPlanes(K, X2, besideWeb(face));
    past = std::max(past, ((end[0] - heel[0]) * along[0] + (end[1] - heel[1]) * along[1] +
                           (end[2] - heel[2]) * along[2]) / n);
  }
  // The angle starts its gap off the main web's face; the end stands the gap beyond the main flange's edge.
  const double cosTurn = cosTurnInPlan();
  if (!(cosTurn > 0)) return std::nullopt;
  const double edge = *outstand + gap;
  return WebBoltStretch{past, length - (edge - angleGap) / cosTurn};
}

double clZELM_ConStifAngFlan::LeastAngleGap(const std::string& section, bool left) {
  if (IDmaster == 0 || IdSlave == 0 || section.empty()) return 0;
  Point3 unused{};
  double d = 0;
  struct_->MemberSectionGeometry(IdSlave, SlaveRefA, SlaveRefB, unused, unused, d, d, d, d);
  const FlanFrame f = flanFrame();
  // The angle's heel stands beside the secondary web, its outstanding leg away from it: the flange leg (along y)
  // of a left angle, the z leg of a right one.
  const double lambda = left ? 1 : -1;
  const Vector3 outward = geom->MemberToMember(IdSlave, IDmaster, flanAlongAxis(f.q, -lambda * f.rho * f.u), -1);
  const common::AngleLegs legs = common::AngleLegsOf(*checked(struct_), section);
  return AngleReachTowardsMainWeb(left ? legs.y : legs.z, outward, f.s);
}

void clZELM_ConStifAngFlan::RotateAngleToMember(int32_t partId, int32_t memberId, int16_t flagA, int16_t flagB,
                                                double offsetA, double offsetB) {
  Vector3 target{};
  if (flagB != 0) target = flagA == -1 ? Vector3{-1, -1, -1} : Vector3{1, 1, -1};
  else target = flagA == -1 ? Vector3{1, -1, -1} : Vector3{-1, 1, -1};
  const Vector3 one = geom->SetVector(1, 1, 1);
  double angle = 0;
  for (; angle < 360; angle += 90) {
    struct_->SetPartRotation(partId, angle);
    const Vector3 v = geom->MemberToMember(partId, memberId, one, -1);
    if (v[0] == target[0] && v[1] == target[1] && v[2] == target[2]) break;
  }
  if (angle == 0) struct_->SetProfileOffsets(partId, offsetB, offsetA);
  else if (angle == 90) struct_->SetProfileOffsets(partId, -offsetB, offsetA);
  else if (angle == 180) struct_->SetProfileOffsets(partId, -offsetB, -offsetA);
  else if (angle == 270) struct_->SetProfileOffsets(partId, offsetB, -offsetA);
}

}  // namespace quistorben
