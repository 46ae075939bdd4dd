#pragma once
// The two one-sided column-cleat types side by side, for the tests they share: each type's fixture and a traits
// struct with what differs between them (parameter ids, bolt sets, bolt list ids, the member names of cleats and
// bolt texts, and the few steps that each type takes its own way).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/tarnovell/bcf/BCFFixture.h"
#include "tests/tarnovell/bcw/BCWFixture.h"

namespace columncleattest {

// The typed tests' fixture: the type's fixture with the helpers the traits' steps call made reachable.
template <class T>
class ColumnCleatTypedTest : public T::Fixture {
 public:
  using Conn = typename T::Conn;
  using Site = typename T::Fixture::Site;
  using T::Fixture::apply;
  using T::Fixture::cleats;
  using T::Fixture::flag;
  using T::Fixture::option;
  using T::Fixture::set;
  using T::Fixture::text;
  using T::Fixture::addMember;
  using T::Fixture::beam;
  using T::Fixture::boltLists;
  using T::Fixture::boltPasses;
  using T::Fixture::built;
  using T::Fixture::column;
  using T::Fixture::connection;
  using T::Fixture::generated;
  using T::Fixture::group;
  using T::Fixture::host;
  using T::Fixture::object;
  using T::Fixture::printed;
  using T::Fixture::weldIndexes;
};

// A registered default: the value's text, its unit, 8 for a text value (0 otherwise) and the spacing-list flag.
struct DefaultRow {
  tarnovell::ParamPtr p;
  std::string value, unit;
  int16_t type, spacing;
};

// A cleat-kind case: the section written and the flag before and after the kinds are read.
struct KindCase {
  std::string section;
  int16_t before, after;
};

// The parts a bolt group passes through, named by their role.
enum class Part { Left, Right, Upper, Lower, Column, Beam };
struct GroupParts {
  int32_t list;
  std::vector<Part> parts;
};

// A site option's bolt groups and welds, and which bolt texts it empties.
struct SiteCase {
  const char* name;
  int site;  // the Site option's index
  std::vector<int32_t> groups, welds;
  bool columnDataEmpty, beamDataEmpty;
};

// A bolt text and the value written into it or expected in it; `column` for the texts of the column's bolts.
template <class Conn>
struct BoltText {
  tarnovell::ParamPtr Conn::* param;
  const char* value;
  bool column;
};

struct BCW {
  using Fixture = bcwtest::BCWTest;
  using Conn = tarnovell::clZELM_ConAngBCW;
  using Switches = bcwtest::BCWSwitches;
  static constexpr const char* typeKey = tarnovell::kBCWTypeKey;
  static constexpr const char* recordTypeKey = "Tarnovell#TarnovellBCW";

  // The parameter table: its size (the last id), the id registered fifth, the family's id and the defaults only
  // this type has.
  static constexpr std::size_t tableSize = 98;
  static constexpr int32_t fifthId = 86, familyId = 81;
  static std::vector<DefaultRow> defaults(const Conn& d) {
    return {
        {d.ctTypAng, "", "", 8, 0}, {d.ctLenAng, "120", "mm", 0, 0},
        {d.ctUpOff, "40", "mm", 0, 0}, {d.ctDistColMB, "50", "mm", 0, -1},
        {d.ctDistRowsB, "30", "mm", 0, -1}, {d.ctBoltGradeB, "4.6", "***", 0, 0},
        {d.ctBoltGrade, "4.6", "***", 8, 0}, {d.ctDistColM, "40", "mm", 0, -1},
        {d.ctDistRows, "40", "mm", 0, -1}, {d.cttxtLen2AngU, "120", "mm", 0, 0},
        {d.cttxtNumColF, "0", "mm", 0, 0}, {d.cttxtNumRowsU, "0", "mm", 0, 0},
        {d.cttxtDistColMF, "", "***", 0, -1}, {d.cttxtColEdgeMU, "", "***", 0, -1},
        {d.ctcboBoltDiamF, "16", "mm", 0, 0},
    };
  }
  static void moreDefaults(const Conn&) {}
  static void emptyFamilyExtras(const Conn& c) { EXPECT_EQ(c.ctcboBoltDiamF->ParameterId(), 66); }

