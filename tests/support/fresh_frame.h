// What the stage tests share about a fresh frame: the draws its background
// makes, and the state every stage test starts from.
#pragma once

#include "scenes_one/lib_one_fixture.h"  // Draws, seed_where
#include "support/fresh_show.h"    // fresh_libraries_and_driver

namespace talvenik::testing {

// A fresh frame draws 599 dots of three draws each, then x, y, x2 and y2.
inline constexpr int kFrameDraws = 599 * 3 + 4;

// The draws an entry sees when it runs over a fresh frame after srand(seed).
inline Draws after_frame(unsigned seed) {
  Draws d(seed);
  d.skip(kFrameDraws);
  return d;
}

// The first seed whose draws after a fresh frame satisfy pred(Draws&).
template <class Pred>
unsigned frame_seed_where(Pred pred) {
  return seed_where([&](Draws& d) {
    d.skip(kFrameDraws);
    return pred(d);
  });
}

}  // namespace talvenik::testing
