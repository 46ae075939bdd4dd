// The beam ends' gaps: each beam's cleat gap and its fit gap 3 are one quantity in two boxes, kept equal, that also
// sets the end distances of the beam's bolt groups; the other fit gaps and side 1's weld thicknesses carried over to
// side 2 while symmetric.
#include <string>

#include "host/ZeLMParamValue.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw2/frmConAngBCW2.h"

namespace tarnovell {

using com::checked;

namespace {

// One beam's twin pair, the end distances gap 3 sets (edge − gap), and the side-2 twin of a side-1 box.
struct GapPair {
  const char* cleatGap;
  const char* fitGap;
  const char* webEdge;
  const char* webEnd;
  const char* flangeEdge;
  const char* flangeEnd;
  const char* cleatGapTwin;
  const char* fitGapTwin;
};
const GapPair kPairs[2] = {
    {"CTtxtGapCleat1", "CTtxtGapFit31", "CTtxtRightTopWeb1", "CTtxtEndBotSideWeb1", "CTtxtRightTopFlange1",
     "CTtxtEndBotSideFlange1", "CTtxtGapCleat2", "CTtxtGapFit32"},
    {"CTtxtGapCleat2", "CTtxtGapFit32", "CTtxtLeftTopWeb2", "CTtxtEndBotSideWeb2", "CTtxtLeftTopFlange2",
     "CTtxtEndBotSideFlange2", nullptr, nullptr},
};

}  // namespace

void frmConAngBCW2::endDistances(int beam) {
  const GapPair& g = kPairs[beam];
  com::ResumeNext rn;
  rn([&] { CheckGapFit(g.webEdge, g.fitGap, g.webEnd, false); });
  rn([&] { CheckGapFit(g.flangeEdge, g.fitGap, g.flangeEnd, false); });
}

// A gap box of a twin pair: `fit` false for the cleat gap, true for fit gap 3. The guard raised around the release
// of the twin's parameter keeps the twin's handler from copying back; the copy back of an equal value changes no
// text, so the cascade ends there.
void frmConAngBCW2::twinGapChanged(int beam, bool fit) {
  if (!eventsOn()) return;
  const GapPair& g = kPairs[beam];
  // The guard this box raises, and the one its twin raises (which this box tests).
  int16_t& raised = fit ? (beam == 0 ? bInGapFit31 : bInGapFit32) : (beam == 0 ? bInGapCleat1 : bInGapCleat2);
  int16_t& ownGuard = fit ? (beam == 0 ? bInGapCleat1 : bInGapCleat2) : (beam == 0 ? bInGapFit31 : bInGapFit32);
  // Beam 2's members return at once while their twin releases them.
  if (beam == 1 && ownGuard != 0) return;
  com::ResumeNext rn;
  auto& c = *checked(Conn);
  const char* own = fit ? g.fitGap : g.cleatGap;
  const char* twin = fit ? g.cleatGap : g.fitGap;
  rn([&] { checked(c.byName(own))->FromControl(true); });
  bool valid = false;
  rn.get(valid, [&] { return checked(c.byName(own))->IsValid(-1); });
  if (!valid) return;
  if (ownGuard == 0) {
    if (!fit) {
      bool equal = false;
      rn.get(equal, [&] { return c.byName(g.fitGap)->NumericValue() == c.byName(g.cleatGap)->NumericValue(); });
      if (equal && bInGapCheck == 0) endDistances(beam);
    }
    rn([&] { checked(c.byName(twin))->SetNumericValue(com::Variant(c.byName(own)->NumericValue()), -1); });
    {
      common::FlagOnExit<int16_t> guard(raised, -1, 0);
      rn([&] { checked(c.byName(twin))->FromControl(false); });
    }
    if (fit && bInGapCheck == 0) endDistances(beam);
  }
  if (beam == 0) rn([&] { MirrorNumberIfSymmetric(own, fit ? g.fitGapTwin : g.cleatGapTwin); });
  // The beam's end stands at its gap from the column: the columns on its cleats' legs follow it, once both boxes hold
  // the new gap (the twin's own run, inside this one, leaves it to this one).
  if (ownGuard == 0 && bInGapCheck == 0) rn([this] { legLinesFollow(); });
}

void frmConAngBCW2::mirroredValueChanged(const std::string& box) {
  if (!eventsOn()) return;
  com::ResumeNext rn;
  const std::string own = "CT" + box;
  rn([&] { checked(checked(Conn)->byName(own))->FromControl(true); });
  std::string twin = own;
  twin.back() = '2';
  rn([&] { MirrorNumberIfSymmetric(own, twin); });
}

}  // namespace tarnovell
