// The clock behind delay, gettime and _dos_getdate: real time for users, a
// virtual clock for tests and --no-delay (waiting advances it at once).
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace talvenik {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock started.
  virtual std::int64_t now_ms() const = 0;
  // Sleeps (or, virtually, jumps) until now_ms() >= t.
  virtual void sleep_until(std::int64_t t) = 0;
  virtual bool is_virtual() const = 0;
  // Local wall-clock time now: the start time plus the elapsed milliseconds.
  virtual std::tm local_time(int* hundredths) const = 0;
};

std::unique_ptr<Clock> make_real_clock();
// A virtual clock whose wall time starts at start_epoch (seconds since 1970, local).
std::unique_ptr<Clock> make_virtual_clock(std::time_t start_epoch);

}  // namespace talvenik
