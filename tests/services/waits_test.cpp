// delay, kbhit and getch on a clock the test moves: the deadline arithmetic,
// typed-ahead keys, presenting, and the ways a wait ends the program.
#include <gtest/gtest.h>

#include <csignal>

#include "fakes.h"
#include "platform/runtime/classic.h"
#include "platform/runtime/signals.h"
#include "support/test_machine.h"

namespace talvenik {
namespace {

using testing::FakeDisplay;
using testing::ManualClock;
using testing::TestMachine;
using testing::use_fake_display;
using testing::use_manual_clock;

TEST(Delay, EachDeadlineFollowsThePreviousOne) {
  TestMachine m;
  ManualClock& clock = use_manual_clock(*m);
  struct Step {
    int drawing_ms;  // spent before the delay
    unsigned delay_ms;
    std::int64_t ends_at;
  };
  // Lag is measured from the previous deadline, before the new pause is added. In the fourth row
  // the clock stands at 450 against a deadline of 200, exactly 250 behind, so the chain holds and
  // the next deadlines are 300, 400 and 500. In the seventh it stands at 800 against 500, which is
  // 300 behind, so the pause counts from 800 and ends at 900.
  const Step steps[] = {
      {0, 100, 100},
      {30, 100, 200},   // the drawing time is part of the pause, not added to it
      {0, 0, 200},      // delay(0) takes no time
      {250, 100, 450},  // late by 150: ends at once ...
      {0, 100, 450},    // ... and so does the next, late by 50 ...
      {0, 100, 500},    // ... and the one after it is on time again
      {300, 100, 900},  // more than 250 behind: starts again from now
      {0, 40, 940},
  };
  for (const Step& s : steps) {
    clock.spend(s.drawing_ms);
    delay(s.delay_ms);
    EXPECT_EQ(clock.now, s.ends_at) << "after drawing " << s.drawing_ms << " then delay(" << s.delay_ms << ")";
  }
}

TEST(Delay, ALongShowDoesNotDrift) {
  TestMachine m;
  ManualClock& clock = use_manual_clock(*m);
  for (int i = 0; i < 10000; ++i) {
    clock.spend(3);
    delay(7);
  }
  // The first delay starts at 3 and ends at 10. After that each 3 ms of drawing falls inside the 7
  // ms pause, so a round adds 7 and not 10; counting every pause from the current time would end
  // at 100000.
  EXPECT_EQ(clock.now, 3 + 70000) << "the deadlines count from the first delay";
}

// A wait longer than an int of milliseconds sleeps in parts; a timeout that
// wrapped negative would spin (window) or block for good (terminal).
TEST(Delay, OnRealTimeEveryPumpWaitsAFiniteTimeAndTheDeadlineHolds) {
  TestMachine m;
  FakeDisplay& d = use_fake_display(*m);
  ManualClock& clock = use_manual_clock(*m);
  clock.real = true;
  d.clock = &clock;
  // This is above 2147483647, the largest 32-bit int, so the pause needs at least two pumps. The
  // limit of four below leaves room for few extra wake-ups.
  delay(4000000000u);
  EXPECT_EQ(clock.now, 4000000000);
  for (int t : d.pump_timeouts) EXPECT_GE(t, 0);
  EXPECT_LE(d.pump_timeouts.size(), 4u) << "it sleeps, it does not poll";
}

TEST(Delay, AGetchThatWaitedStartsTheDeadlinesAgain) {
  MachineConfig config;
  config.keys = {{5000, {'a', false}}};
  TestMachine m(config);
  ManualClock& clock = use_manual_clock(*m);
  delay(100);
  EXPECT_EQ(getch(), 'a');  // waits until 5000
  EXPECT_EQ(clock.now, 5000);
  // The clock is now 4900 past the old deadline of 100, so this pause counts from 5000 and not
  // from 100.
  delay(100);
  EXPECT_EQ(clock.now, 5100) << "the pause after the menu must not vanish";
}

TEST(Delay, AGetchWithAKeyWaitingKeepsTheDeadline) {
  TestMachine m;
  ManualClock& clock = use_manual_clock(*m);
  delay(100);
  m.type({{'a', false}});
  clock.spend(50);
  // The key is already typed, so getch returns at 150 without waiting and leaves the deadline at
  // 100. The next pause therefore ends at 200; a restart here would make it 250.
  EXPECT_EQ(getch(), 'a');
  delay(100);
  EXPECT_EQ(clock.now, 200);
}

TEST(ScriptedKeys, ArriveWhenTheClockReachesTheirTime) {
  MachineConfig config;
  // Each entry is an arrival time and a key. Keys due at the same time keep their listed order, so
  // 'b' is read before the down key. A key flagged true takes two getch calls: 0 first, then its
  // scan code.
  config.keys = {{500, {'b', false}}, {0, {'a', false}}, {500, {kScanDown, true}}};  // any order
  TestMachine m(config);
  EXPECT_EQ(kbhit(), 1);
  EXPECT_EQ(getch(), 'a');
  EXPECT_EQ(kbhit(), 0);
  // Stopping at 499 shows that a key is not seen even one millisecond early.
  delay(499);
  EXPECT_EQ(kbhit(), 0);
  delay(1);
  EXPECT_EQ(kbhit(), 1);
  EXPECT_EQ(getch(), 'b');
  EXPECT_EQ(getch(), 0);
  EXPECT_EQ(getch(), kScanDown);
  EXPECT_EQ(kbhit(), 0);
}

TEST(ScriptedKeys, GetchMovesTheVirtualClockToTheNextKey) {
  MachineConfig config;
  config.keys = {{1500, {kKeyReturn, false}}, {4000, {'x', false}}};
  TestMachine m(config);
  // No delay moves the time here: getch itself jumps the clock to the next key's arrival.
  EXPECT_EQ(getch(), kKeyReturn);
  EXPECT_EQ(m->clock->now_ms(), 1500);
  EXPECT_EQ(getch(), 'x');
  EXPECT_EQ(m->clock->now_ms(), 4000);
}

TEST(Getch, HeadlessWithNoKeyLeftEndsTheRunWithStatus3) {
  MachineConfig config;
  config.keys = {{10, {'a', false}}};
  TestMachine m(config);
  m->open_graphics();
  EXPECT_EQ(getch(), 'a');
  ::testing::internal::CaptureStderr();
  try {
    // The script is used up and there is no window to type in, so nothing could end this wait;
    // getch throws ProgramExit instead of blocking.
    getch();
    FAIL() << "getch returned";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 3);
  }
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("getch"), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one line: " << message;
}

TEST(Getch, WaitsInTheDisplayUntilAKeyComes) {
  TestMachine m;
  FakeDisplay& d = use_fake_display(*m);
  // The number is the pump, counted from one, at which the key arrives. The fourth means one look
  // with timeout 0 and three sleeping waits.
  d.arrivals = {{4, {kScanUp, true}}};
  EXPECT_EQ(getch(), 0);
  ASSERT_EQ(d.pump_timeouts.size(), 4u);
  EXPECT_EQ(d.pump_timeouts.front(), 0) << "first it only looks";
  for (std::size_t i = 1; i < d.pump_timeouts.size(); ++i)
    EXPECT_GT(d.pump_timeouts[i], 0) << "then it sleeps in the display's wait (pump " << i << ")";
  EXPECT_EQ(getch(), kScanUp);
}

TEST(Present, OnlyAChangedPictureAndOnlyInWaits) {
  TestMachine m;
  FakeDisplay& d = use_fake_display(*m);
  delay(10);
  EXPECT_EQ(d.presents, 1) << "the picture opening left";
  delay(10);
  EXPECT_EQ(d.presents, 1) << "nothing changed";
  putpixel(1, 1, WHITE);
  EXPECT_EQ(kbhit(), 0);
  EXPECT_EQ(d.presents, 1) << "kbhit does not present a half-drawn frame";
  delay(10);
  EXPECT_EQ(d.presents, 2);
  d.redraw = true;  // exposed or resized
  delay(10);
  EXPECT_EQ(d.presents, 3);
  line(0, 0, 5, 5);
  // The key is due at the second pump from now. The first is getch's look, which must find
  // nothing: with a key already there getch returns without presenting, as the last step of this
  // test shows.
  d.arrivals = {{d.pump_timeouts.size() + 2, {'k', false}}};
  EXPECT_EQ(getch(), 'k');
  EXPECT_EQ(d.presents, 4) << "getch shows the picture it waits on";
  circle(50, 50, 5);
  m.type({{'k', false}});
  EXPECT_EQ(getch(), 'k');
  EXPECT_EQ(d.presents, 4) << "a key already waiting: no present";
}

TEST(Present, TellsTheDisplayWhatChangedSinceTheLastPresent) {
  TestMachine m;
  FakeDisplay& d = use_fake_display(*m);
  delay(10);
  EXPECT_EQ(d.damage, (Damage{0, 0, kScreenWidth - 1, kScreenHeight - 1})) << "the opening clears the screen";
  putpixel(3, 4, WHITE);
  line(10, 10, 20, 12);
  delay(10);
  // The damage is one box around everything drawn, edges included: the pixel gives the corner (3,
  // 4) and the line's far end gives (20, 12).
  EXPECT_EQ(d.damage, (Damage{3, 4, 20, 12}));
  circle(100, 100, 2);
  delay(10);
  EXPECT_EQ(d.damage, (Damage{98, 98, 102, 102})) << "only what came after the last present";
  setcolor(RED);
  delay(10);
  EXPECT_EQ(d.presents, 3) << "a new colour alone changes no pixel";
}

TEST(Present, NoMoreOftenThanTheDisplayAllows) {
  TestMachine m;
  FakeDisplay& d = use_fake_display(*m);
  d.interval_ms = 3600 * 1000;
  delay(10);
  // The interval does not hold back the first present, as none came before it.
  EXPECT_EQ(d.presents, 1);
  putpixel(2, 2, RED);
  delay(10);
  EXPECT_EQ(d.presents, 1) << "the next present is not due for an hour";
  EXPECT_FALSE(m->surface.damage.empty()) << "the change stays pending for a later wait";
}

TEST(Signals, EndTheNextWaitWithTheirStatus) {
  struct Case {
    int signal;
    int status;
    int (*wait)();
  };
  // The status is 128 plus the signal's number: 2, 15 and 1 give 130, 143 and 129.
  const Case cases[] = {
      {SIGINT, 130, [] { delay(10); return 0; }},
      {SIGTERM, 143, [] { return kbhit(); }},
      {SIGHUP, 129, [] { return getch(); }},
  };
  for (const Case& c : cases) {
    TestMachine m;
    FakeDisplay& d = use_fake_display(*m);
    d.arrivals = {{1, {'a', false}}};  // a key is there: getch would not block
    signals::install();
    // Control comes back from raise; it is the wait below that ends the program, by throwing
    // ProgramExit.
    std::raise(c.signal);
    try {
      c.wait();
      ADD_FAILURE() << "signal " << c.signal << " did not end the wait";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, c.status) << "signal " << c.signal;
    }
    signals::reset_for_tests();
    signals::uninstall();
  }
}

}  // namespace
}  // namespace talvenik
