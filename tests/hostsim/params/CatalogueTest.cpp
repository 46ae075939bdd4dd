// The host's family groups as the catalogue lists them: handles are the groups' positions, item ids the handle's
// thousand plus the item's place; anything else names nothing and fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/DorvCatalogueImpl.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"

using namespace hostsim;

namespace {

TEST(Catalogue, ListsEveryGroupByItsPositionAndRefusesOtherHandles) {
  Host host;
  host.familyGroups["Anchors"] = {"Bolt"};  // a third group, first by name: every handle moves
  DorvCatalogueImpl catalogue(&host);
  int32_t expected = 1;
  for (const auto& [name, list] : host.familyGroups) {
    const int32_t handle = catalogue.FindGroup(name);
    EXPECT_EQ(handle, expected++) << name;
    ASSERT_EQ(catalogue.ItemCount(handle), static_cast<int32_t>(list.size())) << name;
    std::vector<std::string> read;
    for (int32_t i = 0; i < catalogue.ItemCount(handle); ++i) read.push_back(catalogue.ItemName(catalogue.ItemAt(handle, i)));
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

}  // namespace
