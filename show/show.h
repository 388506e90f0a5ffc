// The show driver: its two module variables, the frame loop, and the pieces
// the stages share with it (the chart axes, the coprocessor note).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/raster/numeric.h"
#include "platform/raster/surface.h"
#include "scenes_two/scene_two.h"  // lines_draw
#include "show/frame_state.h"

namespace talvenik {

namespace show {
// The pause between stages in milliseconds: 300 at start-up, then whatever
// the speed page gives (0..900).
inline Int sd = 300;
// The dot loop's counter; the Run screen's rectangles and a few stage
// entries use it too.
inline Float i = 0.0;
}  // namespace show

// What the command line changes in the loop. The defaults are the plain show.
struct ShowOptions {
  // End after this many frames, as if a key were waiting at the next test.
  std::optional<std::int64_t> frames;
  // End at the first key test at or after this clock time (milliseconds).
  std::optional<std::int64_t> end_at_ms;
  // Pinned entries per stage (A, B, C): frame n runs item (n - 1) mod size
  // in place of the random pick, which is still drawn.
  std::vector<int> pins[3];
  // Called just before each clear of the screen at the top of a pass: the
  // picture the previous frame left (or the Run screen, the first time).
  std::function<void()> before_clear;
};

// What the title and the Run screen leave for the first frame, after its
// clear: a cleared surface in the state initgraph sets but for the title's
// solid light grey fill, triplex size 1 text and the colour of "Program
// Running!", and the dot counter where the Run screen's rectangles left it.
// Screen-saver mode and --scene start from it without drawing them, so that
// whatever draws in the style it finds draws as in the show.
void set_show_start(Surface& s);

// The frame loop, until a key is waiting at its test (the key stays unread).
void show_loop(FrameState& f, const ShowOptions& options = {});

// A frame's background after its clear and key test: the grey axes, the
// dots, the per-frame parameters and the resets of the line style, the dot
// colour and the dot limit.
void frame_background(FrameState& f);

// One stage entry over a fresh frame: the clear, the background, the entry
// (the gallery and --scene A12 show entries this way).
struct StageEntry;
void run_entry_alone(const StageEntry& entry, FrameState& f);

// The chart axes in one colour (0 erases them, 7 is the frame's own grey).
void axes_in(int colour);

// One line at (100, 400) on the math coprocessor, in the caller's colour and
// text style.
void proc_prec();

}  // namespace talvenik
