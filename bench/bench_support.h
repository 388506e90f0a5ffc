// Pieces the benchmarks share: CPU time from a rusage, and a display that
// counts the pictures the machine gives it.
#pragma once

#include <sys/resource.h>

#include <memory>

#include "platform/runtime/display.h"

namespace talvenik {

// User and system time of a rusage, in seconds.
inline double cpu_seconds(const rusage& u) {
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// This process's, every thread's.
inline double process_cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return cpu_seconds(u);
}

// A display that counts what the machine gives it (wrapped round the real one).
class CountingDisplay final : public Display {
 public:
  explicit CountingDisplay(std::unique_ptr<Display> inner) : inner_(std::move(inner)) {}
  long presents = 0;
  void present(const Surface& s) override {
    ++presents;
    inner_->present(s);
  }
  void pump(KeyQueue& k, int t) override { inner_->pump(k, t); }
  int present_interval_ms() const override { return inner_->present_interval_ms(); }
  bool needs_redraw() const override { return inner_->needs_redraw(); }
  bool has_keyboard() const override { return inner_->has_keyboard(); }
  const char* name() const override { return inner_->name(); }

 private:
  std::unique_ptr<Display> inner_;
};

}  // namespace talvenik
