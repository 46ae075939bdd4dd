// Picking and read-back, the geometric qualification and the intersection sizes of the two-sided beam to beam web
// connection's members.
#include "common/FailureWords.h"
#include "tarnovell/bbw2/clConAngBBW2_Accessor.h"

#include <cmath>
#include <vector>

#include "common/BuiltFromPlates.h"
#include "common/SelectedConnection.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "host/PvexSelectionSet.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/AccessorDrivers.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"
#include "common/MemberMeeting.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {


bool acceptedSection(int32_t code) {
  return (code >= 10 && code <= 15) || (code >= 20 && code <= 25) || code == 37 || code == 38 || code == 42;
}

void sendError1() {
  common::frmErrors& errors = *common::frmErrors::instance();
  errors.SendStr(errors.errorRecord(1)->Description);
}

// A middle plane between faces 0 and 3: face 0 with its fourth coefficient replaced.
host::Plane4 flangeMiddle(const host::Plane4& f0, const host::Plane4& f3) {
  host::Plane4 p = f0;
  p[3] = f0[3] + std::fabs(f0[3] + f3[3]) / 2;
  return p;
}
host::Plane4 connectionMiddle(const host::Plane4& f0, const host::Plane4& f3) {
  host::Plane4 p = f0;
  const double sgn = f0[3] > 0 ? 1.0 : (f0[3] < 0 ? -1.0 : 0.0);
  p[3] = sgn * std::fabs(f0[3] - f3[3]) / 2;
  return p;
}

constexpr const char* kFirstSecondary = "first secondary beam";
constexpr const char* kSecondSecondary = "second secondary beam";

// A secondary beam that does not meet the main beam is refused, saying so; the caller prints the criteria text.
int16_t notMeeting(const char* secondary) {
  common::frmErrors::instance()->SendStr(common::NotMeetingText(secondary, "main beam"));
  return 0;
}

}  // namespace

clConAngBBW2_Accessor::clConAngBBW2_Accessor() {
  geom_ = checked(gMacroEnv)->NewGeometryService();
  Pi = 4.0 * std::atan(1.0);
}

bool clConAngBBW2_Accessor::openDialog() {
  return Start::accessor_drivers::openDialog(ConnectionType::BBW2, shared_from_this());
}

void clConAngBBW2_Accessor::Start() {
  std::shared_ptr<host::ZeLMProfileGeometry> profile = checked(checked(gMacroEnv)->NewProfileGeometry());
  gPicking = -1;
  Start::accessor_drivers::commandOptionOff();
  // The command's undo group is open already: one command, one undo step.
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMProfileShape> shape;
  rn.get(shape, [] { return checked(gMacroEnv)->NewProfileShape(); });
  rn([] { gPicker = checked(gMacroEnv)->NewInteractionService(); });
  std::shared_ptr<common::frmStrings> strings = common::frmStrings::NewInstance();

  struct Pick {
    const char* label;
    int32_t* id;
    std::shared_ptr<host::ZelkEntity>* entity;
  };
  const Pick picks[3] = {{"lblComLineMainBeam", &MasterID, &gFirstPick},
                         {"lblComLineFirstSlave", &FirstSlaveID, &gFirstSlavePick},
                         {"lblComLineSecondSlave", &SecondSlaveID, &gSecondSlavePick}};
  for (int k = 0; k < 3; ++k) {
    const Pick& p = picks[k];
    const std::string prompt = strings->text(p.label);
    for (;;) {
      const int32_t id = Start::accessor_drivers::pickOrEnd(rn, prompt);
      if (id == 0) continue;
      if (id == -1) {
        for (int j = 0; j < k; ++j) rn([&] { checked(*picks[j].entity)->Highlight(0); });
        rn([] { Start::EndConAngBBW2(); });
        gMultiCopyActive = 0;
        return;
      }
      if (k >= 1 && id == MasterID) continue;
      if (k == 2 && id == FirstSlaveID) continue;
      *p.id = id;
      bool accepted = false;
      // The main beam may be built from plates: a pick of it or of one of its plates picks the member.
      if (k == 0) {
        const int32_t record = common::TakenBuiltUpRecord(*checked(gMacroEnv), id, common::PlatesTaken::Beam);
        if (record != 0) {
          *p.id = record;
          rn([&] {
            *p.entity = checked(gActiveDoc)->ObjectFromId(record);
            checked(*p.entity)->Highlight(-1);
            accepted = true;
          });
          if (accepted) break;
          continue;
        }
      }
      rn([&] {
        *p.entity = checked(gActiveDoc)->ObjectFromId(id);
        auto object = std::dynamic_pointer_cast<host::ZeLMMdlObject>(*p.entity);
        if (!object || object->ClassName() != "ZeLMMdlProfile") {
          checked(*p.entity)->Highlight(0);
          return;
        }
        if (checked(shape)->IsBent(object->ObjectId()) != 0) return;
        profile->Load(id, 0);
        if (!acceptedSection(profile->SectionTypeCode())) {
          sendError1();
          return;
        }
        (*p.entity)->Highlight(-1);
        accepted = true;
      });
      if (accepted) break;
    }
  }
  for (const Pick& p : picks)
    if (*p.id != -1) rn([&] { checked(*p.entity)->Highlight(0); });
  if (gMultiCopyActive != 0) return;
  common::NoteCommandMembers({MasterID, FirstSlaveID, SecondSlaveID});

  // A host failure inside the qualification is a refusal: the members were not shown to qualify.
  int16_t qualified = 0;
  if (!rn.get(qualified, [&] { return PreGenerate(); })) qualified = 0;
  bool opened = false;
  if (qualified != 0) {
    gPicking = 0;
    rn([&] { opened = openDialog(); });
  } else {
    rn([] { sendError1(); });
    rn([] { Start::EndConAngBBW2(); });
    return;
  }
  // A synchronous command's dialog has closed by now; an asynchronous one ends when its dialog does, unless none
  // opened.
  if (gAMacroMode == 0 || !opened) rn([] { Start::EndConAngBBW2(); });
}

