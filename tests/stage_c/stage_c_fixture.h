// Stage C under test: fresh scene libraries and show driver on a test
// machine, a value run over a fresh frame or inside the show loop, and the
// lines of a frame's stage C.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fresh_frame.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage.h"
#include "support/pixels.h"

namespace talvenik::testing {

// The stage C entry of a value.
inline const StageEntry& value_entry(int value) { return stage_c_table().table[static_cast<std::size_t>(value)]; }

class StageCTest : public ::testing::Test {
 protected:
  TestMachine tm;
  FrameState f;

  void SetUp() override {
    fresh_libraries_and_driver();
  }

  Surface& screen() { return tm->surface; }

  // Seeds the generator, draws a fresh frame (unless `over_frame` is false:
  // then the screen is only cleared) and returns what the value calls.
  Lines run_value(int value, unsigned seed, bool over_frame = true) {
    srand(seed);
    cleardevice();
    if (over_frame) frame_background(f);
    return trace_of(tm, [&] { value_entry(value).run(f); });
  }

  // Runs the value on the picture as it is, with a seeded generator.
  Lines run_on_picture(int value, unsigned seed) {
    srand(seed);
    return trace_of(tm, [&] { value_entry(value).run(f); });
  }

  // A show of `frames` frames with the stages pinned (an empty list: random);
  // `between` runs before each clear of the screen, the first frame's too.
  Lines run_show(unsigned seed, int frames, std::vector<int> a, std::vector<int> b, std::vector<int> c,
                 std::function<void()> between = {}) {
    ShowOptions options;
    options.before_clear = std::move(between);
    options.frames = frames;
    options.pins[0] = std::move(a);
    options.pins[1] = std::move(b);
    options.pins[2] = std::move(c);
    srand(seed);
    tm->keys.clear();  // the key that ended the last show is still waiting
    tm.take_lines();
    show_loop(f, options);
    return tm.take_lines();
  }
};

// Stage C of frame n in a show's trace: the lines after its note "# stage C
// ..." up to the frame's closing pause (delay sd + 100) and its two resets.
inline Lines stage_c_of_frame(const Lines& trace, int n) {
  std::size_t from = find_line(trace, "# frame " + std::to_string(n));
  if (from == npos) return {};
  from = find_line(trace, "# stage C ", from);
  if (from == npos) return {};
  std::size_t to = find_line(trace, "# frame ", from);
  if (to == npos) to = trace.size() - 2;  // the last pass: its clear and its key test
  // Back over the next pass's clear and key test, then over the closing steps.
  while (to > from && !(trace[to - 1] == "setbkcolor 0" && trace[to - 2] == "settextstyle 1 0 1")) --to;
  return to >= from + 4 ? Lines(trace.begin() + static_cast<long>(from) + 1, trace.begin() + static_cast<long>(to) - 3)
                        : Lines{};
}

}  // namespace talvenik::testing
