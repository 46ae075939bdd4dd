// The generation sequence: one regeneration session that creates or re-places the connection record, lengthens
// the column where the beam reaches beyond it, then in each pass attaches both members, fits the beam end and makes
// the parts, the bolts and the welds, repeating while the host asks.
#include <cmath>

#include "common/ConnectionRecord.h"
#include "common/GenerationScope.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMCoordSystem.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/bcpin_frame.h"
#include "tarnovell/bcpin/bcpin_support.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

// ConnectId is settled before anything is built: a known id is mapped and its record supplies
// ConnectionPoint, while 0 makes a new record. Every later step works against that id. An
// exception from a step leaves the loop at once, so the remaining parts of that pass are not made.
void clZELM_TarnovellBCPin::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  common::GenerationScope scope;
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);
  std::shared_ptr<host::ZeLMPartGeometry> PartToExtension = checked(env.NewPartGeometry());
  std::shared_ptr<host::ZeLMPartGeometry> ExtensionToPart = checked(env.NewPartGeometry());
  PartToExtension->BindId(MasterID, 0);
  ExtensionToPart->BindId(SlaveID, 0);

  if (env.IsValidId(ConnectId)) ConnectId = checked(checked(gObjDorv)->Project())->MapConnectionId(ConnectId);
  if (env.IsValidId(ConnectId)) scope.session->StartPass(ConnectId);
  if (ConnectId != 0) {
    struct_->SetConnectionPoint(ConnectId, ConnectionPoint);
  } else {
    ConnectId = struct_->CreateConnection(common::kConnectionRecordName, kBCPinTypeKey, ConnectionPoint);
  }
  // Runs once, ahead of the loop, so a repeated pass does not lengthen the column again. It reads
  // ConnectionPoint and passes on ConnectId, both filled in just above.
  ExtensionOfMaster(*PartToExtension, *ExtensionToPart);

  scope.begun = true;
  // A false return only raises the repeat flag; the first pass still runs, and the test at its end
  // then leads to another.
  if (!scope.session->Begin(ConnectId, kBCPinRegenerationCode)) struct_->SetRepeatRequested(true);
  for (;;) {
    scope.session->StartPass(ConnectId);
    PartToExtension->AttachToConnection(ConnectId);
    ExtensionToPart->AttachToConnection(ConnectId);
    PrepareProfileTConnect(MasterID, SlaveID, cttxtEndPlateGap->NumericValue() + ctcboEndPlateTick->NumericValue(),
                           0, 0, 0, 0);
    // The end plate goes first because the support, the angles and the spacer take their axes from
    // EndPlateID. Bolts and welds come after the parts they join.
    CreateEndPlate();
    if (bcpin::isChecked(ctchkSupport) && checked(access)->SupportDisable == 0) CreateSupport();
    CreateAngle();
    // Without a spacer the id is set to 0, so it does not keep naming a plate of an earlier pass.
    if (bcpin::isChecked(ctchkSpacer))
      CreateSpacer();
    else
      SpacerID = 0;
    EndPlateBolting();
    EndPlateWelding();
    if (!struct_->RepeatRequested()) break;
    scope.session->RepeatPass();
    // Cleared before the next pass, so that only a request made during that pass brings on
    // another.
    struct_->SetRepeatRequested(false);
  }
}

void clZELM_TarnovellBCPin::ExtensionOfMaster(host::ZeLMPartGeometry& PartToExtension,
                                              host::ZeLMPartGeometry& ExtensionToPart) {
  // GetWeldPointForAngle reads this point, so a value left by an earlier run would stretch the
  // welds over a length the column may not have.
  ColumnExtendedTo.reset();
  if (PartToExtension.PartKind() != 0) return;
  bcpin::PinMember column(PartToExtension), beam(ExtensionToPart);
  host::ZeLMGeometryService& g = *checked(geom);
  const double L = PartToExtension.Length();
  const host::Vector3 beamAxis = beam.LocalAxis(0);
  // An axis may point either way along its line, so angles are folded into 0 to 90 degrees: 170
  // counts as 10.
  auto folded = [&](int k) {
    double a = g.AngleBetween(column.LocalAxis(k), beamAxis);
    if (a > Pi / 2) a = Pi - a;
    return a;
  };
  const double a1 = folded(1), a2 = folded(2);
  // Takes the column's section axis lying closer to the beam's axis; a tie goes to axis 2.
  const int k = a2 <= a1 ? 2 : 1;
  const host::Plane4 plane = g.PlaneThroughPoint(ConnectionPoint, column.LocalAxis(k));
  const host::Point3 P1 = g.IntersectThreePlanes(plane, beam.FaceItem(0, 1), beam.FacePlane(0, 1));
  const host::Point3 P2 = g.IntersectThreePlanes(plane, beam.FaceItem(3, 1), beam.FacePlane(3, 1));
  std::shared_ptr<host::ZeLMCoordSystem> cs = checked(PartToExtension.CoordSystem());
  host::Point3 l1 = cs->ToLocal(P1, 0), l2 = cs->ToLocal(P2, 0);
  l1[1] = l1[2] = 0;
  l2[1] = l2[2] = 0;
  const double x1 = l1[0], x2 = l2[0];
  auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  host::Point3 target{};
  // Points on the same side of the origin give the farther one, otherwise a negative one is
  // preferred. With L = 3000, 2900 and 3100 give 3100 and the column is lengthened; 2700 and 2900
  // give 2900, which lies within 0 to L, and it stays as it is.
  if (sign(x1) == sign(x2))
    target = std::fabs(x1) > std::fabs(x2) ? l1 : l2;
  else
    target = x1 < 0 ? l1 : l2;
  if (target[0] < 0 || target[0] > L) {
    const host::Point3 world = cs->ToWorld(target, 0);
    struct_->ExtendMainToPlane(geom, PartToExtension.MemberId(), world, ConnectId);
    ColumnExtendedTo = world;
  }
}

}  // namespace tarnovell
