// The member dimensions stored with a connection and the parameters that depend on them: the beam's depth and
// width as they meet the column (for the dialog), the comparison with the stored snapshot on Update, and the
// recalculation when the column or the beam became smaller.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "common/DrawingUnits.h"
#include "host/PvexDocument.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/member_snapshot.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/column_cleat/ColumnCleatGeneration.h"
#include "tarnovell/column_cleat/web_cleat_place.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_extent.h"
#include "tarnovell/geometry/cleat_in_web.h"

namespace tarnovell {

using com::checked;

namespace {

// x / cos(a), stored in two steps: a cosine within 1e-12 of 0 leaves the undivided value.
double dividedByCos(double x, double a) {
  const double c = std::cos(a);
  return std::fabs(c) < 1e-12 ? x : x / c;
}

bool isZeroLength(const Vector3& v) { return std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]) < 1e-9; }

}  // namespace

void clZELM_ConAngBCW::CountValueForNewControls() {
  com::ResumeNext rn;
  const column_cleat::BeamAtColumn met = column_cleat::ReadBeamAtColumn(rn, IDmaster, IdSlave, AbsSlaveH, AbsSlaveW);
  if (met.points.size() < 2) return;
  const Point3 P1 = met.points.front(), Pn = met.points.back();
  rn([&] {
    const Vector3 D1 = met.column->FirstDirectionAt(P1);
    const Vector3 v = geom->VectorBetween(Pn, P1);
    const Vector3 D2 = met.column->SecondDirectionAt(P1);
    const Vector3 p = geom->ProjectOnPlane(v, geom->PlaneThroughPoint(P1, D2));
    // The intersection's extent along the plane's normal has no skew to measure: the plain size.
    if (isZeroLength(p)) return;
    AbsSlaveH = dividedByCos(met.height, geom->AngleBetween(geom->Normalize(p), D1));
  });
  rn([&] {
    const Vector3 D1 = met.column->FirstDirectionAt(P1);
    const Vector3 v = geom->VectorBetween(Pn, P1);
    const Vector3 n = geom->CrossProduct(D1, met.column->SecondDirectionAt(P1));
    const Vector3 p = geom->ProjectOnPlane(v, geom->PlaneThroughPoint(P1, n));
    if (isZeroLength(p)) return;
    AbsSlaveW = dividedByCos(met.width, geom->AngleBetween(geom->Normalize(p), D1));
  });
}

void clZELM_ConAngBCW::RecheckDimensionSnapshot() {
  {
    com::ResumeNext rn;
    rn([&] { GetConData(dH2); });
    rn.get(dH1, [&] { return struct_->MemberHeight(IDmaster); });
  }
  // Update and Generate rebuild this connection on its members as they are now; a copy keeps its source's figures.
  if (gUpdateMode != 0 || gGenerateModeBCW != 0) {
    {
      com::ResumeNext rn;
      rn([&] {
        std::vector<double> stored{snapshotEntry(gMemberDims, 0), snapshotEntry(gMemberDims, 1)};
        struct_->ReadDimensionSnapshot(stored, idc, 2);
        for (std::size_t i = 0; i < 2 && i < stored.size(); ++i) gMemberDims[i] = com::Variant(stored[i]);
      });
    }
    // No snapshot stored yet: nothing to compare with, so nothing is recalculated.
    if (snapshotEntry(gMemberDims, 0) == 0 || snapshotEntry(gMemberDims, 1) == 0) {
      gMemberDims[0] = com::Variant(dH1);
      gMemberDims[1] = com::Variant(dH2);
    }
    NDSCalc(gMemberDims);
  }
  gMemberDims[0] = com::Variant(dH1);
  gMemberDims[1] = com::Variant(dH2);
}

void clZELM_ConAngBCW::NDSCalc(const std::array<com::Variant, 5>& vDim) {
  com::ResumeNext rn;
  std::unique_ptr<clZELM_NDS> nds;
  rn([&] { nds = std::make_unique<clZELM_NDS>(*checked(gActiveDoc)); });
  const double d0 = snapshotEntry(vDim, 0), d1 = snapshotEntry(vDim, 1);
  int16_t lp = 0;
  rn.get(lp, [&] { return checked(utils)->LengthPrecision(); });
  const bool columnSmaller = ShallowerThanSnapshot(dH1, d0), beamLower = ShallowerThanSnapshot(dH2, d1);
  if (!columnSmaller && !beamLower) return;
  bool plate = false;
  double w = 0;
  rn.get(w, [&] { return ctLenAng->NumericValue(); });
  rn([&] {
    if (const std::optional<double> width = BentPlateWidth(gMacroEnv, ctTypAng->Value().toString())) {
      plate = true;
      w = *width;
    }
  });
  auto offsetsFromBeamHeight = [&] {
    rn([&] {
      const double v = common::DerivedLengthInRecount(column_cleat::axisDistanceOf(dH2, w, ctUpOff->NumericValue()));
      ctDistAxes->SetNumericValue(com::Variant(v), -1);
    });
    rn([&] {
      const double v = column_cleat::lowerOffsetOf(dH2, ctLenAng->NumericValue(), ctUpOff->NumericValue());
      ctLowOff->SetNumericValue(com::Variant(v), 2);
    });
  };
  if (columnSmaller) {
    if (plate) {
      rn([&] {
        double tf = 0, ra = 0, web = 0, scratch1 = 0, scratch2 = 0;
        checked(nds)->NDSGetProfData(*this, IdSlave, scratch1, scratch2, web);
        nds->NDSGetProfData(*this, IDmaster, tf, ra, scratch1);
        const double r = utils->ToModelLength(tf + ra, 0, -1);
        const double L = 0.5 * dH1 - r - 0.5 * web;
        double old = ctLenAng->NumericValue();
        if (old > L) {
          ctLenAng->SetNumericValue(com::Variant(L), lp);
          int16_t precision = 2;
          DistributeBoltColumns(old, precision);
        }
      });
    } else {
      offsetsFromBeamHeight();
    }
  }
  if (beamLower) {
    if (plate) offsetsFromBeamHeight();
    // A cleat that still stands clear of the shallower beam's flanges keeps the set as it is, as on a deeper beam,
    // which is not recalculated: hung from its upper offset instead, it came back 15 lower on the beam brought
    // back.
    else if (bool clear = false; !rn.get(clear, [&] { return checked(nds)->CleatStandsClear(*this, 2); }) || !clear)
      rn([&] { checked(nds)->NDSRecalcCtrl(*this, false, 2); });
  }
}

