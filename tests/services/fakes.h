// Stand-ins for the clock and the display, so the waits can be watched step
// by step: a clock the test moves, and a display that counts its presents,
// records how long each pump was allowed to wait, and hands over keys on
// chosen pumps.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "platform/runtime/machine.h"

namespace talvenik::testing {

class ManualClock final : public Clock {
 public:
  std::int64_t now = 0;
  bool real = false;  // then the waits sleep in the display, which moves it
  std::int64_t now_ms() const override { return now; }
  void sleep_until(std::int64_t t) override {
    if (t > now) now = t;
  }
  bool is_virtual() const override { return !real; }
  std::tm local_time(int* hundredths) const override {
    if (hundredths) *hundredths = 0;
    return {};
  }
  // Time spent drawing between two waits.
  void spend(std::int64_t ms) { now += ms; }
};

class FakeDisplay final : public Display {
 public:
  int presents = 0;
  Damage damage;  // what the last present was told had changed
  int interval_ms = 0;
  bool keyboard = true;
  bool redraw = false;
  std::vector<int> pump_timeouts;
  std::deque<std::pair<std::size_t, Key>> arrivals;  // (pump number, key)
  ManualClock* clock = nullptr;  // when set, each pump spends its timeout on it

  void present(const Surface& s) override {
    ++presents;
    damage = s.damage;
    redraw = false;
  }
  void pump(KeyQueue& keys, int timeout_ms) override {
    pump_timeouts.push_back(timeout_ms);
    if (clock) clock->spend(timeout_ms < 0 ? std::int64_t{1} << 40 : timeout_ms);  // < 0: "forever"
    while (!arrivals.empty() && arrivals.front().first <= pump_timeouts.size()) {
      keys.push(arrivals.front().second);
      arrivals.pop_front();
    }
  }
  int present_interval_ms() const override { return interval_ms; }
  bool needs_redraw() const override { return redraw; }
  bool has_keyboard() const override { return keyboard; }
  const char* name() const override { return "fake"; }
};

// Opens graphics on m and swaps in a fake display; gives it.
inline FakeDisplay& use_fake_display(Machine& m) {
  m.open_graphics();
  auto d = std::make_unique<FakeDisplay>();
  FakeDisplay& ref = *d;
  m.display = std::move(d);
  return ref;
}

// Swaps in a manual clock; gives it.
inline ManualClock& use_manual_clock(Machine& m) {
  auto c = std::make_unique<ManualClock>();
  ManualClock& ref = *c;
  m.clock = std::move(c);
  return ref;
}

}  // namespace talvenik::testing
