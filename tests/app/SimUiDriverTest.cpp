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
       "txtLen TextBox \"90.4\" enabled visible"},
      // Disabled, hidden and locked are all told; the caption of a text box is never shown.
      {[] {
         auto t = std::make_unique<forms::TextBox>("txtGap");
         t->setText("2");
         t->setEnabled(false);
         t->setVisible(false);
         t->setLocked(true);
         return t;
       },
       "txtGap TextBox \"2\" disabled hidden locked"},
      {[] {
         auto c = std::make_unique<forms::ComboBox>("cboTypAng");
         c->setText("L 90x9");
         return c;
       },
       "cboTypAng ComboBox \"L 90x9\" enabled visible"},
      {[] {
         auto c = std::make_unique<forms::CheckBox>("chkLeft");
         c->setCaption("Left");
         c->setChecked(true);
         return c;
       },
       "chkLeft CheckBox \"Left\" enabled visible value True"},
      {[] {
         auto c = std::make_unique<forms::CheckBox>("chkGrey");
         c->setTripleState(true);
         c->setState(forms::CheckBox::State::Null);
         return c;
       },
       "chkGrey CheckBox \"chkGrey\" enabled visible value Null"},
      {[] {
         auto o = std::make_unique<forms::OptionButton>("optBolted");
         o->setCaption("Bolted");
         return o;
       },
       "optBolted OptionButton \"Bolted\" enabled visible value False"},
      // A spin button draws no caption: its value is what it shows.
      {[] {
         auto s = std::make_unique<forms::SpinButton>("spnRows");
         s->setMax(10);
         s->setValue(int32_t{3});
         return s;
       },
       "spnRows SpinButton \"\" enabled visible value 3"},
      {[] { return std::make_unique<forms::Image>("Image1"); }, "Image1 Image \"\" enabled visible"},
      // Quotes, backslashes and line ends are escaped, so that each control stays on one line.
      {[] {
         auto l = std::make_unique<forms::Label>("lblNote");
         l->setCaption("say \"M16\"\\\nnow\t");
         return l;
       },
       "lblNote Label \"say \\\"M16\\\"\\\\\\nnow\\t\" enabled visible"},
  };
  for (const auto& c : cases) EXPECT_EQ(dorvsim::describeControl(*c.make()), c.line);
}

}  // namespace
