// Stage B's own scenes where a rule is subtle: counts that can be zero,
// colours that wrap to black, state read on entry, erasing that must leave
// nothing, and point lists that move by the rules of their steps.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>

#include "platform/raster/surface.h"
#include "stage_b/stage_b_fixture.h"
#include "support/pixels.h"

namespace talvenik::testing {
namespace {

constexpr int kPieChartRow = 30, kCircleStorm = 34, kRadiusDial = 16, kArrows = 10, kBrownian = 35,
              kSpray = 2, kHarmonic = 23, kStarField = 46, kSwelling = 52, kDriftTrails = 67, kRacers = 68,
              kStarPath = 45;

using StageBScenes = StageBTest;

// One pie per k = 1..cw - 1, each of random(12) slices at its own centre:
// a count of 0 draws nothing (and divides by nothing), counts of 10 and 11
// end on the refused patterns 12 and 13, which leave pattern 11 in colour 11.
TEST_F(StageBScenes, PieChartRowDrawsEachPieWithItsSliceCount) {
  struct Want {
    const char* what;
    std::function<bool(const std::vector<int>&)> counts;  // cw, then a count per pie
  };
  const Want wants[] = {
      {"a single pie", [](const std::vector<int>& d) { return d[0] == 2; }},
      {"a pie of no slice", [](const std::vector<int>& d) { return std::count(d.begin() + 1, d.end(), 0) > 0; }},
      {"a last pie of 10 or 11", [](const std::vector<int>& d) { return d.size() > 1 && d.back() >= 10; }},
  };
  const auto pie_draws = [](Draws& d) {
    std::vector<int> v{d(5) + 2};
    for (int k = 1; k <= v[0] - 1; ++k) v.push_back(d(12));
    return v;
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.what);
    const unsigned seed = frame_seed_where([&](Draws& d) { return w.counts(pie_draws(d)); });
    Draws d = after_frame(seed);
    const std::vector<int> want = pie_draws(d);
    const Lines trace = run_fresh(kPieChartRow, seed);
    const int cw = want[0];
    for (int k = 1; k <= cw - 1; ++k) {
      int slices = 0;
      for (const Args& a : args_of(trace, "pieslice "))
        slices += a[0] == 150 * k - 4 * cw && a[1] == 30 * k + 150 && a[4] == 100 - 6 * cw;
      EXPECT_EQ(slices, want[static_cast<std::size_t>(k)]) << "pie " << k;
    }
    EXPECT_EQ(count_prefix(trace, "pieslice "), std::accumulate(want.begin() + 1, want.end(), 0));
    if (want.back() >= 10) {
      EXPECT_EQ(surface().fill_settings.pattern, 11);
      EXPECT_EQ(surface().fill_settings.color, 11);
    }
  }
}

// A first draw of 1 gives 200 thick circles, any other 1000 thin ones; both
// end solid and normal width.
TEST_F(StageBScenes, CircleStormIsThickOneRunInThree) {
  for (const bool thick : {true, false}) {
    const unsigned seed = frame_seed_where([&](Draws& d) { return (d(3) == 1) == thick; });
    const Lines trace = run_fresh(kCircleStorm, seed);
    EXPECT_EQ(count_prefix(trace, "circle "), thick ? 200 : 1000);
    EXPECT_EQ(count_prefix(trace, "setlinestyle 0 1 3"), thick ? 1 : 0);
    EXPECT_EQ(trace.back(), "setlinestyle 0 1 1");
    EXPECT_EQ(surface().line_settings.thickness, 1);
  }
}

// The dial's colour is c + 1 with the c it finds, as a 16-bit sum: 15 gives
// 16 (black), 32767 gives -32768 (black too).
TEST_F(StageBScenes, RadiusDialTakesTheColourItFinds) {
  struct Case {
    Int c;
    int colour;
  };
  for (const Case k : {Case{0, 1}, Case{6, 7}, Case{15, 16}, Case{INT16_MAX, INT16_MIN}}) {
    f.c = k.c;
    const Lines trace = run_on_state(kRadiusDial, 4);
    const Lines colours = matching(trace, "setcolor ");
    EXPECT_EQ(colours.size(), 120u);
    for (std::size_t n = 0; n < colours.size(); n += 2) {
      EXPECT_EQ(colours[n], "setcolor " + num(k.colour)) << n;
      EXPECT_EQ(colours[n + 1], "setcolor 8") << n;
    }
    if (k.colour % 16 == 0) {  // the tips are black: only grey spokes stay
      EXPECT_EQ(count_pixels(surface()), count_pixels(surface(), 8));
    }
  }
}

// The arrows set no colour or style: black after a stage A that ended by
// erasing, otherwise the colour and thickness left current.
TEST_F(StageBScenes, ArrowsDrawInWhatStageALeft) {
  setcolor(0);
  run_on_state(kArrows, 5);
  EXPECT_EQ(count_pixels(surface()), 0);

  setcolor(13);
  setlinestyle(0, 1, 3);
  const Lines trace = run_on_state(kArrows, 5);
  EXPECT_EQ(count_prefix(trace, "set"), 0);
  EXPECT_GT(count_pixels(surface(), 13), 9 * 3 * 30);
  EXPECT_EQ(count_pixels(surface()), count_pixels(surface(), 13));
}

// The fourteen particles start from the same places every run, the frame's
// var untouched: the first step is within 5 of the grid, or of (0, 0).
TEST_F(StageBScenes, BrownianParticlesStartFromTheGridEveryRun) {
  const int start[14][2] = {{50, 150},  {150, 150}, {250, 150}, {350, 150}, {450, 150}, {550, 150}, {50, 300},
                            {150, 300}, {250, 300}, {350, 300}, {450, 300}, {550, 300}, {0, 0},     {0, 0}};
  for (Int& v : f.var) v = 77;
  for (unsigned seed : {1u, 9u}) {
    const std::vector<Args> rings = args_of(run_on_state(kBrownian, seed), "circle ");
    ASSERT_EQ(rings.size(), 1500u * 14u);
    for (int n = 0; n < 14; ++n) {
      EXPECT_LE(std::abs(rings[static_cast<std::size_t>(n)][0] - start[n][0]), 5) << n;
      EXPECT_LE(std::abs(rings[static_cast<std::size_t>(n)][1] - start[n][1]), 5) << n;
    }
  }
  for (Int v : f.var) EXPECT_EQ(v, 77);
}

// The labels end with the text style unscaled: triplex, size 1.
TEST_F(StageBScenes, AsteriskSprayEndsWithoutScaling) {
  run_fresh(kSpray, 1);
  EXPECT_EQ(surface().text_settings.font, 1);
  EXPECT_EQ(surface().text_settings.charsize, 1);
  EXPECT_FALSE(surface().text_settings.user_scale);
}

// Every wave is erased: of the scene's colour only the caption stays, at
// (240, 445), and the entry ends 100 ms after it.
TEST_F(StageBScenes, HarmonicScanLeavesOnlyItsCaption) {
  const Lines trace = run_on_state(kHarmonic, 6);
  const int colour = args(matching(trace, "setcolor ").back())[0];
  EXPECT_EQ(find_line(trace, "moveto 240 445"), trace.size() - 3);
  EXPECT_EQ(trace.back(), "delay 100");
  int above_caption = 0;
  for (int y = 0; y < 440; ++y)
    for (int x = 0; x < 640; ++x) above_caption += surface().pixels[static_cast<std::size_t>(y * 640 + x)] != Pixel{};
  EXPECT_EQ(above_caption, 0);
  EXPECT_GT(count_pixels(surface(), colour), 0);
}

// Star s of a pass stands where the last pass's star moved by
// random(10) - cw on each axis, or, when that one had left the field, at a
// new place (30..619, 30..470) plus the step. 21 stars; none spills.
TEST_F(StageBScenes, StarFieldStarsDriftAndComeBack) {
  for (const int cw : {0, 9}) {
    SCOPED_TRACE("cw " + num(cw));
    const unsigned seed = frame_seed_where([&](Draws& d) { return d(10) == cw; });
    const std::vector<Args> lines = args_of(run_fresh(kStarField, seed), "line ");
    ASSERT_EQ(lines.size(), 200u * 2u * 21u * 10u);
    // The star's first stroke starts at (x + 30, y + 20).
    const auto star = [&](int pass, int s) {
      const Args& a = lines[static_cast<std::size_t>((pass * 42 + s) * 10)];
      return std::pair<long, long>{a[0] - 30, a[1] - 20};
    };
    int came_back = 0;
    for (int pass = 1; pass < 200; ++pass)
      for (int s = 0; s <= 20; ++s) {
        const auto [px, py] = star(pass - 1, s);
        const auto [x, y] = star(pass, s);
        if (px <= 0 || px >= 590 || py <= 0 || py >= 450) {
          ++came_back;
          EXPECT_TRUE(x >= 30 - cw && x <= 619 + 9 - cw && y >= 30 - cw && y <= 470 + 9 - cw) << pass << " " << s;
        } else {
          EXPECT_TRUE(x - px >= -cw && x - px <= 9 - cw && y - py >= -cw && y - py <= 9 - cw) << pass << " " << s;
        }
      }
    EXPECT_GT(came_back, 0);
    EXPECT_EQ(f.string[0], '\0');  // nothing past var's 42 values
  }
}

TEST_F(StageBScenes, SwellingStackOfNoWaveDrawsNothing) {
  const unsigned seed = frame_seed_where([](Draws& d) { return d.skip(1), d(40) == 0; });
  const Lines trace = run_fresh(kSwelling, seed);
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_TRUE(begins_with(trace[0], "setcolor "));
}

// Particle 15 draws in 16, black, cutting into the other trails.
TEST_F(StageBScenes, DriftTrailsParticle15IsBlack) {
  const Lines colours = matching(run_fresh(kDriftTrails, 3), "setcolor ");
  ASSERT_EQ(colours.size(), 300u * 20u);
  for (std::size_t n = 15; n < colours.size(); n += 20) ASSERT_EQ(colours[n], "setcolor 16") << n;
}

// Racer s runs 0, v, 2v, ... and, at 600 or more, goes on from 5 + v; all
// bars are erased by the end.
TEST_F(StageBScenes, RacersWrapAndLeaveNoBar) {
  const Lines trace = run_on_state(kRacers, 8);
  EXPECT_EQ(count_pixels(surface()), 0);
  EXPECT_EQ(surface().line_settings.thickness, 1);
  for (int s = 0; s <= 11; ++s) {
    std::vector<long> xs;  // the first bar of each drawn pair in lane s
    const std::string colour = "setcolor " + num(2 * s + 1);
    for (std::size_t n = 0; n + 1 < trace.size(); ++n)
      if (trace[n] == colour && args(trace[n + 1])[1] == 40 * s) xs.push_back(args(trace[n + 1])[0]);
    ASSERT_EQ(xs.size(), 250u);
    const long v = xs[1];
    EXPECT_TRUE(v >= 3 && v <= 12);
    bool wrapped = false;
    for (std::size_t k = 1; k < xs.size(); ++k) {
      const long want = xs[k - 1] >= 600 ? 5 + v : xs[k - 1] + v;
      wrapped |= xs[k - 1] >= 600;
      EXPECT_EQ(xs[k], want) << "racer " << s << " step " << k;
    }
    EXPECT_TRUE(wrapped) << s;
  }
}

// The path never ends a step at or past x 580 or y 460; the entry ends with
// the style reset and a one-second pause, cw, cv at the path's end.
TEST_F(StageBScenes, StarPathJumpsBackAndEndsWithAPause) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const Lines trace = run_fresh(kStarPath, seed);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2], "setlinestyle 0 1 1");
    EXPECT_EQ(trace.back(), "delay 1000");
    // Path lines follow their setcolor c + 2; stars follow c + 1.
    const std::string path_colour = matching(trace, "setcolor ")[1];
    Args last;
    for (std::size_t n = 0; n + 1 < trace.size(); ++n)
      if (trace[n] == path_colour) {
        last = args(trace[n + 1]);
        EXPECT_LT(last[2], 580);
        EXPECT_LT(last[3], 460);
      }
    EXPECT_EQ((Args{f.cw, f.cv}), (Args{last[2], last[3]}));
  }
}

}  // namespace
}  // namespace talvenik::testing
