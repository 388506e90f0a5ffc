/*
 * Provides a clock that measures elapsed time on the steady clock and really sleeps, and one whose
 * counter moves only when sleep_until is called. Both turn elapsed milliseconds into local time
 * through local_at.
 */
#include "platform/runtime/clock.h"

#include <chrono>
#include <thread>

namespace talvenik {

namespace {

std::tm local_at(std::time_t start, std::int64_t elapsed_ms, int* hundredths) {
  const std::time_t t = start + static_cast<std::time_t>(elapsed_ms / 1000);
  std::tm out{};
  localtime_r(&t, &out);
  // 12345 ms gives 12 whole seconds above and 345 / 10 = 34 hundredths here.
  if (hundredths) *hundredths = static_cast<int>((elapsed_ms % 1000) / 10);
  return out;
}

class RealClock final : public Clock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {
    // The system clock is read only here, so a later change to it does not shift local_time.
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    start_epoch_ms_ = std::chrono::duration_cast<std::chrono::milliseconds>(wall).count();
  }
  std::int64_t now_ms() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
        .count();
  }
  void sleep_until(std::int64_t t) override {
    std::this_thread::sleep_until(start_ + std::chrono::milliseconds(t));
  }
  bool is_virtual() const override { return false; }
  std::tm local_time(int* hundredths) const override {
    const std::int64_t wall_ms = start_epoch_ms_ + now_ms();
    // Summed before the split so that fractions carry: a start 900 ms into a second plus 200 ms
    // elapsed falls in the next second, at 10 hundredths.
    return local_at(static_cast<std::time_t>(wall_ms / 1000), wall_ms % 1000, hundredths);
  }

 private:
  std::chrono::steady_clock::time_point start_;
  std::int64_t start_epoch_ms_ = 0;
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::time_t start) : start_(start) {}
  std::int64_t now_ms() const override { return now_; }
  void sleep_until(std::int64_t t) override {
    // A time already passed leaves the counter alone, so virtual time never runs backwards.
    if (t > now_) now_ = t;
  }
  bool is_virtual() const override { return true; }
  std::tm local_time(int* hundredths) const override { return local_at(start_, now_, hundredths); }

 private:
  std::time_t start_;
  std::int64_t now_ = 0;
};

}  // namespace

std::unique_ptr<Clock> make_real_clock() { return std::make_unique<RealClock>(); }
std::unique_ptr<Clock> make_virtual_clock(std::time_t start_epoch) {
  return std::make_unique<VirtualClock>(start_epoch);
}

}  // namespace talvenik
