// What the web unit shares between its displays: the page's timers, through
// which every wait of the show is a pause of the page (Asyncify unwinds the
// show's blocking call and resumes it when the timer fires), and the page's
// keys, which wake such a pause at once.
#pragma once

#include <optional>

#include "platform/runtime/keyboard.h"

namespace talvenik::web {

class PageWaits {
 public:
  // Work that never waits (the virtual clock) still gives the page a turn
  // every turn_ms, so it keeps drawing and hearing keys.
  explicit PageWaits(int turn_ms);

  // Waits up to ms (0: does not wait) or until a key arrives.
  void wait(int ms, bool wake_on_key);

 private:
  static constexpr int kWaitsPerLook = 64;
  bool turn_due();

  double turn_ms_ = 0;
  std::optional<double> last_turn_ms_;  // the page's clock, milliseconds
  int unlooked_ = 0;                    // waits since the clock was read
};

// The page's keyboard: from listen() on, the keys the show takes go into a
// queue of the page's; take() moves them into the key queue in the classic
// form. forget() stops listening.
void listen_keys();
void forget_keys();
void take_keys(KeyQueue& keys);

}  // namespace talvenik::web
