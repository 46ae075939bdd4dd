// The member dimensions stored with a connection and the parameters that depend on them: current heights and axis
// offset, the comparison with the stored snapshot on Update, the recalculation when a member became lower or the
// axes moved, the main-beam offsets on every rebuild, and the refit of the cope gap on Generate.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DrawingUnits.h"
#include "common/geometry/UprightFaces.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/member_snapshot.h"
#include "tarnovell/bbw/bbw_support.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/row_positions.h"

namespace tarnovell {

using com::checked;
using namespace bbw;

void clZELM_ConAngBBW::NDSGetProfDim(double& hm, double& hs, double& of) {
  com::ResumeNext rn;
  int32_t scratch = 0;
  rn([&] { GetConData2(scratch, scratch, of); });
  rn.get(hm, [&] { return struct_->MemberHeight(IDmaster); });
  rn.get(hs, [&] { return struct_->MemberHeight(IdSlave); });
}

namespace {

// The recalculation of NDSCalc against the stored main height, secondary height and axis difference s0, s1, s2.
void recalculateIfChanged(clZELM_ConAngBBW& c, double s0, double s1, double s2) {
  const bool mainChanged = ShallowerThanSnapshot(c.dHM, s0) || MovedFromSnapshot(c.dOf, s2);
  const bool changed = mainChanged || ShallowerThanSnapshot(c.dHS, s1);
  com::ResumeNext rn;
  // On the stack: it only holds the drawing's units.
  std::optional<clZELM_NDS> nds;
  rn([&] { nds.emplace(*checked(gActiveDoc)); });
  if (!nds) return;
  // A cleat that still stands clear of the secondary's flanges keeps the set as it is, as on a deeper secondary
  // (`CleatStandsClear`).
  bool clear = true;
  if (changed) rn.get(clear, [&] { return nds->CleatStandsClear(c, 3); });
  double length = 0;
  rn.get(length, [&] { return c.ctLenAng->NumericValue(); });
  rn.get(length, [&] { return CleatExtent(gMacroEnv, c.ctTypAng->Value().toString(), length); });
  double axes = 0;
  rn.get(axes, [&] { return c.ctDistAxes->NumericValue(); });
  int32_t master = c.IDmaster;
  int16_t kind = 3;
  // The main-beam offsets are shown figures of the members and the cleat, worked out on every rebuild: worked out
  // only when the main beam changed, a main beam made larger and brought back kept the larger one's (86.5 where the
  // set stored 10).
  rn([&] { nds->NDSVerifMasterOffsets(c, master, c.ctMainUpOff, c.ctMainLowOff, c.dHM, length, axes, c.dOf, kind); });
  if (!clear) rn([&] { nds->NDSRecalcCtrl(c, true, 3); });
}

}  // namespace

void clZELM_ConAngBBW::RecheckDimensionSnapshot() {
  NDSGetProfDim(dHM, dHS, dOf);
  // The thread's snapshot, found once for the three reads and three writes below.
  std::array<com::Variant, 5>& dims = gMemberDims;
  // Update and Generate rebuild this connection on its members as they are now: its own snapshot tells what its
  // figures were made for. A copy keeps its source's figures (and is refused where they no longer fit).
  if (gUpdateMode != 0 || gGenerateModeBBW != 0) {
    // The snapshot compared with: the one stored with the connection, or what gMemberDims holds when it cannot be
    // read; no snapshot (a 0 height) compares as the current dimensions. Nothing reads gMemberDims before it takes
    // the current dimensions below, so the comparison works on the numbers and gMemberDims is written once.
    std::array<double, 3> s{snapshotEntry(dims, 0), snapshotEntry(dims, 1), snapshotEntry(dims, 2)};
    com::ResumeNext rn;
    rn([&] {
      std::vector<double> stored(s.begin(), s.end());
      struct_->ReadDimensionSnapshot(stored, idc, 3);
      std::copy_n(stored.begin(), 3, s.begin());
    });
    if (s[0] == 0 || s[1] == 0) s = {dHM, dHS, dOf};
    recalculateIfChanged(*this, s[0], s[1], s[2]);
  }
  putNumber(dims[0], dHM);
  putNumber(dims[1], dHS);
  putNumber(dims[2], dOf);
}

void clZELM_ConAngBBW::NDSCalc(const std::array<com::Variant, 5>& vDim) {
  recalculateIfChanged(*this, snapshotEntry(vDim, 0), snapshotEntry(vDim, 1), snapshotEntry(vDim, 2));
}

void clZELM_ConAngBBW::RefitCopeGap() {
  com::ResumeNext rn;
  int16_t precision = 0;
  rn([&] {
    if (common::DrawingInInches()) precision = 2;
  });

  // The cope gap follows the height of the secondary beam's axis in the main beam's frame. That height is taken
  // into the gap once: a rebuild only moves the gap by how far the axes moved since the connection was stored, so
  // repeated rebuilds of unchanged members give the same connection.
  double z = 0;
  if (!rn.get(z, [&] {
        const Point3 O = geom->FromMemberLocal(IdSlave, {0, 0, 0}, 0);
        return common::UprightHeight(geom->ToMemberLocal(IDmaster, O, 0)[2], MasterTurnedOver);
      }))
    return;
  double storedZ = 0;
  bool haveStored = false;
  rn([&] {
    std::vector<double> stored(3, 0.0);
    struct_->ReadDimensionSnapshot(stored, idc, 3);
    if (stored[0] == 0 || stored[1] == 0) return;
    // The stored axis offset and the height of the secondary axis differ only in sign, which the depth directions
    // of the two members decide.
    int32_t scratch = 0;
    double current = 0;
    GetConData2(scratch, scratch, current);
    const double sign = std::fabs(current) > 0 ? z / current : (DepthsOppositeUpright() ? 1 : -1);
    storedZ = stored[2] * sign;
    haveStored = true;
  });
  const double shift = haveStored ? z - storedZ : z;
  rn([&] { ctGap2->SetNumericValue(com::Variant(ctGap2->NumericValue() - shift), precision); });
}

int32_t clZELM_ConAngBBW::UpperEdgeAxisSign() {
  // A straight pair its check accepted has had its depth directions read, parallel or opposite: no part is bound
  // again to read them.
  if (!curved() && CheckedSlaveZ != Vector3{}) return DepthsOppositeUpright() ? 1 : -1;
  auto secondary = checked(gMacroEnv)->NewPartGeometry();
  auto main = checked(gMacroEnv)->NewPartGeometry();
  checked(secondary)->BindId(IdSlave, true);
  checked(main)->BindId(IDmaster, true);
  const double a = checked(geom)->AngleBetween(main->LocalAxis(2), secondary->LocalAxis(2));
  return a < Pi / 2 ? -1 : 1;
}

void clZELM_ConAngBBW::SettleUpperEdges() {
  // The upper edges are shown figures the generator does not read; a section change since the last Update moves
  // the cleat's level below the beam's top, and the dialog would show the moved figure when it opens.
  com::ResumeNext rn;
  int16_t precision = 0;
  rn([&] {
    if (common::DrawingInInches()) precision = 2;
  });
  int32_t sign = 0;
  if (!rn.get(sign, [&] { return UpperEdgeAxisSign(); })) return;
  double extent = 0;
  if (!rn.get(extent, [&] {
        const double length = ctLenAng->NumericValue();
        // The cleat's kind as the command took it from the section (`cleatKindFromSection`): only a bent plate's
        // width is read from the catalogue.
        if (flgAngPl != 0) return length;
        return CleatExtent(gMacroEnv, ctTypAng->Value().toString(), length);
      }))
    return;
  double axes = 0;
  if (!rn.get(axes, [&] { return ctDistAxes->NumericValue(); })) return;
  const double shift = cleatBelowBeamEdge(AbsSlaveW, extent, axes, sign);
  // Stored as the dialog's box shows them in an inch drawing (4.906 is 4.91); millimetres keep their decimal.
  const auto shown = [&](const ParamPtr& edge) {
    return common::FigureAsShown(edge->NumericValue() + shift, common::LengthFieldPrecision(precision != 0));
  };
  rn([&] { cttxtUpperEdgeSecond->SetNumericValue(com::Variant(shown(ctDistRowEdgeT)), precision); });
  rn([&] { cttxtUpperEdgeMain->SetNumericValue(com::Variant(shown(ctDistRowEdgeTM)), precision); });
}

}  // namespace tarnovell
