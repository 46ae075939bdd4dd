// The bolt-distance rules while the user edits: the leg limits of the angle section by site option, the gap pair
// (angle gap and column-leg end distance together below the column flange's outstand) and the chain of beam-leg
// distances (end distance, first-to-second distance and arm distance share what the angle length leaves free).
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/StoredValueChecks.h"
#include "common/ValueRanges.h"

#include "common/dialog/FlagOnExit.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_bfcf/frmConStifAngBFCF.h"

namespace quistorben {

using com::checked;
using com::Variant;

namespace {

// The sum of a spacing list's distances (0 for none).
double spacingSum(host::ZeLMParamValue& list) {
  std::vector<double> d;
  int16_t last = -1;
  list.ParseSpacingList(list.Value(), d, last);
  double sum = 0;
  for (int i = 0; i <= last; ++i) sum += d[static_cast<std::size_t>(i)];
  return sum;
}

// The first distance of a spacing list (0 for none).
double firstSpacing(host::ZeLMParamValue& list) {
  const std::vector<double> d = common::CountedSpacings(list, list.Value());
  return d.empty() ? 0.0 : d[0];
}

// An edited field's parameter takes the field's text before a rule counts with it; a text that is no value yet
// leaves the parameter as it was.
void takeEdited(const BFCFParamPtr& edited) {
  com::ResumeNext rn;
  rn([&] { edited->Changed(true); });
}

}  // namespace

// ---- sections ----

double frmConStifAngBFCF::ColumnOutstand() { return checked(Conn)->columnFlangeOutstand(); }

double frmConStifAngBFCF::AngleRemainder() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  // The generator lays the beam bolts from the same outstand: the chain shown is the chain built.
  const double r = c.columnOutstand();
  return c.cttxtLenAng->NumericValue() - ((r - c.cttxtAngGap->NumericValue()) + c.cttxtBeamGap->NumericValue());
}

// ---- leg limits ----

void frmConStifAngBFCF::SetBoltDistanceLimits(uint8_t& code) {
  com::ResumeNext rn;
  clZELM_ConStifAngBFCF* c = Conn.get();
  if (!c) return;
  if (code == 0) {
    const BFCFParamPtr options[] = {c->ctoptBolted, c->ctoptWelded, c->ctoptWeldBeam, c->ctoptWeldBoth};
    for (uint8_t i = 0; i < 4; ++i)
      if (rn.test_or(false, [&] { return options[i]->Value().toBool(); })) code = static_cast<uint8_t>(i + 1);
  }
  if (code == 0) return;
  // A dimension that cannot be read bounds its distance at 0.
  double height = 0, width = 0;
  {
    std::shared_ptr<host::ZeLMSectionCatalogue> cat;
    rn.get(cat, [] { return checked(gMacroEnv)->NewSectionCatalogue(); });
    rn([&] { checked(cat)->SelectByName(cboTypAng->Text()); });
    rn.get(height, [&] { return checked(cat)->Height() * cat->ScaleFactor(); });
    rn.get(width, [&] { return checked(cat)->Width() * cat->ScaleFactor(); });
  }
  // A bolted leg keeps its row inside the leg; a welded one has no row to keep.
  const bool beamBolted = code == 1 || code == 2;
  const bool columnBolted = code == 1 || code == 3;
  rn([&] {
    if (beamBolted)
      fieldBounds.upper(*c->cttxtBoltDistBeam, height, false);
    else
      fieldBounds.clearUpper(*c->cttxtBoltDistBeam);
  });
  rn([&] {
    if (columnBolted)
      fieldBounds.upper(*c->cttxtBoltDistAngArm, width, false);
    else
      fieldBounds.clearUpper(*c->cttxtBoltDistAngArm);
  });
}

// ---- the gap pair ----

