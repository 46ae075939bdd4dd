// The BCW2 dialog's bolt-group fields: diameters and grades into their bolt sets, the hole diameter, side 1 onto
// side 2 while symmetric (and never on a tick that cannot be read), the count spin steps and the slotted holes.
#include <array>
#include <string>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMParamValue.h"
#include "tests/tarnovell/bcw2/frmConAngBCW2Fixture.h"

namespace bcw2dlg {
namespace {

class BoltFields : public OpenDialogTest {
 public:
  forms::ComboBox& combo(const char* n) { return dlg->ctl<forms::ComboBox>(n); }
  // Chooses the first listed item that differs from what the combo shows.
  std::string chooseAnother(const char* n) {
    auto& c = combo(n);
    for (int i = 0; i < c.ListCount(); ++i)
      if (c.items()[static_cast<std::size_t>(i)] != c.Text()) {
        c.setListIndex(i);
        return c.Text();
      }
    return c.Text();
  }
};

TEST_F(BoltFields, ADiameterGoesToItsBoltSetAndSetsTheHoleDiameterAndItsLowerBound) {
  const std::string chosen = chooseAnother("cboBoltDiamB2");
  const double d = std::stod(chosen);
  EXPECT_DOUBLE_EQ(dlg->Conn->BoltW2->Diameter(), d);
  const double expected = dlg->Conn->BoltW2->HoleDiameter(d, 1);
  EXPECT_DOUBLE_EQ(dlg->Conn->byName("CTtxtHoleDiamB2")->NumericValue(), expected);
  // The hole may not go below the bolt.
  dlg->Conn->byName("CTtxtHoleDiamB2")->SetNumericValue(com::Variant(d - 1), -1);
  EXPECT_FALSE(dlg->Conn->byName("CTtxtHoleDiamB2")->IsValid(0));
}

TEST_F(BoltFields, WithTheEventsOffOnlyTheBoltSetFollowsAndTheHoleStays) {
  const std::string before = dlg->ctl<forms::TextBox>("txtHoleDiamF2").Text();
  dlg->EventSwitch->EventsEnabled(false);
  const double d = std::stod(chooseAnother("cboBoltDiamF2"));
  EXPECT_DOUBLE_EQ(dlg->Conn->BoltF2->Diameter(), d);
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtHoleDiamF2").Text(), before);
}

TEST_F(BoltFields, WhileSymmetricSide1IsCopiedOntoSide2AndNeverBack) {
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  const std::string b1 = chooseAnother("cboBoltDiamB1");
  EXPECT_EQ(combo("cboBoltDiamB2").Text(), b1);
  EXPECT_DOUBLE_EQ(dlg->Conn->BoltW2->Diameter(), std::stod(b1));
  const std::string grade = chooseAnother("cboGradeF1");
  EXPECT_EQ(combo("cboGradeF2").Text(), grade);
  chooseAnother("cboBoltDiamB2");
  EXPECT_EQ(combo("cboBoltDiamB1").Text(), b1);
}

TEST_F(BoltFields, WithoutSymmetryOrWithATickThatCannotBeReadSide2KeepsItsValue) {
  const std::string b2 = combo("cboBoltDiamB2").Text();
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  chooseAnother("cboBoltDiamB1");
  EXPECT_EQ(combo("cboBoltDiamB2").Text(), b2);
  // Null reads as no Boolean: counted as not ticked.
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant::null());
  chooseAnother("cboBoltDiamB1");
  EXPECT_EQ(combo("cboBoltDiamB2").Text(), b2);
}

TEST_F(BoltFields, SpinStepsAreLimitedOnlyInTheirDirection) {
  struct Case {
    const char* before;
    bool up;
    const char* after;
  };
  auto& box = dlg->ctl<forms::TextBox>("txtNumColU");
  dlg->EventSwitch->EventsEnabled(false);  // the step alone: with the events on the count's solver clamps it
  for (const Case& c : {Case{"100", true, "100"}, Case{"1", false, "1"}, Case{"150", false, "149"},
                        Case{"-5", true, "-4"}, Case{"abc", false, "1"}, Case{"abc", true, "100"},
                        Case{"", true, "100"}, Case{"2.5", false, "1.5"}, Case{"0.5", false, "1"}}) {
    SCOPED_TRACE(std::string(c.before) + (c.up ? " up" : " down"));
    box.setText(c.before);
    if (c.up)
      dlg->ctl<forms::SpinButton>("spnNumColU").userSpinUp();
    else
      dlg->ctl<forms::SpinButton>("spnNumColU").userSpinDown();
    EXPECT_EQ(box.Text(), c.after);
  }
}

TEST_F(BoltFields, SlottedHolesSwapThePicturesAndGreyTheFieldsTheColumnPairSharesItsPictures) {
  auto shown = [&](const char* n) { return dlg->ctl<forms::Image>(n).Visible(); };
  dlg->ctl<forms::CheckBox>("chkSlotBeamWeb1").setValue(com::Variant(true));
  EXPECT_TRUE(shown("imgSlotBeamWeb1"));
  EXPECT_FALSE(shown("Image4"));
  EXPECT_TRUE(dlg->ctl<forms::TextBox>("txtSlotBeamWeb1").Enabled());
  dlg->ctl<forms::CheckBox>("chkSlotBeamWeb1").setValue(com::Variant(false));
  EXPECT_FALSE(shown("imgSlotBeamWeb1"));
  EXPECT_FALSE(dlg->ctl<forms::TextBox>("txtRotateBeamWeb1").Enabled());
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtRotateBeamWeb1").BackColor(), 0x80000013u);
  // Column: the flange switch on, the web switch off keeps the slotted picture.
  dlg->ctl<forms::CheckBox>("chkSlotBeamColF").setValue(com::Variant(true));
  dlg->ctl<forms::CheckBox>("chkSlotBeamColW").setValue(com::Variant(true));
  dlg->ctl<forms::CheckBox>("chkSlotBeamColW").setValue(com::Variant(false));
  EXPECT_TRUE(shown("imgSlotBeamCol"));
  EXPECT_FALSE(dlg->ctl<forms::TextBox>("txtSlotBeamColW").Enabled());
  dlg->ctl<forms::CheckBox>("chkSlotBeamColF").setValue(com::Variant(false));
  EXPECT_TRUE(shown("Image9"));
}

}  // namespace
}  // namespace bcw2dlg

