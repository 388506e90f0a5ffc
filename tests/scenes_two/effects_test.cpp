// The picture effects on known pictures: the tear drops exactly the pixels
// below its line, Monte Carlo copies exactly the blocks its draws name, and
// the wipes black out everything they pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "scenes_two/lib_two_fixture.h"
#include "support/pixels.h"

namespace talvenik::testing {
namespace {

using Effects = LibTwoTest;

// A picture in which neighbouring pixels differ, all sixteen colours in it.
Frame known_picture() {
  Frame f;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) f[static_cast<std::size_t>(y * kScreenWidth + x)] = to_pixel((5 * x + 3 * y + x / 7) % 16);
  return f;
}

int at(const Frame& f, int x, int y) { return static_cast<int>(colour_of(f[static_cast<std::size_t>(y * kScreenWidth + x)])); }

// Every column of the torn picture, from the tear line down: the white edge,
// the gap in c1 + 1, then the column to its right dropped by c4; above the
// line it is untouched, and the last column read (579) and all right of it
// keep their pixels.
TEST_F(Effects, TearScreenDropsEachColumnBelowItsLineOneColumnLeft) {
  for (const unsigned seed : {1u, 7u, 40u}) {
    SCOPED_TRACE(seed);
    two = SceneTwo{};
    const Frame before = known_picture();
    screen().pixels = before;
    Draws d(seed);
    const int drop = d(80) + 30, gap = d(15) + 1;
    const Lines lines = run(seed, [&] { two.tear_screen(); });
    const Frame& after = screen().pixels;

    // The tear line of each column, as the draws move it.
    std::vector<int> tear;
    int line = 250;
    for (int x = 29; x <= 578; ++x) {
      line += d(5) - 2;
      tear.push_back(line);
      for (int y = 0; y < kScreenHeight; ++y) {
        const int want = y < line          ? at(before, x, y)
                         : y == line        ? 15
                         : y < line + drop  ? gap
                         : y <= 440 + drop  ? at(before, x + 1, y - drop)
                                            : at(before, x, y);
        ASSERT_EQ(at(after, x, y), want) << "pixel " << x << "," << y;
      }
    }
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 579; x < kScreenWidth; ++x) ASSERT_EQ(at(after, x, y), at(before, x, y)) << x << "," << y;
    // Column k is read from its tear line down to the plot's bottom, before
    // anything is written into it, and nothing else is read.
    const auto reads = args_of(lines, "getpixel ");
    std::size_t r = 0;
    for (int k = 30; k <= 579; ++k)
      for (int y = tear[static_cast<std::size_t>(k - 30)]; y <= 440; ++y, ++r) {
        ASSERT_LT(r, reads.size());
        ASSERT_EQ(reads[r], (Args{k, y, at(before, k, y)}));
      }
    EXPECT_EQ(r, reads.size());
    EXPECT_EQ(two.c4, drop);
  }
}

// Which block each copy takes and where it puts it, from the seed's draws;
// the copies applied one after another to a plain frame (the destination
// clipped at the right edge, the only edge a block can pass).
struct Copies {
  int half = 0;  // c6
  int count = 0;
  Frame frame;
};

Copies monte_carlo_model(unsigned seed, Frame frame) {
  Draws d(seed);
  d.skip(1);
  Copies m{d(15), 0, std::move(frame)};
  m.count = 5000 - 300 * m.half;
  const int size = 2 * m.half + 11;
  std::vector<Pixel> block(static_cast<std::size_t>(size * size));
  for (int n = 0; n < m.count; ++n) {
    const int c2 = d(600), c3 = d(410), c4 = d(600), c5 = d(400);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        block[static_cast<std::size_t>(y * size + x)] =
            to_pixel(at(m.frame, c2 + 15 - m.half + x, c3 + 25 - m.half + y));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size && c4 + 20 + x < kScreenWidth; ++x)
        m.frame[static_cast<std::size_t>((c5 + 30 + y) * kScreenWidth + c4 + 20 + x)] = block[static_cast<std::size_t>(y * size + x)];
  }
  return m;
}

TEST_F(Effects, MonteCarloCopiesTheBlocksItsDrawsName) {
  struct Case {
    int half;  // c6
    int copies;
    int size;
  };
  for (const Case& c : {Case{0, 5000, 11}, Case{14, 800, 39}, Case{7, 2900, 25}}) {
    SCOPED_TRACE(c.half);
    two = SceneTwo{};
    const unsigned seed = seed_where([&](Draws& d) {
      d.skip(1);  // c1
      return d(15) == c.half;
    });
    screen().pixels = known_picture();
    // The caption is drawn first, then the copies scramble the picture.
    const Copies model = monte_carlo_model(seed, [&] {
      Surface s = screen();
      s.setcolor(Draws(seed)(15) + 1);
      s.moveto(10, 5);
      s.outtext("Monte Carlo Simulation");
      return s.pixels;
    }());
    const Lines lines = run(seed, [&] { two.monte_carlo(); });
    ASSERT_EQ(model.count, c.copies);
    const auto taken = args_of(lines, "getimage ");
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(c.copies));
    EXPECT_EQ(taken[0][2] - taken[0][0] + 1, c.size);
    EXPECT_EQ(taken[0][3] - taken[0][1] + 1, c.size);
    EXPECT_EQ(count_prefix(lines, "putimage "), c.copies);
    EXPECT_TRUE(screen().pixels == model.frame);
  }
}

// diag_line blacks out the whole plot area inside its frame. diagonal_blank
// too, but for a thin wedge: its top end jumps from (31, 30) to (0, 33) in
// one step, so the two lines from there to the far end, (649, 441) and
// (649, 444), leave the pixels between them.
TEST_F(Effects, WipesBlackOutEverythingTheyPass) {
  const auto side = [](int x, int y, int x1, int y1, int x2, int y2) {
    return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
  };
  for (const bool blank : {false, true}) {
    SCOPED_TRACE(blank ? "diagonal_blank" : "diag_line");
    two = SceneTwo{};
    screen().pixels.fill(to_pixel(WHITE));
    const Lines lines = run(1, [&] { blank ? two.diagonal_blank() : two.diag_line(); });
    int left = 0;
    for (int y = 31; y <= 440; ++y)
      for (int x = 31; x <= 579; ++x) {
        if (!at(screen().pixels, x, y)) continue;
        ++left;
        // Below the line before the jump (less 2 pixels of its thickness),
        // above the line after it.
        EXPECT_TRUE(blank && side(x, y, 31, 28, 649, 439) > 0 && side(x, y, 0, 35, 649, 446) < 0) << x << "," << y;
      }
    EXPECT_EQ(left > 0, blank) << left;
    const auto last = args_of(lines, "line ").back();
    EXPECT_EQ(last[1], 441);  // the top end pushed below 440 ends the wipe
    EXPECT_EQ(two.c3, 441);
  }
}

}  // namespace
}  // namespace talvenik::testing