void frmConStifAngBFCF::txtAngGap_Change() {
  if (!eventsOn()) return;
  // The recount counts with the gap just edited.
  takeEdited(checked(Conn)->cttxtAngGap);
  txtFirtsSecondBoltDist_Change();
  if (flagLimitUpdate != 0) return;
  // Lowered again however the handler ends, or the pair would stay locked for the dialog's life.
  common::FlagOnExit<int16_t> lock(flagLimitUpdate, -1, 0);
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  c.cttxtAngGap->Changed(true);
  const double limit = ColumnOutstand() - c.cttxtAngGap->NumericValue();
  fieldBounds.upper(*c.cttxtBoltDistAngEnd, limit, false);
  // The end distance the dialog proposed follows the gap, so its bolt stays on the flange.
  columnEndProposal_.follow(*txtBoltDistAngEnd, [this] { writeColumnEndProposal(); });
  rewrite(*txtBoltDistAngEnd);
}

void frmConStifAngBFCF::writeColumnEndProposal() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const double hole = c.ColumnHoleDiameter();
  const double room = ColumnOutstand() - c.cttxtAngGap->NumericValue();
  double proposed = usualColumnEnd_;
  if (proposed + hole / 2 > room + 1e-9 || proposed < hole / 2 - 1e-9)
    proposed = std::max(vb::Round(room / 2, uniPrec), common::ShownLowerBound(hole / 2, uniPrec));
  if (proposed != c.cttxtBoltDistAngEnd->NumericValue())
    c.cttxtBoltDistAngEnd->SetNumericValue(Variant(proposed), uniPrec);
}

void frmConStifAngBFCF::writeAngleGapProposal() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const bool columnBolts = c.ctoptBolted->Value().toBool() || c.ctoptWeldBeam->Value().toBool();
  const double proposed = c.proposedAngleGap(usualAngleGap_, columnBolts, uniPrec);
  if (proposed == c.cttxtAngGap->NumericValue()) return;
  c.cttxtAngGap->SetNumericValue(Variant(proposed), uniPrec);
  c.cttxtAngGap->Changed(false);
}

double frmConStifAngBFCF::flatForBolt(double hole, double bolt) {
  return common::FlatForBoltEnds(common::AngleFlatOf(*checked(gMacroEnv), cboTypAng->Text()),
                                 common::AngleLegThicknessOf(*checked(gMacroEnv), cboTypAng->Text()), hole, bolt);
}

double frmConStifAngBFCF::proposedAcrossLeg(double leg, double hole, double bolt) {
  return common::LoneLineAcrossLeg(leg, flatForBolt(hole, bolt), hole, common::InchesMeasurement(uniPVEX));
}

frmConStifAngBFCF::AngleLegs frmConStifAngBFCF::shownAngleLegs() {
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(checked(gMacroEnv)->NewSectionCatalogue());
  cat->SelectByName(cboTypAng->Text());
  return {cat->Width() * cat->ScaleFactor(), cat->Height() * cat->ScaleFactor()};
}

void frmConStifAngBFCF::followLegProposals() {
  if (!eventsOn()) return;
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const AngleLegs legs = shownAngleLegs();
  const auto follow = [&](common::ProposedFigure& proposal, forms::TextBox& box, const BFCFParamPtr& p,
                          const std::function<double(double)>& propose) {
    proposal.follow(box, [&] {
      const double at = p->NumericValue();
      const double proposed = propose(at);
      if (proposed == at) return;
      p->SetNumericValue(Variant(proposed), uniPrec);
      p->Changed(false);
    });
  };
  const double columnHole = c.ColumnHoleDiameter();
  follow(columnArmProposal_, *txtBoltDistAngArm, c.cttxtBoltDistAngArm, [&](double at) {
    return common::LineAcrossLegKept(at, legs.onColumn, flatForBolt(columnHole, c.ctcboBoltDiam->NumericValue()),
                                     columnHole, imperial());
  });
  follow(beamRowProposal_, *txtBoltDistBeam, c.cttxtBoltDistBeam, [&](double at) {
    const double hole = c.BeamHoleDiameter();
    const double flat = flatForBolt(hole, c.ctcboBoltDiamF->NumericValue());
    if (common::HolesClearOfEnds(at, legs.underBeam - at, flat, hole) &&
        c.proposedBeamRow(at, legs.underBeam, flat, hole, imperial()) == at)
      return at;
    return proposedBeamRow(legs.underBeam, hole);
  });
}

