// A fresh scene library two on a fresh test machine as a fixture; the trace
// readers, seeds and argument helpers are the ones of library one's tests.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "scenes_one/lib_one_fixture.h"
#include "scenes_two/scene_two.h"

namespace talvenik::testing {

class LibTwoTest : public ::testing::Test {
 protected:
  TestMachine tm;
  SceneTwo& two = lib_two();

  void SetUp() override { two = SceneTwo{}; }

  // Seeds the generator and returns what the routine calls.
  template <class Routine>
  Lines run(unsigned seed, Routine&& routine) {
    srand(seed);
    return trace_of(tm, std::forward<Routine>(routine));
  }

  unsigned pixel(int x, int y) { return tm->surface.getpixel(x, y); }
  Surface& screen() { return tm->surface; }
};

}  // namespace talvenik::testing
