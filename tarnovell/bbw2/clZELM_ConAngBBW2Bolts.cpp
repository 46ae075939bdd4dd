// Cleat bolting and the site-connection stage: the bolt groups through the cleats' legs on the main beam (left and
// right) and on each secondary beam, and the welds of the chosen site option.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/geometry/cleat_bolting.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {
bool on(const ParamPtr& p) { return p->Value().toBool(); }

// The distances of a spacing list in the other order, as a list's text.
std::string reversedSpacingList(host::ZeLMServiceFactory& env, const std::string& list) {
  std::vector<double> d;
  int16_t last = -1;
  checked(env.NewParamValue())->ParseSpacingList(com::Variant(list), d, last);
  std::string out;
  for (int i = std::min<int>(last, static_cast<int>(d.size()) - 1); i >= 0; --i)
    out += (out.empty() ? "" : " ") + vb::CStr(d[static_cast<std::size_t>(i)]);
  return out;
}

// The group's rows come in as the dialog gives them, from the cleat's upper end down (the first edge, the spacings,
// the last edge). The host lays them from the end of the cleat the group starts at, and the mirror and the column
// invert turn the line over again, so a cleat standing the other way, a mirrored group or one through both cleats of
// a side would lay them upside down. The group is worked out first without being made: where its rows run upwards,
// they are handed over from the lower end, the last edge first and the spacings reversed; the options' own turns are
// undone the same way. Up is the main member's local z. A host call that fails is passed over, as in the bolting:
// without a direction the rows go over as they come.
void layRowsTopDown(const CleatBoltServices& s, CleatBoltGroup& g) {
  CleatBoltGroup plan = g;
  bool forward = true;
  const CleatBoltLayout L = PlanCleatBoltGroup(s, plan, forward);
  com::ResumeNext rn;
  Vector3 up{0.0, 0.0, 0.0};
  rn([&] { up = s.geom.MemberToWorld(g.mainMember, Vector3{0, 0, 1.0}, -1); });
  const Vector3& x = L.rowDirection;
  const Vector3& y = L.secondDirection;
  // The rows run along X × Y (the host's second list), against it where their distances are negated.
  const double along = (x[1] * y[2] - x[2] * y[1]) * up[0] + (x[2] * y[0] - x[0] * y[2]) * up[1] +
                       (x[0] * y[1] - x[1] * y[0]) * up[2];
  if (std::fabs(along) < 1e-9) return;  // rows across the main member's height: no upper end to count from
  const bool runsUp = (forward ? along : -along) > 0;
  if (runsUp != g.mirror) std::swap(g.colLeft, g.colRight);
  if (runsUp != (g.mirror != plan.colInvert)) rn([&] { g.colMiddle = reversedSpacingList(s.env, g.colMiddle); });
}
}  // namespace

void clZELM_ConAngBBW2::BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double& ColLeft,
                                  const std::string& ColMiddle, double& ColRight, double /*RowUp*/,
                                  const std::string& RowMiddle, double RowDown, ParamPtr& BoltData,
                                  std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj, double HoleDiam,
                                  int32_t PartIndex, double CleatL1, double /*CleatL2*/, int16_t BoltUpLeg,
                                  int16_t& ColInvert, int16_t RowInvert, int16_t Mirror, int32_t In_Out_Head_Tail,
                                  int16_t bAngPl, double dSlotLen, double dSlotRotate) {
  CleatBoltGroup g;
  g.cleat = CleatID;
  g.parts = PartArray;
  g.colLeft = ColLeft;
  g.colRight = ColRight;
  g.colMiddle = ColMiddle;
  g.rowMiddle = RowMiddle;
  g.rowDown = RowDown;
  g.cleatL1 = CleatL1;
  g.boltUpLeg = BoltUpLeg == -1;
  g.colInvert = ColInvert == -1;
  g.rowInvert = RowInvert == -1;
  g.mirror = Mirror == -1;
  {
    com::ResumeNext rn;
    g.legOption = rn.test_or(false, [&] { return CTchkLeng->Value().toBool() && bAngPl == -1; });
  }
  g.mainMember = MasterID;
  g.connection = ConnectId;
  g.headTail = In_Out_Head_Tail;
  g.slotLength = dSlotLen;
  g.slotRotation = dSlotRotate;
  g.holeDiameter = HoleDiam;
  g.partIndex = PartIndex;
  const CleatBoltServices s{*checked(gMacroEnv), *checked(gProfileDB), *geom, *struct_};
  layRowsTopDown(s, g);
  tarnovell::BoltCleat(s, g, BoltObj, BoltData);
  ColLeft = g.colLeft;
  ColRight = g.colRight;
  ColInvert = g.colInvert ? -1 : 0;
}