void frmConStifAngBFCF::writeSectionProposal() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const bool columnBolts = optBolted->isSelected() || optWeldBeam->isSelected();
  const bool beamBolts = optBolted->isSelected() || optWelded->isSelected();
  int32_t proposed = cboTypAng->findItem(usualSection_);
  if (proposed < 0 || !c.legsHold(usualSection_, columnBolts, beamBolts))
    for (int32_t i = 0; i < cboTypAng->ListCount(); ++i)
      if (c.legsHold(cboTypAng->List(i), columnBolts, beamBolts)) {
        proposed = i;
        break;
      }
  if (proposed >= 0 && cboTypAng->List(proposed) != cboTypAng->Text()) cboTypAng->setListIndex(proposed);
}

void frmConStifAngBFCF::writeMountingHoleProposal() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const double hole = std::min(5.0 * c.ctcboBoltDiamF->NumericValue(),
                               c.MountingHoleWidest().value_or(std::numeric_limits<double>::infinity()));
  if (imperial())
    c.cttxtHoleDiameter->Text(Variant(hole));
  else
    c.cttxtHoleDiameter->SetNumericValue(Variant(hole), uniPrec);
}

void frmConStifAngBFCF::writeMountingHoleLengthProposal() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const double length = c.cttxtFirtsSecondBoltDist->NumericValue() + c.cttxtHoleDiameter->NumericValue();
  if (imperial())
    c.cttxtHoleLength->Text(Variant(length));
  else
    c.cttxtHoleLength->SetNumericValue(Variant(length), uniPrec);
}

bool frmConStifAngBFCF::writeBeamSpacingProposal() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const double hole = c.BeamHoleDiameter();
  host::ZeLMParamValue& list = *c.cttxtFirtsSecondBoltDist;
  const std::vector<double> d = common::CountedSpacings(list, list.Value());
  const bool apart =
      std::all_of(d.begin(), d.end(), [&](double distance) { return common::HolesApartAt(distance, hole); });
  // A line of one bolt (no distance) has no holes to keep apart; the usual distance comes back once it fits again.
  const double proposed =
      common::HolesApartAt(usualBeamSpacing_, hole) ? usualBeamSpacing_ : common::ShownLowerBound(hole, uniPrec);
  if (d.empty() || (apart && (d.size() > 1 || std::fabs(d[0] - proposed) < 1e-9))) return false;
  // The chain recounted by the write keeps its end distance, as the usual chain does (proposeBeamChain), unless the
  // user typed the other one: the bolts stay where they were on the beam side. Split alike, an M36's distance moved
  // the first bolt from 110 to 61 past the beam's end, and the mounting hole's slot beside them broke out of it.
  const uint8_t typed = LastEditedVertDist;
  common::FlagOnExit<uint8_t> keepEnd(LastEditedVertDist, typed == 0 ? uint8_t{2} : typed, typed);
  c.cttxtFirtsSecondBoltDist->SetNumericValue(Variant(proposed), uniPrec);
  c.cttxtFirtsSecondBoltDist->Changed(false);
  return true;
}

void frmConStifAngBFCF::openBeamSpacingProposal() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  usualBeamSpacing_ = firstSpacing(*c.cttxtFirtsSecondBoltDist);
  // The write raised no recount while the dialog opens: the chain is recounted here, keeping its end distance.
  if (writeBeamSpacingProposal()) {
    common::FlagOnExit<uint8_t> keepEnd(LastEditedVertDist, 2, 0);
    recountBeamChain();
  }
  beamSpacingProposal_.proposing(*txtFirtsSecondBoltDist);
}

// ---- following the edits a proposal is worked out from ----

void frmConStifAngBFCF::followColumnBolt() {
  if (!eventsOn()) return;
  // The section first: a new one proposes the distances across its legs (cboTypAng_Change).
  sectionProposal_.follow(*cboTypAng, [this] { writeSectionProposal(); });
  followLegProposals();
  // The gap first: a new gap proposes the end distance in what it leaves on the flange (txtAngGap_Change).
  angleGapProposal_.follow(*txtAngGap, [this] { writeAngleGapProposal(); });
  columnEndProposal_.follow(*txtBoltDistAngEnd, [this] { writeColumnEndProposal(); });
}

