// Copy and multiple copy onto pairs that do not qualify, for both one-sided column-cleat types: a refused pair
// gets nothing and the object reports no connection, whatever it built before, and goes on to the next pair.
#include <memory>

#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMParamSet.h"
#include "tests/tarnovell/column_cleat/ColumnCleatTypes.h"

namespace columncleattest {

template <class T>
class CopyOntoRefusedPairs : public ColumnCleatTypedTest<T> {
 protected:
  using Conn = typename T::Conn;
  using Site = typename ColumnCleatTypedTest<T>::Site;

  // A bolted connection with the left web cleat only, its cleat 170 long, its values stored with it.
  int32_t storedSource() {
    auto s = this->built(Site::Bolted, {true, false, false, false},
                         [](const std::shared_ptr<Conn>& c) { ColumnCleatTypedTest<T>::set((*c).*T::cleatLength, 170); });
    com::ObjectPtr stored = s->pparam;
    s->utils->ExchangeParameters(s->idc, stored, 0);
    return s->idc;
  }

  std::size_t connections() const { return this->host.model().ids(hostsim::ObjectType::Connection).size(); }

  // A beam along the column's axis, above it: no pair to connect.
  int32_t alongTheColumn() { return this->addMember("IPE 300", {0, 0, 5000}, {0, 0, 7000}); }
  // A column and a beam like the fixture's, moved 5 m along x.
  std::pair<int32_t, int32_t> pairElsewhere() {
    const hostsim::MemberRecord& b = *this->host.model().get(this->beam).member;
    auto moved = [](host::Point3 p) {
      p[0] += 5000;
      return p;
    };
    const int32_t column = this->addMember("HEB 300", {5000, 0, 0}, {5000, 0, 4000});
    return {column, this->addMember("IPE 300", moved(b.start), moved(b.end))};
  }
};
TYPED_TEST_SUITE(CopyOntoRefusedPairs, ColumnCleatTypes, TypeName);

// The host drives a multiple copy through one object: each target is set on it (the source as idc) before onMCopy.
TYPED_TEST(CopyOntoRefusedPairs, MultipleCopySkipsARefusedTargetAndCopiesOntoTheNext) {
  using Conn = typename TypeParam::Conn;
  const int32_t source = this->storedSource();
  auto target = std::make_shared<Conn>();
  auto copyOnto = [&](int32_t master, int32_t slave) {
    target->idc = source;
    target->IDmaster = master;
    target->IdSlave = slave;
    target->initWithOutForm();
    target->onMCopy();
  };

  const std::size_t before = this->connections();
  copyOnto(this->column, this->alongTheColumn());
  EXPECT_EQ(target->idc, 0);
  EXPECT_EQ(this->connections(), before);

  const auto [column, beam] = this->pairElsewhere();
  copyOnto(column, beam);
  ASSERT_NE(target->idc, 0);
  EXPECT_NE(target->idc, source);
  EXPECT_EQ(this->connections(), before + 1);
  EXPECT_TRUE(this->host.model().connection(target->idc).finished);
  EXPECT_EQ((target.get()->*TypeParam::cleatLength)->NumericValue(), 170);
  EXPECT_EQ(this->host.model().connection(target->idc).members, (std::vector<int32_t>{column, beam}));
}

// A copy that built a connection and then meets a pair that does not qualify reports no connection for it: the
// command tells the host of a result only while the object names one.
TYPED_TEST(CopyOntoRefusedPairs, RefusedCopyReportsNoConnectionEvenAfterABuiltOne) {
  using Conn = typename TypeParam::Conn;
  int32_t source = this->storedSource();
  auto copy = std::make_shared<Conn>();
  const auto [column, beam] = this->pairElsewhere();
  copy->IDmaster = column;
  copy->IdSlave = beam;
  copy->initWithOutForm();
  int32_t newCon = 0;
  copy->onCopy(newCon, source);
  ASSERT_NE(copy->idc, 0);
  const std::size_t before = this->connections();

  copy->IDmaster = this->column;
  copy->IdSlave = this->alongTheColumn();
  copy->onCopy(newCon, source);
  EXPECT_EQ(copy->idc, 0);
  EXPECT_EQ(this->connections(), before);
}

}  // namespace columncleattest
