// One edit, as a user makes it: every type's Create dialog on its sample pair (and on the sloped or turned pairs the
// type builds), one length or one section field changed to another value its dialog offers, then OK on what the
// dialog proposes for everything else. The dialog either builds a connection that holds together (see
// tests/support/ModelCheck.h), or, where no sound build exists for that value, refuses with a word and stays open
// with the user's edit, the model as it was. A refusal of the dialog's own figures after one edit is a fault: each
// figure it derives from the edited one must follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/BuiltConnection.h"
#include "tests/support/MemberVariants.h"
#include "tests/support/ModelCheck.h"
#include "tests/support/SampleRun.h"
#include "tests/support/SampleScene.h"
#include "tests/support/SampleTypes.h"
#include "tests/support/StoredSet.h"

// A namespace of its own: the test files of this target are compiled as one.
namespace one_edit {

using nlohmann::json;
using tqtest::Change;
using tqtest::SampleType;
using tqtest::Variant;
namespace types = tqtest::connection_types;

const Variant kSquare{"AsSampled", Change::None, 0};
const Variant kSlope10{"Slope10", Change::Slope, 10};
const Variant kSlope15{"Slope15", Change::Slope, 15};
const Variant kSlope20{"Slope20", Change::Slope, 20};
const Variant kSlope30{"Slope30", Change::Slope, 30};
const Variant kSlope31{"Slope31", Change::Slope, 31};
const Variant kSlope32{"Slope32", Change::Slope, 32};
const Variant kSlope33{"Slope33", Change::Slope, 33};
const Variant kSlope34{"Slope34", Change::Slope, 34};
const Variant kPlan5{"Plan5", Change::Plan, 5};
const Variant kPlan30{"Plan30", Change::Plan, 30};
const Variant kPlanMinus30{"PlanMinus30", Change::Plan, -30};
const Variant kPlan40{"Plan40", Change::Plan, 40};
const Variant kPlan45{"Plan45", Change::Plan, 45};
const Variant kPlanMinus45{"PlanMinus45", Change::Plan, -45};
const Variant kPlanMinus75{"PlanMinus75", Change::Plan, -75};
const Variant kPlanMinus82{"PlanMinus82", Change::Plan, -82};
const Variant kPlanMinus83{"PlanMinus83", Change::Plan, -83};
const char* const kCleWiderForNuts =
    "Bolt column: no edge distance leaves room for the bolts' heads and nuts clear of the main beam's web on this "
    "turn: a Width of at least ";

const char* const kCleChamfersApart =
    "Stiffener, Chamfer: allowed 21 .. 181 to keep the stiffener clear of the main beam's root radius and an edge "
    "along the main web between its two chamfers as long as the plate is thick (value \"200\")";

struct EditCase {
  std::string name;
  const SampleType* type;
  const Variant* variant;  // the first secondary as the row sets it against the main member
  std::vector<std::string> edit;  // the one edit (a section chosen, or a length typed)
  bool mustBuild;          // a sound build exists for the value: a refusal is a fault
  std::string refusal;     // where none exists: the words the refusal gives the real bound in
  // The row's figures are typed and have no sound build: a build means the dialog put others in their place.
  bool mustRefuse = false;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

EditCase row(const SampleType& t, const Variant& v, const char* what, std::string edit) {
  return {std::string(t.name) + "_" + v.name + "_" + what, &t, &v, {std::move(edit)}, true, {}};
}
// A value no sound build exists for: refused with the bound it passes.
EditCase refusedRow(const SampleType& t, const Variant& v, const char* what, std::string edit, std::string words) {
  EditCase c = row(t, v, what, std::move(edit));
  c.mustBuild = false;
  c.refusal = std::move(words);
  return c;
}

// The row's edit followed by more, in order.
EditCase followedBy(EditCase c, const std::vector<std::string>& more) {
  c.edit.insert(c.edit.end(), more.begin(), more.end());
  return c;
}
// A refused row whose figures typed must stay: built at all, the dialog dropped or moved one of them.
EditCase typedStays(EditCase c) {
  c.mustRefuse = true;
  return c;
}

// One length field and one section field a type's dialog shows, each changed to another value of its list or range,
// on the sample pair; and the same on the sloped or turned pairs the type builds.
std::vector<EditCase> cases() {
  using namespace types;
  std::vector<EditCase> out = {
      row(kBBW, kSquare, "Length", "dialog set txtLenAng 200"),
      row(kBBW, kSquare, "Section", "dialog choose cboTypAng L 90x9"),
      // A wider gap sets the secondary's end back past the columns proposed on its leg: they follow the gap, one
      // column in the leg's middle, or in the middle of the web's part of the leg where the gap passes the middle.
      row(kBBW, kSquare, "Gap", "dialog set txtGap 10"),
      row(kBBW, kSquare, "WideGap", "dialog set txtGap 20"),
      // A larger hole reaches from the column proposed 25 from the heel into the L 50x5's root (flat from 12): the
      // column follows it onto the flat, on either leg, whether the hole is typed or a larger bolt brings it.
      row(kBBW, kSquare, "LargerSecondaryHole", "dialog set txtHoleDiam 30"),
      row(kBBW, kSquare, "LargerMainHole", "dialog set txtHoleDiamM 30"),
      row(kBBW, kSquare, "LargerMainBolt", "dialog choose cboBoltDiamMB 27"),
      row(kBCW, kSquare, "Length", "dialog set txtLenAng 200"),
      row(kBCW, kSquare, "Section", "dialog choose cboTypAng L 90x9"),
      // On the sloped beam the web cleats are bent plates, the length their leg on the column: 160 runs past the
      // column's flange, 127.45 from the beam's web face.
      refusedRow(kBCW, kSlope30, "Length", "dialog set txtLenAng 160",
                 "Length: the web cleats' legs on the column run into the column's flange; at most 127.45 fits"),
      // The bend the columns keep off follows a larger radius typed, on the sloped beam's bent web cleats as well.
      row(kBCW, kSlope30, "LargerRadius", "dialog set txtRAng 30"),
      // A wider gap sets the beam's end back towards the column the section proposed on its leg (25 from the heel,
      // one: the angle's root leaves no room for two): it follows, into the middle of the beam's part of the leg.
      row(kBCW, kSquare, "Gap", "dialog set txtGapProf 15"),
      row(kBCW, kSquare, "WideGap", "dialog set txtGapProf 20"),
      // A larger hole reaches from the column proposed 25 from the heel into the L 50x5's root (flat from 12): the
      // column follows it onto the flat, on the column's leg as on the beam's.
      row(kBCW, kSquare, "LargerColumnHole", "dialog set txtHoleDiam 30"),
      row(kBCW, kSquare, "LargerBeamHole", "dialog set txtHoleDiamB 30"),
      row(kBCF, kSquare, "Length", "dialog set txtLenFlAng 200"),
      row(kBCF, kSquare, "Section", "dialog choose cboFlAng L 90x9"),
      row(kBCF, kSquare, "WideGap", "dialog set txtGapProf 20"),
      row(kBCF, kSquare, "LargerColumnHole", "dialog set txtHoleDiamC 30"),
      row(kBCF, kSquare, "LargerBeamHole", "dialog set txtHoleDiamW 30"),
      // On a beam sloped 30 degrees the offset from the beam axis that lays the web cleats clear of the sloped
      // flanges grows with their length: the dialog proposes it again for the length typed.
      row(kBCF, kSlope30, "Length", "dialog set txtLenFlAng 160"),
      row(kBCF, kSlope30, "Section", "dialog choose cboFlAng L 90x9"),
      // A bent plate moves off the beam axis along its bend, as an angle along its heel: the offset proposed anew.
      row(kBCF, kSlope30, "BentPlate", "dialog choose cboFlAng BFL 8x90"),
      // Two different cleats: the main-beam columns lie over the band both legs cover.
      row(kBBW2, kSquare, "Length", "dialog set txtFirstL1 200"),
      row(kBBW2, kSquare, "Section", "dialog choose cboFirstProfileType L 90x9"),
      row(kBBW2, kSquare, "SecondSection", "dialog choose cboSecondProfileType L 90x9"),
      row(kBBW2, kSquare, "Gap", "dialog set txtFitFirstUpWebToMain 20"),
      // A larger hole reaches from the columns proposed 25 from the heel into the L 50x5's root (flat from 12): they
      // follow it onto the flat, on each beam's legs and on the main beam's, typed or brought by a larger bolt.
      row(kBBW2, kSquare, "LargerFirstHole", "dialog set txtHoleDiamFirst 30"),
      row(kBBW2, kSquare, "LargerSecondHole", "dialog set txtHoleDiamSecond 30"),
      row(kBBW2, kSquare, "LargerMainHole", "dialog set txtHoleDiamMain 30"),
      row(kBBW2, kSquare, "LargerMainBolt", "dialog choose cboMainBoltDiam 27"),
      row(kBCW2, kSquare, "Length", "dialog set txtL1AngleSide1 200"),
      row(kBCW2, kSquare, "Section", "dialog choose cmbAngleSide1 L 100x10"),
      // Beam 1 sloped: its axis crosses the web face a little beyond its end, where both ends meet the column.
      row(kBCW2, kSlope20, "Section", "dialog choose cmbAngleSide1 L 100x10"),
      row(kBCW2, kSquare, "LargerSection", "dialog choose cmbAngleSide1 L 120x12"),
      row(kBCW2, kSquare, "FlangeSection", "dialog choose cmbAngleTop1 L 100x10"),
      // A flange cleat 200 long on the IPE 300's 150 flange: its beam-side holes follow the length onto the flange.
      row(kBCW2, kSquare, "FlangeLength", "dialog set txtL1AngleTop1 200"),
      row(kBCW2, kSquare, "LargerFlangeSection", "dialog choose cmbAngleTop1 L 120x12"),
      // Beam 1's web cleat 200 long on the sloped beam stands 15.67 off beam 2's along the column: the column rows
      // move onto both.
      row(kBCW2, kSlope20, "Length", "dialog set txtL1AngleSide1 200"),
      // Beam 1 sloped 20: the level beam's flange cleats a section other than the one proposed. The folded bottom
      // cleat's 120 beam leg stands over the first 48.56 of its leg on the column (its bend only 28.56): an L 90x9
      // holds the column rows past it, an L 70x7 ends short of where an 18 hole's centre belongs (58 up the column
      // from the heel; 15 at most beside the sloped top cleat).
      row(kBCW2, kSlope20, "LevelFlangeSection", "dialog choose cmbAngleTop2 L 90x9"),
      refusedRow(kBCW2, kSlope20, "ShortLevelFlangeSection", "dialog choose cmbAngleTop2 L 70x7",
                 "lays them in every cleat: beam 1's bottom flange cleat wants at least 58, beam 2's top flange cleat "
                 "allows at most 15"),
      // Sloped 31, the level beam's L 50x5 chosen back: no row lies clear of the folded cleat's other leg (an 18
      // hole's centre 78 up the column from the heel) and within the L 50x5's leg beside the sloped top cleat (13 at
      // most).
      refusedRow(kBCW2, kSlope31, "LevelFlangeSection", "dialog choose cmbAngleTop2 L 50x5",
                 "lays them in every cleat: beam 1's bottom flange cleat wants at least 78, beam 2's top flange cleat "
                 "allows at most 13"),
      row(kBCPin, kSquare, "Length", "dialog set txtAngleLenght 200"),
      // The row spacing proposed from the angle's length follows a shorter one: a 100 angle kept a 330 one's 83.
      row(kBCPin, kSquare, "ShorterAngle", "dialog set txtAngleLenght 100"),
      // The end plate's gap stays below the support plate's thickness (20): the dialog names it, and stays open.
      refusedRow(kBCPin, kSquare, "EndPlateGapOfTheSupport", "dialog set txtEndPlateGap 20",
                 "Geometry, Gap: below 20 (value \"20\")"),
      // A longer leg keeps the bolt line at its edge from the heel, on the end plate, as far out as its hole clears
      // the leg's root: 25 from the heel on the L 90x9 (flat from 20) becomes 29, on the L 120x12 (25) 34.
      row(kBCPin, kSquare, "Section", "dialog choose cboAngleSec L 90x9"),
      row(kBCPin, kSquare, "LargerSection", "dialog choose cboAngleSec L 120x12"),
      row(kHor, kSquare, "Length", "dialog set txtLenAng 250"),
      row(kHor, kSquare, "Section", "dialog choose cboTypAng L 90x9"),
      row(kHor, kPlan30, "Section", "dialog choose cboTypAng L 90x9"),
      // On the acute side a larger angle stands 71 from the web: the stiffener proposed widens with the gap (119),
      // so that the angle still laps it by the hole of the bolt through both.
      row(kHor, kPlanMinus45, "Section", "dialog choose cboTypAng L 100x10"),
      // A width typed is the user's: it stays, and a plate too narrow for that lap is refused with the least width.
      refusedRow(kHor, kPlanMinus45, "Width", "dialog set txtWidth 60",
                 "Width: allowed 69 .. 32767 to lay the angle on the stiffener"),
      // Values that build soundly stay allowed: no blanket bound stands in for the check.
      row(kVert, kSquare, "NegativeGap", "dialog set txtGap -20"),
      row(kVert, kSquare, "WidePlate", "dialog set txtWidth 300"),
      row(kVert, kSquare, "AngleAtTheTop", "dialog set txtUpOff 0"),
      row(kVert, kSquare, "Length", "dialog set txtLenAng 200"),
      row(kVert, kSquare, "Section", "dialog choose cboTypAng L 80x8"),
      row(kVert, kPlan30, "Section", "dialog choose cboTypAng L 80x8"),
      // A wider gap narrows the angle's lap on the stiffener under its holes (13.33 against 18): the side proposed
      // follows, the angle reversed as on a pair turned further.
      row(kVert, kPlan30, "Gap", "dialog set txtGap 20"),
      // Turned 40 degrees the angle as the defaults lay it laps the stiffener by 11.16, under its 18 holes: the dialog
      // opens on the angle reversed, which lays them on both.
      row(kVert, kPlan40, "Length", "dialog set txtLenAng 200"),
      row(kFlan, kSquare, "Length", "dialog set txtLenAng 200"),
      row(kFlan, kSquare, "Section", "dialog choose cboTypAng L 80x8"),
      row(kFlan, kPlan30, "Section", "dialog choose cboTypAng L 80x8"),
      // The gap sets the beam's end against the angle: the web columns' length along the angle follows it, measured
      // along the turned beam.
      row(kFlan, kPlan30, "Gap", "dialog set txtGap 20"),
      row(kFlan, kPlan30, "AngleGap", "dialog set txtAngGap 20"),
      row(kFlan, kPlan30, "Gap25", "dialog set txtGap 25"),
      row(kFlan, kPlan30, "Gap40", "dialog set txtGap 40"),
      row(kFlan, kPlan30, "AngleGap25", "dialog set txtAngGap 25"),
      row(kFlan, kPlan30, "AngleGap40", "dialog set txtAngGap 40"),
      row(kFlan, kPlanMinus30, "Gap25", "dialog set txtGap 25"),
      row(kFlan, kPlanMinus30, "Gap40", "dialog set txtGap 40"),
      row(kFlan, kPlanMinus30, "AngleGap25", "dialog set txtAngGap 25"),
      row(kFlan, kPlanMinus30, "AngleGap40", "dialog set txtAngGap 40"),
      row(kCleBBW, kSquare, "Length", "dialog set txtWidth 90"),
      row(kCleBBW, kSquare, "Section", "dialog choose cboThick 15"),
      row(kCleBBW, kPlan30, "Length", "dialog set txtWidth 90"),
      row(kCleBBW, kPlan30, "Section", "dialog choose cboThick 15"),
      row(kCleBBW, kPlan30, "Gap", "dialog set txtGap 20"),
      // Turned far, the chamfers across the turn reach the bolt column and leave the rows a band beside them: the
      // rows proposed follow every edit that moves it, or the count in it (a longer chamfer, 181, narrows the band
      // at -75 degrees to 89 .. 188 from the top: the rows 69.5 from it move down into it).
      // Bolted further, no column on the default plate leaves room for the heads facing the main web: the dialog
      // proposes the width that does (116 at -83), and a narrower one typed is refused with it named. A
      // third row spreads the rows over the height with their holes in the secondary's web.
      row(kCleBBW, kPlanMinus75, "Chamfer", "dialog set txtCham 181"),
      // Two chamfers of 200 from the flanges of an IPE 400 (373 between them) run past each other along the main
      // web: the plate's outline would fold over itself. The chamfer typed stays, and OK names the most that leaves
      // the 10 plate an edge on the web as long as it is thick.
      typedStays(refusedRow(kCleBBW, kPlanMinus82, "Chamfer", "dialog set txtCham 200", kCleChamfersApart)),
      typedStays(refusedRow(kCleBBW, kPlanMinus83, "Chamfer", "dialog set txtCham 200", kCleChamfersApart)),
      row(kCleBBW, kPlanMinus83, "Rows", "dialog set txtRows 3"),
      row(kCleBBW, kSquare, "Rows", "dialog set txtRows 3"),
      typedStays(
          refusedRow(kCleBBW, kPlanMinus83, "Width", "dialog set txtWidth 110", std::string(kCleWiderForNuts) + "116")),
      row(kBFCF, kSquare, "Length", "dialog set txtLenAng 200"),
      row(kBFCF, kSquare, "Section", "dialog choose cboTypAng L 100x10"),
      // A wider gap leaves the column flange 24.5 beside the angles, short of the column bolt's end distance and half
      // its hole (18 + 9): the end distance proposed follows, the bolt in the middle of what is left.
      row(kBFCF, kSquare, "WideAngleGap", "dialog set txtAngGap 120"),
      // Nearer the web than the root radius (27) the angles stand in the fillet; past 126 no column bolt's hole fits
      // on the flange beside them.
      refusedRow(kBFCF, kSquare, "AngleGapInTheFillet", "dialog set txtAngGap 20",
                 "Angle, Gap of the angles to the column's web: allowed 27 .. 117 to keep the angles off the "
                 "column's root fillet"),
      refusedRow(kBFCF, kSquare, "AngleGapPastTheFlange", "dialog set txtAngGap 130",
                 "Angle, Gap of the angles to the column's web: allowed 27 .. 126 to keep the column bolts' "
                 "holes on the column's flange"),
      // The beam's gap is on the same page, as uncaptioned as the angles': each refusal names its own.
      refusedRow(kBFCF, kSquare, "BeamGapNone", "dialog set txtBeamGap 0",
                 "Angle, Gap of the beam's end to the column: above 0 (value \"0\")"),
  };
  // Each StifAngVert refusal names the field and the bound it applies (what it is about, the edit, its words). The
  // angle hangs on the stiffener below the main beam's flange: an upper offset of -100 stood it 64 above the plate,
  // through that flange, its top bolts off the plate.
  const char* const vertWords[][3] = {
      {"UpperOffset", "dialog set txtUpOff -100",
       "Offset: allowed -36 .. 236 from the secondary beam's top to the angle's, to hang the angle on the stiffener "
       "below the main beam's flange (value \"-100\")"},
      {"LowerOffset", "dialog set txtLowOff -50", "Offset: allowed -36 .. 236 from the secondary beam's top"},
      {"LongAngle", "dialog set txtLenAng 400", "Length: allowed above 0 .. 373 to hang the angle on the stiffener"},
      {"WideGap", "dialog set txtGap 200",
       "Gap: allowed 1 .. 50 to lay the stiffener and the angle on it between the main beam's web and the secondary "
       "beam's end"},
      {"RowEdge", "dialog set txtRowEdgeT 0",
       "Bolt rows along the angle: Edge distance 0 cuts a hole (diameter 18) across the angle's edge: at least 9"},
      {"ColumnEdge", "dialog set txtColEdgeL 100",
       "Bolt column across the leg: Edge distance 100 puts a hole (diameter 18) into the angle's root, beside its "
       "other leg: at most 29"},
      {"Hole", "dialog set txtHoleDiam 10", "Hole diameter: allowed 16 .. 32767"},
  };
  for (const auto& w : vertWords) out.push_back(refusedRow(kVert, kSquare, w[0], w[1], w[2]));
  // BCW2: the figures laid from the edited one follow it (the variant, what it is about, the edit, and where no sound
  // build exists the words of the bounds). A larger column hole reaches from the rows 25 up the L 50x5s into their
  // roots: the rows follow it onto the flat; beam 1 sloped 20, a hole of 20 still finds room past the folded cleat's
  // bend on the level beam's L 80x8; sloped 30, a hole of 30 wants the rows 82 up past the bend where the level
  // beam's L 120x10 holds them up to 79: the section stays the dialog's. A hole of 28 leaves a band narrower than a
  // millimetre between 80 and 81, no figure the field shows: the rows were laid at 81 and OK refused them by 0.8
  // offering "80 .. 81"; the words give the bounds no row meets. A wider gap sets beam 1's end back past the
  // columns proposed 25 from the heels of its cleats: they follow it; past the leg no column's hole lies in the beam.
  // A sloped beam's folded flange cleat given a larger radius bends further up its leg: the level beam's rolled
  // flange cleats get the longer leg the rows need past it (an L 70x7); a leg typed proposes no section.
  struct BCW2Edit {
    const Variant* variant;
    const char *what, *edit, *refusal;
  };
  for (const BCW2Edit& e : std::vector<BCW2Edit>{
           {&kSquare, "LargerColumnHole", "dialog set txtHoleDiam 30", nullptr},
           {&kSlope20, "LargerColumnHole", "dialog set txtHoleDiam 20", nullptr},
           {&kSlope30, "LargerColumnHole", "dialog set txtHoleDiam 30",
            "beam 1's bottom flange cleat wants at least 82, beam 2's top flange cleat allows at most 79"},
           {&kSlope30, "ColumnHoleBandUnderAStep", "dialog set txtHoleDiam 28",
            "beam 1's bottom flange cleat wants at least 81, beam 2's top flange cleat allows at most 80"},
           {&kSquare, "WideGap", "dialog set txtGapCleat1 30", nullptr},
           {&kSlope20, "Gap", "dialog set txtGapCleat1 10", nullptr},
           {&kSlope30, "Gap", "dialog set txtGapCleat1 10", nullptr},
           {&kSquare, "GapPastTheLeg", "dialog set txtGapFit31 40",
            "Web cleat bolts on beam 1, columns: the beam is 10 there, too narrow for a hole (diameter 18): no Edge "
            "distance lays a bolt on it"},
           {&kSlope20, "FlangeRadius", "dialog set txtRAngleTop1 16", nullptr},
           {&kSlope20, "FlangeLeg", "dialog set txtL1AngleTop1 90", nullptr}})
    out.push_back(e.refusal ? refusedRow(kBCW2, *e.variant, e.what, e.edit, e.refusal)
                            : row(kBCW2, *e.variant, e.what, e.edit));
  // A larger bolt cuts a larger hole: every figure the dialog proposed from it follows (the lap a stiffener's width or
  // an angle's side gives it, the flange bolt's place, the rows beside the chamfers, the angle whose legs hold it, the
  // end distance that keeps it on the angle).
  // An M30 (33 hole) on each pair a type builds; StifAngFlan's flange bolt too, StifAngBFCF's two bolts an M36. Its
  // washer and nut, 57 across, stand at least 34 from the heel beside the other leg of the angles' default L 50x5,
  // where its hole passes the leg's toe: the bolt chosen is refused naming the leg that holds it, and built on the
  // L 60x6 (its rows proposed 39 from the heel); an M24 (26 hole, 28 from the heel) the L 50x5 holds.
  const char* const m30 = "dialog choose cboBoltDiam 30";
  const auto noRoom = [](const char* line) {
    return std::string(line) + ": no Edge distance lays a bolt (diameter 30) with its washer and nut clear of the "
                               "angle's other leg (at least 34 from the heel) and its hole (diameter 33) on the leg, "
                               "50 wide: a leg of at least 51 or a smaller bolt";
  };
  const char* const l60 = "dialog choose cboTypAng L 60x6";
  for (const Variant* v : {&kSquare, &kPlan30, &kPlanMinus45}) {
    out.push_back(refusedRow(kHor, *v, "LargerBolt", m30, noRoom("Bolt row across the angle")));
    out.push_back(followedBy(row(kHor, *v, "LargerSectionLargerBolt", l60), {m30}));
  }
  for (const Variant* v : {&kSquare, &kPlan30, &kPlanMinus30}) {
    out.push_back(refusedRow(kFlan, *v, "LargerBolt", m30, noRoom("Web bolt row across the leg")));
    out.push_back(followedBy(row(kFlan, *v, "LargerSectionLargerBolt", l60), {m30}));
  }
  for (const Variant* v : {&kSquare, &kPlan30}) {
    out.push_back(refusedRow(kFlan, *v, "LargerFlangeBolt", "dialog choose cboBoltDiamF 30",
                             noRoom("Flange bolt across the leg")));
    out.push_back(followedBy(row(kFlan, *v, "LargerSectionLargerFlangeBolt", l60), {"dialog choose cboBoltDiamF 30"}));
  }
  for (const SampleType* t : {&kHor, &kFlan})
    out.push_back(row(*t, kSquare, "LargerBoltM24", "dialog choose cboBoltDiam 24"));
  // BBW2's three groups cross its cleats' legs, each beside the other leg: an M24's columns follow onto 28 from the
  // heel of the L 50x5 (proposed 25, clear of its root, the other leg stood 2.8 inside the washers' rims); an M30 is
  // refused naming the leg that holds it, and built on an L 60x6 chosen for both beams.
  struct BBW2Bolts {
    std::string what;
    const char *combo, *line;
  };
  for (const BBW2Bolts& b : {BBW2Bolts{"MainBolt", "cboMainBoltDiam", "Holes/Bolts main beam, left columns"},
                             {"FirstBolt", "cboFirstBoltDiam", "Holes/Bolts first slave beam, columns"},
                             {"SecondBolt", "cboSecondBoltDiam", "Holes/Bolts second slave beam, columns"}}) {
    const std::string choose = std::string("dialog choose ") + b.combo + " ";
    out.push_back(row(kBBW2, kSquare, (b.what + "M24").c_str(), choose + "24"));
    out.push_back(refusedRow(kBBW2, kSquare, (b.what + "M30").c_str(), choose + "30", noRoom(b.line)));
    out.push_back(followedBy(row(kBBW2, kSquare, (b.what + "M30OnLargerSections").c_str(),
                                 "dialog choose cboFirstProfileType L 60x6"),
                             {"dialog choose cboSecondProfileType L 60x6", choose + "30"}));
  }
  for (const Variant* v : {&kSquare, &kPlan30}) out.push_back(row(kCleBBW, *v, "LargerBolt", m30));
  // The other dependencies of what the stiffener dialogs propose on the turned pairs: the side, the length, the
  // section, the angle reversed.
  for (const Variant* v : {&kPlan30, &kPlanMinus30}) {
    out.push_back(row(kFlan, *v, "Right", "dialog click optRight"));
    out.push_back(row(kFlan, *v, "LongerAngle", "dialog set txtLenAng 250"));
    out.push_back(row(kFlan, *v, "LargerSection", "dialog choose cboTypAng L 100x10"));
  }
  for (const Variant* v : {&kPlan30, &kPlanMinus45}) out.push_back(row(kHor, *v, "Right", "dialog click optRight"));
  // A shorter angle typed: the bolt line along it, proposed for the default length, is proposed again for the one
  // typed where its spacing kept would cut a hole across an end (StifAngHor's 210 angle turned 30 degrees: 52 / 106 /
  // 52, edges of 7 on 120), the web bolt moved into the angle's lap on the secondary web where the default leaves it
  // short (turned -45 the web starts 89 along a 120 angle). Where the angle laps that web, or the web columns' stretch
  // holds their holes, short of what they need, the refusal names the length that does.
  for (const Variant* v : {&kSquare, &kPlanMinus45})
    out.push_back(row(kHor, *v, "ShorterAngle", "dialog set txtLenAng 120"));
  out.push_back(row(kHor, kPlan30, "ShorterAngle", "dialog set txtLenAng 130"));
  // A larger gap of the angle stands its start nearer the secondary beam's end: the refusal names the gaps that lap
  // the web at the length typed, up to the one that still laps the stiffener by its bolt's hole, and both ends of that
  // range build.
  const auto lapsWeb = [](const char* least, const char* gaps) {
    return std::string("Stiffener, Length: allowed ") + least +
           " .. 32767 to lap the secondary web by the hole of a bolt, or at this length a Gap of the angle of " + gaps +
           " (value ";
  };
  const struct {
    const Variant* variant;
    const char *length, *least, *from, *to;
  } kHorShort[] = {{&kPlan30, "120", "125", "14", "66"}, {&kSquare, "100", "107", "17", "72"}};
  for (const auto& h : kHorShort) {
    const std::string length = std::string("dialog set txtLenAng ") + h.length;
    out.push_back(refusedRow(kHor, *h.variant, "AngleShortOfTheWeb", length,
                             lapsWeb(h.least, (std::string(h.from) + " .. " + h.to).c_str())));
    for (const char* gap : {h.from, h.to})
      out.push_back(followedBy(row(kHor, *h.variant, (std::string("AngleShortOfTheWebGap") + gap).c_str(), length),
                               {std::string("dialog set txtAngGap ") + gap}));
  }
  out.push_back(row(kFlan, kSquare, "ShorterAngle", "dialog set txtLenAng 130"));
  out.push_back(row(kFlan, kPlan30, "ShorterAngle", "dialog set txtLenAng 160"));
  out.push_back(row(kFlan, kPlanMinus30, "ShorterAngle", "dialog set txtLenAng 120"));
  const std::pair<const Variant*, const char*> webShort[] = {{&kSquare, "121"}, {&kPlan30, "147"}};
  for (const auto& [v, least] : webShort)
    out.push_back(refusedRow(kFlan, *v, "AngleShortOfTheWebBolts", "dialog set txtLenAng 120",
                             std::string("Angle, Length: allowed ") + least +
                                 " .. 32767 to lay the web bolts' holes on the secondary beam's web beyond its end"));
  // StifAngFlan's web columns given one bolt more, on the length the dialog proposed them for or again for a length
  // typed, or after a larger hole: the copy of the last spacing took the room the end holes had (1 / 57 57 / 0 on the
  // 115 the default angle gives them), so the group is spread over the edges it had. Where no even spacing between
  // those edges keeps the holes apart (a 150 angle's 65: 16 / 33 / 16 has room for no third 18 hole that way), the
  // spacing is the least that does and the edges share the rest (14.5 / 18 18 / 14.5).
  struct WebColumns {
    const Variant* variant;
    const char* name;
    std::vector<std::string> edits;
    const char* refusal;
  };
  for (const WebColumns& w : std::vector<WebColumns>{
           {&kSquare, "OneWebColumnMore", {"dialog set txtColumns 3"}, nullptr},
           {&kPlan30, "OneWebColumnMore", {"dialog set txtColumns 3"}, nullptr},
           {&kPlanMinus30, "OneWebColumnMore", {"dialog set txtColumns 3"}, nullptr},
           {&kSquare, "ShorterAngleOneWebColumnMore", {"dialog set txtLenAng 170", "dialog set txtColumns 3"}, nullptr},
           {&kPlan30, "ShorterAngleOneWebColumnMore", {"dialog set txtLenAng 200", "dialog set txtColumns 3"}, nullptr},
           {&kSquare, "LargerHoleOneWebColumnMore", {"dialog set txtHoleDiam 22", "dialog set txtColumns 3"}, nullptr},
           {&kSquare, "OneWebColumnMoreLargerHole", {"dialog set txtColumns 3", "dialog set txtHoleDiam 22"}, nullptr},
           {&kSquare, "ShortAngleOneWebColumnMore", {"dialog set txtLenAng 150", "dialog set txtColumns 3"}, nullptr},
           {&kSquare, "ShortAngleNoRoomForTwoWebColumnsMore",
            {"dialog set txtLenAng 150", "dialog set txtColumns 3", "dialog set txtColumns 4"},
            "Angle, Length: allowed 157 .. 32767 to lay the web bolts' holes on the secondary beam's web beyond its "
            "end"}}) {
    EditCase c = w.refusal ? refusedRow(kFlan, *w.variant, w.name, "", w.refusal) : row(kFlan, *w.variant, w.name, "");
    c.edit = w.edits;
    out.push_back(c);
  }
  for (const Variant* v : {&kPlan30, &kPlan40}) {
    out.push_back(row(kVert, *v, "Reverse", "dialog check chkReverse 1"));
    out.push_back(row(kVert, *v, "ShorterAngle", "dialog set txtLenAng 120"));
  }
  for (const Variant* v : {&kSquare, &kPlan30, &kPlan40})
    out.push_back(refusedRow(kVert, *v, "LargerBolt", m30, noRoom("Bolt column across the leg")));
  for (const Variant* v : {&kSquare, &kPlan30, &kPlan40})
    out.push_back(followedBy(row(kVert, *v, "LargerSectionLargerBolt", l60), {m30}));
  for (const Variant* v : {&kPlan30, &kPlan40})
    out.push_back(row(kVert, *v, "LargerBoltM24", "dialog choose cboBoltDiam 24"));
  out.push_back(row(kBFCF, kSquare, "LargerColumnBolt", "dialog choose cboBoltDiam 36"));
  out.push_back(row(kBFCF, kSquare, "LargerBeamBolt", "dialog choose cboBoltDiamF 36"));
  // A row across the leg the user typed stays, and OK judges it: StifAngFlan's web row typed 25 under a 33 hole.
  out.push_back(followedBy(
      refusedRow(kFlan, kSquare, "WebRowTypedThenLargerBolt", "dialog set txtRowEdgeT 25",
                 "Web bolt row across the leg: Edge distance 25 puts the washer and nut of a bolt (diameter 24) onto "
                 "the angle's other leg: at least 28"),
      {"dialog choose cboBoltDiam 24"}));
  // StifAngVert's column edge typed 10 under a 33 hole, and its gap typed 9 (the one shown) on the pair turned 40
  // under a 26 hole: the leg laps the stiffener by 25.5 there.
  out.push_back(followedBy(
      refusedRow(kVert, kSquare, "ColumnEdgeTypedThenLargerBolt", "dialog set txtColEdgeL 10",
                 "Bolt column across the leg: no Edge distance lays a bolt (diameter 30) with its washer and nut "
                 "clear of the angle's other leg"),
      {"dialog choose cboBoltDiam 30"}));
  out.push_back(followedBy(
      refusedRow(kVert, kPlan40, "GapTypedThenLargerBolt", "dialog set txtGap 9",
                 "Stiffener, Gap: allowed -14 .. 8 to lap the stiffener with the angle's leg by the "
                 "hole of the bolt through both (at this gap it laps it by 25.5"),
      {"dialog choose cboBoltDiam 24"}));
  // Typing is the user's act: a figure typed equal to the one shown is the user's, and no longer follows the edits
  // after it. StifCleBBW's top row edge typed as shown keeps the rows where the chamfer's band no longer holds them
  // (the proposal moves them down, as the row "StifCleBBW_PlanMinus75_Chamfer" builds);
  // StifAngHor's width typed as proposed stays under the width a larger angle asks.
  out.push_back(typedStays(followedBy(
      refusedRow(kCleBBW, kPlanMinus75, "RowsTypedAsShown", "dialog set txtRowEdgeT 69.5",
                 "Bolt rows: Edge distance 69.5 puts a bolt with a hole (diameter 18) past the edge of the "
                 "stiffener beside its chamfers: at least 89, with Bolt spacing adding up to at most 99 in all "
                 "(now 138)"),
      {"dialog set txtCham 181"})));
  // BBW turned 30 degrees, its cleats bent from plate: the acute cleat's legs lean over each other as far as they are
  // long, and the columns clear of the other leg follow a leg's length typed (93 from the heel on a 100 leg, an 18
  // hole cut across its toe), or a hole typed, as they follow the section; BCW's and BCF's web cleats bent from plate
  // the same, on the beam turned either way.
  struct BentLegs {
    const SampleType* type;
    const Variant* variant;
    const char *section, *name, *action;
  };
  const BentLegs bentLegs[] = {
      {&kBBW, &kPlan30, "dialog choose cboTypAng BFL 8x90", "BentPlateShorterMainLeg", "dialog set txtLenAng 100"},
      {&kBBW, &kPlan30, "dialog choose cboTypAng BFL 8x90", "BentPlateShorterSecondaryLeg", "dialog set txtLen2Ang 100"},
      {&kBBW, &kPlan30, "dialog choose cboTypAng BFL 8x90", "BentPlateLongerLeg", "dialog set txtLen2Ang 140"},
      {&kBBW, &kPlan30, "dialog choose cboTypAng BFL 8x90", "BentPlateLargerHole", "dialog set txtHoleDiam 22"},
      {&kBCW, &kPlan30, "dialog choose cboTypAng BFL 8x90", "BentPlateShorterColumnLeg", "dialog set txtLenAng 100"},
      {&kBCW, &kPlanMinus30, "dialog choose cboTypAng BFL 8x90", "BentPlateShorterBeamLeg", "dialog set txtLen2Ang 100"},
      {&kBCW, &kPlan30, "dialog choose cboTypAng BFL 8x90", "BentPlateLargerRadius", "dialog set txtRAng 30"},
      {&kBCW, &kPlanMinus30, "dialog choose cboTypAng BFL 8x90", "BentPlateLongerBeamLeg", "dialog set txtLen2Ang 140"},
      {&kBCF, &kPlan30, "dialog choose cboFlAng BFL 8x90", "BentPlateShorterColumnLeg", "dialog set txtLenFlAng 100"},
      {&kBCF, &kPlanMinus30, "dialog choose cboFlAng BFL 8x90", "BentPlateShorterBeamLeg",
       "dialog set txtLen2FlAng 100"},
  };
  // A bent plate's legs are flat only past its bend: 20 from the heel for 8 plate folded square at a radius of 12,
  // further folded acute on a pair turned a little (23.8 at 10 degrees). A larger hole, or the section chosen on such
  // a pair, takes the columns past it, where the defaults' 30 from the heel cut a 30 hole 5 into it; so does a larger
  // radius typed (BBW2's main-beam column, 35 from the heel, cuts its 18 hole 2 into the bend of radius 20).
  for (const Variant* v : {&kSquare, &kPlan5}) {
    for (const BentLegs& b : std::initializer_list<BentLegs>{
             {&kBBW, v, "dialog choose cboTypAng BFL 8x90", "BentPlate", "dialog show txtColEdgeL"},
             {&kBBW, v, "dialog choose cboTypAng BFL 8x90", "BentPlateLargerSecondaryHole", "dialog set txtHoleDiam 30"},
             {&kBBW, v, "dialog choose cboTypAng BFL 8x90", "BentPlateLargerMainHole", "dialog set txtHoleDiamM 30"},
             {&kBCW, v, "dialog choose cboTypAng BFL 8x90", "BentPlate", "dialog show txtColEdgeL"},
             {&kBCW, v, "dialog choose cboTypAng BFL 8x90", "BentPlateLargerColumnHole", "dialog set txtHoleDiam 30"},
             {&kBCW, v, "dialog choose cboTypAng BFL 8x90", "BentPlateLargerBeamHole", "dialog set txtHoleDiamB 30"},
             {&kBCW, v, "dialog choose cboTypAng BFL 8x90", "BentPlateLargerRadius", "dialog set txtRAng 30"},
             {&kBCW, v, "dialog choose cboTypAng BFL 8x90", "BentPlateLongerBeamLeg", "dialog set txtLen2Ang 140"},
             {&kBCF, v, "dialog choose cboFlAng BFL 8x90", "BentPlate", "dialog show txtLenFlAng"},
             {&kBCF, v, "dialog choose cboFlAng BFL 8x90", "BentPlateLargerColumnHole", "dialog set txtHoleDiamC 30"},
             {&kBCF, v, "dialog choose cboFlAng BFL 8x90", "BentPlateLargerBeamHole", "dialog set txtHoleDiamW 30"},
             {&kBBW2, v, "dialog choose cboFirstProfileType BFL 8x90", "BentPlate", "dialog show txtFirstL1"},
             {&kBBW2, v, "dialog choose cboFirstProfileType BFL 8x90", "BentPlateLargerFirstHole",
              "dialog set txtHoleDiamFirst 30"},
             {&kBBW2, v, "dialog choose cboFirstProfileType BFL 8x90", "BentPlateLargerMainHole",
              "dialog set txtHoleDiamMain 30"},
             {&kBBW2, v, "dialog choose cboFirstProfileType BFL 8x90", "BentPlateLargerRadius", "dialog set txtFirstR 20"},
             {&kBBW2, v, "dialog choose cboFirstProfileType BFL 8x90", "BentPlateLongerMainLeg",
              "dialog set txtFirstL2 140"}}) {
      if (b.type == &kBBW2 && v != &kSquare) continue;  // BBW2 on its square triple
      out.push_back(followedBy(row(*b.type, *b.variant, b.name, b.section), {b.action}));
    }
  }
  for (const BentLegs& b : bentLegs) {
    out.push_back(followedBy(row(*b.type, *b.variant, b.name, b.section), {b.action}));
  }
  // BBW2's bent plates: either secondary's leg typed 70 runs the bend's proposal as the main leg does (the two
  // columns kept 30 from the heel and 60 apart put the far one 20 past the toe: one column, on the leg).
  for (const auto& [name, section, leg] : std::vector<std::array<const char*, 3>>{
           {"BentPlateShorterFirstLeg", "dialog choose cboFirstProfileType BFL 8x90", "dialog set txtFirstL1 70"},
           {"BentPlateShorterSecondLeg", "dialog choose cboSecondProfileType BFL 8x90", "dialog set txtSecondL1 70"}})
    out.push_back(followedBy(row(kBBW2, kSquare, name, section), {leg}));
  // A radius typed 30 leaves no room on the main-beam leg's band (50 wide beside the L 50x5, flat from 38) for the
  // column the dialog kept 35 from the heel: it stays there, not further into the bend, and OK names the edge.
  out.push_back(followedBy(
      refusedRow(kBBW2, kSquare, "BentPlateRadiusLeavesNoRoom", "dialog choose cboFirstProfileType BFL 8x90",
                 "Holes/Bolts main beam, left columns: Edge distance 35 puts a hole (diameter 18) into the "
                 "cleat's bend: at least 47"),
      {"dialog set txtFirstR 30"}));
  // Column spacings typed are the user's: a leg typed shorter keeps them from the heel, and OK refuses where they no
  // longer fit, on the main beam's leg as on a secondary's.
  out.push_back(typedStays(followedBy(
      refusedRow(kBBW2, kSquare, "MainSpacingTypedThenShorterLeg", "dialog choose cboFirstProfileType BFL 8x90",
                 "Holes/Bolts main beam, left columns: Bolt spacing adding up to 70 cuts a hole (diameter 18) "
                 "across the leg's edge: at most 66 in all"),
      {"dialog choose cboSecondProfileType BFL 8x90", "dialog set txtMainColMidleLC 70",
       "dialog set txtFirstL2 100"})));
  out.push_back(typedStays(followedBy(
      refusedRow(kBBW2, kSquare, "SecondarySpacingTypedThenShorterLeg", "dialog choose cboFirstProfileType BFL 8x90",
                 "Holes/Bolts first slave beam, columns: Bolt spacing adding up to 70 puts a bolt with a hole "
                 "(diameter 18) past the leg's edge: at most 56 in all"),
      {"dialog set txtFirstColMidle 70", "dialog set txtFirstL1 90"})));
  // BBW's column edge typed as the dialog shows it is the user's: the other leg typed longer leans over it, and it
  // stays for OK to judge (the columns moved past the other leg were a proposal laid over the user's figure). Picking
  // the rows the section and bolt lists show commits nothing else: the edge typed stays through them as well.
  const struct {
    const char *name, *typed, *leg, *line, *edge;
  } typedUnderLongerLeg[] = {
      {"MainEdgeTypedAsShownThenLongerOtherLeg", "dialog set txtColEdgeLM 93", "dialog set txtLen2Ang 160",
       "Holes/Bolts main beam", "93"},
      {"SecondaryEdgeTypedAsShownThenLongerOtherLeg", "dialog set txtColEdgeL 91", "dialog set txtLenAng 160",
       "Holes/Bolts secondary beam", "91"}};
  for (const auto& t : typedUnderLongerLeg) {
    out.push_back(typedStays(followedBy(
        refusedRow(kBBW, kPlan30, t.name, "dialog choose cboTypAng BFL 8x90",
                   std::string(t.line) + ", columns: Edge distance " + t.edge +
                       " puts a hole (diameter 18) under the cleat's other leg, folded over it: at least 96"),
        {t.typed, "dialog choose cboTypAng BFL 8x90", "dialog choose cboBoltDiamSB 16",
         "dialog choose cboBoltDiamMB 16", t.leg})));
  }
  // A row spacing typed is the user's: it stays on a shorter angle, and OK names the spacing that fits.
  out.push_back(followedBy(
      refusedRow(kBCPin, kSquare, "TypedSpacingOnAShorterAngle", "dialog set txtRowMidle 83",
                 "Holes/Bolts, rows: Bolt spacing adding up to 83 cuts a hole (diameter 18) across "
                 "the angle's edge: at most 82 in all"),
      {"dialog set txtAngleLenght 100"}));
  // StifAngVert turned 40 degrees, the angle not reversed: a plate wider than the main flange's outstand holds the
  // beam's end back past its far corner, and each millimetre more takes more of the leg off the plate than it adds.
  // At 110 no gap laps the leg by its 18 hole (16.41 at most): the widths that do are named; 100 wide, at the least
  // gap, it builds.
  out.push_back(followedBy(
      refusedRow(kVert, kPlan40, "NotReversedWidePlate", "dialog check chkReverse 0",
                 "Stiffener, Width: allowed 23 .. 104 to lap the stiffener with the angle's leg by "
                 "the hole of the bolt through both, at the least gap (at this width it laps it by "
                 "16.41 at most"),
      {"dialog set txtWidth 110"}));
  EditCase narrowerPlate = row(kVert, kPlan40, "NotReversedNarrowerPlate", "dialog check chkReverse 0");
  for (const char* e : {"dialog set txtWidth 100", "dialog set txtGap -17"}) narrowerPlate.edit.push_back(e);
  out.push_back(narrowerPlate);
  out.push_back(followedBy(
      refusedRow(kHor, kPlanMinus45, "WidthTypedAsShown", "dialog set txtWidth 90",
                 "Stiffener, Width: allowed 119 .. 32767 to lay the angle on the stiffener"),
      {"dialog choose cboTypAng L 100x10"}));
  // Flange cleats on a beam sloped 30 degrees are folded from plate, the sharper fold to 60: each 120 leg has its other
  // leg standing over its first 66.93, 34.64 of it the bend. The defaults lay the one line on each leg in the middle
  // of the stretch beyond (93 from the heel) and build; an edge from the heel typed under the other leg is refused
  // with the least that clears it, on the beam's leg and on the column's, the dialog left open.
  const struct {
    const SampleType* type;
    std::vector<std::string> flangeCleats;
    const char* legs[2];  // the leg on the column, the leg on the beam
  } folded[] = {{&kBCW, {"dialog check chkUp 1", "dialog check chkDown 1"}, {"txtLenAngU", "txtLen2AngU"}},
                {&kBCF, {"dialog check chkUp 1", "dialog check chkDown 1"}, {"txtLenBotAng", "txtLen2BotAng"}}};
  for (const auto& f : folded) {
    EditCase built = row(*f.type, kSlope30, "FoldedFlangeCleats", f.flangeCleats[0]);
    built.edit = f.flangeCleats;
    out.push_back(built);
    // A leg typed longer leans over more of the other (150: its first 81.93): the line on the other leg follows.
    for (int i = 0; i < 2; ++i) {
      EditCase longer = row(*f.type, kSlope30, i == 0 ? "LongerColumnLeg" : "LongerBeamLeg", f.flangeCleats[0]);
      longer.edit = f.flangeCleats;
      longer.edit.push_back(std::string("dialog set ") + f.legs[i] + " 150");
      out.push_back(longer);
    }
    const bool bcw = f.type == &kBCW;
    const std::pair<const char*, std::string> typed[] = {
        {"dialog set txtColEdgeLF 45",
         "Flange cleat bolts on the beam, columns: Edge distance 45 puts a hole (diameter 18) under the cleat's "
         "other leg, folded over it: at least 76"},
        {bcw ? "dialog set txtRowEdgeBU 45" : "dialog set txtRowEdgeBFA 45",
         "Flange cleat bolts on the column, rows: Edge distance 45 puts a hole (diameter 18) under the cleat's other "
         "leg, folded over it: at least 76"}};
    for (std::size_t i = 0; i < 2; ++i) {
      EditCase under = refusedRow(*f.type, kSlope30, i == 0 ? "BeamEdgeUnderTheFold" : "ColumnEdgeUnderTheFold",
                                  f.flangeCleats[0], typed[i].second);
      under.edit = f.flangeCleats;
      under.edit.push_back(typed[i].first);
      out.push_back(under);
    }
  }
  // BCW2's sloped beam's flange cleats with one leg longer: the lines on the other leg follow it.
  out.push_back(row(kBCW2, kSlope30, "LongerFlangeColumnLeg", "dialog set txtL1AngleTop1 150"));
  out.push_back(row(kBCW2, kSlope30, "LongerFlangeBeamLeg", "dialog set txtL2AngleTop1 150"));
  // BCW2 with the symmetry off: beam 1's flange cleats bent from plate over the L 50x5, whose one column (its root)
  // the plate's split lays two again; the list keeps the plate chosen.
  EditCase flangePlate = row(kBCW2, kSquare, "FlangePlateUnsymmetric", "dialog check chkSymmetry 0");
  flangePlate.edit.push_back("dialog choose cmbAngleTop1 BFL 8x90");
  out.push_back(flangePlate);
  // BCW2's first beam sloped 30, the column hole 30: a level beam's L 150x12 chosen holds the rows past the bend.
  out.push_back(followedBy(row(kBCW2, kSlope30, "LargerColumnHoleBesideL150", "dialog set txtHoleDiam 30"),
                          {"dialog choose cmbAngleTop2 L 150x12"}));
  // The level beam's L 50x5 chosen, then the sloped beam's radius typed: the section chosen stays the user's, and
  // OK names the bounds no row meets.
  out.push_back(followedBy(refusedRow(kBCW2, kSlope20, "ChosenLevelFlangeSectionStays",
                                     "dialog choose cmbAngleTop2 L 50x5",
                                     "beam 1's bottom flange cleat wants at least 58, beam 2's top flange cleat allows "
                                     "at most 30"),
                          {"dialog set txtRAngleTop1 16"}));
  // The level beam's section chosen as the dialog shows it (the L 80x8 proposed at 20 degrees) is the user's as well:
  // a larger radius typed on the sloped beam proposes no longer leg over it.
  out.push_back(typedStays(followedBy(refusedRow(kBCW2, kSlope20, "ChosenAsShownLevelFlangeSectionStays",
                                                "dialog choose cmbAngleTop2 L 80x8",
                                                "beam 1's bottom flange cleat wants at least 63, beam 2's top flange "
                                                "cleat allows at most 60"),
                                     {"dialog set txtRAngleTop1 30"})));
  // Slotted column holes reach further along their slot: the column rows and columns follow the slot's length and
  // turn, off the L 50x5s' roots.
  for (const auto& [name, edits] : std::vector<std::pair<const char*, std::vector<std::string>>>{
           {"FlangeColumnSlot",
            {"dialog check chkSlotBeamColF 1", "dialog set txtSlotBeamColF 10", "dialog set txtRotateBeamColF 90"}},
           {"WebColumnSlot",
            {"dialog check chkSlotBeamColW 1", "dialog set txtSlotBeamColW 10", "dialog set txtRotateBeamColW 0"}},
           // A beam's own slotted holes drawn out across its cleats' legs: the columns on them follow, off the
           // L 50x5s' roots (beam 2's, symmetric, as beam 1's).
           {"BeamWebSlot",
            {"dialog check chkSlotBeamWeb1 1", "dialog set txtSlotBeamWeb1 10", "dialog set txtRotateBeamWeb1 0"}},
           {"BeamFlangeSlot",
            {"dialog check chkSlotBeamFlange2 1", "dialog set txtSlotBeamFlange2 10",
             "dialog set txtRotateBeamFlange2 0"}}})
    for (const Variant* v : {&kSquare, &kSlope20})
      if (v != &kSlope20 || std::string(name) != "FlangeColumnSlot")
        out.push_back(followedBy(row(kBCW2, *v, name, edits[0]), {edits.begin() + 1, edits.end()}));
  return out;
}

// Every check box and option a type's Create dialog shows, toggled once from what the dialog opens with on the sample
// pair (a box ticked or cleared, an option chosen), then OK on the dialog's own proposals: each figure the control
// decides (the lines a cleat carries, the legs bolted or welded) follows it.
std::vector<EditCase> controlCases() {
  using namespace types;
  struct Toggles {
    const SampleType* type;
    std::vector<std::pair<const char*, const char*>> controls;  // the row's name, the action
  };
  using Controls = std::vector<std::pair<const char*, const char*>>;
  // BCW and BCF show the same options, flange cleat boxes and slotted-hole boxes; their web cleat boxes differ (BCW
  // opens with its left cleat alone: cleared, it has none, a row of its own below).
  const auto columnCleat = [](Controls webCleats) {
    Controls c = {{"WeldColumn", "dialog click optWeldCol"}, {"WeldBeam", "dialog click optWeldBeam"},
                  {"WeldBoth", "dialog click optWelded"}, {"LongLeg", "dialog check chkLeng 1"},
                  {"Up", "dialog check chkUp 1"}, {"Down", "dialog check chkDown 1"},
                  {"SlotBeamWeb", "dialog check chkSlotBeamWeb 1"},
                  {"SlotBeamFlange", "dialog check chkSlotBeamFlange 1"},
                  {"SlotColumnFlange", "dialog check chkSlotBeamColF 1"},
                  {"SlotColumnWeb", "dialog check chkSlotBeamColW 1"}};
    c.insert(c.end(), webCleats.begin(), webCleats.end());
    return c;
  };
  const std::vector<Toggles> table = {
      {&kBBW,
       {{"WeldMain", "dialog click optWeldMain"}, {"WeldSecondary", "dialog click optWeldSec"},
        {"WeldBoth", "dialog click optWeldBoth"}, {"LongerLeg", "dialog check chkLeng 1"},
        {"NoLeft", "dialog check chkLeft 0"}, {"NoRight", "dialog check chkRight 0"},
        {"SlotSecondary", "dialog check chkSlotSecBeam 1"}, {"SlotMain", "dialog check chkSlotMainBeam 1"}}},
      {&kBCW, columnCleat({{"Right", "dialog check chkRight 1"}})},
      {&kBCF, columnCleat({{"NoLeft", "dialog check chkLeft 0"}, {"NoRight", "dialog check chkRight 0"}})},
      {&kBBW2,
       {{"NoFirstLeft", "dialog check chkFirstSlaveLeft 0"}, {"NoFirstRight", "dialog check chkFirstSlaveRight 0"},
        {"NoSecondLeft", "dialog check chkSecondSlaveLeft 0"},
        {"NoSecondRight", "dialog check chkSecondSlaveRight 0"},
        {"SlotFirst", "dialog check chkSlotFirstBeam 1"}, {"SlotSecond", "dialog check chkSlotSecBeam 1"},
        {"SlotMain", "dialog check chkSlotMainBeam 1"}, {"WeldMain", "dialog click optWeldMain"},
        {"WeldSecondary", "dialog click optWeldSlave"}, {"WeldBoth", "dialog click optWeld"},
        {"LongerLeg", "dialog check chkLeng 1"}}},
      {&kBCW2,
       {{"WeldColumn", "dialog click optWeldCol"}, {"WeldBeams", "dialog click optWeldBeam"},
        {"WeldBoth", "dialog click optWelded"}, {"LongLeg", "dialog check chkLeng 1"},
        {"NoLeft", "dialog check chkLeft1 0"}, {"NoRight", "dialog check chkRight1 0"},
        {"NoUp", "dialog check chkUp1 0"}, {"NoDown", "dialog check chkDown1 0"},
        {"Unsymmetric", "dialog check chkSymmetry 0"}, {"SlotBeam1Web", "dialog check chkSlotBeamWeb1 1"},
        {"SlotBeam2Web", "dialog check chkSlotBeamWeb2 1"},
        {"SlotBeam1Flange", "dialog check chkSlotBeamFlange1 1"},
        {"SlotBeam2Flange", "dialog check chkSlotBeamFlange2 1"},
        {"SlotColumnFlange", "dialog check chkSlotBeamColF 1"},
        {"SlotColumnWeb", "dialog check chkSlotBeamColW 1"}}},
      {&kBCPin, {{"Spacer", "dialog check chkSpacer 1"}, {"NoSupport", "dialog check chkSupport 0"}}},
      {&kHor,
       {{"WeldStiffener", "dialog click optWelded"}, {"WeldBeam", "dialog click optWeldBeam"},
        {"WeldBoth", "dialog click optWeldBoth"}, {"OneFlange", "dialog click optOneFlan"},
        {"Right", "dialog click optRight"}}},
      {&kVert,
       {{"Welded", "dialog click optWelded"}, {"OneFlange", "dialog click optOneFlan"},
        {"Center", "dialog click optCenter"}, {"Right", "dialog click optRight"},
        {"Offset", "dialog click optOffset"}, {"Reverse", "dialog check chkReverse 1"}}},
      {&kFlan,
       {{"WeldMain", "dialog click optWelded"}, {"WeldBeam", "dialog click optWeldBeam"},
        {"WeldBoth", "dialog click optWeldBoth"}, {"Right", "dialog click optRight"}}},
      {&kCleBBW,
       {{"Welded", "dialog click optWelded"}, {"OneFlange", "dialog click optOneFlan"},
        {"DoubleSided", "dialog check chkDoubleSideRibs 1"}}},
      {&kBFCF,
       {{"WeldColumn", "dialog click optWelded"}, {"WeldBeam", "dialog click optWeldBeam"},
        {"WeldBoth", "dialog click optWeldBoth"}, {"NoUpper", "dialog check chkUpperAng 0"},
        {"NoLower", "dialog check chkLowerAng 0"}}},
  };
  std::vector<EditCase> out;
  for (const Toggles& t : table)
    for (const auto& [name, action] : t.controls) out.push_back(row(*t.type, kSquare, name, action));
  // A control toggled after another edit, or toggled back: the figures it decides are proposed again for what the
  // dialog now shows. BBW2's main-beam columns lie over the legs of the cleats on their side, both beams' where both
  // have one there (an L 90x9 beside the second beam's L 50x5: the band the smaller leg covers), the one beam's
  // where only one has. And every cleat of a member cleared: nothing would hold it.
  struct Sequence {
    const SampleType* type;
    const char* name;
    std::vector<std::string> edits;
    const char* refusal;  // none where a sound build exists
  };
  const std::vector<Sequence> sequences = {
      {&kBBW2, "SecondLeftOffAndOnBesideL90",
       {"dialog check chkSecondSlaveLeft 0", "dialog choose cboFirstProfileType L 90x9",
        "dialog check chkSecondSlaveLeft 1"},
       nullptr},
      {&kBBW2, "FirstLeftOffBesideL90",
       {"dialog choose cboFirstProfileType L 90x9", "dialog check chkFirstSlaveLeft 0"}, nullptr},
      {&kBBW2, "FirstLeftOffAndOnBesideL90",
       {"dialog check chkFirstSlaveLeft 0", "dialog choose cboSecondProfileType L 90x9",
        "dialog check chkFirstSlaveLeft 1"},
       nullptr},
      {&kBBW2, "SecondRightOffBesideL90",
       {"dialog choose cboFirstProfileType L 90x9", "dialog check chkSecondSlaveRight 0"}, nullptr},
      // The first beam's cleat on the right only, 200 long, the second's 120 on the left: the left group lies on
      // the second's cleat, by its own length.
      {&kBBW2, "FirstRightOnlyLonger",
       {"dialog check chkFirstSlaveLeft 0", "dialog choose cboFirstProfileType L 90x9", "dialog set txtFirstL1 200"},
       nullptr},
      // The main-beam columns stepped with the spin button are the user's: a cleat box clicked after keeps them.
      {&kBBW2, "MainColumnsSpunThenSecondLeftOff",
       {"dialog choose cboFirstProfileType L 150x12", "dialog choose cboSecondProfileType L 150x12",
        "dialog spin spnMainCol down", "dialog check chkSecondSlaveLeft 0"},
       nullptr},
      {&kBBW2, "NoFirstCleat", {"dialog check chkFirstSlaveLeft 0", "dialog check chkFirstSlaveRight 0"},
       "Clip angles: no cleat holds the first slave beam: tick Left or Right"},
      {&kBBW2, "NoSecondCleat", {"dialog check chkSecondSlaveLeft 0", "dialog check chkSecondSlaveRight 0"},
       "Clip angles: no cleat holds the second slave beam: tick Left or Right"},
      {&kBBW, "NoCleat", {"dialog check chkLeft 0", "dialog check chkRight 0"}, nullptr},
      {&kBCW, "NoCleat", {"dialog check chkLeft 0"}, "Clip angles: no cleat holds the beam: tick Left, Right, Up or Down"},
      {&kBCW, "FlangeCleatsOnly", {"dialog check chkLeft 0", "dialog check chkUp 1", "dialog check chkDown 1"}, nullptr},
      {&kBCF, "NoCleat", {"dialog check chkLeft 0", "dialog check chkRight 0"},
       "Clip angles: no cleat holds the beam: tick Left, Right, Up or Down"},
      {&kBCW2, "NoCleat",
       {"dialog check chkLeft1 0", "dialog check chkRight1 0", "dialog check chkUp1 0", "dialog check chkDown1 0"},
       nullptr},
      {&kBFCF, "NoAngle", {"dialog check chkUpperAng 0", "dialog check chkLowerAng 0"}, nullptr},
      // StifAngBFCF's section follows the site option as well as the bolts: the L 50x5 holds a 39 hole on neither
      // leg's flat (from 12.5 of 50); welded to the beam the beam bolt asks nothing of it, bolted again it does.
      {&kBFCF, "LargerBeamBoltWeldedToBeamThenBolted",
       {"dialog click optWeldBeam", "dialog choose cboBoltDiamF 36", "dialog click optBolted"},
       nullptr},
      // A figure the user typed stays, and OK judges it: the end distance typed 18 under the column bolt's 39 hole,
      // the section chosen back to the L 50x5 under the beam bolt's.
      {&kBFCF, "ColumnEndTypedThenLargerColumnBolt",
       {"dialog set txtBoltDistAngEnd 18", "dialog choose cboBoltDiam 36"},
       "Column bolt along the angle: Edge distance 18 cuts a hole (diameter 39) across the angle's edge: at least "
       "20"},
      {&kBFCF, "SectionChosenThenLargerBeamBolt",
       {"dialog choose cboTypAng L 60x6", "dialog choose cboTypAng L 50x5", "dialog choose cboBoltDiamF 36"},
       "Beam bolts across the leg: no Edge distance lays a bolt (diameter 36) with its washer and nut clear of the "
       "angle's other leg (at least 40 from the heel) and its hole (diameter 39) on the leg, 50 wide: a leg of at "
       "least 60 or a smaller bolt"},
      // The beam bolts' distance typed 30 (their 18 holes apart) stays under the M36's 39 holes.
      {&kBFCF, "BeamSpacingTypedThenLargerBeamBolt",
       {"dialog set txtFirtsSecondBoltDist 30", "dialog choose cboBoltDiamF 36"},
       "Beam bolts along the angle: Bolt spacing 30 puts two holes (diameter 39) into each other: at least 39"},
  };
  // BCW2's first beam sloped: the column rows through the flange cleats keep to the band both beams' cleats cover
  // along the column (up to 30 from the heel at 20 degrees, 15 at 30), clear of a folded cleat's bend; a cleat box
  // clicked lays them again there, a web cleat's as well as a flange cleat's.
  for (const Variant* v : {&kSlope20, &kSlope30})
    for (const auto& [name, action] : std::vector<std::pair<const char*, const char*>>{
             {"NoUp", "dialog check chkUp1 0"}, {"NoDown", "dialog check chkDown1 0"},
             {"NoLeft", "dialog check chkLeft1 0"}, {"NoRight", "dialog check chkRight1 0"},
             {"SlotColumnFlange", "dialog check chkSlotBeamColF 1"},
             {"SlotColumnWeb", "dialog check chkSlotBeamColW 1"}})
      out.push_back(row(kBCW2, *v, name, action));
  // Welded to the beams on the sloped beam: the flange cleats' welds run over the whole of their beam legs' contact
  // with the sloped flanges.
  for (const Variant* v : {&kSlope20, &kSlope30})
    for (const auto& [name, action] : std::vector<std::pair<const char*, const char*>>{
             {"WeldBeams", "dialog click optWeldBeam"}, {"WeldBoth", "dialog click optWelded"}})
      out.push_back(row(kBCW2, *v, name, action));
  // StifCleBBW turned nearly square to the main beam, one flange stiffened: each plate's weld to the web lies on its
  // edge at the web, the second plate's (double-sided) on the far web face. Welded to the secondary: bolted that far,
  // no column on the default plate leaves room for the heads facing the main web.
  for (const Variant* v : {&kPlanMinus82, &kPlanMinus83}) {
    EditCase one = row(kCleBBW, *v, "OneFlange", "dialog click optOneFlan");
    one.edit.push_back("dialog click optWelded");
    out.push_back(one);
    EditCase both = row(kCleBBW, *v, "OneFlangeDoubleSided", "dialog click optOneFlan");
    both.edit.push_back("dialog check chkDoubleSideRibs 1");
    both.edit.push_back("dialog click optWelded");
    out.push_back(both);
  }
  // The row the section list shows, chosen again, is the user's choice as well: the larger beam bolt proposes no
  // other section over it.
  out.push_back(typedStays(followedBy(
      refusedRow(kBFCF, kSquare, "SectionChosenAsShownThenLargerBeamBolt", "dialog choose cboTypAng L 50x5",
                 "Beam bolts across the leg: no Edge distance lays a bolt (diameter 36) with its washer and nut "
                 "clear of the angle's other leg (at least 40 from the heel)"),
      {"dialog choose cboBoltDiamF 36"})));
  for (const Sequence& q : sequences) {
    EditCase c = q.refusal ? refusedRow(*q.type, kSquare, q.name, "", q.refusal) : row(*q.type, kSquare, q.name, "");
    c.edit = q.edits;
    out.push_back(c);
  }
  return out;
}

// The scene: the members the type's dialog picks, its first secondary changed as the row says.

json sceneFor(const EditCase& c) { return tqtest::pickedMembersScene(*c.type, *c.variant); }

// The dialog played on the row's scene: Create, the actions, OK; the model before and after.
struct PlayedEdit {
  tqtest::CheckedRun run;
  json before, after;
};
PlayedEdit playEdits(const SampleType& t, const json& scene, const std::vector<std::string>& edits,
                     const std::string& tag, bool inches = false) {
  const std::filesystem::path dir = tqtest::processDirectory("tq_one_edit_" + tag + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string actions;
  for (const std::string& a : edits) actions += a + "\n";
  actions += std::string("dialog click ") + t.ok + "\n";
  const std::string script = std::string(inches ? "" : "set MEASUREMENT 1\n") + "dump " +
                             (dir / "before.json").string() + "\n" +
                             tqtest::createThroughDialog(t, actions) + "dump " + (dir / "after.json").string() +
                             "\n";
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << script;
  PlayedEdit p;
  p.run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (std::filesystem::exists(dir / "before.json")) p.before = tqtest::readModel(dir / "before.json");
  if (std::filesystem::exists(dir / "after.json")) p.after = tqtest::readModel(dir / "after.json");
  std::filesystem::remove_all(dir);
  return p;
}

class OneEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(OneEdit, BuildsSoundlyOrRefusesWithTheDialogOpen) {
  const EditCase& c = GetParam();
  const SampleType& t = *c.type;
  const PlayedEdit p = playEdits(t, sceneFor(c), c.edit, c.name);
  const tqtest::CheckedRun& run = p.run;
  ASSERT_TRUE(run.checked) << run.out << run.err;
  const tqtest::RowVerdict v = tqtest::judgeRow(run, p.before, p.after, false, false);
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << run.out;
  EXPECT_TRUE(!c.mustRefuse || v.refused) << "built, but the figures typed have no sound build\n" << run.out;
  if (v.refused) {
    EXPECT_FALSE(c.mustBuild) << "refused, but a sound build exists for the value\n" << run.out;
    EXPECT_NE(run.out.find("Incorrect data"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.refusal), std::string::npos) << run.out;
    // The refused OK leaves the dialog open with the user's edit: the run's end unloads it.
    if (t.asynchronous) {
      EXPECT_NE(run.out.find("unloaded: the run ended"), std::string::npos) << run.out;
    }
  }
}

// What StifAngBFCF's dialog proposes from the bolts follows them, as built: the angle whose legs hold the column
// bolt's hole and its end distance on the flange (a 39 hole: the L 60x6, flat from 12.5 of 50 on the L 50x5; the usual
// 18 under half the hole, the middle of the 108.5 the flange leaves), the mounting hole from the beam bolt (five
// diameters across, the first-to-second distance longer), whatever the user typed staying.
struct FollowCase {
  const char* name;
  std::vector<std::string> edits;
  std::vector<std::pair<const char*, json>> built;  // parameter id, value
  bool inches = false;  // the pair's members in an inch drawing (every coordinate over 25.4)
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class BFCFProposalsFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(BFCFProposalsFollow, BuiltWithTheFiguresProposedForTheEdit) {
  const FollowCase& c = GetParam();
  const EditCase square = row(types::kBFCF, kSquare, c.name, "");
  const json scene = c.inches ? tqtest::inInches(sceneFor(square)) : sceneFor(square);
  const PlayedEdit p = playEdits(types::kBFCF, scene, c.edits, std::string("follow_") + c.name, c.inches);
  ASSERT_TRUE(p.run.checked) << p.run.out << p.run.err;
  const tqtest::RowVerdict v = tqtest::judgeRow(p.run, p.before, p.after, false, false);
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << p.run.out;
  ASSERT_FALSE(v.refused) << p.run.out;
  ASSERT_EQ(p.after["connections"].size(), 1u) << p.run.out;
  const json& parameters = p.after["connections"][0]["parameters"];
  for (const auto& [id, value] : c.built) EXPECT_EQ(parameters[id], value) << "parameter " << id << "\n" << p.run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Bolts, BFCFProposalsFollow,
    ::testing::Values(
        FollowCase{"LargerColumnBolt", {"dialog choose cboBoltDiam 36"}, {{"5", "L 70x7"}, {"9", 54.0}}},
        FollowCase{"MountingHoleSmallerBeamBolt",
                   {"dialog check chkLowerAng 0", "dialog choose cboBoltDiamF 10"},
                   {{"28", 50.0}, {"29", 75.0}}},
        FollowCase{"MountingHoleLongerSpacing",
                   {"dialog check chkLowerAng 0", "dialog set txtFirtsSecondBoltDist 60"},
                   {{"28", 80.0}, {"29", 140.0}}},
        FollowCase{"MountingHoleTypedThenSmallerBeamBolt",
                   {"dialog check chkLowerAng 0", "dialog set txtHoleDiam 60", "dialog choose cboBoltDiamF 10"},
                   {{"28", 60.0}, {"29", 85.0}}},
        // The beam bolts' first-to-second distance keeps their holes apart: the usual 25 under an M36's 39 hole
        // grows to 39, the chain keeping its end distance 25 (the arm from the beam's end from 110 to 96, the mounting
        // hole's slot, 39 longer than its 132 hole, whole on the beam), and comes back to 25 with the M16.
        FollowCase{"BeamSpacingLargerBeamBolt",
                   {"dialog check chkLowerAng 0", "dialog choose cboBoltDiamF 36"},
                   {{"14", "39"}, {"13", 96.0}, {"15", 25.0}, {"29", 171.0}}},
        FollowCase{"BeamSpacingBackWithTheBolt",
                   {"dialog choose cboBoltDiamF 36", "dialog choose cboBoltDiamF 16"},
                   {{"14", "25"}, {"13", 110.0}, {"15", 25.0}}},
        // In inches the usual 1 under a 1 1/4 in bolt's hole, 1.3125: the least at the field's hundredths.
        FollowCase{"BeamSpacingLargerBeamBoltInches", {"dialog choose cboBoltDiamF 1.25"}, {{"14", "1.32"}}, true},
        FollowCase{"BeamSpacingUsualKeptInches", {"dialog choose cboBoltDiamF 0.5"}, {{"14", "1"}}, true}),
    [](const ::testing::TestParamInfo<FollowCase>& i) { return std::string(i.param.name); });

// A gap typed wide, then small again: the bolt columns the wide gap held back on the member's leg (their holes would
// have been cut across its end) come back as far as they fit, and OK builds the bolts the small gap alone builds,
// soundly: the count the dialog proposed is not lost to an edit taken back. (The columns come back as the line's
// count rule lays them, which may place them a millimetre off the section's own proposal.)
struct GapBackCase {
  const char* name;
  const SampleType* type;
  // Chosen first where the dialog's own leg holds one column only (a rolled angle's root leaves the default L 50x5
  // one column at any gap): a section, or cleats that take one.
  std::vector<const char*> setup;
  const char* field;
  const char* wide;
  const char* small;
};
void PrintTo(const GapBackCase& c, std::ostream* os) { *os << c.name; }

std::vector<int> boltCounts(const json& model) {
  std::vector<int> n;
  for (const json& g : model["boltGroups"]) n.push_back(g.value("count", 0));
  return n;
}
int boltsBuilt(const json& model) {
  int n = 0;
  for (int c : boltCounts(model)) n += c;
  return n;
}

class GapTypedBack : public ::testing::TestWithParam<GapBackCase> {};

TEST_P(GapTypedBack, BuildsWhatTheSmallGapAloneBuilds) {
  const GapBackCase& c = GetParam();
  const EditCase square = row(*c.type, kSquare, "GapBack", "");
  const auto edits = [&c](std::vector<const char*> gaps) {
    std::vector<std::string> out;
    for (const char* a : c.setup) out.push_back(a);
    for (const char* g : gaps) out.push_back(std::string("dialog set ") + c.field + " " + g);
    return out;
  };
  const PlayedEdit wide = playEdits(*c.type, sceneFor(square), edits({c.wide}), std::string(c.name) + "_wide");
  const PlayedEdit small = playEdits(*c.type, sceneFor(square), edits({c.small}), std::string(c.name) + "_small");
  const PlayedEdit back =
      playEdits(*c.type, sceneFor(square), edits({c.wide, c.small}), std::string(c.name) + "_back");
  for (const PlayedEdit* p : {&wide, &small, &back}) {
    ASSERT_TRUE(p->run.checked) << p->run.out << p->run.err;
    const tqtest::RowVerdict v = tqtest::judgeRow(p->run, p->before, p->after, false, false);
    EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << p->run.out;
    ASSERT_FALSE(v.refused) << p->run.out;
  }
  // The wide gap holds bolts back, or the row shows nothing.
  ASSERT_LT(boltsBuilt(wide.after), boltsBuilt(small.after));
  EXPECT_EQ(boltCounts(back.after), boltCounts(small.after)) << back.run.out;
}

INSTANTIATE_TEST_SUITE_P(Types, GapTypedBack,
                         ::testing::Values(GapBackCase{"BBW", &types::kBBW, {"dialog choose cboTypAng L 150x12"},
                                                       "txtGap", "30", "2"},
                                           // The default web cleat keeps one column off its root at any gap:
                                           // flange cleats of L 150x12 keep two on the small gap.
                                           GapBackCase{"BCW", &types::kBCW,
                                                       {"dialog check chkUp 1", "dialog choose cboTypAngU L 150x12"},
                                                       "txtGapProf", "30", "2"},
                                           GapBackCase{"BCF", &types::kBCF,
                                                       {"dialog check chkUp 1", "dialog choose cboLowAng L 150x12"},
                                                       "txtGapProf", "30", "10"},
                                           GapBackCase{"BBW2", &types::kBBW2,
                                                       {"dialog choose cboFirstProfileType L 150x12"},
                                                       "txtFitFirstUpWebToMain", "30", "5"}),
                         [](const ::testing::TestParamInfo<GapBackCase>& i) { return i.param.name; });

// BCW2's first beam sloped, its column legs bolted as the defaults have them: the sloped beam's axis crosses the web
// face beyond where both beams' ends meet the column (1.64 at 20 degrees), and its top flange cleat's heel stands off
// the level beam's along the column (12.8 at 30 degrees). The column bolts lie on the band both cleats cover; the
// dialog's defaults build soundly, without an edit. At 15 degrees the top flange cleat's beam bolts, square to the
// sloped flange, have their line meet the bottom flange where the beam's end is cut across it: their holes are judged
// in the top flange they pass. The sloped beam's bottom flange cleat, folded tighter than square, is flat only past
// its bend (26.06 up its leg at 15 degrees, 34.64 at 30), and its 120 beam leg stands over the first 38.79 (15
// degrees) to 66.93 (30) of its leg on the column: the level beam's L 50x5 ends short of where a row's hole clear of
// both would lie, and the dialog proposes the level beam's flange cleats a longer leg; past 33.04 degrees the slope
// itself is refused.
struct SlopedCase {
  const Variant* variant;
  const char* refusal;  // none where the defaults build
};
void PrintTo(const SlopedCase& c, std::ostream* os) { *os << c.variant->name; }

class OneEditSloped : public ::testing::TestWithParam<SlopedCase> {};

TEST_P(OneEditSloped, BCW2DefaultsBuildSoundly) {
  const SlopedCase& s = GetParam();
  const EditCase c{std::string("BCW2_") + s.variant->name + "_Defaults", &types::kBCW2, s.variant, {}, true, {}};
  const PlayedEdit p = playEdits(*c.type, sceneFor(c), {}, c.name);
  ASSERT_TRUE(p.run.checked) << p.run.out << p.run.err;
  const tqtest::RowVerdict v = tqtest::judgeRow(p.run, p.before, p.after, false, false);
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << p.run.out;
  EXPECT_EQ(v.refused, s.refusal != nullptr) << p.run.out;
  if (s.refusal) {
    EXPECT_NE(p.run.out.find(s.refusal), std::string::npos) << p.run.out;
  }
}

// StifAngHor on a pair turned in plan lays the bolt through the stiffener where the head facing the main web clears it,
// its rim round the bolt as well as its line: on either side, on the default angle and a shorter one (150), every
// Create builds soundly with nothing within the rims of its bolts' heads and nuts. Why: turned 40 degrees, the 150
// angle's bolt had its M16 head's rim 3.88 inside the main web, clear of its line.
// The web bolt's hole runs through the secondary web's whole thickness: turned 45 degrees with the angle on the side
// whose far face comes nearer the main web (+45 on the left, -45 on the right), a 150 angle laps the web too little
// for it and is refused with the length that fits, which builds, the side chosen before or after it. Why: built, its
// hole broke 1.12 out of the web's far face, clear of the cut end on the angle's face.
TEST(StifAngHorTurnedInPlan, TheHeadFacingTheMainWebClearsIt) {
  const std::string right = "dialog click optRight", shorter = "dialog set txtLenAng 150";
  const std::string lapsWeb = "Stiffener, Length: allowed 151 .. 32767 to lap the secondary web by the hole of a bolt";
  struct Row {
    const Variant* variant;
    std::vector<std::string> edits;
    std::string refusal;  // empty: builds
  };
  std::vector<Row> rows;
  for (const Variant* v : {&kPlan30, &kPlanMinus30, &kPlan40, &kPlan45, &kPlanMinus45}) {
    const bool farFaceNearer = std::abs(v->amount) == 45;
    rows.push_back({v, {}, ""});
    rows.push_back({v, {right}, ""});
    rows.push_back({v, {shorter}, farFaceNearer && v->amount > 0 ? lapsWeb : ""});
    rows.push_back({v, {shorter, right}, farFaceNearer && v->amount < 0 ? lapsWeb : ""});
  }
  rows.push_back({&kPlan45, {"dialog set txtLenAng 151"}, ""});
  rows.push_back({&kPlanMinus45, {right, "dialog set txtLenAng 151"}, ""});
  rows.push_back({&kPlanMinus45, {"dialog set txtLenAng 151", right}, ""});
  for (const Row& r : rows) {
    std::string name = std::string("StifAngHor_") + r.variant->name;
    for (const std::string& e : r.edits) name += "_" + e.substr(e.rfind(' ') + 1);
    SCOPED_TRACE(name);
    const EditCase c{name, &types::kHor, r.variant, r.edits, true, {}};
    const PlayedEdit p = playEdits(*c.type, sceneFor(c), c.edit, c.name);
    ASSERT_TRUE(p.run.checked) << p.run.out << p.run.err;
    const tqtest::RowVerdict verdict = tqtest::judgeRow(p.run, p.before, p.after, false, false);
    EXPECT_TRUE(verdict.faults.empty()) << tqtest::listed(verdict.faults) << "\n" << p.run.out;
    EXPECT_EQ(verdict.refused, !r.refusal.empty()) << p.run.out;
    if (!r.refusal.empty()) {
      EXPECT_NE(p.run.out.find(r.refusal), std::string::npos) << p.run.out;
    }
    EXPECT_TRUE(p.run.findings.headRims.empty()) << tqtest::listed(p.run.findings.headRims);
  }
}

INSTANTIATE_TEST_SUITE_P(Beam1, OneEditSloped,
                         ::testing::Values(SlopedCase{&kSlope15, nullptr}, SlopedCase{&kSlope20, nullptr},
                                           SlopedCase{&kSlope30, nullptr}, SlopedCase{&kSlope31, nullptr},
                                           SlopedCase{&kSlope32, nullptr}, SlopedCase{&kSlope33, nullptr},
                                           SlopedCase{&kSlope34, "The first beam slopes 34 degrees into the column: "
                                                                 "a sloped beam is connected up to 33.04 degrees."}),
                         [](const ::testing::TestParamInfo<SlopedCase>& i) {
                           return std::string(i.param.variant->name);
                         });

// The column rows through both beams' flange cleats are laid on the shorter of their legs on the column, whatever
// section the dialog proposed or the user chose since it opened: every edge it shows lies on that leg, and the edges
// with the spacings between add up to it (a leg left at the default L 50x5's 50 under a 120 showed the first edge -31).
struct ColumnRowsCase {
  const Variant* variant;
  std::vector<std::string> edits;
};
void PrintTo(const ColumnRowsCase& c, std::ostream* os) { *os << c.variant->name << " " << c.edits.size(); }

// A flange cleat's leg on the column: a folded plate's first leg as typed; an angle's second (the first of an
// equal-legged one), as the defaults lay it without "Long leg to column".
double flangeCleatColumnLeg(const json& params, const char* section, const char* leg) {
  const std::string s = params.at(section).get<std::string>();
  if (s.rfind("L ", 0) != 0) return params.at(leg).get<double>();
  std::vector<double> sizes;
  std::size_t at = 2;
  while (at < s.size()) {
    std::size_t used = 0;
    sizes.push_back(std::stod(s.substr(at), &used));
    at += used + 1;
  }
  return sizes.size() > 2 ? sizes[1] : sizes.at(0);
}

class BCW2SlopedColumnRows : public ::testing::TestWithParam<ColumnRowsCase> {};

TEST_P(BCW2SlopedColumnRows, EveryEdgeShownLiesOnTheShorterLeg) {
  const ColumnRowsCase& r = GetParam();
  const EditCase c{"BCW2_ColumnRows", &types::kBCW2, r.variant, r.edits, true, {}};
  const PlayedEdit p = playEdits(*c.type, sceneFor(c), c.edit, std::string(c.name) + r.variant->name);
  ASSERT_TRUE(p.run.checked) << p.run.out << p.run.err;
  const tqtest::RowVerdict v = tqtest::judgeRow(p.run, p.before, p.after, false, false);
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << p.run.out;
  ASSERT_FALSE(v.refused) << p.run.out;
  ASSERT_FALSE(p.after["connections"].empty());
  const json& params = p.after["connections"].back()["parameters"];
  const double leg = std::min(flangeCleatColumnLeg(params, "23", "24"), flangeCleatColumnLeg(params, "35", "36"));
  // The first edge, the spacings, the last edge from the heel.
  const double first = params.at("108").get<double>(), last = params.at("110").get<double>();
  double spanned = 0;
  if (params.at("109").is_number()) spanned = params.at("109").get<double>();
  const std::string list = params.at("109").is_string() ? params.at("109").get<std::string>() : std::string();
  for (std::size_t at = 0; at < list.size();) {
    std::size_t used = 0;
    spanned += std::stod(list.substr(at), &used);
    at += used + 1;
  }
  EXPECT_GE(first, 0) << params.dump();
  EXPECT_LE(first, leg) << params.dump();
  EXPECT_GE(last, 0) << params.dump();
  EXPECT_LE(last, leg) << params.dump();
  EXPECT_NEAR(first + spanned + last, leg, 0.5) << params.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Beam1, BCW2SlopedColumnRows,
    ::testing::Values(ColumnRowsCase{&kSlope20, {}}, ColumnRowsCase{&kSlope30, {}},
                      ColumnRowsCase{&kSlope20, {"dialog choose cmbAngleTop2 L 90x9"}},
                      ColumnRowsCase{&kSlope30, {"dialog choose cmbAngleTop2 L 150x15"}}),
    [](const ::testing::TestParamInfo<ColumnRowsCase>& i) {
      return std::string(i.param.variant->name) + (i.param.edits.empty() ? "_Defaults" : "_FlangeSectionChosen");
    });

// Cleat boxes cleared and ticked again lay the column lines of their kind over the same extent as every other recount
// does (the shorter of both beams' cleats of the kind): the edges shown after the clicks are those shown before.
// Beam 1's web cleats typed 200 long over beam 2's 120, its left one cleared: the column rows' last edge showed 91 (the
// rest of beam 1's 200), not 11; the sloped beam's flange cleats cleared and one ticked again: the rows through them
// showed 37 and 33 where the dialog had laid 19 and 51.
struct BoxClickCase {
  const Variant* variant;
  const char* kind;
  std::vector<std::string> before;  // the user's edits before the clicks
  std::vector<std::string> clicks;  // boxes cleared and ticked again
};
void PrintTo(const BoxClickCase& c, std::ostream* os) { *os << c.variant->name << " " << c.kind; }

class BCW2BoxClickedBack : public ::testing::TestWithParam<BoxClickCase> {};

TEST_P(BCW2BoxClickedBack, TheColumnLinesShowWhatTheyShowedBefore) {
  const BoxClickCase& r = GetParam();
  const char* const fields[] = {"txtColEdgeLU", "txtColEdgeMU", "txtColEdgeRU", "txtRowEdgeTU", "txtDistRowsU",
                                "txtRowEdgeBU", "txtRowEdgeT",  "txtDistRows",  "txtRowEdgeB",  "txtColEdgeL",
                                "txtDistColM",  "txtColEdgeR"};
  std::vector<std::string> edits = r.before;
  for (const char* f : fields) edits.push_back(std::string("dialog show ") + f);
  edits.insert(edits.end(), r.clicks.begin(), r.clicks.end());
  for (const char* f : fields) edits.push_back(std::string("dialog show ") + f);
  const EditCase c{std::string("BCW2_BoxClickedBack_") + r.kind, &types::kBCW2, r.variant, edits, true, {}};
  const PlayedEdit p = playEdits(*c.type, sceneFor(c), c.edit, c.name + r.variant->name);
  ASSERT_TRUE(p.run.checked) << p.run.out << p.run.err;
  // Each field's shown text, in the order shown: before the clicks, then after them.
  std::vector<std::string> shown;
  for (std::size_t at = p.run.out.find("[show frmConAngBCW2] "); at != std::string::npos;
       at = p.run.out.find("[show frmConAngBCW2] ", at + 1)) {
    const std::size_t open = p.run.out.find('"', at), close = p.run.out.find('"', open + 1);
    shown.push_back(p.run.out.substr(open + 1, close - open - 1));
  }
  constexpr std::size_t n = std::size(fields);
  ASSERT_EQ(shown.size(), 2 * n) << p.run.out;
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(shown[n + i], shown[i]) << fields[i];
  const tqtest::RowVerdict v = tqtest::judgeRow(p.run, p.before, p.after, false, false);
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << p.run.out;
  EXPECT_FALSE(v.refused) << p.run.out;
}

std::vector<BoxClickCase> boxClickCases() {
  std::vector<BoxClickCase> out;
  for (const Variant* v : {&kSquare, &kSlope15, &kSlope20, &kSlope30}) {
    // The sloped pairs' beams differ: their dialog opens with "symmetric" cleared and locked.
    std::vector<std::string> longer = {"dialog set txtL1AngleSide1 200"};
    if (v == &kSquare) longer.insert(longer.begin(), "dialog check chkSymmetry 0");
    out.push_back({v, "Web", longer,
                   {"dialog check chkLeft1 0", "dialog check chkRight1 0", "dialog check chkLeft1 1",
                    "dialog check chkRight1 1"}});
    // Beam 1's top flange cleat alone ticked again: the rows pass both beams' top cleats as before.
    out.push_back({v, "Flange", {}, {"dialog check chkUp1 0", "dialog check chkDown1 0", "dialog check chkUp1 1"}});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Beam1, BCW2BoxClickedBack, ::testing::ValuesIn(boxClickCases()),
                         [](const ::testing::TestParamInfo<BoxClickCase>& i) {
                           return std::string(i.param.variant->name) + "_" + i.param.kind;
                         });

// BCW2 made with one field edited, then Update, then Modify and OK without an edit: each leaves what OK built and the
// set it stored as they were. A web cleat typed 200 long moved the column rows 19 down beam 1's cleat and counted the
// move twice in the level of their top row (118 where the upper offset 50 and the edge 49 give 99), which Update then
// built; beam 1 sloped 20 degrees, its upper offset typed 60 wrote the lower offset 139.3 from the free height where
// the centre offset the cleat is built by gives 139.2; sloped 10 degrees, the same offset left the column rows 5.05 off
// beam 2's web cleat, and OK refused the dialog's own edge; sloped 30 degrees no edge laid both rows on both cleats
// (beam 2's wanted 71, beam 1's allowed 57): one row does.
struct StaysCase {
  const Variant* variant;
  bool inches;
  const char* what;
  std::string edit;
};
void PrintTo(const StaysCase& c, std::ostream* os) { *os << c.variant->name << " " << c.what; }

class BCW2OneEditThenUpdateAndModify : public ::testing::TestWithParam<StaysCase> {};

TEST_P(BCW2OneEditThenUpdateAndModify, ChangeNothing) {
  const StaysCase& r = GetParam();
  const SampleType& t = types::kBCW2;
  const EditCase c{std::string("BCW2_Stays_") + r.variant->name + r.what, &t, r.variant, {}, true, {}};
  const std::filesystem::path dir = tqtest::processDirectory("tq_bcw2_stays_" + c.name + (r.inches ? "_in_" : "_"));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const json scene = r.inches ? tqtest::inInches(sceneFor(c)) : sceneFor(c);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  const std::string members = " members C2 B3 B4\n";
  std::ofstream(dir / "script.txt") << std::string(r.inches ? "set MEASUREMENT 0\n" : "set MEASUREMENT 1\n") +
                                           "dump " + (dir / "before.json").string() + "\n" +
                                           tqtest::createThroughDialog(t, r.edit + "\ndialog click cmdOK\n") +
                                           "dump " + (dir / "ok.json").string() + "\nconnection @last" + members +
                                           "run " + t.progId + "Update\ndump " + (dir / "update.json").string() +
                                           "\nselect @last\narun " + t.progId + "Modify\ndialog click cmdOK\ndump " +
                                           (dir / "modify.json").string() + "\n";
  const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  ASSERT_TRUE(run.checked) << run.out << run.err;
  EXPECT_EQ(run.out.find("Incorrect data"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("[failed]"), std::string::npos) << run.out;
  const json before = tqtest::readModel(dir / "before.json"), ok = tqtest::readModel(dir / "ok.json");
  const tqtest::RowVerdict v = tqtest::judgeRow(run, before, tqtest::readModel(dir / "modify.json"), false, false);
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << run.out;
  const std::vector<int64_t> ids = {1, 2, 3};
  constexpr int64_t kConnection = 4;
  const json built = tqtest::builtOn(ok, ids, 0, false), stored = tqtest::storedSet(ok, kConnection);
  ASSERT_FALSE(built.is_null()) << run.out;
  for (const char* after : {"update.json", "modify.json"}) {
    SCOPED_TRACE(after);
    const json m = tqtest::readModel(dir / after);
    EXPECT_EQ(tqtest::builtOn(m, ids, 0, false), built) << "what the connection built";
    const json set = tqtest::storedSet(m, kConnection);
    for (const auto& [key, value] : stored.items()) EXPECT_EQ(set.value(key, json()), value) << "parameter " << key;
  }
  std::filesystem::remove_all(dir);
}

std::vector<StaysCase> staysCases() {
  std::vector<StaysCase> out;
  for (const bool inches : {false, true})
    for (const Variant* v : {&kSquare, &kSlope10, &kSlope20, &kSlope30}) {
      out.push_back({v, inches, "Length", inches ? "dialog set txtL1AngleSide1 8" : "dialog set txtL1AngleSide1 200"});
      out.push_back({v, inches, "UpperOffset", inches ? "dialog set txtUpOff1 2.5" : "dialog set txtUpOff1 60"});
    }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Beam1, BCW2OneEditThenUpdateAndModify, ::testing::ValuesIn(staysCases()),
                         [](const ::testing::TestParamInfo<StaysCase>& i) {
                           return std::string(i.param.variant->name) + "_" + i.param.what +
                                  (i.param.inches ? "_Inches" : "_Millimetres");
                         });

// The second beam sloped instead, the first level: the sloped beam's folded flange cleats are beam 2's, and the
// dialog gives the level beam 1's rolled flange cleats the longer leg the column rows need past the bend (L 60x6 at
// 20 degrees); the defaults build soundly.
class OneEditSlopedSecond : public ::testing::TestWithParam<SlopedCase> {};

TEST_P(OneEditSlopedSecond, BCW2DefaultsBuildSoundly) {
  const SlopedCase& s = GetParam();
  const EditCase c{std::string("BCW2_Second") + s.variant->name + "_Defaults", &types::kBCW2, &kSquare, {}, true, {}};
  json scene = sceneFor(c);
  scene["members"][2] = tqtest::changed(scene["members"][2], scene["members"][0], *s.variant);
  const PlayedEdit p = playEdits(*c.type, scene, {}, c.name);
  ASSERT_TRUE(p.run.checked) << p.run.out << p.run.err;
  const tqtest::RowVerdict v = tqtest::judgeRow(p.run, p.before, p.after, false, false);
  EXPECT_TRUE(v.faults.empty()) << tqtest::listed(v.faults) << "\n" << p.run.out;
  EXPECT_FALSE(v.refused) << p.run.out;
}

INSTANTIATE_TEST_SUITE_P(Beam2, OneEditSlopedSecond,
                         ::testing::Values(SlopedCase{&kSlope15, nullptr}, SlopedCase{&kSlope20, nullptr},
                                           SlopedCase{&kSlope30, nullptr}, SlopedCase{&kSlope33, nullptr}),
                         [](const ::testing::TestParamInfo<SlopedCase>& i) {
                           return std::string(i.param.variant->name);
                         });

// The set the dialog stores on a sloped pair, met by an Update on the same members, one figure of it moved into a
// folded flange cleat's bend or under its other leg, which leans over it where the fold is acute. BCW2's first beam
// sloped 20 degrees: its bottom flange cleat, folded to 70, is flat from 28.56 up its leg, and its 120 beam leg stands
// over the first 48.56 of its leg on the column, as that leg over the beam leg (the sharper fold of the beam's two):
// the column rows' edge from the heel at 25 or 45, the beam-leg columns' edge from the heel at 30 or 45. BCW and BCF
// on a beam sloped 30 degrees, their flange cleats folded to 60: each 120 leg stands over the first 66.93 of the
// other, the beam-leg columns' edge and the column rows' edge from the heel at 45, or the column rows' edge from the
// toe at 60 (the rows read from either edge). The Update refuses naming the field and the least (from the toe: the
// most) that lays the hole clear (the bend's bound, or the other leg's where that is the further), and builds
// nothing; the set as stored builds.
struct StoredBendCase {
  const char* name;
  std::optional<std::pair<const char*, double>> moved;  // parameter id, value
  const char* refusal;                                  // none where it builds
};
void PrintTo(const StoredBendCase& c, std::ostream* os) { *os << c.name; }

struct StoredSlopedType {
  const SampleType* type;
  const Variant* variant;
  std::vector<std::string> edits;  // what the dialog is given before OK stores the set
};

// `script` played on `scene` in a directory of its own, the model dumped at its end into `after`.
tqtest::CheckedRun playScript(const json& scene, const std::string& tag, const std::string& script, json& after) {
  const std::filesystem::path dir = tqtest::processDirectory(tag + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << script << "dump " << (dir / "after.json").string() << "\n";
  tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  if (std::filesystem::exists(dir / "after.json")) after = tqtest::readModel(dir / "after.json");
  std::filesystem::remove_all(dir);
  return run;
}

// The set a type's dialog stores on its own figures (after `edits`) on the row's members, as a connection stored in
// `scene` for a later command to meet; null where the dialog built none.
json storedSet(const SampleType& type, const Variant* variant, const std::vector<std::string>& edits,
               const std::string& tag, json& scene) {
  const EditCase create{tag, &type, variant, {}, true, {}};
  scene = sceneFor(create);
  const PlayedEdit made = playEdits(type, scene, edits, "stored_" + tag);
  if (made.after.is_null() || made.after["connections"].size() != 1) return nullptr;
  const json& built = made.after["connections"][0];
  const std::string typeName = std::string(type.progId).substr(std::string(type.progId).find('.') + 1);
  return {{"type", "Tarnovell#" + typeName},
          {"name", typeName},
          {"origin", built["origin"]},
          {"members", type.members},
          {"parameters", built["parameters"]}};
}

class StoredSloped : public ::testing::TestWithParam<std::pair<StoredSlopedType, StoredBendCase>> {};

TEST_P(StoredSloped, UpdateRefusesAHoleInTheBendOrUnderTheFoldNamingTheEdgeThatFits) {
  const auto& [t, c] = GetParam();
  const SampleType& type = *t.type;
  const std::string tag = std::string(type.name) + "_" + c.name;
  json scene;
  json stored = storedSet(type, t.variant, t.edits, tag, scene);
  ASSERT_FALSE(stored.is_null());
  if (c.moved) stored["parameters"][c.moved->first] = c.moved->second;
  scene["connections"] = json::array({stored});
  std::string members;
  for (const char* m : type.members) members += std::string(" ") + m;
  json after;
  const tqtest::CheckedRun run = playScript(scene, "tq_stored_bend_" + tag,
                                            "set MEASUREMENT 1\nconnection " + std::to_string(type.members.size() + 1) +
                                                " members" + members + "\nrun " + type.progId + "Update\n",
                                            after);
  ASSERT_TRUE(run.checked) << run.out << run.err;
  EXPECT_TRUE(tqtest::unsound(run.findings).empty()) << tqtest::listed(tqtest::unsound(run.findings)) << run.out;
  if (c.refusal) {
    EXPECT_NE(run.out.find(c.refusal), std::string::npos) << run.out;
    EXPECT_TRUE(after["boltGroups"].empty()) << run.out;
  } else {
    EXPECT_EQ(run.out.find("Incorrect data"), std::string::npos) << run.out;
    EXPECT_FALSE(after["boltGroups"].empty()) << run.out;
  }
}

std::vector<std::pair<StoredSlopedType, StoredBendCase>> storedSlopedCases() {
  const StoredSlopedType bcw2{&types::kBCW2, &kSlope20, {}};
  const std::vector<std::string> flangeCleats = {"dialog check chkUp 1", "dialog check chkDown 1"};
  const StoredSlopedType bcw{&types::kBCW, &kSlope30, flangeCleats}, bcf{&types::kBCF, &kSlope30, flangeCleats};
  const char* const under = " puts a hole (diameter 18) under the cleat's other leg, folded over it: at least ";
  const auto words = [&](const char* line, const char* least) {
    return std::string(line) + ": Edge distance 45" + under + least;
  };
  static const std::string bcw2Rows = words("column bolts through the bottom flange cleats, along the column", "58"),
                           bcw2Columns = words("Flange cleat bolts on beam 1, columns", "58"),
                           beamColumns = words("Flange cleat bolts on the beam, columns", "76"),
                           columnRows = words("Flange cleat bolts on the column, rows", "76");
  return {
      {bcw2, {"AsStored", std::nullopt, nullptr}},
      {bcw2,
       {"ColumnRowsInTheBend", std::pair{"110", 25.0},
        "column bolts through the bottom flange cleats, along the column: Edge distance 25 puts a hole (diameter 18) "
        "under the cleat's other leg, folded over it: at least 58"}},
      {bcw2, {"ColumnRowsUnderTheFold", std::pair{"110", 45.0}, bcw2Rows.c_str()}},
      {bcw2,
       {"BeamColumnsInTheBend", std::pair{"82", 30.0},
        "Flange cleat bolts on beam 1, columns: Edge distance 30 puts a hole (diameter 18) into the cleat's bend: at "
        "least 38"}},
      {bcw2, {"BeamColumnsUnderTheFold", std::pair{"82", 45.0}, bcw2Columns.c_str()}},
      {bcw, {"AsStored", std::nullopt, nullptr}},
      {bcw, {"BeamColumnsUnderTheFold", std::pair{"56", 45.0}, beamColumns.c_str()}},
      {bcw, {"ColumnRowsUnderTheFold", std::pair{"74", 45.0}, columnRows.c_str()}},
      {bcw,
       {"ColumnRowsFromTheToeUnderTheFold", std::pair{"72", 60.0},
        "Flange cleat bolts on the column, rows: Edge distance 60 puts a hole (diameter 18) under the cleat's other "
        "leg, folded over it: at most 44"}},
      {bcf, {"AsStored", std::nullopt, nullptr}},
      {bcf, {"BeamColumnsUnderTheFold", std::pair{"33", 45.0}, beamColumns.c_str()}},
      {bcf, {"ColumnRowsUnderTheFold", std::pair{"60", 45.0}, columnRows.c_str()}},
  };
}

INSTANTIATE_TEST_SUITE_P(Types, StoredSloped, ::testing::ValuesIn(storedSlopedCases()),
                         [](const ::testing::TestParamInfo<std::pair<StoredSlopedType, StoredBendCase>>& i) {
                           return std::string(i.param.first.type->name) + "_" + i.param.first.variant->name + "_" +
                                  i.param.second.name;
                         });

// A stored set opened by Modify holds the user's figures: beam 1 sloped 20 degrees, the level beam's flange cleats
// stored as an L 50x5 leave the column rows no room past the folded cleat's bend and its leaning beam leg; the
// sloped cleat's radius typed on Modify proposes no other section for them, and OK names the bounds no row meets,
// the dialog still open and the model as it was.
TEST(ModifySlopedBCW2, KeepsTheStoredFlangeSectionsAndNamesTheBounds) {
  json scene;
  json stored = storedSet(types::kBCW2, &kSlope20, {}, "BCW2_ModifySections", scene);
  ASSERT_FALSE(stored.is_null());
  stored["parameters"]["35"] = "L 50x5";
  scene["connections"] = json::array({stored});
  json after;
  const tqtest::CheckedRun run =
      playScript(scene, "tq_modify_sections",
                 std::string("set MEASUREMENT 1\nselect 4\narun ") + types::kBCW2.progId +
                     "Modify\ndialog set txtRAngleTop1 16\ndialog show\ndialog click cmdOK\n",
                 after);
  ASSERT_TRUE(run.checked) << run.out << run.err;
  EXPECT_TRUE(tqtest::unsound(run.findings).empty()) << tqtest::listed(tqtest::unsound(run.findings)) << run.out;
  EXPECT_NE(run.out.find("cmbAngleTop2 ComboBox \"L 50x5\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("beam 1's bottom flange cleat wants at least 58, beam 2's top flange cleat allows at most 30"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(after["boltGroups"].empty()) << run.out;
}

// A stored set that holds only the stiffener's width and thickness and the angle's section, the class's own defaults
// filling the rest (its fit gap 0), or with a fit gap under the rounding of the main flange's outstand (85.7 taken as
// 86 on this pair): the secondary beam is held back at least by the plate's real excess over the outstand, so Copy
// builds with the plate's edge at most touching the beam's end.
struct StoredGapCase {
  const char* name;
  std::optional<double> gap;
};
void PrintTo(const StoredGapCase& c, std::ostream* os) { *os << c.name; }

class StoredStiffenerGap : public ::testing::TestWithParam<StoredGapCase> {};

TEST_P(StoredStiffenerGap, CopyBuildsWithThePlateClearOfTheBeamsEnd) {
  const StoredGapCase& c = GetParam();
  json scene = tqtest::sampleOf(types::kVert);
  json stored = {{"7", 90}, {"8", 10}, {"10", "L 50x5"}};
  if (c.gap) stored["14"] = *c.gap;
  scene["connections"][0]["parameters"] = stored;
  const std::filesystem::path dir = tqtest::processDirectory(std::string("tq_stored_gap_") + c.name + "_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene.dump(2);
  std::ofstream(dir / "script.txt") << "set MEASUREMENT 1\nconnection 6 members MB S2\n"
                                       "run Quistorben1.ConStifAngVertCopy\ndump " +
                                           (dir / "after.json").string() + "\n";
  const tqtest::CheckedRun run = tqtest::runAndCheck((dir / "scene.json").string(), (dir / "script.txt").string());
  ASSERT_TRUE(run.checked) << run.out << run.err;
  EXPECT_TRUE(tqtest::unsound(run.findings).empty())
      << tqtest::listed(tqtest::unsound(run.findings)) << run.out;
  const json after = tqtest::readModel(dir / "after.json");
  size_t parts = 0;
  for (const json& k : after["connections"]) parts += k["parts"].size();
  EXPECT_GT(parts, 0u) << run.out;
  EXPECT_EQ(run.out.find("Incorrect data"), std::string::npos) << run.out;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Gaps, StoredStiffenerGap,
                         ::testing::Values(StoredGapCase{"ClassDefaults", std::nullopt},
                                           StoredGapCase{"UnderTheRounding", 0.2}),
                         [](const ::testing::TestParamInfo<StoredGapCase>& i) { return i.param.name; });

// Every clip-angle type's cleat of each section up to an L 120, then its length typed: the bolt lines the dialog
// proposed for the section follow the length (their edges were proposed, not typed), and OK builds soundly. Why: the
// recount for a new length marked the top edge proposed for a 120 cleat as typed; on a cleat typed 80 its 30 put the
// two rows' last edge at -10, and OK refused rows that fit 10 / 60 / 10.
std::vector<EditCase> cleatSectionCases() {
  using namespace types;
  struct Cleat {
    const SampleType* type;
    const char *section, *length;
  };
  const Cleat cleats[] = {{&kBBW, "cboTypAng", "txtLenAng"},          {&kBCW, "cboTypAng", "txtLenAng"},
                          {&kBCF, "cboFlAng", "txtLenFlAng"},         {&kBBW2, "cboFirstProfileType", "txtFirstL1"},
                          {&kBCW2, "cmbAngleSide1", "txtL1AngleSide1"}, {&kBCPin, "cboAngleSec", "txtAngleLenght"}};
  std::vector<EditCase> out;
  for (const Cleat& c : cleats)
    for (const char* section : {"L 50x5", "L 70x7", "L 90x9", "L 100x10", "L 120x12"})
      for (const char* length : {"80", "100", "150", "250"}) {
        std::string name = std::string(section).substr(2) + "_" + length;
        name[name.find('x')] = '_';
        EditCase e = row(*c.type, kSquare, name.c_str(), std::string("dialog choose ") + c.section + " " + section);
        e.edit.push_back(std::string("dialog set ") + c.length + " " + length);
        out.push_back(e);
      }
  return out;
}

INSTANTIATE_TEST_SUITE_P(CleatSections, OneEdit, ::testing::ValuesIn(cleatSectionCases()),
                         [](const ::testing::TestParamInfo<EditCase>& i) { return i.param.name; });
INSTANTIATE_TEST_SUITE_P(Types, OneEdit, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<EditCase>& i) { return i.param.name; });
INSTANTIATE_TEST_SUITE_P(Controls, OneEdit, ::testing::ValuesIn(controlCases()),
                         [](const ::testing::TestParamInfo<EditCase>& i) { return i.param.name; });

}  // namespace one_edit
