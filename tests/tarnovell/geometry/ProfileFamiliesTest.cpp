// The family table built from the catalogue's "Sub parts" and "Profile" groups, and the look-ups over it.
#include <gtest/gtest.h>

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

TEST(FindListItemTest, MatchesOnlyTheExactText) {
  forms::ComboBox list("cboProfileFamily");
  EXPECT_EQ(FindListItem(list, "Beam"), 0);
  list.AddItem("Beam");
  list.AddItem("Column");
  EXPECT_EQ(FindListItem(list, "Column"), -1);
  EXPECT_EQ(FindListItem(list, "column"), 0);
  EXPECT_EQ(FindListItem(list, "Beam "), 0);
}
