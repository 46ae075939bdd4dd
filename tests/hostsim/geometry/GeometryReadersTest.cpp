// The geometry readers a service factory hands out: each one answers as a new reader, also after an earlier one was
// dropped, and readers held at once stay apart.
#include <gtest/gtest.h>

#include <memory>

#include "host/ZeLMProfileGeometry.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"
#include "tests/support/ModelFixtures.h"

namespace {

using testsupport::addMember;

TEST(ProfileReaders, AReaderAskedForAgainAnswersAsANewOneAndHeldReadersStayApart) {
  hostsim::Host host;
  const int32_t beam = addMember(host, "IPE 300", {0, 0, 0}, {5000, 0, 0});
  const int32_t column = addMember(host, "HEA 200", {100, 200, 0}, {100, 200, 3000});
  auto factory = host.newServiceFactory();

  std::shared_ptr<host::ZeLMProfileGeometry> first = factory->NewProfileGeometry();
  first->Load(beam, 0);
  // Held readers are distinct, each bound to its own member.
  std::shared_ptr<host::ZeLMProfileGeometry> second = factory->NewProfileGeometry();
  EXPECT_EQ(second->MemberId(), 0);
  second->Load(column, 0);
  std::shared_ptr<host::ZeLMProfileGeometry> third = factory->NewProfileGeometry();
  EXPECT_NE(third.get(), first.get());
  EXPECT_NE(third.get(), second.get());
  EXPECT_EQ(third->MemberId(), 0);
  third->Load(column, 0);
  EXPECT_EQ(first->MemberId(), beam);
  EXPECT_EQ(first->EndPoint(), (host::Point3{5000, 0, 0}));

  // The first one dropped and a reader asked for: it answers unbound, whatever memory it was made in.
  first.reset();
  std::shared_ptr<host::ZeLMProfileGeometry> again = factory->NewProfileGeometry();
  EXPECT_EQ(again->MemberId(), 0);
  EXPECT_THROW(again->StartPoint(), com::ComError);
  EXPECT_THROW(again->Length(), com::ComError);
  again->Load(column, 0);
  EXPECT_EQ(again->StartPoint(), (host::Point3{100, 200, 0}));
  EXPECT_EQ(second->MemberId(), column);

  // A reader outliving its factory still answers.
  factory.reset();
  EXPECT_EQ(again->EndPoint(), (host::Point3{100, 200, 3000}));
}

}  // namespace
