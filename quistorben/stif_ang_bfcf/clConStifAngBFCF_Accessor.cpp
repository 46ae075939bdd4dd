// The accessor: the two pick loops, the geometric qualification, the Modify road and the read-back of a connection's
// members.
#include "common/FailureWords.h"
#include "quistorben/stif_ang_bfcf/clConStifAngBFCF_Accessor.h"

#include <algorithm>
#include <cmath>

#include "common/BuiltFromPlates.h"
#include "common/MemberMeeting.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "host/ZeLMErrorRecord.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/vector_helpers.h"
#include "host/PvexDocument.h"
#include "host/PvexSelectionSet.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/commands/Start.h"
#include "common/CommandSupport.h"
#include "common/ValueRanges.h"

namespace quistorben {

using com::checked;

namespace {

constexpr double kAngleTolerance = 0.01;

std::string criteriaMessage() { return common::frmErrors::instance()->errorRecord(1)->Description; }

void printCriteria() { common::frmErrors::instance()->SendStr(criteriaMessage()); }

bool isTube(int32_t code) { return code == 31 || code == 35; }

}  // namespace

bool stifAngBFCFColumnCode(int32_t c) { return (c >= 10 && c <= 15) || (c >= 20 && c <= 25) || c == 30; }

bool stifAngBFCFBeamCode(int32_t c) {
  return stifAngBFCFColumnCode(c) || c == 31 || c == 35 || c == 37 || c == 38 || c == 42;
}

std::function<void(const std::shared_ptr<clConStifAngBFCF_Accessor>&)>& stifAngBFCFDialogOpener() {
  static std::function<void(const std::shared_ptr<clConStifAngBFCF_Accessor>&)> opener;
  return opener;
}

clConStifAngBFCF_Accessor::clConStifAngBFCF_Accessor() {
  geom_ = checked(checked(gMacroEnv)->NewGeometryService());
  Pi = 4 * std::atan(1.0);
}

bool clConStifAngBFCF_Accessor::pickMember(const char* label, bool column) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMProfileShape> shape;
  rn.get(shape, [&] { return env.NewProfileShape(); });
  std::shared_ptr<host::ZeLMProfileGeometry> profile;
  rn.get(profile, [&] { return env.NewProfileGeometry(); });
  for (;;) {
    std::string prompt;
    rn.get(prompt, [label] { return common::frmStrings::instance()->text(label); });
    int32_t id = 0;
    // A pick the host cannot make ends the command as Escape does, rather than prompting for ever.
    if (!rn([&] { id = checked(gPicker)->PickObject(prompt).toLong(); })) id = -1;
    if (id == 0 || (!column && id == MasterID)) continue;
    if (id == -1) return false;
    std::shared_ptr<host::ZelkEntity> entity;
    if (!rn.get(entity, [&] { return checked(gActiveDoc)->ObjectFromId(id); }) || !entity) continue;
    (column ? gFirstPick : gSecondPick) = entity;
    auto object = std::dynamic_pointer_cast<host::ZeLMMdlObject>(entity);
    if (!rn.test_or(false, [&] { return object && object->ClassName() == "ZeLMMdlProfile"; })) {
      rn([&] { entity->Highlight(0); });
      continue;
    }
    if (!rn.test_or(false, [&] { return checked(shape)->ShapeKind(id) == 0; })) continue;
    int32_t code = 0;
    const bool read = rn([&] {
      checked(profile)->Load(id, 0);
      code = profile->SectionTypeCode();
    });
    if (!read || !(column ? stifAngBFCFColumnCode(code) : stifAngBFCFBeamCode(code))) {
      rn([] { printCriteria(); });
      continue;
    }
    (column ? MasterID : SlaveID) = id;
    (column ? gFirstPickId : gSecondPickId) = id;
    rn([&] { entity->Highlight(-1); });
    return true;
  }
}

void clConStifAngBFCF_Accessor::openDialog() {
  gPicking = 0;
  auto& opener = stifAngBFCFDialogOpener();
  if (!opener) throw com::ComError(com::E_FAIL, "The connection type has no dialog in this library");
  opener(shared_from_this());
}

void clConStifAngBFCF_Accessor::Start() {
  common::WritePreference();
  // The Create driver has opened the command's undo group; a second one here would nest and spoil every later undo.
  gPicker = checked(checked(gMacroEnv)->NewInteractionService());
  MasterID = 0;
  SlaveID = 0;
  if (!pickMember("lbPickColumn", true)) {
    Start::EndConStifAngBFCF();
    return;
  }
  if (!pickMember("lbPickBeam", false)) {
    com::ResumeNext rn;
    rn([] { checked(gFirstPick)->Highlight(0); });
    Start::EndConStifAngBFCF();
    return;
  }
  {
    com::ResumeNext rn;
    rn([] { checked(gFirstPick)->Highlight(0); });
    rn([] { checked(gSecondPick)->Highlight(0); });
  }
  common::NoteCommandMembers({MasterID, SlaveID});
  // A failure while qualifying is a refusal: a connection on members never qualified would be a wrong model.
  bool accepted = false;
  try {
    accepted = PreGenerate();
  } catch (...) {
    accepted = false;
  }
  if (!accepted) {
    com::ResumeNext rn;
    rn([] { printCriteria(); });
    Start::EndConStifAngBFCF();
    return;
  }
  bool opened = false;
  {
    com::ResumeNext rn;
    opened = rn([this] { openDialog(); });
    if (!opened) rn([] { common::frmErrors::instance()->CheckError(); });
  }
  if (gAMacroMode != 0 && opened) return;
  // A synchronous command ends when its modal dialog has closed; one whose dialog did not open ends now.
  Start::EndConStifAngBFCF();
}

