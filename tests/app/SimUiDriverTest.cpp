// What `dialog show` prints for one control: its shown text, its state, and the value of a control whose state is
// no text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/SimUiDriver.h"
#include "platform/forms/Forms.h"

namespace {

TEST(DescribeControl, PrintsTheShownTextAndStateOfEachKind) {
  const struct {
    std::function<std::unique_ptr<forms::Control>()> make;
    const char* line;
  } cases[] = {
      {[] {
         auto t = std::make_unique<forms::TextBox>("txtLen");
         t->setText("90.4");
         return t;
       },
       "txtLen TextBox \"90.4\" enabled visible back 0x80000005 fore 0x80000008"},
      // Disabled, hidden and locked are all told; the caption of a text box is never shown.
      {[] {
         auto t = std::make_unique<forms::TextBox>("txtGap");
         t->setText("2");
         t->setEnabled(false);
         t->setVisible(false);
         t->setLocked(true);
         return t;
       },
       "txtGap TextBox \"2\" disabled hidden locked back 0x80000005 fore 0x80000008"},
      {[] {
         auto c = std::make_unique<forms::ComboBox>("cboTypAng");
         c->setText("L 90x9");
         return c;
       },
       "cboTypAng ComboBox \"L 90x9\" enabled visible back 0x80000005 fore 0x80000008"},
      {[] {
         auto c = std::make_unique<forms::CheckBox>("chkLeft");
         c->setCaption("Left");
         c->setChecked(true);
         return c;
       },
       "chkLeft CheckBox \"Left\" enabled visible value True back 0x80000005 fore 0x80000008"},
      {[] {
         auto c = std::make_unique<forms::CheckBox>("chkGrey");
         c->setTripleState(true);
         c->setState(forms::CheckBox::State::Null);
         return c;
       },
       "chkGrey CheckBox \"chkGrey\" enabled visible value Null back 0x80000005 fore 0x80000008"},
      {[] {
         auto o = std::make_unique<forms::OptionButton>("optBolted");
         o->setCaption("Bolted");
         return o;
       },
       "optBolted OptionButton \"Bolted\" enabled visible value False back 0x80000005 fore 0x80000008"},
      // A spin button draws no caption: its value is what it shows.
      {[] {
         auto s = std::make_unique<forms::SpinButton>("spnRows");
         s->setMax(10);
         s->setValue(int32_t{3});
         return s;
       },
       "spnRows SpinButton \"\" enabled visible value 3 back 0x80000005 fore 0x80000008"},
      {[] { return std::make_unique<forms::Image>("Image1"); },
       "Image1 Image \"\" enabled visible back 0x80000005 fore 0x80000008"},
      // Colours a dialog set are told as the toolkit holds them: RGB values, system colours with the top bit.
      {[] {
         auto t = std::make_unique<forms::TextBox>("txtWarn");
         t->setBackColor(0x0000FFFFu);
         t->setForeColor(0x000000FFu);
         return t;
       },
       "txtWarn TextBox \"\" enabled visible back 0x0000FFFF fore 0x000000FF"},
      // Quotes, backslashes and line ends are escaped, so that each control stays on one line.
      {[] {
         auto l = std::make_unique<forms::Label>("lblNote");
         l->setCaption("say \"M16\"\\\nnow\t");
         return l;
       },
       "lblNote Label \"say \\\"M16\\\"\\\\\\nnow\\t\" enabled visible back 0x80000005 fore 0x80000008"},
  };
  for (const auto& c : cases) EXPECT_EQ(dorvsim::describeControl(*c.make()), c.line);
}

TEST(DescribeForm, PrintsTheCaptionAndPosition) {
  auto form = std::make_shared<forms::UserForm>("frmCleat");
  form->setCaption("Cleat \"A\"");
  form->setLeft(120);
  form->setTop(37.5);
  EXPECT_EQ(dorvsim::describeForm(*form), "frmCleat UserForm \"Cleat \\\"A\\\"\" left 120 top 37.5");
}

}  // namespace
