// The circle and orbit scenes: what circle_matrix and atom_ellipse take
// from the routine before them, the size of black_hole's funnel, and the
// fills that must stay inside their outlines.
#include <gtest/gtest.h>

#include <string>

#include "scenes_two/lib_two_fixture.h"

namespace talvenik::testing {
namespace {

// A routine run before the one under test, so that it finds the scratch
// values this one left (none: the library as the program starts it).
struct Before {
  const char* name;
  void (*routine)();
};

void PrintTo(const Before& b, std::ostream* os) { *os << b.name; }
std::string before_name(const ::testing::TestParamInfo<Before>& info) { return info.param.name; }

const Before kNothing{"nothing", nullptr};
const Before kLocator{"circle_locator", [] { lib_two().circle_locator(); }};
const Before kMatrix{"circle_matrix", [] { lib_two().circle_matrix(); }};
const Before kBigCircle{"big_circle", [] { lib_two().big_circle(); }};
const Before kAtomEllipse{"atom_ellipse", [] { lib_two().atom_ellipse(); }};
// Twice in a row, after a routine that sets the value read.
const Before kLocatorMatrix{"circle_locator_circle_matrix", [] {
                              lib_two().circle_locator();
                              lib_two().circle_matrix();
                            }};
const Before kBigCircleAtom{"big_circle_atom_ellipse", [] {
                              lib_two().big_circle();
                              lib_two().atom_ellipse();
                            }};

class CircleMatrixAfter : public LibTwoTest, public ::testing::WithParamInterface<Before> {};

TEST_P(CircleMatrixAfter, DrawsItsMovingLinesInTheColourLeftInC1) {
  if (GetParam().routine) {
    srand(7);
    GetParam().routine();
  }
  const Int left = two.c1;
  if (GetParam().routine == nullptr) {
    EXPECT_EQ(left, 0);  // black: only the erasing shows
  } else {
    EXPECT_NE(left, 0);
  }
  const Lines colours = matching(run(3, [&] { two.circle_matrix(); }), "setcolor ");
  ASSERT_EQ(colours.size(), 6u + 2 * 50);
  for (std::size_t n = 6; n < colours.size(); n += 2) {
    ASSERT_EQ(colours[n], "setcolor " + num(left));
    ASSERT_EQ(colours[n + 1], "setcolor 0");
  }
  EXPECT_EQ(two.c1, left);  // for the next reader too
}

INSTANTIATE_TEST_SUITE_P(Readers, CircleMatrixAfter, ::testing::Values(kNothing, kLocator, kAtomEllipse, kLocatorMatrix),
                         before_name);

struct CentreCase {
  Before before;
  int lowest_c2, highest_c2;  // what the routine before leaves in c2
};

void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.before.name; }

class AtomEllipseAfter : public LibTwoTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(AtomEllipseAfter, CentresItsOrbitAtTheC2LeftPlus205) {
  const CentreCase& c = GetParam();
  const auto fresh = args_of(run(5, [&] { two.atom_ellipse(); }), "circle ");  // c2 = 0: x = 205 + ...
  ASSERT_EQ(fresh.size(), 2u * 120);

