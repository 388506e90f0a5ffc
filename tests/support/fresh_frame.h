// What the stage tests share about a fresh frame: the draws its background
// makes, and the state every stage test starts from.
#pragma once

#include "scenes_one/lib_one_fixture.h"  // Draws, seed_where
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"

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

// Both libraries as at start-up, the stage pause and the dot counter too.
inline void fresh_libraries_and_driver() {
  lib_one() = SceneOne{};
  lib_two() = SceneTwo{};
  show::sd = 300;
  show::i = 0.0;
}

}  // namespace talvenik::testing