void clConAngBBW2_Accessor::Modify() {
  std::shared_ptr<host::PvexSelectionSet> selection = checked(gActiveDoc)->PickFirstSelection();
  int32_t count = 0;
  std::shared_ptr<host::ZeLMMdlObject> item;
  {
    com::ResumeNext rn;
    rn.get(count, [&] { return checked(selection)->Count(); });
    if (count == 0) return;
    if (!rn.get(item, [&] { return selection->Item(1); }) || !item || item->ClassName() != "ZeLMMdlConnection")
      return;
  }
  ConnectId = item->ObjectId();
  bool opened = false;
  if (checked(gMacroEnv)->IsValidId(ConnectId) && common::ConnectionIsOfType(ConnectId, kBBW2TypeKey)) {
    selection->Clear();
    if (GetData(ConnectId)) {
      if (Start::accessor_drivers::qualifiesOrFails(*this))
        opened = openDialog();
      else
        sendError1();
    }
  }
  selection.reset();
  // An asynchronous command whose dialog opened goes on until the dialog closes; its End procedure ends it.
  if (gAMacroMode == 0 || !opened) checked(gMacroEnv)->EndCommand();
}

bool clConAngBBW2_Accessor::GetData(int32_t& idc) {
  try {
    AttributeAccess a = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Connection, idc);
    AttributeGroup g = a.group(keys::ZELM_CONNECTION_A_PARTS);
    MasterID = g.getId(keys::ZELM_CONNECTION_P_ASSIGNED, 0);
    FirstSlaveID = g.getId(keys::ZELM_CONNECTION_P_ASSIGNED, 1);
    SecondSlaveID = g.getId(keys::ZELM_CONNECTION_P_ASSIGNED, 2);
    a.close();
    return true;
  } catch (...) {
    return false;
  }
}

