// The host's family groups as the catalogue lists them: handles are the groups' positions, item ids the handle's
// thousand plus the item's place; anything else names nothing and fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hostsim/DorvCatalogueImpl.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMSectionCatalogueImpl.h"
#include "platform/com/ComError.h"

using namespace hostsim;

namespace {

// With one group and more, the first, middle and last groups each read by their handles (the first and the last
// are read without a walk along the groups).
TEST(Catalogue, ListsEveryGroupByItsPositionAndRefusesOtherHandles) {
  using Groups = std::map<std::string, std::vector<std::string>>;
  const Groups twoGroups = Host().familyGroups;
  Groups oneGroup{{"Profile", {"Beam"}}};
  Groups threeGroups = twoGroups;
  threeGroups["Anchors"] = {"Bolt"};  // first by name: every handle moves
  Groups fourGroups = threeGroups;
  fourGroups["Welds"] = {"Fillet", "Butt"};  // last by name
  for (const Groups& groups : {oneGroup, twoGroups, threeGroups, fourGroups}) {
    SCOPED_TRACE(groups.size());
    Host host;
    host.familyGroups = groups;
    DorvCatalogueImpl catalogue(&host);
    int32_t expected = 1;
    for (const auto& [name, list] : host.familyGroups) {
      const int32_t handle = catalogue.FindGroup(name);
      EXPECT_EQ(handle, expected++) << name;
      ASSERT_EQ(catalogue.ItemCount(handle), static_cast<int32_t>(list.size())) << name;
      std::vector<std::string> read;
      for (int32_t i = 0; i < catalogue.ItemCount(handle); ++i)
        read.push_back(catalogue.ItemName(catalogue.ItemAt(handle, i)));
      EXPECT_EQ(read, list) << name;
      EXPECT_THROW(catalogue.ItemAt(handle, static_cast<int32_t>(list.size())), com::ComError) << name;
      EXPECT_THROW(catalogue.ItemAt(handle, -1), com::ComError) << name;
      EXPECT_THROW(catalogue.ItemName(handle * 1000 + static_cast<int32_t>(list.size()) + 1), com::ComError) << name;
      EXPECT_THROW(catalogue.ItemName(handle * 1000), com::ComError) << name;
    }
    for (int32_t handle : {0, -1, expected}) {
      EXPECT_THROW(catalogue.ItemCount(handle), com::ComError) << handle;
      EXPECT_THROW(catalogue.ItemAt(handle, 0), com::ComError) << handle;
      EXPECT_THROW(catalogue.ItemName(handle * 1000 + 1), com::ComError) << handle;
    }
    EXPECT_THROW(catalogue.FindGroup("profile"), com::ComError);
    host.familyGroups.clear();
    EXPECT_THROW(catalogue.ItemCount(1), com::ComError);
  }
}

// A section selected by name is the one the table in use holds under that name now: after a name one character off
// (at any place, of any length up to and past the short names), after another table or a change of the table, and
// after a name that is in none.
TEST(SectionCatalogue, SelectsByNameWhatTheTableInUseHoldsNow) {
  Host host;
  SectionTable own;
  std::vector<std::string> names;
  const std::string letters = "ABCDEFGHIJKLMNOPQRS";
  for (std::size_t length = 1; length <= letters.size(); ++length) {
    const std::string base = letters.substr(0, length);
    names.push_back(base);
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = base;
      changed[at] = 'z';
      names.push_back(changed);
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i)
    own.add(makeSection(names[i], 10, 100.0 + static_cast<double>(i), 100, 6, 10, 8, false));
  host.sections = &own;
  ZeLMSectionCatalogueImpl catalogue(host);
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j : {i, i == 0 ? i : i - 1, i}) {  // again, the one before, again
      catalogue.SelectByName(names[j]);
      EXPECT_EQ(catalogue.Height(), 100.0 + static_cast<double>(j)) << names[j] << " after " << names[i];
    }
  }
  // The same name in another table, then in the same table changed in place.
  SectionTable other;
  other.add(makeSection("ABC", 10, 310, 160, 8, 12, 15, false));
  catalogue.SelectByName("ABC");
  host.sections = &other;
  catalogue.SelectByName("ABC");
  EXPECT_EQ(catalogue.Height(), 310);
  other.add(makeSection("ABC", 10, 320, 160, 8, 12, 15, false));
  catalogue.SelectByName("ABC");
  EXPECT_EQ(catalogue.Height(), 320);
  // A name the table lacks fails even right after one it has, and selects nothing.
  EXPECT_THROW(catalogue.SelectByName("ABD"), com::ComError);
  EXPECT_THROW(catalogue.Height(), com::ComError);
  EXPECT_THROW(catalogue.SelectByName("ABD"), com::ComError);
  catalogue.SelectByName("ABC");
  EXPECT_EQ(catalogue.Height(), 320);
  // The standard catalogue again: its own section of a name, not the other table's.
  host.sections = nullptr;
  const SectionRecord* ipe = SectionTable::standard().find("IPE 300");
  ASSERT_NE(ipe, nullptr);
  catalogue.SelectByName("IPE 300");
  EXPECT_EQ(catalogue.Height(), ipe->h);
}

}  // namespace
