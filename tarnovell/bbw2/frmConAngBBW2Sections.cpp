// The cleat section lists (filled from the host's section names, filtered by code and by each beam's angle to the
// main beam), the family list and its button, the cleat fields of each beam switched by which cleats it has, and
// everything a change of cleat section or leg sets going.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "common/BoltGroupRules.h"
#include "common/DrawingUnits.h"
#include "common/dialog/BoltLine.h"
#include "common/StoredValueChecks.h"
#include "common/frmErrors.h"
#include "common/geometry/section_codes.h"
#include "host/DorvApplication.h"
#include "host/DorvNameList.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "common/dialog/FlagOnExit.h"
#include "platform/com/ComError.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw2/frmConAngBBW2Parts.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/dialogs/DialogSupport.h"
#include "tarnovell/geometry/cleat_extent.h"

namespace tarnovell {

using com::checked;

namespace {

// A field's value as its box now shows it.
double shownValue(const ParamPtr& p) {
  p->FromControl(true);
  return p->NumericValue();
}

}  // namespace

bool frmConAngBBW2::IsCleatSectionAllowed(int16_t code, bool perpendicular) {
  if (IsBentPlateCode(code)) return true;
  return perpendicular && common::IsRolledAngleCode(code);
}

bool frmConAngBBW2::ComboHasText(const std::string& text, const forms::ComboBox& combo) {
  for (int32_t i = 0; i < combo.ListCount(); ++i)
    if (combo.List(i) == text) return true;
  return false;
}

int16_t frmConAngBBW2::SecUpdate() {
  com::ResumeNext rn;
  std::shared_ptr<host::DorvNameList> names;
  rn.get(names, [] { return checked(gObjDorv)->NameList(); });
  bSecListsReady = 0;
  int32_t n = 0;
  rn.get(n, [&] { return checked(names)->Count(); });
  const std::string previousFirst = cboFirstProfileType->ListCount() > 0 ? cboFirstProfileType->Text() : "";
  const std::string previousSecond = cboSecondProfileType->ListCount() > 0 ? cboSecondProfileType->Text() : "";
  rn([this] { cboFirstProfileType->Clear(); });
  rn([this] { cboSecondProfileType->Clear(); });
  auto fill = [&](forms::ComboBox& list, bool perpendicular) {
    bool listed = false;
    int32_t item = 0;
    for (int32_t i = 0; i < n; ++i)
      rn([&] {
        if (IsCleatSectionAllowed(names->SectionTypeCode(i), perpendicular)) {
          list.AddItem(names->Name(i), item++);
          listed = true;
        }
      });
    return listed;
  };
  const bool firstListed = fill(*cboFirstProfileType, Conn->FirstSlaveIsPerpendicular != 0);
  const bool secondListed = fill(*cboSecondProfileType, Conn->SecondSlaveIsPerpendicular != 0);
  bSecListsReady = -1;
  auto select = [&](forms::ComboBox& list, const std::string& previous) {
    if (list.ListCount() == 0) return;
    if (ComboHasText(previous, list))
      rn([&] { list.setText(previous); });
    else
      rn([&] { list.setListIndex(0); });
  };
  select(*cboFirstProfileType, previousFirst);
  select(*cboSecondProfileType, previousSecond);
  names.reset();
  if (firstListed && secondListed) {
    rn([this] { common::frmErrors::instance()->CheckError(shared_from_this()); });
    return 0;
  }
  rn([] { common::frmErrors::instance()->CallErrorPrompt(12); });
  return 1;
}

void frmConAngBBW2::UpdateFam() {
  dialogs::FillFamilyList(shared_from_this(), *cboProfileFamily, Conn->interf, Conn->colFamily);
}

void frmConAngBBW2::cmbProfileFamilyAdd_Click() {
  auto self = enterCall();
  dialogs::FamilyEditorAndBack(
      *cboProfileFamily, [this] { Hide(); }, [this] { checked(Conn->struct_)->AddProfileFamily(); },
      [this] { UpdateFam(); }, [this] { showAgain(); });
}

void frmConAngBBW2::RefreshSlaveProfileTypes() {
  const bool wasEnabled = cboFirstProfileType->Enabled();
  auto sw = [](forms::Control* c, bool on) {
    c->setBackColor(on ? forms::vbWindowBackground : forms::vbInactiveCaptionText);
    c->setEnabled(on);
  };
  // A beam's cleat controls follow whether it has a cleat on either side; its two upper distances keep their colour.
  const auto side = [&](bool on, std::initializer_list<forms::Control*> cleat, forms::Control* distU,
                        forms::Control* distL) {
    for (forms::Control* c : cleat) sw(c, on);
    distU->setEnabled(on);
    distL->setEnabled(on);
  };
  const bool f = chkFirstSlaveLeft->isChecked() || chkFirstSlaveRight->isChecked();
  side(f, {txtFirstUpperOffset, txtFirstAxisOffset, txtFirstLowerOffset, txtFirstL1, txtFirstL2, txtFirstR,
           cboFirstProfileType},
       txtFirstUpperDistU, txtFirstUpperDistL);
  const bool s = chkSecondSlaveLeft->isChecked() || chkSecondSlaveRight->isChecked();
  side(s, {txtSecondUpperOffset, txtSecondAxisOffset, txtSecondLowerOffset, txtSecondL1, txtSecondL2, txtSecondR,
           cboSecondProfileType},
       txtSecondUpperDistU, txtSecondUpperDistL);
  // The handler of the beam whose cleat now gives the main beam's cleat length.
  if (f && !wasEnabled) cboFirstProfileType_Change();
  if (!f && wasEnabled) cboSecondProfileType_Change();
}

// ---- cleat sections and legs ----

void frmConAngBBW2::ChangeSlaveCleat(int beam) {
  const CleatSection s = cleatSection(beam);
  const bool first = beam == 1;
  (first ? Conn->flgAngPlL : Conn->flgAngPlR) = s.plate ? 0 : -1;
  const std::array<forms::Control*, 4> legs =
      first ? std::array<forms::Control*, 4>{txtFirstL2, Label11, txtFirstR, Label12}
            : std::array<forms::Control*, 4>{txtSecondL2, Label14, txtSecondR, Label15};
  for (forms::Control* c : legs) c->setVisible(s.plate);
}

void frmConAngBBW2::profileTypeChanged(int beam) {
  const bool first = beam == 1;
  ChangeSlaveCleat(beam);
  RecountSlaveCleatPosition(beam, 2);
  if (!eventsOn()) return;
  {
    common::FlagOnExit<int16_t> change(bSectionChange, -1, 0);
    if (first) {
      txtFirstColMidle_Change();
      txtFirstRowMiddle_Change();
    } else {
      txtSecondColMiddle_Change();
      txtSecondRowMiddle_Change();
    }
  }
  // The beam's columns hold the dialog's figures again.
  columnsTyped_[first ? 0 : 1].setTyped(false);
  // Each side's main-beam lines lying on this beam's cleat are laid again; where they lie on the first beam's and
  // pass through the second's, the columns are, since the second beam's leg bounds the band they keep to.
  for (const bool left : {true, false}) {
    const bool lieOnIt = mainLinesBeam(left) == beam;
    const bool both = (left ? chkFirstSlaveLeft : chkFirstSlaveRight)->isChecked() &&
                      (left ? chkSecondSlaveLeft : chkSecondSlaveRight)->isChecked();
    if (lieOnIt || both) layMainLines(left, lieOnIt);
  }
  holesClearOfSlaveEnd(beam);
  mainColumnsOffRoot();
  auto& c = *Conn;
  const CleatSection s = cleatSection(beam);
  int16_t& own = first ? c.flgAngPlL : c.flgAngPlR;
  const int16_t other = first ? c.flgAngPlR : c.flgAngPlL;
  if (s.plate) {
    own = 0;
    if (other == 0) chkLeng->setEnabled(false);
    const ParamPtr& radius = first ? c.cttxtFirstR : c.cttxtSecondR;
    radius->LowerBound(com::Variant(s.scale * s.height), 0, -1);
    radius->FromControl(true);
    const std::string taken = vb::CStr(radius->NumericValue());
    (first ? txtFirstR : txtSecondR)->setText("0");
    radius->SetNumericValue(com::Variant(taken), -1);
    radius->FromControl(false);
    (first ? FirstCleatIsPlate : SecondCleatIsPlate) = -1;
  } else {
    own = -1;
    chkLeng->setEnabled(true);
    (first ? FirstCleatIsPlate : SecondCleatIsPlate) = 0;
  }
}

double frmConAngBBW2::angleFlat(int beam) {
  // A bent plate is flat past its bend, folded square at the radius its field shows.
  if (const CleatSection s = cleatSection(beam); s.plate) {
    auto& radius = *(beam == 1 ? Conn->cttxtFirstR : Conn->cttxtSecondR);
    radius.FromControl(true);
    return common::FoldBendExtent(std::numbers::pi / 2, radius.NumericValue(), s.scale * s.height);
  }
  return common::AngleFlatOf(*checked(gMacroEnv), (beam == 1 ? cboFirstProfileType : cboSecondProfileType)->Text());
}

double frmConAngBBW2::flatForBolts(int beam, int group) {
  auto& c = *Conn;
  const CleatSection s = cleatSection(beam);
  const double otherLeg =
      s.plate ? s.scale * s.height
              : common::AngleLegThicknessOf(*checked(gMacroEnv),
                                            (beam == 1 ? cboFirstProfileType : cboSecondProfileType)->Text());
  const ParamPtr& bolt = group == 1 ? c.ctcboFirstBoltDiam : group == 2 ? c.ctcboSecondBoltDiam : c.ctcboMainBoltDiam;
  return common::FlatForBoltEnds(angleFlat(beam), otherLeg, columnHole(group).width(), bolt ? bolt->NumericValue() : 0);
}

// The columns a new section proposes on a secondary stand across the leg from its heel, and the secondary's end
// stands its fit gap from the heel: on a narrow leg (a 50 leg's two columns, 12.5 from the heel, with the gap 5 and
// an 18 hole) the near hole is cut across the secondary's end. One column fewer, centred on the leg, holds; where a
// wide gap leaves even that one across the end, it stands in the middle of the secondary's part of the leg. A rolled
// angle's leg is flat only past its root, beside the other leg, which holds the hole off the heel as the end does
// (an L 50x5 is flat from 12: its 18 hole's centre stands 21 or more from the heel), and the bolt's washer and nut
// stand clear of that leg (flatForBolts).
void frmConAngBBW2::holesClearOfSlaveEnd(int beam) {
  if (!eventsOn()) return;
  auto& c = *Conn;
  const bool first = beam == 1;
  const BoltLine l = line(first ? Line::FirstCol : Line::SecondCol);
  const ParamPtr& nearEdge = first ? c.cttxtFirstColRight : c.cttxtSecondColLeft;
  const ParamPtr& farEdge = first ? c.cttxtFirstColLeft : c.cttxtSecondColRight;
  const ParamPtr& gap = first ? c.cttxtFitFirstUpWebToMain : c.cttxtFitSecondUpWebToMain;
  const double hole = columnHole(beam).width();
  const double flat = flatForBolts(beam, beam);
  if (common::holesClearOfMemberEnd(
          *l.count,
          [&] {
            return common::LineAtMemberEnd{shownValue(nearEdge), shownValue(farEdge), std::max(shownValue(gap), flat),
                                           hole, lineLength(l.which)};
          },
          [&](double at) {
            common::writeLength(*nearEdge, at, uniPrec);
            nearEdge->FromControl(false);
            *l.memory = 0;
          },
          common::InchesMeasurement(uniPVEX), columnsTyped(l.which), heldBackColumns_[first ? 0 : 1]))
    RecountDistToLastCol(beam);
}

// The main-beam columns a new section proposes stand across the leg from the heel, the group of two a quarter of the
// leg from it: on a rolled angle's leg narrower than about 150 the near hole reaches into the root, beside the leg on
// the secondary (an L 50x5 is flat from 12; its columns 12.5 from the heel cut their 18 holes 8.5 into it). One column
// fewer holds, centred on the leg, or on the flat where the middle is still in the root. With both beams' cleats on a
// side the line passes through the second's leg as well: its heel stands the webs' difference further out and its
// flat begins there, and the bolt keeps to the band both legs cover (mainColumnBand). The washers and nuts stand clear
// of both cleats' other legs as well (flatForBolts).
void frmConAngBBW2::mainColumnsOffRoot() {
  if (!eventsOn()) return;
  auto& c = *Conn;
  for (const Line which : {Line::MainColL, Line::MainColR}) {
    const bool left = which == Line::MainColL;
    const bool firstHere = (left ? chkFirstSlaveLeft : chkFirstSlaveRight)->isChecked();
    const bool secondHere = (left ? chkSecondSlaveLeft : chkSecondSlaveRight)->isChecked();
    if (!firstHere && !secondHere) continue;
    double flat = flatForBolts(firstHere ? 1 : 2, 3);
    if (firstHere && secondHere) {
      const double second = flatForBolts(2, 3);
      if (second > 0) flat = std::max(flat, c.SecondHeelBeyondFirst() + second);
    }
    if (!(flat > 0)) continue;
    const BoltLine l = line(which);
    const double hole = columnHole(3).width();
    // The generator lays the left line from its last edge, the right one from its first, at the cleats' heel.
    const ParamPtr& heelEdge = left ? l.second : l.first;
    const ParamPtr& farEdge = left ? l.first : l.second;
    common::holesClearOfMemberEnd(
        *l.count,
        [&] {
          // Where the line keeps to a band short of its leg, its far edge is read from the band's end.
          const double length = lineLength(which);
          const double band = mainColumnBand(which).value_or(length);
          return common::LineAtMemberEnd{shownValue(heelEdge), shownValue(farEdge) - (length - band), flat,
                                         hole, band};
        },
        [&](double at) {
          common::writeLength(*heelEdge, at, uniPrec);
          heelEdge->FromControl(false);
          *l.memory = 0;
        },
        common::InchesMeasurement(uniPVEX), columnsTyped(which), heldBackMainColumns_[left ? 0 : 1]);
  }
}

void frmConAngBBW2::holeEdited(int beam) {
  if (!Conn || !eventsOn()) return;
  if (beam == 3)
    mainColumnsOffRoot();
  else
    holesClearOfSlaveEnd(beam);
}

void frmConAngBBW2::layMainLines(bool left, bool rows) {
  if (!eventsOn()) return;
  {
    common::FlagOnExit<int16_t> change(bSectionChange, -1, 0);
    middleChanged(left ? Line::MainColL : Line::MainColR);
    if (rows) middleChanged(left ? Line::MainRowL : Line::MainRowR);
  }
  // The side's fields hold the dialog's figures again.
  mainLinesTyped_[left ? 0 : 1].setTyped(false);
  columnsTyped_[left ? 2 : 3].setTyped(false);
}

void frmConAngBBW2::chkLeng_Click() {
  if (!eventsOn()) return;
  common::FlagOnExit<int16_t> change(bSectionChange, -1, 0);
  ChangeSlaveCleat(1);
  ChangeSlaveCleat(2);
  if (Conn->flgAngPlL != 0) cboFirstProfileType_Change();
  if (Conn->flgAngPlR != 0) cboSecondProfileType_Change();
}

void frmConAngBBW2::txtFirstL1_Change() {
  RecountFirstSlaveCleatPosition(2);
  if (!eventsOn()) return;
  if (cleatSection(1).plate) {
    txtFirstColRight_Change();
    bendEdited(1);
  } else {
    txtFirstRowMiddle_Change();
    // Both main-beam row lines lie over the same cleat length: the right one is laid again with the left, or it
    // keeps the old length and its bolts fall off the cleat.
    txtMainRowMiddleLC_Change();
    txtMainRowMiddleRC_Change();
  }
}

void frmConAngBBW2::txtSecondL1_Change() {
  RecountSecondSlaveCleatPosition(2);
  if (!eventsOn()) return;
  if (cleatSection(2).plate) {
    txtSecondColLeft_Change();
    bendEdited(2);
  } else {
    txtSecondRowMiddle_Change();
    txtMainRowMiddleRC_Change();
    txtMainRowMiddleLC_Change();
    txtSecondRowUp_Change();
  }
}

void frmConAngBBW2::txtFirstL2_Change() {
  if (!eventsOn()) return;
  txtMainColRightLC_Change();
  txtMainColLeftRC_Change();
  bendEdited(1);
}

// The main beam's columns lie on the second beam's L2 while the first beam has no cleat, and within it where both
// beams' cleats stand on a side: they are laid again over the length they now lie on.
void frmConAngBBW2::txtSecondL2_Change() {
  if (!eventsOn()) return;
  txtMainColRightLC_Change();
  txtMainColLeftRC_Change();
  bendEdited(2);
}

// A bent plate's radius moves the end of its bend, and a leg typed moves the line laid over it against the bend: the
// columns on both its legs keep off it, as they keep off it for a new section or a hole typed. Every edit the bend's
// proposal depends on runs this one handler.
void frmConAngBBW2::bendEdited(int beam) {
  if (!eventsOn() || !cleatSection(beam).plate) return;
  holeEdited(beam);
  holeEdited(3);
}

void frmConAngBBW2::RecountCleatParam(const std::string& firstSection, const std::string& secondSection) {
  auto& c = *Conn;
  auto catalogue = checked(checked(gMacroEnv)->NewSectionCatalogue());
  auto value = [](forms::TextBox& box, const ParamPtr& p) {
    if (box.Text().empty()) return p->NumericValue();
    p->FromControl(true);
    return vb::Val(vb::CStr(p->NumericValue()));
  };
  auto recount = [&](const std::string& name, forms::TextBox& l1Box, const ParamPtr& l1, forms::TextBox& l2Box,
                     const ParamPtr& l2, double& L1, double& L2, double& H) {
    CleatSection s;
    try {
      catalogue->SelectByName(name);
      const int16_t code = catalogue->SectionTypeCode();
      s.plate = IsBentPlateCode(code);
      s.scale = catalogue->ScaleFactor();
      s.height = catalogue->Height();
      s.width = catalogue->Width();
    } catch (const com::ComError&) {
      // A name the host refuses (an empty combo box at a new Create) counts as an angle of no size.
      com::Err().Clear();
    }
    if (s.plate) {
      L1 = value(l1Box, l1);
      L2 = value(l2Box, l2);
      H = s.scale * s.width;
    } else {
      L1 = s.scale * s.height;
      L2 = s.scale * s.width;
      H = value(l1Box, l1);
    }
  };
  recount(firstSection, *txtFirstL1, c.cttxtFirstL1, *txtFirstL2, c.cttxtFirstL2, c.FirstSlaveCleatL1,
          c.FirstSlaveCleatL2, c.FirstSlaveCleatH);
  recount(secondSection, *txtSecondL1, c.cttxtSecondL1, *txtSecondL2, c.cttxtSecondL2, c.SecondSlaveCleatL1,
          c.SecondSlaveCleatL2, c.SecondSlaveCleatH);
}

void frmConAngBBW2::ProfileRecount(int beam) {
  auto& c = *Conn;
  const bool first = beam == 1;
  const CleatSection s = cleatSection(beam);
  const ParamPtr& l1 = first ? c.cttxtFirstL1 : c.cttxtSecondL1;
  const ParamPtr& l2 = first ? c.cttxtFirstL2 : c.cttxtSecondL2;
  double H = 0, S = 0, M = 0;
  if (s.plate) {
    S = l1->NumericValue();
    M = l2->NumericValue();
    H = s.scale * s.width;
  } else {
    H = l1->NumericValue();
    S = s.scale * s.height;
    M = s.scale * s.width;
  }
  auto write = [&](const ParamPtr& p, double v) {
    p->SetNumericValue(com::Variant(v), uniPrec);
    p->FromControl(false);
  };
  write(first ? c.cttxtFirstRowMiddle : c.cttxtSecondRowMiddle, H / 2);
  write(first ? c.cttxtFirstColMidle : c.cttxtSecondColMiddle, S / 2);
  const bool firstHasCleat = c.ctchkFirstSlaveLeft->Value().toBool() || c.ctchkFirstSlaveRight->Value().toBool();
  if (first ? firstHasCleat : !firstHasCleat) {
    write(c.cttxtMainRowMiddleLC, H / 2);
    write(c.cttxtMainRowMiddleRC, H / 2);
    write(c.cttxtMainColMidleLC, M / 2);
    write(c.cttxtMainColMidleRC, M / 2);
  }
}

}  // namespace tarnovell