bool clConStifAngBFCF_Accessor::PreGenerate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  if (!common::RolledOrRefuse(env, {{"column", MasterID}, {"beam", SlaveID}})) return false;
  std::shared_ptr<host::ZeLMProfileGeometry> column = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMProfileGeometry> beam = checked(env.NewProfileGeometry());
  column->Load(MasterID, 0);
  beam->Load(SlaveID, 0);
  host::ZeLMGeometryService& g = *checked(geom_);
  const auto squareTo = [&](const Plane4& a, const Plane4& b) {
    return !(std::fabs(g.AngleBetween(normalOf(a), normalOf(b)) - Pi / 2) > kAngleTolerance);
  };
  // The beam runs square to the column's axis and square to its web: into the open side.
  if (!squareTo(column->Plane(0), beam->Plane(0))) return false;
  if (!squareTo(column->Plane(2), beam->Plane(0))) return false;
  // A beam whose end lies above or below the column, beside it or far from it would get a connection floating in
  // space.
  {
    std::shared_ptr<host::ZeLMStructureService> structure = checked(env.NewStructureService());
    if (!common::SecondaryEndMeetsMain(g, *structure, MasterID, SlaveID)) return false;
  }
  const int32_t code = beam->SectionTypeCode();
  const bool upright = squareTo(column->Plane(0), beam->Plane(1));
  if (isTube(code)) {
    // A square or rectangular tube may lie a quarter turn round: its faces are then taken from the other family.
    // Rolled in between, no face lies square to the column flange: an angle's legs, square to each other, cannot lie
    // on the column flange and on the beam both (10 degrees over a 50 leg stands 8.7 off the face, or in the wall).
    const double a = g.AngleBetween(normalOf(column->Plane(0)), normalOf(beam->Plane(1)));
    const double offQuarterTurn = std::min(a, Pi - a);
    if (!upright && offQuarterTurn > kAngleTolerance) {
      const double off = std::min(std::fabs(a - Pi / 2), offQuarterTurn) * 180 / Pi;
      common::frmErrors::instance()->SendStr(
          "The beam, a tube, is rolled " + common::MeasuredText(off) +
          " degrees off square about its axis: the angles lie on its faces only with the tube square or a quarter "
          "turn round, within " +
          common::MeasuredText(kAngleTolerance * 180 / Pi) + " degrees.");
      return false;
    }
    SquerProfileIsRotate = !upright;
  } else if (!upright) {
    return false;
  }

  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  cat->SelectByMember(MasterID);
  ColR = cat->RootRadius() * cat->ScaleFactor();
  std::shared_ptr<host::ZeLMSectionCatalogue> beamCat = checked(env.NewSectionCatalogue());
  beamCat->SelectByMember(SlaveID);
  FlangeWeb = (beamCat->Width() * beamCat->ScaleFactor() - beamCat->WebThickness() * beamCat->ScaleFactor()) * 0.25;

  const Point3 cs = column->StartPoint();
  const Plane4 p1 = g.PlaneThroughPoint(cs, normalOf(column->Plane(1)));
  const Plane4 p2 = g.PlaneThroughPoint(cs, normalOf(column->Plane(2)));
  const Plane4 p3 = g.PlaneThroughPoint(beam->StartPoint(), normalOf(beam->Plane(SquerProfileIsRotate ? 1 : 2)));
  ConnectionPoint = g.IntersectThreePlanes(p1, p2, p3);
  hasConnectionPoint = true;
  return true;
}

void clConStifAngBFCF_Accessor::Modify() {
  std::shared_ptr<host::PvexSelectionSet> selection;
  std::shared_ptr<host::ZeLMMdlObject> item;
  try {
    selection = checked(checked(gActiveDoc)->PickFirstSelection());
    if (selection->Count() == 0) return;
    item = checked(selection->Item(1));
    if (item->ClassName() != "ZeLMMdlConnection") return;
  } catch (...) {
    // A selection that cannot be read is no usable selection; the driver ends the command.
    return;
  }
  ConnectID = item->ObjectId();
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  int32_t id = ConnectID;
  if (env.IsValidId(id)) {
    selection->Clear();
    if (GetData(ConnectID)) {
      if (PreGenerate()) openDialog();
      else printCriteria();
    }
  }
  selection.reset();
  // The host command is the driver's to end, once: after the dialog is gone, or at once when none opened. Ending
  // it here would end an asynchronous command under its open dialog.
}

bool clConStifAngBFCF_Accessor::GetData(int32_t& idc) {
  try {
    common::AttributeAccess data =
        common::AttributeAccess::open(*checked(gProfileDB), common::ObjectKindCode::Connection, idc);
    bool ok = false;
    try {
      common::AttributeGroup parts = data.group("ZELM_CONNECTION_A_PARTS");
      const int32_t master = parts.getId("ZELM_CONNECTION_P_ASSIGNED", 0);
      const int32_t slave = parts.getId("ZELM_CONNECTION_P_ASSIGNED", 1);
      MasterID = master;
      SlaveID = slave;
      ok = true;
    } catch (...) {
    }
    // The connection is closed on every path: an open accessor would hold the record for the rest of the command.
    try {
      data.close();
    } catch (...) {
    }
    return ok;
  } catch (...) {
    return false;
  }
}

}  // namespace quistorben
