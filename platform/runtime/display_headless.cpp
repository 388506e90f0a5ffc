/*
 * Implements a display that discards every picture and queues no keys, and an opener that accepts
 * only the kind "headless".
 */
#include "platform/runtime/display.h"
#include "platform/runtime/signals.h"

namespace talvenik {

namespace {

// No output and no keyboard; its waits still return early on a signal.
class HeadlessDisplay final : public Display {
 public:
  void present(const Surface&) override {}
  // The wait takes real time even when the machine's clock is virtual; the key queue is left
  // untouched.
  void pump(KeyQueue&, int timeout_ms) override { signals::sleep_ms(timeout_ms); }
  int present_interval_ms() const override { return 0; }
  bool has_keyboard() const override { return false; }
  const char* name() const override { return "headless"; }
};

}  // namespace

std::unique_ptr<Display> open_headless_display() { return std::make_unique<HeadlessDisplay>(); }

std::unique_ptr<Display> open_core_display(const DisplayOptions& options, std::string* error) {
  // Only the kind is looked at; the other options have no effect here.
  if (options.kind == "headless") return open_headless_display();
  if (error) *error = "no such display in this build (only headless)";
  return nullptr;
}

}  // namespace talvenik
