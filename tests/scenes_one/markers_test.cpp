// The triangle and star markers.
#include <gtest/gtest.h>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Markers = LibOneTest;

// The outline is closed: each line starts where the one before ended (the
// star's eighth line starts one pixel lower, as drawn).
void expect_closed(const std::vector<std::vector<long>>& segments, std::size_t offset_at) {
  for (std::size_t i = 0; i < segments.size(); i++) {
    const auto& next = segments[(i + 1) % segments.size()];
    const long dy = (i + 1 == offset_at) ? 1 : 0;
    EXPECT_EQ(next[0], segments[i][2]) << "line " << i;
    EXPECT_EQ(next[1], segments[i][3] + dy) << "line " << i;
  }
}

TEST_F(Markers, TheTrianglePointsUpFromItsPosition) {
  const Lines lines = trace_of(tm, [&] { one.draw_triangle(100, 200); });
  EXPECT_EQ(lines, (Lines{"line 140 225 146 233", "line 146 233 134 233", "line 134 233 140 225"}));
}

TEST_F(Markers, TheStarIsATenLineOutlineBelowAndRightOfItsPosition) {
  const auto segments = args_of(trace_of(tm, [&] { one.draw_star(10, 20); }), "line ");
  ASSERT_EQ(segments.size(), 10u);
  EXPECT_EQ(segments[0], (std::vector<long>{40, 40, 43, 47}));
  expect_closed(segments, 7);
  // Its ten points from the tip round (the eighth line starts one below its point).
  const std::vector<std::vector<long>> points = {{40, 40}, {43, 47}, {51, 46}, {44, 54}, {45, 61},
                                                 {40, 55}, {34, 61}, {36, 52}, {29, 47}, {37, 48}};
  for (std::size_t i = 0; i < 10; i++) EXPECT_EQ((std::vector<long>{segments[i][0], segments[i][1] - (i == 7)}), points[i]) << i;
  for (const auto& s : segments) {
    EXPECT_GE(std::min(s[0], s[2]), 10 + 19);
    EXPECT_LE(std::max(s[0], s[2]), 10 + 41);
    EXPECT_GE(std::min(s[1], s[3]), 20 + 20);
    EXPECT_LE(std::max(s[1], s[3]), 20 + 41);
  }
}

TEST_F(Markers, PositionsAreClassicIntsAndLeaveTheModuleVariablesAlone) {
  // A position beyond 16 bits (as --scene may pass) is the classic int it wraps to.
  one.cx = 5;
  one.cy = 6;
  one.cz = 7;
  const auto by_name = [](std::string_view name) {
    for (const NamedRoutine& r : scene_one_catalogue())
      if (r.name == name) return r.run;
    return static_cast<void (*)(const RoutineArgs&)>(nullptr);
  };
  const Lines wrapped = trace_of(tm, [&] {
    by_name("draw_triangle")({65536 + 100, 200 - 65536, 0, 0});
    by_name("draw_star")({65536 + 10, 20, 0, 0});
  });
  const Lines plain = trace_of(tm, [&] {
    one.draw_triangle(100, 200);
    one.draw_star(10, 20);
  });
  EXPECT_EQ(wrapped, plain);
  EXPECT_EQ(one.cx, 5);
  EXPECT_EQ(one.cy, 6);
  EXPECT_EQ(one.cz, 7);
}

}  // namespace
}  // namespace talvenik::testing