  two = SceneTwo{};
  if (c.before.routine) {
    srand(11);
    c.before.routine();
  }
  const Int c2 = two.c2;
  EXPECT_GE(c2, c.lowest_c2);
  EXPECT_LE(c2, c.highest_c2);
  const auto moved = args_of(run(5, [&] { two.atom_ellipse(); }), "circle ");
  ASSERT_EQ(moved.size(), fresh.size());
  for (std::size_t n = 0; n < fresh.size(); ++n)
    ASSERT_EQ(moved[n], (Args{fresh[n][0] + c2, fresh[n][1], fresh[n][2]})) << "circle " << n;
  EXPECT_EQ(two.c2, c2);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, AtomEllipseAfter,
    ::testing::Values(CentreCase{kNothing, 0, 0}, CentreCase{kMatrix, 1, 6},  // the last random grid column
                      CentreCase{kBigCircle, 1, 199}, CentreCase{kBigCircleAtom, 1, 199}),
    [](const auto& row) { return std::string(row.param.before.name); });

struct FunnelCase {
  int c2;           // random(10): the funnel has c2 + 5 circles
  Args radii;
};

class BlackHole : public LibTwoTest, public ::testing::WithParamInterface<FunnelCase> {};

TEST_P(BlackHole, FlashesItsFunnelEightTimesOnePixelFurtherRight) {
  const FunnelCase& f = GetParam();
  const unsigned seed = seed_where([&](Draws& d) { return d(10) == f.c2; });
  const Lines lines = run(seed, [&] { two.black_hole(100, 250); });
  const auto circles = args_of(lines, "circle ");
  const std::size_t n = f.radii.size();
  ASSERT_EQ(circles.size(), 8 * 2 * n);
  EXPECT_EQ(count_prefix(lines, "delay 10"), int(8 * n));
  for (std::size_t k = 0; k < 8; ++k)
    for (std::size_t i = 0; i < n; ++i) {
      const long j = long(i) + 2;
      const Args at = {100 + 10 * j + long(k) + 100, 250 - 6 * j + 50, f.radii[i]};
      ASSERT_EQ(circles[2 * n * k + i], at);
      ASSERT_EQ(circles[2 * n * k + n + i], at);  // erased
    }
  EXPECT_EQ(two.k2, 8);
  EXPECT_EQ(two.j2, f.c2 + 7);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlackHole,
                         ::testing::Values(FunnelCase{0, {150, 100, 75, 60, 50}},
                                           FunnelCase{9, {150, 100, 75, 60, 50, 42, 37, 33, 30, 27, 25, 23, 21, 20}}),
                         [](const auto& row) { return "c2_" + std::to_string(row.param.c2); });

// A filled outline: every pixel left is the outline's colour or the fill's,
// and the fill stays inside.
struct FillCase {
  const char* name;
  void (*routine)();
  int (*outline)(const SceneTwo&);
  int (*fill)(const SceneTwo&);
  bool (*inside)(const SceneTwo&, int x, int y);
  int at_least;  // fill pixels
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

bool in_disc(int x, int y, int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

class FilledOutline : public LibTwoTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledOutline, LeavesOnlyTheOutlineAndTheFillInsideIt) {
  const FillCase& c = GetParam();
  run(1, c.routine);
  const unsigned outline = unsigned(c.outline(two)) % 16, fill = unsigned(c.fill(two)) % 16;
  int filled = 0, stray = 0, leaked = 0;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      const unsigned p = pixel(x, y);
      if (p == 0 || p == outline) continue;
      if (p != fill) stray++;
      else if (!c.inside(two, x, y)) leaked++;
      else filled++;
    }
  EXPECT_EQ(stray, 0);
  EXPECT_EQ(leaked, 0);
  EXPECT_GE(filled, c.at_least);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FilledOutline,
    ::testing::Values(
        // The locked ring: green, its inside blue; the sweeping rings are all erased.
        FillCase{"circle_locator", [] { lib_two().circle_locator(); }, [](const SceneTwo&) { return 2; },
                 [](const SceneTwo&) { return 1; },
                 [](const SceneTwo& s, int x, int y) { return in_disc(x, y, s.c2 + 280, s.c3 + 20, 70); }, 5000},
        // The cross-hatch stops at the ring of dots and at the chords.
        FillCase{"big_circle", [] { lib_two().big_circle(); }, [](const SceneTwo& s) { return s.c1 + 1; },
                 [](const SceneTwo& s) { return s.c1 + 2; },
                 [](const SceneTwo& s, int x, int y) { return in_disc(x, y, s.c2 + 205, 205, s.c4 + 6); }, 200},
        // The wide dots stay in the data window.
        FillCase{"rel_data", [] { lib_two().rel_data(); }, [](const SceneTwo& s) { return s.c1 + 1; },
                 [](const SceneTwo& s) { return s.c1 + 2; },
                 [](const SceneTwo& s, int x, int y) {
                   return x > s.c2 + 40 && x < s.c2 + s.c3 + 75 && y > 30 && y < 441;
                 },
                 1000}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talvenik::testing