int16_t clConAngBBW2_Accessor::PreGenerate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  host::ZeLMGeometryService& geom = *checked(geom_);
  auto PM = checked(env.NewProfileGeometry()), P1 = checked(env.NewProfileGeometry()),
       P2 = checked(env.NewProfileGeometry());
  auto CM = checked(env.NewSectionCatalogue()), C1 = checked(env.NewSectionCatalogue()),
       C2 = checked(env.NewSectionCatalogue());
  // The main beam is read through the part geometry, which takes a beam built from plates; the secondaries' ends
  // are fitted to it by the host, which fits only a rolled section's end.
  if (!common::RolledOrRefuse(env, {{"main beam", MasterID, common::PlatesTaken::Beam},
                                     {kFirstSecondary, FirstSlaveID},
                                     {kSecondSecondary, SecondSlaveID}}))
    return 0;
  PM->Load(MasterID, 0);
  P1->Load(FirstSlaveID, 0);
  P2->Load(SecondSlaveID, 0);
  {
    auto GM = checked(env.NewPartGeometry()), G1 = checked(env.NewPartGeometry()),
         G2 = checked(env.NewPartGeometry());
    GM->BindId(MasterID, 0);
    G1->BindId(FirstSlaveID, 0);
    G2->BindId(SecondSlaveID, 0);
    std::vector<host::Point3> points;
    if (!GM->IntersectWith(*G1, points)) return notMeeting(kFirstSecondary);
    points.clear();
    if (!GM->IntersectWith(*G2, points)) return notMeeting(kSecondSecondary);
  }
  const double halfPi = Pi / 2;
  host::Plane4 FM = flangeMiddle(PM->HPlane(0), PM->HPlane(3));
  host::Plane4 F1 = flangeMiddle(P1->HPlane(0), P1->HPlane(3));
  host::Plane4 F2 = flangeMiddle(P2->HPlane(0), P2->HPlane(3));
  auto flip = [](host::Plane4& p) {
    for (double& v : p) v = -v;
  };
  if (geom.AngleBetween(normalOf(FM), normalOf(F1)) > halfPi) flip(F1);
  if (geom.AngleBetween(normalOf(FM), normalOf(F2)) > halfPi) flip(F2);
  Slave1Offset = FM[3] - F1[3];
  Slave2Offset = FM[3] - F2[3];
  SodirectSlaveY = geom.AngleBetween(normalOf(P1->Plane(1)), normalOf(P2->Plane(1))) > halfPi ? 0 : -1;

  const double a1 = geom.AngleBetween(normalOf(PM->Plane(0)), normalOf(P1->Plane(0)));
  const double a2 = geom.AngleBetween(normalOf(PM->Plane(0)), normalOf(P2->Plane(0)));
  if (a1 < 0.01 || a2 < 0.01 || a1 > Pi - 0.01 || a2 > Pi - 0.01) return 0;
  for (auto* P : {P1.get(), P2.get()}) {
    const double b = geom.AngleBetween(normalOf(PM->Plane(2)), normalOf(P->Plane(2)));
    if (b > 0.01 && b < Pi - 0.01) return 0;
  }
  for (auto* P : {P1.get(), P2.get()}) {
    const double c = geom.AngleBetween(normalOf(PM->Plane(2)), normalOf(P->Plane(1)));
    if (std::fabs(c - halfPi) > 0.0523) return 0;
  }
  const double e = geom.AngleBetween(normalOf(P1->Plane(0)), normalOf(P2->Plane(0)));
  if (e > 0.01 && e < Pi - 0.01) return 0;
  // Touching is not meeting: a secondary beam resting on a flange, or reaching past the main beam's end, touches it
  // and would get a full connection floating beside it. Each must end at the web within its length and depth, or
  // stop short of the main beam's flange edges within the reach of its fit.
  {
    const double length = PM->Length();
    const host::Plane4 lower = PM->HPlane(0), upper = PM->HPlane(3), sideA = PM->VPlane(0), sideB = PM->VPlane(3);
    for (auto* P : {P1.get(), P2.get()})
      if (!common::SecondaryEndMeetsMain(geom, MasterID, length, {lower, upper, sideA, sideB}, P->StartPoint(),
                                         P->EndPoint(), common::FitReach(geom, P->HPlane(0), P->HPlane(3))))
        return notMeeting(P == P1.get() ? kFirstSecondary : kSecondSecondary);
    // How far apart along the main beam the two secondary beams meet it. Apart, the main beam's bolts, laid once
    // through the cleats of both sides, would miss the second beam's cleats: where those legs are bolted the
    // generation refuses (the site option is not known here).
    auto along = [&](host::ZeLMProfileGeometry& P) {
      const host::Point3 s = geom.WorldToMember(MasterID, P.StartPoint(), 0);
      const host::Point3 e = geom.WorldToMember(MasterID, P.EndPoint(), 0);
      const double dy = e[1] - s[1], dz = e[2] - s[2];
      const double t = dy * dy + dz * dz > 0 ? -(s[1] * dy + s[2] * dz) / (dy * dy + dz * dz) : 0;
      return s[0] + t * (e[0] - s[0]);  // where its axis passes nearest the main beam's axis
    };
    SecondariesApart = along(*P2) - along(*P1);
  }

  CM->SelectByMember(MasterID);
  C1->SelectByMember(FirstSlaveID);
  C2->SelectByMember(SecondSlaveID);
  const host::Point3 s1 = geom.WorldToMember(FirstSlaveID, P1->PathStartPoint(), 0);
  const host::Point3 s2 = geom.WorldToMember(FirstSlaveID, P2->PathStartPoint(), 0);
  const double H = C1->Height() >= C2->Height() ? C1->ScaleFactor() * C1->Height() : C2->ScaleFactor() * C2->Height();
  if (std::fabs(s1[2] - s2[2]) > H / 2) return 0;

  FirstSlaveIsPerpendicular = std::fabs(a1 - halfPi) < 0.0523 ? -1 : 0;
  SecondSlaveIsPerpendicular = std::fabs(a2 - halfPi) < 0.0523 ? -1 : 0;
  MasterHeight = CM->ScaleFactor() * CM->Height();
  FirstSlaveHeight = C1->ScaleFactor() * C1->Height();
  SecondSlaveHeight = C2->ScaleFactor() * C2->Height();
  MasterFlange = CM->ScaleFactor() * CM->FlangeThickness();
  auto offset = [&](int32_t id) {
    host::Point3 o = geom.MemberToWorld(id, host::Point3{0, 0, 0}, 0);
    o = geom.WorldToMember(MasterID, o, 0);
    return o[2];
  };
  FirstSlaveOffset = offset(FirstSlaveID);
  SecondSlaveOffset = offset(SecondSlaveID);
  const host::Plane4 WM = connectionMiddle(PM->VPlane(0), PM->VPlane(3));
  const host::Plane4 W1 = connectionMiddle(P1->VPlane(0), P1->VPlane(3));
  const host::Plane4 H2 = connectionMiddle(P2->HPlane(0), P2->HPlane(3));
  ConnectionPoint = geom.IntersectThreePlanes(WM, W1, H2);
  CountValueForNewControls();
  return -1;
}

