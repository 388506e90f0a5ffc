// The frame state: the values the show loop and the three stages
// share. One value lives for the whole run and is passed by reference to each
// stage, so everything in it keeps its value from stage to stage and from
// frame to frame; nothing is re-initialised at the top of a frame.
#pragma once

#include "platform/raster/numeric.h"

namespace talvenik {

struct FrameState {
  // Per-frame parameters: x and x2 are random(200), y and y2 random(380),
  // unless a stage A entry replaced x2 and y2.
  Int x = 0, y = 0, x2 = 0, y2 = 0;
  // The last dot: raw position (drawn at x1 + 40, y1 + 35) and colour. The
  // stages also use c as their own colour variable.
  Int x1 = 0, y1 = 0, c = 0;
  // Next frame's dot colour override (0: none) and dot loop limit; the loop
  // resets both after drawing its dots.
  Int cc = 0;
  Float ix = 600.0;
  // The stage picks: a random entry of each table.
  Int s = 0, p = 0, q = 0;
  // Scratch of the stage entries. Some entries read one of these before
  // writing it, so they start at zero and carry over between frames.
  Int r = 0, cv = 0, cw = 0, cx = 0, cy = 0, cz = 0, j = 0, k = 0;
  Float sx = 0.0, dx = 0.0, fy = 0.0, z = 0.0, bx = 0.0;
  // 21 coordinate pairs at most (stage B entry 46, stage C value 23).
  Int var[42] = {};
  // Number text; wider than the five characters the entries need, so that
  // no number in any base can write past it.
  char string[40] = {};
};

}  // namespace talvenik
