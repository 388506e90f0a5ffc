// The picture resampled to the terminal's canvas: exact where it is of one
// colour, and a present that resamples only the damaged cells ends with the
// same pixels as resampling everything, naming exactly the cells that changed.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

#include "platform/displays/terminal/scaled_picture.h"
#include "support/surface_calls.h"

namespace talvenik {
namespace {

TEST(ScaledPictureAxis, WeighsEachCanvasPixelFullyAndReachesWhatItFeeds) {
  std::mt19937 rng(3);
  for (const int in : {kScreenWidth, kScreenHeight})
    for (const int out : {1, 7, 200, 479, 480, 536, 1280, 1600, 1999}) {
      ScaledPicture::Axis axis;
      axis.build(in, out);
      for (int o = 0; o < out; ++o) {
        int sum = 0;
        // The weights of pixel o lie from start[o] up to, not including, start[o + 1], so start
        // holds one entry more than there are pixels. Their sum must be exactly kOne, or a flat
        // colour could come out lighter or darker.
        for (int k = axis.start[static_cast<std::size_t>(o)]; k < axis.start[static_cast<std::size_t>(o) + 1]; ++k)
          sum += axis.weight[static_cast<std::size_t>(k)];
        ASSERT_EQ(sum, ScaledPicture::kOne) << in << " -> " << out << ", pixel " << o;
      }
      for (int trial = 0; trial < 50; ++trial) {
        const int lo = static_cast<int>(rng() % static_cast<unsigned>(in));
        // hi stays within lo to in - 1; as lo is at most in - 1, the modulus is never zero.
        const int hi = lo + static_cast<int>(rng() % static_cast<unsigned>(in - lo));
        int out_lo, out_hi;
        axis.reach(lo, hi, out_lo, out_hi);
        for (int o = 0; o < out; ++o) {
          const int first = axis.first[static_cast<std::size_t>(o)];
          // With first 10, start 20 and the next start 24, there are four weights, on inputs 10 to
          // 13.
          const int last = first + axis.start[static_cast<std::size_t>(o) + 1] - axis.start[static_cast<std::size_t>(o)] - 1;
          // Only a missed pixel fails: a reach that is too wide costs work, while one too narrow
          // would leave an old pixel on the canvas.
          if (last >= lo && first <= hi) {
            ASSERT_TRUE(o >= out_lo && o <= out_hi) << in << " -> " << out << ": " << lo << ".." << hi << " feeds " << o;
          }
        }
      }
    }
}

TEST(ScaledPicture, KeepsOneColourExact) {
  Surface s;
  s.setbkcolor(4);
  ScaledPicture p;
  p.resize(67, 25, 8, 8);
  std::vector<int> changed;
  p.update(s, s.damage, changed);
  EXPECT_EQ(changed.size(), 67u * 25u) << "the first update finds every cell new";
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) ASSERT_EQ(p.row(y)[x], default_palette()[4]) << x << "," << y;
}

struct NearSource {
  std::mt19937 rng;
  int next() {
    const int near = static_cast<int>(rng() % 800) - 80;
    return static_cast<int>((static_cast<unsigned>(near) << 8) | (rng() & 0xFF));
  }
};

TEST(ScaledPicture, DamagedCellsAloneMatchTheWholeAndNameWhatChanged) {
  struct Size {
    int cols, rows, cell_w, cell_h;
  };
  for (const Size size : {Size{67, 25, 8, 8}, Size{160, 60, 8, 8}, Size{31, 13, 10, 20}}) {
    NearSource src{std::mt19937(static_cast<unsigned>(size.cols))};
    testing::SurfaceCaller<NearSource> caller(src);
    Surface s;
    ScaledPicture p;
    p.resize(size.cols, size.rows, size.cell_w, size.cell_h);
    std::vector<int> changed;
    p.update(s, s.damage, changed);
    // Cleared after each update, so that the next one sees the damage of a single call.
    s.damage.clear();
    std::vector<std::uint32_t> before(static_cast<std::size_t>(p.width()) * static_cast<std::size_t>(p.height()));
    for (int call = 0; call < 150; ++call) {
      const char* name = caller.call(s);
      // Copied before the update overwrites the pixels. One copy from row 0 takes the whole
      // picture, which needs the rows to lie one after another without gaps.
      std::memcpy(before.data(), p.row(0), before.size() * sizeof(std::uint32_t));
      changed.clear();
      p.update(s, s.damage, changed);
      s.damage.clear();
      std::set<int> differ;
      // A pixel's cell is its cell row times the columns, plus its cell column: with 31 columns of
      // 10 x 20 cells, pixel (25, 47) is in cell 2 * 31 + 2 = 64.
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
          if (p.row(y)[x] != before[static_cast<std::size_t>(y * p.width() + x)])
            differ.insert(y / size.cell_h * size.cols + x / size.cell_w);
      // Sets ignore order and repeats, but a damaged cell whose pixels came out equal must not be
      // named.
      ASSERT_EQ(std::set<int>(changed.begin(), changed.end()), differ) << name << ", call " << call;
    }
    ScaledPicture whole;
    whole.resize(size.cols, size.rows, size.cell_w, size.cell_h);
    // p has been through 150 partial updates; whole resamples the final surface once, so a pixel
    // still stale at the end shows up as a difference.
    Damage all;
    all.add_all();
    whole.update(s, all, changed);
    for (int y = 0; y < p.height(); ++y)
      ASSERT_EQ(std::memcmp(p.row(y), whole.row(y), static_cast<std::size_t>(p.width()) * 4), 0) << "row " << y;
  }
}

}  // namespace
}  // namespace talvenik