void clConAngBBW2_Accessor::CountValueForNewControls() {
  com::ResumeNext rn;
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMPartGeometry> A, B, C;
  rn.get(A, [&] { return env.NewPartGeometry(); });
  rn.get(B, [&] { return env.NewPartGeometry(); });
  rn.get(C, [&] { return env.NewPartGeometry(); });
  rn([&] { checked(A)->BindId(MasterID, 0); });
  rn([&] { checked(B)->BindId(FirstSlaveID, 0); });
  rn([&] { checked(C)->BindId(SecondSlaveID, 0); });
  // The size across a skewed intersection: divided by |cos|, and the plain size where the cosine vanishes, so a
  // secondary beam from either side, at any angle, gets a positive and bounded size.
  auto across = [](double size, double angle) {
    const double c = std::fabs(std::cos(angle));
    return c < 1e-6 ? size : size / c;
  };
  double angle = 0;
  auto side = [&](const std::shared_ptr<host::ZeLMPartGeometry>& S, double& height, double& width) {
    std::vector<host::Point3> points;
    rn([&] { checked(A)->IntersectWith(*checked(S), points); });
    double h = 0, w = 0;
    bool hOk = rn.get(h, [&] { return checked(S)->ScaleFactor() * S->SectionHeight(); });
    bool wOk = rn.get(w, [&] { return checked(S)->ScaleFactor() * S->SectionWidth(); });
    if (!hOk) h = height;
    if (!wOk) w = width;
    if (points.size() < 2) {
      height = h;
      width = w;
      rn.get(AbsMasterW, [&] { return checked(A)->ScaleFactor() * A->SectionWidth(); });
      return;
    }
    const host::Point3 p1 = points.front(), pn = points.back();
    host::Vector3 U{}, D{}, V{};
    rn.get(U, [&] { return checked(A)->SecondDirectionAt(p1); });
    rn.get(D, [&] { return checked(geom_)->VectorBetween(pn, p1); });
    rn.get(V, [&] { return checked(A)->FirstDirectionAt(p1); });
    rn.get(angle, [&] { return checked(geom_)->AngleBetween(checked(geom_)->Normalize(checked(geom_)->ProjectOnPlane(D, checked(geom_)->PlaneThroughPoint(p1, V))), U); });
    height = across(h, angle);
    host::Vector3 N{};
    rn.get(N, [&] { return checked(geom_)->CrossProduct(U, V); });
    rn.get(angle, [&] { return checked(geom_)->AngleBetween(checked(geom_)->Normalize(checked(geom_)->ProjectOnPlane(D, checked(geom_)->PlaneThroughPoint(p1, N))), U); });
    width = across(w, angle);
    rn.get(AbsMasterW, [&] { return checked(A)->ScaleFactor() * A->SectionWidth(); });
  };
  side(B, AbsFirstSlaveH, AbsFirstSlaveW);
  side(C, AbsSecondSlaveH, AbsSecondSlaveW);
}

}  // namespace tarnovell