void clZELM_ConAngBBW2::siteConnection(std::shared_ptr<host::ZeLMSectionCatalogue>& firstCat,
                                       std::shared_ptr<host::ZeLMSectionCatalogue>& secondCat) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  const int32_t FL = CleatIds[0], FR = CleatIds[1], SL = CleatIds[2], SR = CleatIds[3];
  auto present = [&](int32_t id) { return env.IsValidId(id); };
  double slotLen = 0, slotRot = 0;
  auto slots = [&](const ParamPtr& check, const ParamPtr& len, const ParamPtr& rot) {
    slotLen = 0;
    slotRot = 0;
    if (on(check)) {
      slotLen = len->NumericValue();
      slotRot = rot->NumericValue();
    }
  };
  auto num = [](const ParamPtr& p) { return p->NumericValue(); };
  auto text = [](const ParamPtr& p) { return p->Value().toString(); };
  // A side whose cleats are bent plates bolts its secondary leg with the legs swapped and no leg option. A side
  // with no cleat section selected has nothing to bolt and reads as rolled: its catalogue, on which nothing is
  // selected, is not asked (a failed read would fail the whole rebuild).
  auto bent = [](std::shared_ptr<host::ZeLMSectionCatalogue>& cat) {
    com::ResumeNext rn;
    int16_t code = 0;
    rn.get(code, [&] { return cat->SectionTypeCode(); });
    return IsBentPlateCode(code);
  };

  // One group of two cleats A and B: both present through the reference cleat and the other one, one alone through
  // itself (mirrored when it is B).
  struct Group {
    int32_t a, b, reference;
    int32_t member;
    ParamPtr* boltData;
    std::shared_ptr<host::ZeLMBoltDefinition>* bolt;
    double hole;
    int32_t index;
    int16_t upLeg, colInvert, rowInvert;
  };
  auto make = [&](const Group& g, double colLeft, const std::string& colMiddle, double colRight, double rowUp,
                  const std::string& rowMiddle, double rowDown, double l1, double l2, int16_t angPl) {
    const bool hasA = present(g.a), hasB = present(g.b);
    if (!hasA && !hasB) return;
    int32_t cleat = 0;
    std::vector<int32_t> parts{g.member};
    int16_t mirror = 0;
    if (hasA && hasB) {
      cleat = g.reference;
      parts.push_back(g.reference == g.a ? g.b : g.a);
    } else {
      cleat = hasA ? g.a : g.b;
      mirror = hasA ? 0 : -1;
    }
    int16_t colInvert = g.colInvert;
    BoltCleat(cleat, parts, colLeft, colMiddle, colRight, rowUp, rowMiddle, rowDown, *g.boltData, *g.bolt, g.hole,
              g.index, l1, l2, g.upLeg, colInvert, g.rowInvert, mirror, 3, angPl, slotLen, slotRot);
  };

  // A side's main-beam group is laid over the cleat it starts from (bbw2::mainLinesLieOn), by that cleat's own
  // length: the first beam's where it has one on the side, else the second's. The first beam's length on a side
  // with the second's cleat alone moved the rows by the difference of the two.
  const auto mainCleatL1 = [&](int32_t first) { return num(present(first) ? cttxtFirstL1 : cttxtSecondL1); };
  const auto mainCleatL2 = [&](int32_t first) { return num(present(first) ? cttxtFirstL2 : cttxtSecondL2); };
  // Secondary beams that meet the main beam apart along it leave no bolt line through both sides' cleats: each
  // cleat is then bolted to the main beam on its own, as a cleat without a partner on the far side is.
  const bool apart = SecondariesMeetApart();
  auto mainGroup = [&](const Group& both, double colLeft, const std::string& colMiddle, double colRight,
                       double rowUp, const std::string& rowMiddle, double rowDown) {
    const auto one = [&](const Group& g) {
      const int16_t angPl = (!present(g.a) && present(g.b)) ? flgAngPlR : flgAngPlL;
      make(g, colLeft, colMiddle, colRight, rowUp, rowMiddle, rowDown, mainCleatL1(g.a), mainCleatL2(g.a), angPl);
    };
    if (!apart || !present(both.a) || !present(both.b)) return one(both);
    Group alone = both;
    alone.b = 0;
    one(alone);
    alone = both;
    alone.a = 0;
    one(alone);
  };
  auto mainLeft = [&] {
    mainGroup({FL, SL, FL, MasterID, &cttxtMainBoltData, &MainBolt, num(cttxtHoleDiamMain), 4, 0, 0, 0},
              num(cttxtMainRowUpLC), text(cttxtMainRowMiddleLC), num(cttxtMainRowLowLC), num(cttxtMainColRightLC),
              text(cttxtMainColMidleLC), num(cttxtMainColLeftLC));
  };
  auto mainRight = [&] {
    // The rows go in as the fields give them, top down, through one cleat or both (BoltCleat lays them so).
    mainGroup({FR, SR, FR, MasterID, &cttxtMainBoltData, &MainBolt, num(cttxtHoleDiamMain), 6, 0, -1, -1},
              num(cttxtMainRowUpRC), text(cttxtMainRowMiddleRC), num(cttxtMainRowLowRC), num(cttxtMainColLeftRC),
              text(cttxtMainColMidleRC), num(cttxtMainColRightRC));
  };
  auto firstBeam = [&] {
    const Group g{FL, FR, FL, FirstSlaveID, &cttxtFirstBoltData, &FirstSlaveBolt, num(cttxtHoleDiamFirst), 5,
                  -1, 0, -1};
    const bool b = (present(FL) || present(FR)) && bent(firstCat);
    make(g, num(cttxtFirstRowUp), text(cttxtFirstRowMiddle), num(cttxtFirstRowDown), num(cttxtFirstColLeft),
         text(cttxtFirstColMidle), num(cttxtFirstColRight), b ? num(cttxtFirstL2) : num(cttxtFirstL1),
         b ? num(cttxtFirstL1) : num(cttxtFirstL2), b ? int16_t{0} : flgAngPlL);
  };
  auto secondBeam = [&] {
    // Laid from its left cleat, as the first beam's: its left is on the first's left side, however it was drawn.
    const Group g{SL, SR, SL, SecondSlaveID, &cttxtSecondBoltData, &SecondSlaveBolt,
                  num(cttxtHoleDiamSecond), 7, -1, -1, 0};
    const bool b = (present(SL) || present(SR)) && bent(secondCat);
    make(g, num(cttxtSecondRowUp), text(cttxtSecondRowMiddle), num(cttxtSecondRowLow), num(cttxtSecondColRight),
         text(cttxtSecondColMiddle), num(cttxtSecondColLeft), b ? num(cttxtSecondL2) : num(cttxtSecondL1),
         b ? num(cttxtSecondL1) : num(cttxtSecondL2), b ? int16_t{0} : flgAngPlR);
  };

  struct Weld {
    int32_t cleat;
    int32_t member;
    const ParamPtr *mainType, *mainThick, *secType, *secThick;
    int32_t mark;
  };
  const Weld welds[4] = {
      {FL, FirstSlaveID, &ctcboFirstWeldMaster, &cttxtFirstThWeldMaster, &ctcboFirstWeldSlave, &cttxtFirstThWeldSlave, 8},
      {FR, FirstSlaveID, &ctcboFirstWeldMaster, &cttxtFirstThWeldMaster, &ctcboFirstWeldSlave, &cttxtFirstThWeldSlave, 10},
      {SL, SecondSlaveID, &ctcboSecondWeldMaster, &cttxtSecondThWeldMaster, &ctcboSecondWeldSlave, &cttxtSecondThWeldSlave, 12},
      {SR, SecondSlaveID, &ctcboSecondWeldMaster, &cttxtSecondThWeldMaster, &ctcboSecondWeldSlave, &cttxtSecondThWeldSlave, 14}};
  auto weldMain = [&](const Weld& w, int16_t flag) {
    struct_->CreateWeld(w.cleat, MasterID, static_cast<int32_t>((*w.mainType)->SelectedItemCode()), num(*w.mainThick),
                        ConnectId, flag, w.mark);
  };
  auto weldSecondary = [&](const Weld& w) {
    struct_->CreateWeld(w.cleat, w.member, static_cast<int32_t>((*w.secType)->SelectedItemCode()), num(*w.secThick),
                        ConnectId, 0, w.mark + 1);
  };

  if (on(CToptBolted)) {
    slots(ctchkSlotMainBeam, cttxtSlotMainBeam, cttxtRotateMainBeam);
    mainLeft();
    slots(ctchkSlotFirstBeam, cttxtSlotFirstBeam, cttxtRotateFirstBeam);
    firstBeam();
    slots(ctchkSlotMainBeam, cttxtSlotMainBeam, cttxtRotateMainBeam);
    mainRight();
    slots(ctchkSlotSecBeam, cttxtSlotSecBeam, cttxtRotateSecBeam);
    secondBeam();
  }
  if (on(ctoptWeldMain)) {
    slots(ctchkSlotFirstBeam, cttxtSlotFirstBeam, cttxtRotateFirstBeam);
    firstBeam();
    slots(ctchkSlotSecBeam, cttxtSlotSecBeam, cttxtRotateSecBeam);
    secondBeam();
    for (const Weld& w : welds)
      if (present(w.cleat)) weldMain(w, 0);
  }
  if (on(ctoptWeldSlave)) {
    slots(ctchkSlotMainBeam, cttxtSlotMainBeam, cttxtRotateMainBeam);
    mainLeft();
    mainRight();
    for (const Weld& w : welds)
      if (present(w.cleat)) weldSecondary(w);
  }
  if (on(ctoptWeld)) {
    for (const Weld& w : welds) {
      if (!present(w.cleat)) continue;
      weldMain(w, -1);
      weldSecondary(w);
    }
  }
}

}  // namespace tarnovell