  static constexpr auto beamWebBolts = &Conn::BoltB;
  static constexpr std::size_t defaultBoltSets = 2;
  static constexpr tarnovell::ParamPtr Conn::* webSection = &Conn::ctTypAng;
  static constexpr tarnovell::ParamPtr Conn::* cleatLength = &Conn::ctLenAng;
  static constexpr tarnovell::ParamPtr Conn::* beamBoltDiameter = &Conn::ctBoltDiamB;

  // A copy: the column bolts' diameter, grade and hole, where the copied pair stands and the column group's list.
  static constexpr tarnovell::ParamPtr Conn::* copyBolt = &Conn::ctBoltDiam;
  static constexpr tarnovell::ParamPtr Conn::* copyGrade = &Conn::ctBoltGrade;
  static constexpr tarnovell::ParamPtr Conn::* copyHole = &Conn::ctHoleDiam;
  static constexpr host::Vector3 copyElsewhere{5000, 0, 0};
  static constexpr int32_t copyColumnGroup = 2;

  // Sets the connection up so that its generation fails once the record is made.
  template <class F>
  static void breakAfterTheRecord(F&, Conn& c) {
    F::option(c, c.ctBolted);
    F::cleats(c, true, false, true, false);
    F::text(c.ctcboTypAngU, "NO SUCH SECTION");  // the record is made, the flange cleat's section is not found
  }

  // The cleat kinds are read when a copy is generated; the upper flag is read from the flange cleat's section only.
  static std::vector<KindCase> kindCases() {
    return {{"BFL 8x90", -1, 0}, {"L 80x8", 0, -1}, {"", 0, 0}, {"", -1, -1}};
  }
  static constexpr bool upperKindFollows = false;
  template <class F>
  static void prepareKinds(F&, Conn& c) {
    F::option(c, c.ctBolted);
    F::cleats(c, true, false, false, false);
    // Rows that lie on the bent plate's width of 90 as well as on the angle's length; and a length that, as the bent
    // plate's leg on the column, ends within the 127.45 the column's web leaves beside the beam's.
    for (const auto& rows : {c.ctDistRows, c.ctDistRowsB}) F::text(rows, "40");
    F::text(c.ctLenAng, "120");
  }
  template <class F>
  static void readKinds(F&, Conn& c, const KindCase& k) {
    c.flgSide = k.before;
    F::text(c.ctTypAng, k.section);
    ASSERT_EQ(c.PreGenerateCheck(), 0);
    // onGen reads the flags from the stored connection; store first.
    c.idc = 0;
    F::text(c.ctcboTypAngU, "");
    c.flgUp = k.before;
    int32_t none = 0, source = 0;
    // A built web cleat without a section is refused before the kinds are read.
    if (k.section.empty())
      EXPECT_THROW(c.onCopy(none, source), com::ComError);
    else
      c.onCopy(none, source);
  }