void frmConStifAngBFCF::followBeamBolt() {
  if (!eventsOn()) return;
  // The section first: a new one proposes the distances across its legs (cboTypAng_Change).
  sectionProposal_.follow(*cboTypAng, [this] { writeSectionProposal(); });
  followLegProposals();
  // The distance between the two bolts keeps their holes apart; its write recounts the chain
  // (txtFirtsSecondBoltDist_Change).
  beamSpacingProposal_.follow(*txtFirtsSecondBoltDist, [this] { writeBeamSpacingProposal(); });
  // The chain's ends, while the user has typed neither.
  if (LastEditedVertDist == 0) proposeBeamChain();
  followMountingHole();
}

void frmConStifAngBFCF::followSiteOption() {
  if (!eventsOn()) return;
  sectionProposal_.follow(*cboTypAng, [this] { writeSectionProposal(); });
  angleGapProposal_.follow(*txtAngGap, [this] { writeAngleGapProposal(); });
  columnEndProposal_.follow(*txtBoltDistAngEnd, [this] { writeColumnEndProposal(); });
}

void frmConStifAngBFCF::followMountingHole() {
  if (!eventsOn()) return;
  // The distance and the hole as their boxes show them: the length follows an edit of either.
  takeEdited(checked(Conn)->cttxtFirtsSecondBoltDist);
  takeEdited(Conn->cttxtHoleDiameter);
  holeProposal_.follow(*txtHoleDiam, [this] { writeMountingHoleProposal(); });
  holeLengthProposal_.follow(*txtHoleLength, [this] { writeMountingHoleLengthProposal(); });
}

double frmConStifAngBFCF::proposedBeamRow(double leg, double hole) {
  const double bolt = checked(Conn)->ctcboBoltDiamF->NumericValue();
  return Conn->proposedBeamRow(proposedAcrossLeg(leg, hole, bolt), leg, flatForBolt(hole, bolt), hole, imperial());
}

void frmConStifAngBFCF::txtBoltDistAngEnd_Change() {
  if (!eventsOn() || flagLimitUpdate != 0) return;
  common::FlagOnExit<int16_t> lock(flagLimitUpdate, -1, 0);
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  c.cttxtBoltDistAngEnd->Changed(true);
  const double limit = ColumnOutstand() - c.cttxtBoltDistAngEnd->NumericValue();
  fieldBounds.upper(*c.cttxtAngGap, limit, false);
  rewrite(*txtAngGap);
}

// ---- the beam-leg chain ----

void frmConStifAngBFCF::txtFirtsSecondBoltDist_Change() {
  if (!eventsOn()) return;
  recountBeamChain();
  followMountingHole();
}

void frmConStifAngBFCF::proposeBeamChain() {
  clZELM_ConStifAngBFCF& c = *checked(Conn);
  const double radius = c.BeamHoleDiameter() / 2;
  // The usual chain keeps its end distance: where that leaves the first bolt's hole across the beam's end (or the
  // last one's across the angle's), both ends share what the angle leaves.
  if (c.cttxtBoltDistAngArmV->NumericValue() >= radius - 1e-9 && c.cttxtBoltDistAngEndV->NumericValue() >= radius - 1e-9)
    return;
  const uint8_t kept = LastEditedVertDist;
  LastEditedVertDist = 0;
  recountBeamChain();
  LastEditedVertDist = kept;
}

