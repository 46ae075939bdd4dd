// Timers on the virtual clock: countdown, restart, repetition, several handlers, and stopping with the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace {

using namespace forms;

class frmTimerLike : public SingleInstanceForm<frmTimerLike> {
 public:
  frmTimerLike() : SingleInstanceForm("frmTimer") {
    timer = add<Timer>("Timer");
    timer->setEnabled(false);
  }
  Timer* timer;
};

class Timers : public ::testing::Test {
 protected:
  ScriptedUiDriver driver;
  DriverScope scope{driver};
  Timer* t = frmTimerLike::instance()->timer;
  std::vector<int64_t> ticks;
  void SetUp() override { t->Tick = [this] { ticks.push_back(VirtualClock::now()); }; }
  void TearDown() override { Unload<frmTimerLike>(); }
  // The dialogs' start: disable, set the interval, enable.
  void start(int32_t ms) {
    t->setEnabled(false);
    t->setInterval(ms);
    t->setEnabled(true);
  }
};

TEST_F(Timers, TicksRepeatEveryIntervalOfVirtualTime) {
  const int64_t t0 = VirtualClock::now();
  start(500);
  driver.tick(499);
  EXPECT_TRUE(ticks.empty());
  driver.tick(1);
  driver.tick(1200);
  EXPECT_EQ(ticks, (std::vector<int64_t>{t0 + 500, t0 + 1000, t0 + 1500}));
}

TEST_F(Timers, RestartThrowsAwayTheCountdownUnderWay) {
  start(500);
  driver.tick(400);
  start(500);  // another keystroke
  driver.tick(400);
  EXPECT_TRUE(ticks.empty());
  driver.tick(100);
  EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(Timers, NoTicksWhenDisabledOrWithIntervalZero) {
  t->setInterval(500);  // still disabled
  driver.tick(2000);
  t->setInterval(0);
  t->setEnabled(true);
  driver.tick(2000);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(Timers, EveryHandlerRunsInOrderAndAHandlerMayStopTheTimer) {
  std::vector<std::string> order;
  t->Tick.subscribe([&] { order.push_back("second"); });
  t->Tick.subscribe([&] {
    order.push_back("third stops");
    t->setInterval(0);
    t->setEnabled(false);
  });
  start(500);
  driver.tick(5000);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "third stops"}));
}

TEST_F(Timers, UnloadingTheFormStopsItsTimerEvenFromATick) {
  t->Tick.subscribe([] { Unload<frmTimerLike>(); });
  start(500);
  driver.tick(5000);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_FALSE(frmTimerLike::isLoaded());
}

// A library linked with its own copy of the toolkit has its own clock; the driver it installed advances it too.
TEST_F(Timers, OneTickOfTheDriverReachesEveryAttachedClock) {
  struct ForeignClock : ClockSink {
    int64_t elapsed = 0;
    void advance(int64_t ms) override { elapsed += ms; }
  } foreign;
  driver.attachClock(&foreign);
  driver.attachClock(&foreign);  // attached once only
  start(500);
  driver.tick(500);
  EXPECT_EQ(foreign.elapsed, 500);
  EXPECT_EQ(ticks.size(), 1u);
  driver.detachClock(&foreign);
  driver.tick(500);
  EXPECT_EQ(foreign.elapsed, 500);
  EXPECT_EQ(ticks.size(), 2u);
}

}  // namespace
