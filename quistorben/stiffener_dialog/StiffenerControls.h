#pragma once
// The pieces of control table the stiffener dialogs share, as data: the frame's command buttons, the site connection
// options, the bolt frame, the stiffener plate's fields, the angle section's fields and the angle's welds. A dialog
// strings its table together from these and its own rows, in its own creation order:
//
//   static const StiffenerControlRows rows =
//       StiffenerControlRows().add(kStiffenerFrameButtons).siteOptions("Welded", false).add({...}).boltFrame("Page3");
//   return rows;
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "common/dialog/ControlTable.h"

namespace quistorben {

// The frame's command buttons, with the captions of the three small ones beside them, and the template row.
inline constexpr common::ControlRow kStiffenerFrameButtons[] = {
    {"BtnApply", common::ControlKind::Button, "", "Apply"},
    {"btnOK", common::ControlKind::Button, "", "OK"},
    {"btnClose", common::ControlKind::Button, "", "Close"},
    {"btnHelp", common::ControlKind::Button, "", "Help"},
    {"CommandButton1", common::ControlKind::Button, "", ""},
    {"Label4", common::ControlKind::Label, "", "Hide"},
    {"btnDefNew", common::ControlKind::Button, "", ""},
    {"Label5", common::ControlKind::Label, "", "Define new"},
    {"btnMatchProp", common::ControlKind::Button, "", ""},
    {"Label6", common::ControlKind::Label, "", "Match properties"},
    {"Tmpl_cbo", common::ControlKind::Combo},
    {"SaveAsTmpl_btn", common::ControlKind::Button, "", "Save as template"},
    {"DB_btn", common::ControlKind::Button, "", "..."},
    {"UseTmpl_chk", common::ControlKind::Label, "", "Use template"},
};

class StiffenerControlRows {
 public:
  using K = common::ControlKind;

  StiffenerControlRows& add(std::span<const common::ControlRow> rows) {
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    return *this;
  }
  StiffenerControlRows& add(std::initializer_list<common::ControlRow> rows) {
    return add(std::span<const common::ControlRow>(rows.begin(), rows.size()));
  }

  // Controls of one kind in one container, without captions, in the order named.
  StiffenerControlRows& each(K kind, const char* container, std::initializer_list<const char*> names) {
    for (const char* name : names) rows_.push_back({name, kind, container});
    return *this;
  }

  // The bolt count on `page` (its label captioned "Rows" or "Columns", the text box and the spin button).
  StiffenerControlRows& boltCount(const char* page, const char* caption) {
    return add({{"Label11", K::Label, page, caption}, {"txtRows", K::Text, page}, {"spnRows", K::Spin, page}});
  }

  // The hole diameter on `page`, with its label and its spin button (`spinName`).
  StiffenerControlRows& holeDiameter(const char* page, const char* spinName) {
    return add({{"Label13", K::Label, page, "Hole dia."}, {"txtHoleDiam", K::Text, page}, {spinName, K::Spin, page}});
  }

  // The site connection frame: bolted and welded, and with `fourWays` welded to the beam and welded to both.
  StiffenerControlRows& siteOptions(const char* weldedCaption, bool fourWays) {
    add({{"Frame1", K::Frame, "", "Site connection"},
         {"optBolted", K::Option, "Frame1", "Bolted"},
         {"optWelded", K::Option, "Frame1", weldedCaption}});
    if (fourWays)
      add({{"optWeldBeam", K::Option, "Frame1", "Welded to beam"},
           {"optWeldBoth", K::Option, "Frame1", "Welded to both"}});
    return *this;
  }

  // The multi-page and its pages, each (name, caption).
  StiffenerControlRows& pages(std::initializer_list<std::pair<const char*, const char*>> pages) {
    add({{"MultiPage1", K::MultiPage}});
    for (const auto& [name, caption] : pages) rows_.push_back({name, K::Page, "MultiPage1", caption});
    return *this;
  }

  // The bolt set's frame on `page`: diameter and grade with their labels, the settings button, the hidden bolt data.
  StiffenerControlRows& boltFrame(const char* page) {
    return add({{"fraBolts", K::Frame, page, "Bolts"},
                {"lblDiameter", K::Label, "fraBolts", "Bolt diam."},
                {"cboBoltDiam", K::Combo, "fraBolts"},
                {"lblGrade", K::Label, "fraBolts", "Grade"},
                {"cboGrade", K::Combo, "fraBolts"},
                {"btnSettings", K::Button, "fraBolts", "Settings"},
                {"txtBoltData", K::Text, "fraBolts", nullptr, false}});
  }

  // The stiffener plate's fields on `page`: between both flanges or against one, its pictures, material, length,
  // width, thickness, chamfer, and the two gaps.
  StiffenerControlRows& stiffenerPlate(const char* page, const char* oneFlangeCaption) {
    return add({{"optBothFlan", K::Option, page, "Both flanges"},
                {"optOneFlan", K::Option, page, oneFlangeCaption},
                {"Image1", K::Image, page},
                {"Image5", K::Image, page, nullptr, false},
                {"Label1", K::Label, page, "Material"},
                {"cboMaterial", K::Combo, page},
                {"txtLenStif", K::Text, page},
                {"txtWidth", K::Text, page},
                {"Label14", K::Label, page, "t="},
                {"cboThick", K::Combo, page},
                {"txtCham", K::Text, page},
                {"txtGap", K::Text, page},
                {"txtAngGap", K::Text, page}});
  }

  // The angle section and its length and offsets on `page`.
  StiffenerControlRows& angleSection(const char* page) {
    return add({{"cboTypAng", K::Combo, page},
                {"btnDatabase", K::Button, page, "Database..."},
                {"Label15", K::Label, page, "L="},
                {"txtLenAng", K::Text, page},
                {"txtUpOff", K::Text, page},
                {"txtLowOff", K::Text, page}});
  }

  // The welds of an angle between a stiffener and a secondary beam on `page`: angle to stiffener, angle to
  // secondary beam, stiffener to main beam.
  StiffenerControlRows& angleWelds(const char* page) {
    return add({{"cboWeldAngStif", K::Combo, page},
                {"txtWeldAngStif", K::Text, page},
                {"cboWeldAngSec", K::Combo, page},
                {"txtWeldAngSec", K::Text, page},
                {"cboWeldStif", K::Combo, page},
                {"txtWeldStif", K::Text, page}});
  }

  operator common::ControlTable() const { return rows_; }

 private:
  std::vector<common::ControlRow> rows_;
};

}  // namespace quistorben