namespace bcw2dlg {
namespace {

class SiteOption : public BoltFields {
 public:
  bool pageShown(const char* p) { return dlg->ctl<forms::Page>(p).Visible(); }
  std::array<bool, 5> flags() {
    auto& c = *dlg->Conn;
    return {c.BoltW1->DesignCodeOption(), c.BoltW2->DesignCodeOption(), c.BoltF1->DesignCodeOption(),
            c.BoltF2->DesignCodeOption(), c.BoltC->DesignCodeOption()};
  }
};

TEST_F(SiteOption, EachOptionSetsItsBoltFlagsAndPages) {
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  dlg->Conn->byName("CTchkSymmetry")->FromControl(true);
  dlg->ctl<forms::OptionButton>("optBolted").setValue(com::Variant(true));
  EXPECT_EQ(flags(), (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_TRUE(pageShown("HolesWeb2"));
  EXPECT_TRUE(pageShown("HolesColumn"));
  EXPECT_FALSE(pageShown("Welds"));
  // Welded to beams turns only the column set off; the beam sets keep theirs.
  dlg->ctl<forms::OptionButton>("optWeldBeam").setValue(com::Variant(true));
  EXPECT_EQ(flags(), (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_FALSE(pageShown("HolesWeb1"));
  EXPECT_TRUE(pageShown("Welds"));
  dlg->ctl<forms::OptionButton>("optWeldCol").setValue(com::Variant(true));
  EXPECT_EQ(flags(), (std::array<bool, 5>{false, false, false, false, false}));
  EXPECT_FALSE(pageShown("HolesColumn"));
  EXPECT_TRUE(pageShown("HolesFlange1"));
}

TEST_F(SiteOption, UnderCM66BoltedTurnsEverySetOff) {
  gCM66 = -1;
  dlg->ctl<forms::OptionButton>("optWeldCol").setValue(com::Variant(true));
  dlg->ctl<forms::OptionButton>("optBolted").setValue(com::Variant(true));
  EXPECT_EQ(flags(), (std::array<bool, 5>{false, false, false, false, false}));
}

TEST_F(SiteOption, WithoutACleatTheSiteFrameIsDisabledAndTheColumnPageHidden) {
  // Unticked: while symmetric, side 1 without cleats would take side 2's again.
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(false));
  for (const char* box : {"chkLeft1", "chkRight1", "chkUp1", "chkDown1", "chkLeft2", "chkRight2", "chkUp2", "chkDown2"})
    dlg->ctl<forms::CheckBox>(box).setValue(com::Variant(false));
  EXPECT_FALSE(dlg->ctl<forms::Frame>("frSiteConnection").Enabled());
  EXPECT_FALSE(dlg->ctl<forms::OptionButton>("optWelded").Enabled());
  EXPECT_FALSE(pageShown("HolesColumn"));
  dlg->ctl<forms::CheckBox>("chkDown2").setValue(com::Variant(true));
  EXPECT_TRUE(dlg->ctl<forms::Frame>("frSiteConnection").Enabled());
}

}  // namespace
}  // namespace bcw2dlg

namespace bcw2dlg {
namespace {

TEST_F(BoltFields, ATypedHoleDiameterIsKeptBoundedByTheBoltAndCopiedWhileSymmetric) {
  dlg->ctl<forms::CheckBox>("chkSymmetry").setValue(com::Variant(true));
  dlg->ctl<forms::TextBox>("txtHoleDiamB1").userReplace("21");
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtHoleDiamB1").Text(), "21");
  EXPECT_DOUBLE_EQ(dlg->Conn->byName("CTtxtHoleDiamB1")->NumericValue(), 21);
  EXPECT_DOUBLE_EQ(dlg->Conn->byName("CTtxtHoleDiamB2")->NumericValue(), 21);
  // Shown again at the field's precision (0 decimals): 21.5 shows "22", and what the box shows is the diameter.
  dlg->ctl<forms::TextBox>("txtHoleDiamB1").userReplace("21.5");
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtHoleDiamB1").Text(), "22");
  EXPECT_DOUBLE_EQ(dlg->Conn->byName("CTtxtHoleDiamB1")->NumericValue(), 22);
  // Below the bolt: kept as typed, refused by the validation Apply runs.
  dlg->ctl<forms::TextBox>("txtHoleDiam").userReplace("1");
  EXPECT_EQ(dlg->ctl<forms::TextBox>("txtHoleDiam").Text(), "1");
  EXPECT_FALSE(dlg->Conn->byName("cttxtHoleDiam")->IsValid(0));
  // Side 2 never writes side 1.
  dlg->ctl<forms::TextBox>("txtHoleDiamF2").userReplace("30");
  EXPECT_NE(dlg->ctl<forms::TextBox>("txtHoleDiamF1").Text(), "30");
}

}  // namespace
}  // namespace bcw2dlg