void frmConStifAngBFCF::recountBeamChain() {
  com::ResumeNext rn;
  clZELM_ConStifAngBFCF* c = Conn.get();
  if (!c) return;
  rn([&] { c->cttxtFirtsSecondBoltDist->Changed(true); });
  std::vector<double> d{0.0};
  int16_t last = -1;
  rn([&] { c->cttxtFirtsSecondBoltDist->ParseSpacingList(c->cttxtFirtsSecondBoltDist->Value(), d, last); });
  rn([&] { c->cttxtLenAng->Changed(true); });
  if (last >= 1) {
    // A list is cut to its first distance; that write recounts.
    rn([&] { c->cttxtFirtsSecondBoltDist->Text(Variant(d[0])); });
    return;
  }
  double sum = 0;
  for (int i = 0; i <= last; ++i) sum += d[static_cast<std::size_t>(i)];
  if (LastEditedVertDist == 1) rn([&] { sum += c->cttxtBoltDistAngArmV->NumericValue(); });
  if (LastEditedVertDist == 2) rn([&] { sum += c->cttxtBoltDistAngEndV->NumericValue(); });
  double remainder = 0;
  rn.get(remainder, [this] { return AngleRemainder(); });
  double value = remainder - sum;
  if (LastEditedVertDist != 1 && LastEditedVertDist != 2) value /= 2;
  if (LastEditedVertDist != 1) {
    rn([&] { c->cttxtBoltDistAngArmV->SetNumericValue(Variant(value), uniPrec); });
    rn([&] { c->cttxtBoltDistAngArmV->Changed(false); });
  }
  if (LastEditedVertDist != 2) {
    rn([&] { c->cttxtBoltDistAngEndV->SetNumericValue(Variant(value), uniPrec); });
    rn([&] { c->cttxtBoltDistAngEndV->Changed(false); });
  }
}

void frmConStifAngBFCF::txtBoltDistAngArmV_Change() {
  if (!eventsOn()) return;
  com::ResumeNext rn;
  clZELM_ConStifAngBFCF* c = Conn.get();
  if (!c) return;
  rn([&] { c->cttxtBoltDistAngArmV->Changed(true); });
  rn([&] { c->cttxtFirtsSecondBoltDist->Changed(true); });
  double sum = 0, remainder = 0, arm = 0;
  rn.get(sum, [&] { return spacingSum(*c->cttxtFirtsSecondBoltDist); });
  rn.get(remainder, [this] { return AngleRemainder(); });
  rn.get(arm, [&] { return c->cttxtBoltDistAngArmV->NumericValue(); });
  rn([&] { c->cttxtBoltDistAngEndV->SetNumericValue(Variant(remainder - (sum + arm)), uniPrec); });
  rn([&] { c->cttxtBoltDistAngEndV->Changed(false); });
}

// Unlike the arm distance's, this rule runs whatever the events switch says.
void frmConStifAngBFCF::txtBoltDistAngEndV_Change() {
  com::ResumeNext rn;
  clZELM_ConStifAngBFCF* c = Conn.get();
  if (!c) return;
  rn([&] { c->cttxtBoltDistAngEndV->Changed(true); });
  rn([&] { c->cttxtFirtsSecondBoltDist->Changed(true); });
  double sum = 0, remainder = 0, end = 0;
  rn.get(sum, [&] { return spacingSum(*c->cttxtFirtsSecondBoltDist); });
  rn.get(remainder, [this] { return AngleRemainder(); });
  rn.get(end, [&] { return c->cttxtBoltDistAngEndV->NumericValue(); });
  rn([&] { c->cttxtBoltDistAngArmV->SetNumericValue(Variant(remainder - (sum + end)), uniPrec); });
  rn([&] { c->cttxtBoltDistAngArmV->Changed(false); });
}

void frmConStifAngBFCF::txtBeamGap_Change() {
  if (!eventsOn()) return;
  takeEdited(checked(Conn)->cttxtBeamGap);
  txtFirtsSecondBoltDist_Change();
}

void frmConStifAngBFCF::txtLenAng_Change() {
  if (eventsOn()) txtFirtsSecondBoltDist_Change();
}

void frmConStifAngBFCF::txtBoltDistAngArmV_KeyDown(int16_t&, int16_t) { LastEditedVertDist = 1; }
void frmConStifAngBFCF::txtBoltDistAngEndV_KeyDown(int16_t&, int16_t) { LastEditedVertDist = 2; }

}  // namespace quistorben