  // Generation.
  static constexpr int32_t Conn::* cleatIds[4] = {&Conn::LeftCleatId, &Conn::RightCleatId, &Conn::UpperCleatId,
                                                  &Conn::LowerCleatId};
  static constexpr std::array<int, 4> partIndexes{0, 1, 9, 10};
  static std::vector<int32_t> allFourLists() { return {11, 12, 13, 14, 2, 3, 4}; }
  static std::vector<GroupParts> allFourParts() {
    return {{4, {Part::Left, Part::Beam, Part::Right}}, {2, {Part::Left, Part::Column}}, {12, {Part::Upper, Part::Beam}}};
  }
  static std::vector<BoltText<Conn>> boltTexts() {
    return {{&Conn::ctBoltData, "M16 8.8", true}, {&Conn::ctBoltDataB, "M12 8.8", false}};
  }
  template <class F>
  static void allFourExtras(F& f, Conn& c) {
    // The cleats stand where they belong: the web cleats against the column face the beam ends at (y = −5.5) and
    // on both sides of the beam web, the flange cleats on the outer faces of the beam flanges.
    const auto& left = *f.object(c.LeftCleatId).member;
    const auto& right = *f.object(c.RightCleatId).member;
    EXPECT_NEAR(left.start[2] + left.end[2], 4000, 1e-6);  // centred on the beam axis' height
    EXPECT_NE(std::signbit(left.start[0]), std::signbit(right.start[0]));

    // Two generations give the same model.
    const auto parts = f.generated(c.idc, hostsim::ObjectType::ProfilePart);
    const auto bolts = f.boltLists(c.idc);
    ASSERT_TRUE(c.Generate());
    EXPECT_EQ(f.generated(c.idc, hostsim::ObjectType::ProfilePart).size(), parts.size());
    EXPECT_EQ(f.boltLists(c.idc), bolts);
    EXPECT_EQ(f.host.model().ids(hostsim::ObjectType::Connection).size(), 1u);
  }
  static std::vector<int32_t> rightOnlyLists() { return {3, 4}; }
  static constexpr int32_t webGroup = 4;
  static std::vector<SiteCase> siteCases() {
    return {
        {"WeldedToMain", 1, {12, 14, 4}, {15, 17, 5, 7}, true, false},
        {"WeldedToSecondary", 2, {11, 13, 2, 3}, {16, 18, 6, 8}, false, true},
        {"WeldedBoth", 3, {}, {15, 16, 17, 18, 5, 6, 7, 8}, false, false},
    };
  }
  static constexpr int32_t upperFlangeGroup = 12, lowerFlangeGroup = 14;
  static constexpr std::array<int32_t, 4> columnWelds{5, 7, 15, 17};
  static void columnWeldPoint(const host::Point3&) {}
  // A column ending below the beam's upper flange, and a beam into its web; the column's length as the type holds it.
  static constexpr std::array<host::Point3, 4> shortColumnPair{
      host::Point3{2000, 0, 0}, host::Point3{2000, 0, 2100}, host::Point3{2000, -3000, 2000},
      host::Point3{2000, -5.5, 2000}};
  static constexpr double Conn::* columnLength = &Conn::MasLength;
  static constexpr bool recheckBeforeRegenerating = true;
};

struct BCF {
  using Fixture = bcftest::BCFTest;
  using Conn = tarnovell::clZELM_ConAngBCF;
  using Switches = bcftest::BCFSwitches;
  static constexpr const char* typeKey = tarnovell::kBCFTypeKey;
  static constexpr const char* recordTypeKey = "Tarnovell#TarnovellBCF";

  static constexpr std::size_t tableSize = 96;
  static constexpr int32_t fifthId = 84, familyId = 79;
  // Cleats 120 long, upper offset 60, 2 × 2 bolts of 12 in 14 holes of grade 4.6, welds of 3, no slotted holes.
  static std::vector<DefaultRow> defaults(const Conn& d) {
    return {
        {d.ctLenFlAng, "120", "mm", 0, 0}, {d.ctLenLowAng, "120", "mm", 0, 0},
        {d.ctUpOff, "60", "mm", 0, 0}, {d.ctRightAng, "False", "***", 8, 0},
        {d.ctUpAng, "False", "***", 8, 0}, {d.ctLowAng, "False", "***", 8, 0},
        {d.ctDistColMW, "0", "***", 0, -1}, {d.ctDistRowsFAng, "0", "***", 0, -1},
        {d.ctDistColEdgePrW, "30", "mm", 0, 0}, {d.ctHoleDiamW, "14", "mm", 0, 0},
        {d.ctBoltDiamFAng, "12", "mm", 0, 0}, {d.ctBoltGradeF, "4.6", "***", 8, 0},
        {d.ctThWeldWebBeam, "3", "mm", 0, 0}, {d.ctchkSlotBeamWeb, "False", "***", 8, 0},
    };
  }
  static void moreDefaults(const Conn& d) {
    // The web cleats' column bolt values exist but are not registered.
    EXPECT_EQ(d.ctBoltDiamWAng->ParameterId(), 0);
    EXPECT_EQ(d.ctBoltDataWAng->ParameterId(), 0);
    int options = 0;
    for (const tarnovell::ParamPtr& p : {d.ctBolted, d.ctWeldCol, d.ctWeldBeam, d.ctWeldBoth})
      options += p->Value().toString() == "True";
    EXPECT_EQ(options, 1);
  }
  static void emptyFamilyExtras(const Conn& c) {
    EXPECT_EQ(c.cttxtBWUE->ParameterId(), 80);
    EXPECT_TRUE(c.BoltW->DesignCodeOption());
  }

  static constexpr auto beamWebBolts = &Conn::BoltW;
  static constexpr std::size_t defaultBoltSets = 3;
  static constexpr tarnovell::ParamPtr Conn::* webSection = &Conn::ctTypFlAng;
  static constexpr tarnovell::ParamPtr Conn::* cleatLength = &Conn::ctLenFlAng;
  static constexpr tarnovell::ParamPtr Conn::* beamBoltDiameter = &Conn::ctBoltDiamW;

