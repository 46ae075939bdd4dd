// The stiffener recount: the height the bolt rows share (rowZoneLength) and the width the column edges share
// (colZoneWidth) from the members' planes, the gaps, the width and the skew; the column edges halved; the handlers of
// the gaps, the length, the width and the stiffener options with their pictures. Every handler gives its guards and
// the events switch back on every way out, also when a host call fails.
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/ValueRanges.h"
#include "common/dialog/BoltLine.h"
#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_cle_bbw/clZELM_QuistorbenBBW.h"
#include "quistorben/stif_cle_bbw/frmQuistorbenBBW.h"

namespace quistorben {

using com::checked;
using com::Variant;
using common::FlagOnExit;

namespace {

host::Vector3 stifNormalOf(const host::Plane4& p) { return {p[0], p[1], p[2]}; }

}  // namespace

void frmQuistorbenBBW::CalcStiffenerGeometry() {
  clZELM_QuistorbenBBW& c = *checked(Conn);
  host::ZeLMStructureService& structure = *checked(StructServ);
  host::ZeLMGeometryService& geom = *checked(c.geom);
  host::PlaneSet Hm = structure.MemberHorizontalPlanes(c.IDmaster);
  host::PlaneSet Hs = structure.MemberHorizontalPlanes(c.IdSlave);

  auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  catalogue->SelectByMember(c.IdSlave);
  const double t = catalogue->ScaleFactor() * catalogue->FlangeThickness();
  const double p = catalogue->ProbeDimension();
  const host::PlaneSet Vm = structure.MemberVerticalPlanes(c.IDmaster);
  const host::PlaneSet Vs = structure.MemberVerticalPlanes(c.IdSlave);

  const host::Vector3 zM = geom.MemberToGlobal(c.IDmaster, 0, 0, 1, -1);
  // The web face towards the secondary beam (plane 2 on +y, plane 1 on −y), moved out by the web gap: the plane of
  // the secondary web's end.
  const host::Point3 probe = geom.MemberToGlobal(c.IdSlave, p / 2, 0, 0, 0);
  const host::Point3 local = geom.GlobalToMember(c.IDmaster, probe[0], probe[1], probe[2], 0);
  host::Plane4 Q = local[1] > 0 ? Vm.plane(2) : Vm.plane(1);
  c.ctGap3->UserEdited(true);
  Q[3] -= c.ctGap3->NumericValue();

  // The secondary flanges' outer faces moved to the corners of its coped end, square to the main beam.
  for (int k : {0, 3}) {
    const host::Point3 X = geom.PlanesIntersection(Q, Hs.plane(k), Vs.plane(1));
    host::Plane4 R = geom.PlaneThroughPoint(X, zM);
    if (geom.AngleBetween(stifNormalOf(R), stifNormalOf(Hs.plane(k))) > c.Pi / 2)
      for (double& v : R) v = -v;
    host::Plane4 moved = Hs.plane(k);
    moved[3] = R[3];
    Hs.setPlane(k, moved);
  }

  const double H = std::fabs(Hm.plane(1)[3] + Hm.plane(2)[3]);
  // The gap the secondary flange leaves to a main flange: never less than the distance the cope needs.
  auto effectiveGap = [&](int mainFace, host::ZeLMParamValue& typed) {
    const host::Plane4 F = Hm.plane(mainFace);
    double s = 0;
    if (geom.AngleBetween(stifNormalOf(F), stifNormalOf(Hs.plane(3))) > c.Pi / 2) s = F[3] + Hs.plane(3)[3];
    if (geom.AngleBetween(stifNormalOf(F), stifNormalOf(Hs.plane(0))) > c.Pi / 2) s = F[3] + Hs.plane(0)[3];
    s += t;
    const double v = typed.NumericValue();
    return s > v ? s : v;
  };
  const double g2 = effectiveGap(2, *c.ctGap2);
  const double g4 = effectiveGap(1, *c.ctGap4);
  c.ctGap2->UserEdited(true);
  c.ctGap3->UserEdited(true);
  c.ctGap4->UserEdited(true);
  c.ctWidStif->UserEdited(true);
  rowZoneLength = H - vb::Round(g4, uniPrec) - vb::Round(g2, uniPrec);

  const double W = c.ctWidStif->NumericValue();
  const double G = c.ctGap3->NumericValue();
  if (c.ProfileAngle == c.Pi / 2)
    colZoneWidth = W - G;
  else
    colZoneWidth = W - G / std::cos(c.ProfileAngle) + G * std::sin(c.ProfileAngle);
}

double frmQuistorbenBBW::ColumnInWeb(double column) {
  com::ResumeNext rn;
  rn([&] {
    clZELM_QuistorbenBBW& c = *Conn;
    if (!c.MasterPart || !c.SlavePart) return;
    const double hole = c.ctHoleDiam->NumericValue();
    const double width = c.ctWidStif->NumericValue();
    const double inWeb =
        std::min(c.SecondaryWebReach(width, c.ctGap3->NumericValue(), c.ctThickStif->NumericValue()) - hole / 2,
                 c.ColumnMostForHeadRoom(width, common::BoltEndsOf(hole, c.ctBoltDiam->NumericValue())));
    if (inWeb >= hole / 2 && inWeb < column) column = common::ShownUpperBound(inWeb, std::max<int16_t>(edgePrec, 0));
  });
  return column;
}

void frmQuistorbenBBW::KeepColumnInWeb() {
  com::ResumeNext rn;
  clZELM_QuistorbenBBW& c = *Conn;
  double right = 0, left = 0;
  if (!rn([&] {
        right = c.ctDistColEdgeR->NumericValue();
        left = c.ctDistColEdgeL->NumericValue();
      }))
    return;
  const double column = ColumnInWeb(right);
  if (column == right) return;
  FlagOnExit<int16_t> holdEdges(flagCanRecount, 0, flagCanRecount);
  for (auto [edge, value] : {std::pair{c.ctDistColEdgeL, left + right - column}, std::pair{c.ctDistColEdgeR, column}}) {
    FlagOnExit<int16_t> quiet(flagNoChange, 0, -1);
    rn([&] { edge->SetNumericValue(Variant(value), edgePrec); });
    rn([&] { edge->UserEdited(false); });
  }
}

void frmQuistorbenBBW::SetColumnEdges() {
  com::ResumeNext rn;
  // Both halves as written: the column-edge handlers stay passive, or each would rewrite the other edge from the
  // first one as shown, and the two would no longer be halves of the zone.
  FlagOnExit<int16_t> holdEdges(flagCanRecount, 0, flagCanRecount);
  const double column = ColumnInWeb(colZoneWidth / 2);
  for (auto [edge, value] : {std::pair{Conn->ctDistColEdgeL, colZoneWidth - column},
                             std::pair{Conn->ctDistColEdgeR, column}}) {
    FlagOnExit<int16_t> quiet(flagNoChange, 0, -1);
    rn([&] { edge->SetNumericValue(Variant(value), edgePrec); });
    rn([&] { edge->UserEdited(false); });
  }
}

double frmQuistorbenBBW::proposedWidth() {
  double width = DefWidStif;
  com::ResumeNext rn;
  rn([&] {
    clZELM_QuistorbenBBW& c = *checked(Conn);
    if (!optBolted->isSelected() || !c.MasterPart || !c.SlavePart) return;
    const double least = common::ShownLowerBound(
        c.LeastWidthForBolts(c.ctHoleDiam->NumericValue(), c.ctBoltDiam->NumericValue(), c.ctGap3->NumericValue(),
                             c.ctThickStif->NumericValue()),
        uniPrec);
    clZELM_QuistorbenBBW::CopeFields cope = shownCopeFields();
    cope.width = vb::CStr(least);
    if (least > width && least <= c.WidestWithinCopes(cope) + 1e-9) width = least;
  });
  return width;
}

void frmQuistorbenBBW::writeProposedWidth() {
  clZELM_QuistorbenBBW& c = *checked(Conn);
  const double width = proposedWidth();
  if (std::fabs(width - c.ctWidStif->NumericValue()) < 1e-9) return;
  c.ctWidStif->SetNumericValue(Variant(width), common::LengthFieldPrecision(common::InchesMeasurement(uniPVEX)));
  c.ctWidStif->UserEdited(false);
}

void frmQuistorbenBBW::proposeWidth() {
  if (!eventsOn() || flagCanRecount == 0 || flagNoChange == 0) return;
  com::ResumeNext rn;
  rn([this] { widthProposed_.follow(*txtWidth, [this] { writeProposedWidth(); }); });
}

void frmQuistorbenBBW::ApplyModification() {
  const auto reopen = eventsOffUntilDone();
  clZELM_QuistorbenBBW& c = *Conn;
  CalcStiffenerGeometry();
  c.ctDistColEdgeL->UserEdited(true);
  c.ctDistColEdgeR->SetNumericValue(Variant(colZoneWidth - c.ctDistColEdgeL->NumericValue()), uniPrec);
  c.ctDistColEdgeR->UserEdited(false);
  c.ctDistRows->UserEdited(true);
  int16_t k = -1;
  const double sum = common::sumSpacingList(*c.ctDistRows, k);
  c.ctDistRowEdgeT->UserEdited(true);
  c.ctDistRowEdgeB->SetNumericValue(Variant(rowZoneLength - c.ctDistRowEdgeT->NumericValue() - sum), uniPrec);
  c.ctDistRowEdgeB->UserEdited(false);
}

// ---- gaps ----

void frmQuistorbenBBW::txtGap_Change() {
  if (!eventsOn() || flagCanRecount == 0) return;
  FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
  // The typed gap is taken from its field before it is copied: the value alone would still hold the old one.
  Conn->ctGapProf->UserEdited(true);
  Conn->ctGap3->SetNumericValue(Variant(Conn->ctGapProf->NumericValue()), uniPrec);
  Conn->ctGap3->UserEdited(false);
}

void frmQuistorbenBBW::txtGap3_Change() {
  if (!eventsOn()) return;
  FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
  Conn->ctGap3->UserEdited(true);
  Conn->ctGapProf->SetNumericValue(Variant(Conn->ctGap3->NumericValue()), uniPrec);
  Conn->ctGapProf->UserEdited(false);
  CalcStiffenerGeometry();
  SetColumnEdges();
}

void frmQuistorbenBBW::txtGap2_Change() {
  if (!eventsOn()) return;
  Conn->ctGap2->UserEdited(true);
  CalcStiffenerGeometry();
  DistributeBoltRows(0);
}

void frmQuistorbenBBW::txtGap4_Change() {
  if (!eventsOn()) return;
  Conn->ctGap4->UserEdited(true);
  CalcStiffenerGeometry();
  DistributeBoltRows(0);
}

// The flange-end clearances touch neither the stiffener nor the bolt zone.
void frmQuistorbenBBW::txtGap1_Change() {
  com::ResumeNext rn;
  rn([this] { Conn->ctGap1->UserEdited(true); });
}

void frmQuistorbenBBW::txtGap5_Change() {
  com::ResumeNext rn;
  rn([this] { Conn->ctGap5->UserEdited(true); });
}

// ---- length and width ----

void frmQuistorbenBBW::txtLength_Change() {
  if (!eventsOn()) return;
  FlagOnExit<int16_t> reopen(flagCanRecount, 0, -1);
  clZELM_QuistorbenBBW& c = *Conn;
  if (optOneFlan->isSelected()) {
    c.ctLenStif->UserEdited(true);
    // A stiffener hanging below the secondary beam's web: the lower cope edge follows the stiffener's end.
    if (c.ctLenStif->NumericValue() > c.LenShStif) {
      c.ctGap4->SetNumericValue(Variant(c.LenStif - c.ctLenStif->NumericValue()), uniPrec);
      c.ctGap4->UserEdited(false);
    }
  }
  CalcStiffenerGeometry();
  sumRowDist = 0;
  c.ctDistRows->UserEdited(true);
  int16_t k = -1;
  sumRowDist = common::sumSpacingList(*c.ctDistRows, k);
  DistributeBoltRows(0);
}

void frmQuistorbenBBW::txtWidth_Change() {
  if (!eventsOn()) return;
  CalcStiffenerGeometry();
  DistributeBoltRows(0);
  Conn->ctWidStif->UserEdited(true);
  SetColumnEdges();
}

// ---- stiffener options and pictures ----

void frmQuistorbenBBW::ShowStiffenerPicture() {
  const bool doubleSided = chkDoubleSideRibs->isChecked();
  const bool bothFlanges = optBothFlan->isSelected();
  imgBothFlangeDoubleSide->setVisible(doubleSided && bothFlanges);
  imgOneFlangeDoubleSide->setVisible(doubleSided && !bothFlanges);
  Image1->setVisible(!doubleSided && bothFlanges);
  Image5->setVisible(!doubleSided && !bothFlanges);
}

void frmQuistorbenBBW::chkDoubleSideRibs_Click() {
  com::ResumeNext rn;
  rn([this] { checked(Conn)->ctDoubleSideRibs->UserEdited(true); });
  rn([this] { ShowStiffenerPicture(); });
}

void frmQuistorbenBBW::optBothFlan_Click() {
  com::ResumeNext rn;
  rn([this] { checked(Conn)->ctBothFlan->UserEdited(true); });
  rn([this] { Conn->ctOneFlan->UserEdited(true); });
  rn([this] { ShowStiffenerPicture(); });
  // Between both flanges the stiffener is always as long as the clear height.
  rn([this] { Conn->ctLenStif->SetNumericValue(Variant(Conn->LenStif), uniPrec); });
  rn([this] { Conn->ctLenStif->UserEdited(false); });
  rn([this] {
    txtLength->setBackColor(forms::vbInactiveCaptionText);
    txtLength->setEnabled(false);
    txtLength->setLocked(true);
  });
}

void frmQuistorbenBBW::optOneFlan_Click() {
  com::ResumeNext rn;
  rn([this] { checked(Conn)->ctOneFlan->UserEdited(true); });
  rn([this] { Conn->ctBothFlan->UserEdited(true); });
  rn([this] { ShowStiffenerPicture(); });
  if (eventsOn()) {
    rn([this] { Conn->ctLenStif->SetNumericValue(Variant(Conn->LenStif), uniPrec); });
    rn([this] { Conn->ctLenStif->UserEdited(false); });
  }
  rn([this] {
    txtLength->setBackColor(forms::vbWindowBackground);
    txtLength->setEnabled(true);
    txtLength->setLocked(false);
  });
}

}  // namespace quistorben