void clZELM_ConAngBCW::DistributeBoltColumns(double& oldLength, int16_t& precision) {
  com::ResumeNext rn;
  double len = 0;
  rn.get(len, [&] { return ctLenAng->NumericValue(); });
  rn([&] {
    DefServ->RefitBoltColumns(ctDistColMB, ctDistColEdgeLB, ctDistColEdgeRB, len, oldLength, precision, ctNumColumnsB,
                              0);
  });
  rn([&] {
    DefServ->RefitBoltColumns(ctDistColM, ctDistColEdgeL, ctDistColEdgeR, len, oldLength, precision, ctNumColumns, 0);
  });
}

double clZELM_ConAngBCW::WebCleatHeight() {
  double measured = 0;
  const bool square = GetConData(measured) != 0;
  Point3 p1{}, p2{}, p3{}, p4{};
  double y = 0, py = 0, z = 0, pz = 0;
  checked(struct_)->MemberSectionGeometry(IdSlave, p1, p2, p3, p4, y, py, z, pz);
  const double depth = (z + pz) * struct_->MemberScaleFactor(IdSlave);
  return column_cleat::connectionHeight(square, measured, depth);
}

std::optional<std::string> clZELM_ConAngBCW::RefusedWebCleatsInWeb() {
  if (curved() || !(CleatFlagOn(ctLeftAng) || CleatFlagOn(ctRightAng))) return std::nullopt;
  const double H = WebCleatHeight();
  const double depth = checked(struct_)->MemberHeight(IdSlave);
  if (depth <= 0 || H <= 0) return std::nullopt;
  const double tf = struct_->MemberFlangeThickness(IdSlave) * struct_->MemberScaleFactor(IdSlave);
  CleatsInWeb c;
  c.plate = IsPlate != 0;
  c.extent = c.plate ? MainPlateWidth : ctLenAng->NumericValue();
  c.axis = ctDistAxes->NumericValue();
  // Measured along the column, as the connection height is: a sloped beam's flanges stand that much farther apart.
  c.halfClear = H / 2 - tf * H / depth;
  if (CleatsStandInWeb(c)) return std::nullopt;
  c.place = "Clip angles";
  c.beam = "beam";
  c.lengthCaption = "Cleat length";
  c.lengthText = ctLenAng->Value().toString();
  c.sectionText = ctTypAng->Value().toString();
  c.axisCaption = "Offset from the beam axis";
  c.axisText = ctDistAxes->Value().toString();
  return RefusedCleatsInWeb(c);
}

void clZELM_ConAngBCW::SettleWebCleatPlace() {
  com::ResumeNext rn;
  bool imperial = false;
  rn.get(imperial, [] { return common::DrawingInInches(); });
  double H = 0, L = 0, D = 0;
  if (!rn.get(H, [&] { return WebCleatHeight(); })) return;
  if (!rn.get(L, [&] {
        return CleatExtent(gMacroEnv, ctTypAng->Value().toString(), ctLenAng->NumericValue());
      }))
    return;
  if (!rn.get(D, [&] { return ctDistAxes->NumericValue(); })) return;
  const int16_t precision = common::LengthFieldPrecision(imperial);
  rn([&] {
    const double U = common::DerivedLengthAsShown(column_cleat::upperOffsetOf(H, L, D), imperial);
    ctUpOff->SetNumericValue(com::Variant(U), precision);
  });
  rn([&] {
    const double W = common::DerivedLengthAsShown(column_cleat::lowerOffsetFromAxis(H, L, D), imperial);
    ctLowOff->SetNumericValue(com::Variant(W), precision);
  });
}

void clZELM_ConAngBCW::settleShownPositions() {
  column_cleat::SettleShownPositions(AbsSlaveH, AbsSlaveW,
                                     {ctTypAng,
                                      ctLenAng,
                                      ctDistAxes,
                                      ctcboTypAngU,
                                      cttxtLenAngU,
                                      {{cttxtBWUE, ctDistRowEdgeTB}, {cttxtColumnLeftUE, ctDistRowEdgeT}},
                                      {{cttxtBFUE, cttxtRowEdgeTF}, {cttxtColumnUpUE, cttxtColEdgeRU}}});
}

}  // namespace tarnovell