  static constexpr tarnovell::ParamPtr Conn::* copyBolt = &Conn::ctBoltDiamFAng;
  static constexpr tarnovell::ParamPtr Conn::* copyGrade = &Conn::ctBoltGradeFAng;
  static constexpr tarnovell::ParamPtr Conn::* copyHole = &Conn::ctHoleDiamFAng;
  static constexpr host::Vector3 copyElsewhere{0, 5000, 0};
  static constexpr int32_t copyColumnGroup = 4;

  template <class F>
  static void breakAfterTheRecord(F&, Conn& c) {
    F::option(c, c.ctWeldCol);
    F::cleats(c, false, false, true, false);
    // The record is made; a beam section makes no cleat, so the Up cleat's weld to the column fails.
    F::text(c.ctTypLowAng, "IPE 300");
  }

  // The kinds are read on their own, the upper flag from the flange cleats' section.
  static std::vector<KindCase> kindCases() {
    return {{"FL 10x100", -1, 0}, {"BFL 8x90", -1, 0}, {"L 80x8", 0, -1}, {"", 0, 0}, {"", -1, -1}};
  }
  static constexpr bool upperKindFollows = true;
  template <class F>
  static void prepareKinds(F&, Conn&) {}
  template <class F>
  static void readKinds(F&, Conn& c, const KindCase& k) {
    c.flgSide = k.before;
    c.flgUp = k.before;
    F::text(c.ctTypFlAng, k.section);
    F::text(c.ctTypLowAng, k.section);
    c.CleatKindFlags();
  }

  static constexpr int32_t Conn::* cleatIds[4] = {&Conn::LeftCleatID, &Conn::RightCleatID, &Conn::UpCleatID,
                                                  &Conn::LowCleatID};
  static constexpr std::array<int, 4> partIndexes{0, 1, 2, 3};
  static std::vector<int32_t> allFourLists() { return {4, 5, 6, 8, 7, 10, 9}; }
  static std::vector<GroupParts> allFourParts() {
    return {{6, {Part::Left, Part::Beam, Part::Right}},
            {4, {Part::Left, Part::Column}},
            {8, {Part::Upper, Part::Beam}},
            {9, {Part::Lower, Part::Column}}};
  }
  static std::vector<BoltText<Conn>> boltTexts() {
    return {{&Conn::ctBoltDataFAng, "M16 8.8", true},
            {&Conn::ctBoltDataW, "M12 8.8", false},
            {&Conn::ctBoltDataF, "M16 8.8", false}};
  }
  template <class F>
  static void allFourExtras(F& f, Conn& c) {
    // The origin lies on the column axis.
    EXPECT_NEAR(f.host.model().connection(c.idc).origin[1], 0, 1e-9);
  }
  static std::vector<int32_t> rightOnlyLists() { return {5, 6}; }
  static constexpr int32_t webGroup = 6;
  static std::vector<SiteCase> siteCases() {
    return {
        {"bolted", 0, {4, 5, 6, 8, 7, 10, 9}, {}, false, false},
        {"welded to the column", 1, {6, 8, 10}, {11, 12, 15, 16}, true, false},
        {"welded to the beam", 2, {4, 5, 7, 9}, {13, 14, 17, 18}, false, true},
        {"welded to both", 3, {}, {11, 13, 12, 14, 15, 17, 16, 18}, false, false},
    };
  }
  static constexpr int32_t upperFlangeGroup = 8, lowerFlangeGroup = 10;
  static constexpr std::array<int32_t, 4> columnWelds{11, 12, 15, 16};
  // The column welds follow the cleat legs on the flange face x = 150.
  static void columnWeldPoint(const host::Point3& p) { EXPECT_NEAR(p[0], 150, 1e-6); }
  static constexpr std::array<host::Point3, 4> shortColumnPair{
      host::Point3{0, 5000, 0}, host::Point3{0, 5000, 2100}, host::Point3{3000, 5000, 2000},
      host::Point3{150, 5000, 2000}};
  static constexpr double Conn::* columnLength = &Conn::MainLength;
  static constexpr bool recheckBeforeRegenerating = false;
};

using ColumnCleatTypes = ::testing::Types<BCW, BCF>;

// Names the typed tests' instances after the type.
struct TypeName {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, BCW> ? "BCW" : "BCF";
  }
};

}  // namespace columncleattest
