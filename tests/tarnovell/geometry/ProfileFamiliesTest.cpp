// The family table built from the catalogue's "Sub parts" and "Profile" groups, and the look-ups over it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "host/DorvApplication.h"
#include "hostsim/Host.h"
#include "platform/forms/ComboBox.h"
#include "tarnovell/geometry/profile_families.h"

using namespace tarnovell;

namespace {

class ProfileFamilies : public ::testing::Test {
 protected:
  hostsim::Host host;
  std::shared_ptr<FamilyTable> colFamily;
  std::vector<std::string> names;

  void SetUp() override {
    host.familyGroups = {{"Profile", {"Beam", "Column", "CLEAT", "Beam"}}, {"Sub parts", {"Plate", "Cleat"}}};
  }
  void fill() { FillFamilies(*host.dorvApplication(), colFamily, names); }
};

}  // namespace

TEST_F(ProfileFamilies, SubPartsFirstAndTheFirstCodeOfANameStaysInAnyLetterCase) {
  fill();
  fill();  // a second fill rebuilds the table: one entry per distinct name
  EXPECT_EQ(colFamily->Count(), 4);
  EXPECT_EQ(names, (std::vector<std::string>{"Beam", "Column", "CLEAT", "Beam"}));
  struct Case {
    const char* name;
    int32_t code;
  };
  const Case cases[] = {{"Plate", 4}, {"cleat", 4}, {"CLEAT", 4}, {"beam", 0},
                        {"COLUMN", 0}, {"Brace", 0}, {"", 4}};
  for (const Case& c : cases) EXPECT_EQ(FamilyId(colFamily, c.name), c.code) << '"' << c.name << '"';
}

TEST_F(ProfileFamilies, AnEmptyOrMissingTableGivesFourForEveryName) {
  EXPECT_EQ(FamilyId(nullptr, "Beam"), 4);
  host.familyGroups = {{"Profile", {}}, {"Sub parts", {}}};
  fill();
  ASSERT_NE(colFamily, nullptr);
  EXPECT_EQ(FamilyId(colFamily, "Beam"), 4);
}

TEST_F(ProfileFamilies, MissingCatalogueGroupsAreSkippedWithoutAPendingError) {
  host.familyGroups = {{"Profile", {"Beam"}}};
  com::Err().Clear();
  fill();
  EXPECT_FALSE(com::Err().pending());
  EXPECT_EQ(colFamily->Count(), 1);
  EXPECT_EQ(FamilyId(colFamily, "BEAM"), 0);
  // The names list is appended to, never replaced, by the group reader.
  std::vector<std::string> list{"x"};
  ListFamilyGroup(*host.dorvApplication(), list, "Profile");
  EXPECT_EQ(list, (std::vector<std::string>{"x", "Beam"}));
}

// A name the catalogue fails to give is left out, and nothing in its place; the names after it keep their order.
TEST_F(ProfileFamilies, ANameThatCannotBeReadIsLeftOutAndNothingInItsPlace) {
  for (const char* operation : {"ItemAt", "ItemName"}) {
    std::vector<std::string> list{"x"};
    host.failNextCallOf(operation);  // the group's first item
    ListFamilyGroup(*host.dorvApplication(), list, "Profile");
    host.stopFaultInjection();
    EXPECT_EQ(list, (std::vector<std::string>{"x", "Column", "CLEAT", "Beam"})) << operation;
  }
}

