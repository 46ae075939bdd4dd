// The end-plate bolting: one line of bolts through each angle, through the end plate, the spacer when there is one,
// and the angle, laid out from the first angle's reference point and directions.
#include <optional>

#include "common/frmErrors.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_bolting.h"

namespace tarnovell {

using com::checked;

// Each group is attempted on its own, and a failure of one does not keep the other from being made; but a group is
// requested only from values that were all worked out, and a group that was not made is reported, never left to
// pass unnoticed.
void clZELM_TarnovellBCPin::EndPlateBolting() {
  struct Group {
    int32_t angleId;
    int32_t partNumber;
  };
  const Group groups[2] = {{FirstAngleID, bcpin_part::FirstBolts}, {SecondAngleID, bcpin_part::SecondBolts}};
  for (std::size_t i = 0; i < 2; ++i) {
    const Group& grp = groups[i];
    BoltGroupIds[i] = 0;
    com::ResumeNext rn;
    std::optional<int32_t> made;
    rn([&] {
      host::ZeLMGeometryService& g = *checked(geom);
      std::shared_ptr<host::ZeLMPartGeometry> A = checked(checked(gMacroEnv)->NewPartGeometry());
      A->BindId(grp.angleId, 0);
      const Plane4 H = A->FacePlane(0, 1);
      const Plane4 F = A->FaceItem(0, 1);
      const Plane4 Q = g.PlaneThroughPoint(BoltPoint, FirstAngleDirection);
      Point3 O = g.IntersectThreePlanes(H, F, Q);
      Vector3 V = g.Normalize(g.CrossProduct(FirstAngleDirection, FirstAngleVector));
      if (g.AngleBetween(V, normalOf(A->FaceItem(0, 1))) < Pi / 2) V = negated(V);
      struct_->MovePoint(O, FirstAngleDirection, cttxtRowUp->NumericValue());
      struct_->MovePoint(O, V, cttxtColRight->NumericValue());
      std::vector<int32_t> parts = SpacerID != 0 ? std::vector<int32_t>{EndPlateID, SpacerID, grp.angleId}
                                                 : std::vector<int32_t>{EndPlateID, grp.angleId};
      std::vector<double> distances;
      int16_t count = 0;
      cttxtRowMidle->ParseSpacingList(cttxtRowMidle->Value(), distances, count);
      made = struct_->CreateBoltGroup(EndPlateBolt, parts, distances, std::vector<double>{0.0}, count, 0, O,
                                      FirstAngleVector, FirstAngleDirection, ConnectId, 3, 0.0, 0.0,
                                      cttxtHoleDiam->NumericValue(), grp.partNumber);
    });
    if (!made || *made == 0) {
      rn([] { common::frmErrors::instance()->SendStr(kBoltGroupMissing); });
      continue;
    }
    BoltGroupIds[i] = *made;
    rn([&] { cttxtBoltDataBC->Text(com::Variant(struct_->BoltDataText(*made))); });
  }
}

}  // namespace tarnovell
