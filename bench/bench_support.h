// Pieces the benchmarks share: CPU time from a rusage, a display that
// counts the pictures the machine gives it, and the child's side of a
// benchmark that runs the show in a process of its own.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/runtime/display.h"
#include "platform/runtime/machine.h"
#include "platform/runtime/program_exit.h"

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

// The child's side: a machine of `config` whose display counts its
// presents, then body(machine); writes the count, or why there is none (the
// display did not open: unopened + its reason), to report_fd and ends the
// process, status 0 with a count.
template <class Body>
[[noreturn]] void count_presents_in_child(const MachineConfig& config, const std::string& unopened, int report_fd,
                                          Body body) {
  std::string report;
  {
    Machine m(config);
    MachineScope scope(m);
    try {
      m.open_graphics();
      if (!m.graphics_open) throw unopened + m.display_error;
      auto counting = std::make_unique<CountingDisplay>(std::move(m.display));
      CountingDisplay& display = *counting;
      m.display = std::move(counting);
      body(m);
      report = std::to_string(display.presents);
    } catch (const std::string& why) {
      report = why;
    } catch (const ProgramExit& e) {
      report = "ended with status " + std::to_string(e.status);
    }
  }
  [[maybe_unused]] auto n = ::write(report_fd, report.data(), report.size());
  std::_Exit(report.find_first_not_of("0123456789") == std::string::npos ? 0 : 1);
}

}  // namespace talvenik