// Every fill builds the table anew from the catalogue as it reads now: it holds exactly what a fresh build would,
// whatever the catalogue or the last table went through.
TEST_F(ProfileFamilies, ANextFillMatchesAFreshBuildWhateverHappenedToTheLastTable) {
  struct Step {
    const char* what;
    std::map<std::string, std::vector<std::string>> groups;  // empty: as the step before
    bool addToOldTable;
    std::vector<std::pair<std::string, int16_t>> entries;
  };
  const std::vector<std::pair<std::string, int16_t>> first{{"Plate", 4}, {"Cleat", 4}, {"Beam", 0}, {"Column", 0}};
  const Step steps[] = {
      {"first build", {}, false, first},
      {"same catalogue", {}, false, first},
      {"an entry added to the old table", {}, true, first},
      {"a profile family more", {{"Profile", {"Beam", "Column", "Brace"}}, {"Sub parts", {"Plate", "Cleat"}}}, false,
       {{"Plate", 4}, {"Cleat", 4}, {"Beam", 0}, {"Column", 0}, {"Brace", 0}}},
      {"a sub-part renamed", {{"Profile", {"Beam", "Column", "Brace"}}, {"Sub parts", {"Plate", "Angle"}}}, false,
       {{"Plate", 4}, {"Angle", 4}, {"Beam", 0}, {"Column", 0}, {"Brace", 0}}},
      {"both groups empty", {{"Profile", {}}, {"Sub parts", {}}}, false, {}},
  };
  for (const Step& s : steps) {
    if (!s.groups.empty()) host.familyGroups = s.groups;
    if (s.addToOldTable && colFamily) colFamily->Add("Extra", 0);
    colFamily.reset();  // the connection that held the table is gone
    fill();
    ASSERT_NE(colFamily, nullptr) << s.what;
    EXPECT_EQ(colFamily->Entries(), s.entries) << s.what;
  }
  // Two holders at once never share one table.
  std::shared_ptr<FamilyTable> other;
  std::vector<std::string> otherNames;
  FillFamilies(*host.dorvApplication(), other, otherNames);
  EXPECT_NE(other, colFamily);
}

// A dialog-less generation asks the catalogue for one name's code and the family's default without building the
// table: both must be what the table and its fill give, for every catalogue.
TEST_F(ProfileFamilies, TheCatalogueGivesEachNameTheTablesCodeAndTheFirstProfileName) {
  using Groups = std::map<std::string, std::vector<std::string>>;
  const Groups catalogues[] = {
      {{"Profile", {"Beam", "Column", "CLEAT", "Beam"}}, {"Sub parts", {"Plate", "Cleat"}}},
      {{"Profile", {"Beam", "Column"}}, {"Sub parts", {}}},
      {{"Profile", {}}, {"Sub parts", {"Plate"}}},
      {{"Profile", {}}, {"Sub parts", {}}},
      {{"Profile", {"Beam"}}},  // no "Sub parts" group
      {{"Sub parts", {"Plate"}}},  // no "Profile" group
      {},
  };
  const char* asked[] = {"Plate", "plate", "Cleat", "cLEAT", "Beam", "COLUMN", "Brace", ""};
  for (const Groups& groups : catalogues) {
    host.familyGroups = groups;
    fill();
    const std::string what =
        std::to_string(colFamily->Count()) + " entries, first profile " + (names.empty() ? "none" : names.front());
    for (const char* name : asked)
      EXPECT_EQ(CatalogueFamilyId(*host.dorvApplication(), name), FamilyId(colFamily, name))
          << '"' << name << "\" in a table of " << what;
    const std::optional<std::string> first = FirstProfileFamily(*host.dorvApplication());
    EXPECT_EQ(first, names.empty() ? std::nullopt : std::optional<std::string>(names.front())) << what;
  }
}

// A name the catalogue fails to give is left out of the table; the catalogue's answers leave it out alike.
TEST_F(ProfileFamilies, ANameThatCannotBeReadIsLeftOutOfTheCataloguesAnswersToo) {
  for (const char* operation : {"ItemAt", "ItemName"}) {
    host.failNextCallOf(operation);  // the first "Sub parts" item: "Plate"
    EXPECT_EQ(CatalogueFamilyId(*host.dorvApplication(), "Plate"), 0) << operation;
    host.failNextCallOf(operation);  // the first "Profile" item: "Beam"
    EXPECT_EQ(FirstProfileFamily(*host.dorvApplication()), std::optional<std::string>("Column")) << operation;
    host.stopFaultInjection();
  }
  EXPECT_EQ(CatalogueFamilyId(*host.dorvApplication(), "Plate"), 4);
}

TEST(FindListItemTest, MatchesOnlyTheExactText) {
  forms::ComboBox list("cboProfileFamily");
  EXPECT_EQ(FindListItem(list, "Beam"), 0);
  list.AddItem("Beam");
  list.AddItem("Column");
  EXPECT_EQ(FindListItem(list, "Column"), -1);
  EXPECT_EQ(FindListItem(list, "column"), 0);
  EXPECT_EQ(FindListItem(list, "Beam "), 0);
}
