// libchafa's symbols for a few cells equal those it picks with the whole
// picture in view: what lets a present encode only the cells that changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "platform/displays/terminal/chafa_encoder.h"
#include "support/surface_calls.h"

namespace talvenik {
namespace {

struct NearSource {
  std::mt19937 rng;
  int next() {
    // The part above the low eight bits runs from -80 to 719. The shift is done unsigned because
    // shifting a negative int left is undefined before C++20.
    const int near = static_cast<int>(rng() % 800) - 80;
    return static_cast<int>((static_cast<unsigned>(near) << 8) | (rng() & 0xFF));
  }
};

std::string everything(CellScreen& screen, const TerminalCodes& codes) {
  std::string out;
  // Forgetting first makes the write cover every cell, so the strings of two screens can be
  // compared whatever each was sent before.
  screen.forget();
  screen.write_changes(out, codes);
  return out;
}

TEST(ChafaEncoder, CellsEncodedInPartsEqualTheWhole) {
  const TermInfo info(chafa_term_db_get_fallback_info(chafa_term_db_get_default()));
  Surface s;
  NearSource src{std::mt19937(5)};
  testing::SurfaceCaller<NearSource> caller(src);
  for (int i = 0; i < 120; ++i) caller.call(s);
  constexpr int kCols = 40, kRows = 15;
  ScaledPicture picture;
  picture.resize(kCols, kRows, 8, 8);
  std::vector<int> all;
  picture.update(s, s.damage, all);
  // 40 x 15 = 600 cells: with fewer, the comparison below would leave part of the picture
  // untested.
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kCols * kRows));
  for (const ChafaCanvasMode mode : {CHAFA_CANVAS_MODE_TRUECOLOR, CHAFA_CANVAS_MODE_INDEXED_256,
                                     CHAFA_CANVAS_MODE_INDEXED_16}) {
    ChafaEncoder encoder(info.get(), mode, CHAFA_PIXEL_MODE_SYMBOLS);
    CellScreen whole, parts;
    whole.resize(kCols, kRows);
    parts.resize(kCols, kRows);
    encoder.symbols(picture, all, whole);
    // The cells in a random order, in pieces of random sizes.
    std::vector<int> order = all;
    // The seed is the mode, so a failure comes back with the same order and pieces.
    std::mt19937 rng(static_cast<unsigned>(mode));
    std::shuffle(order.begin(), order.end(), rng);
    for (std::size_t at = 0; at < order.size();) {
      // A piece has 1 to 70 cells, cut to what is left: with 30 left, a draw of 50 takes 30. So
      // the loop always advances and encodes each cell exactly once.
      const std::size_t n = std::min<std::size_t>(1 + rng() % 70, order.size() - at);
      std::vector<int> piece(order.begin() + static_cast<long>(at), order.begin() + static_cast<long>(at + n));
      encoder.symbols(picture, piece, parts);
      at += n;
    }
    const ChafaCodes codes(info.get(), mode);
    EXPECT_EQ(everything(parts, codes), everything(whole, codes)) << "canvas mode " << mode;
  }
}

}  // namespace
}  // namespace talvenik
