/*
 * Discards the picture and never yields a key; waiting returns false at once, so a caller is not
 * held back by it.
 */
#include "platform/display.h"

namespace talvenik {

namespace {

class HeadlessDisplay final : public Display {
 public:
  void present(const Surface&) override {}
  void pump(KeyQueue&) override {}
  bool wait_event(int) override { return false; }
  int present_interval_ms() const override { return 0; }
  bool has_keyboard() const override { return false; }
};

}  // namespace

std::unique_ptr<Display> open_headless_display() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace talvenik
