// getimage and putimage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "platform/raster/surface.h"
#include "support/pixels.h"

namespace talvenik {
namespace {

using testing::count_pixels;
using testing::pixel_art;
using testing::pixels_match;

// The block sizes used below lie on either side of this: 39 x 39 is 1521 pixels, 45 x 45 is 2025.
constexpr std::size_t kBuffer = 2000;
constexpr std::uint8_t kCanary = 0xA5;

// A scene-sized buffer with room after it to catch overruns.
struct GuardedBuffer {
  std::array<std::uint8_t, kBuffer + 64> bytes;
  // The filler is not zero, so a byte written as 0 can be told from one never written.
  GuardedBuffer() { bytes.fill(kCanary); }
  bool tail_intact() const {
    for (std::size_t i = kBuffer; i < bytes.size(); ++i)
      if (bytes[i] != kCanary) return false;
    return true;
  }
};

Surface striped() {
  Surface s;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) s.putpixel(x, y, (x * 3 + y) % 16);
  return s;
}

TEST(SurfaceImages, TheLargestSceneBlockRoundTrips) {
  Surface s = striped();
  GuardedBuffer buf;
  // Both corners belong to the block: 138 - 100 + 1 = 39 columns.
  s.getimage(100, 50, 138, 88, buf.bytes.data());  // 39 x 39
  EXPECT_TRUE(buf.tail_intact());
  const std::string block = pixel_art(s, 100, 50, 39, 39);
  Surface t;
  t.putimage(300, 200, buf.bytes.data(), 0);
  EXPECT_EQ(pixel_art(t, 300, 200, 39, 39), block);
  EXPECT_EQ(count_pixels(t) + count_pixels(t, 0), kScreenWidth * kScreenHeight);
  // A dot in the art is colour 0, which the default count leaves out, so the block's own zeros are
  // taken off its 1521 pixels.
  EXPECT_EQ(count_pixels(t), 39 * 39 - static_cast<int>(std::count(block.begin(), block.end(), '.')));
  // The copy covers columns 300 to 338; these two reads are the columns just outside it.
  EXPECT_EQ(t.getpixel(299, 200), 0u);
  EXPECT_EQ(t.getpixel(339, 200), 0u);
}

TEST(SurfaceImages, RectanglesThatDoNotFitAreSavedEmpty) {
  struct Case {
    const char* name;
    int l, t, r, b;
  };
  // In the last case right minus left does not fit in an int, so the size has to be judged without
  // overflowing.
  for (const Case c : {Case{"45 x 45", 0, 0, 44, 44}, Case{"turned over", 10, 10, 5, 5},
                       Case{"huge", INT_MIN, INT_MIN, INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(c.name);
    Surface s = striped();
    GuardedBuffer buf;
    s.getimage(c.l, c.t, c.r, c.b, buf.bytes.data());
    EXPECT_TRUE(buf.tail_intact());
    EXPECT_EQ(buf.bytes[0] | buf.bytes[1] | buf.bytes[2] | buf.bytes[3], 0);
    EXPECT_EQ(buf.bytes[4], kCanary);  // nothing past the header
    Surface t;
    t.putimage(0, 0, buf.bytes.data(), 0);
    EXPECT_EQ(count_pixels(t), 0);
  }
}

TEST(SurfaceImages, OffScreenPixelsSaveAsZero) {
  Surface s = striped();
  GuardedBuffer buf;
  s.getimage(-1, -1, 1, 1, buf.bytes.data());
  Surface t;
  t.putimage(0, 0, buf.bytes.data(), 0);
  // The screen's (0, 0) lands at (1, 1) of the copy. The first row and column come from off the
  // screen; the dot at (1, 1) is the stripe's own colour 0, followed by 3, then 1 and 4 below.
  EXPECT_EQ(pixel_art(t, 0, 0, 3, 3), "...\n..3\n.14\n");
}

TEST(SurfaceImages, Operations) {
  struct Case {
    int op;
    unsigned result;  // of 6 put onto 10
  };
  // In binary 6 is 0110 and 10 is 1010: copy gives 0110, xor 1100, or 1110, and 0010, and the
  // inverted copy 1001.
  for (const Case c : {Case{0, 6}, Case{1, 12}, Case{2, 14}, Case{3, 2}, Case{4, 9}}) {
    SCOPED_TRACE(c.op);
    Surface s;
    s.putpixel(0, 0, 6);
    GuardedBuffer buf;
    s.getimage(0, 0, 0, 0, buf.bytes.data());
    s.putpixel(5, 5, 10);
    s.putimage(5, 5, buf.bytes.data(), c.op);
    EXPECT_EQ(s.getpixel(5, 5), c.result);
  }
  Surface s;
  GuardedBuffer buf;
  s.putpixel(0, 0, 6);
  s.getimage(0, 0, 0, 0, buf.bytes.data());
  // The target pixel is 0 here, so falling back to copy, xor or or would leave 6, and the inverted
  // copy 9.
  s.putimage(5, 5, buf.bytes.data(), 5);  // no such operation
  s.putimage(5, 5, buf.bytes.data(), -1);
  EXPECT_EQ(s.getpixel(5, 5), 0u);
}

TEST(SurfaceImages, PutimageClipsAtEveryEdgeWithoutWrapping) {
  Surface s;
  s.setcolor(2);
  s.rectangle(0, 0, 9, 9);
  GuardedBuffer buf;
  s.getimage(0, 0, 9, 9, buf.bytes.data());
  Surface t;
  t.putimage(-5, -5, buf.bytes.data(), 0);
  t.putimage(635, 475, buf.bytes.data(), 0);
  t.putimage(635, -5, buf.bytes.data(), 0);
  t.putimage(-5, 475, buf.bytes.data(), 0);
  EXPECT_TRUE(pixels_match(t, 0, 0, R"(
    ....2.
    ....2.
    ....2.
    ....2.
    22222.
    ......)"));
  EXPECT_TRUE(pixels_match(t, 634, 474, R"(
    ......
    .22222
    .2....
    .2....
    .2....
    .2....)"));
  // Each corner shows five pixels of two sides that share one: 5 + 5 - 1 = 9.
  EXPECT_EQ(count_pixels(t), 4 * 9);

  Surface v;
  v.setviewport(100, 100, 104, 104, 1);
  v.putimage(2, 2, buf.bytes.data(), 0);
  // The viewport is 5 x 5 and the block starts at (2, 2), so a 3 x 3 piece shows: 3 + 3 - 1 = 5
  // outline pixels.
  EXPECT_EQ(count_pixels(v), 5);
}

TEST(SurfaceImages, CorruptHeadersAreIgnored) {
  GuardedBuffer buf;
  buf.bytes[0] = 0xFF;
  buf.bytes[1] = 0xFF;
  buf.bytes[2] = 2;
  buf.bytes[3] = 0;
  Surface s;
  s.putimage(0, 0, buf.bytes.data(), 0);
  s.putimage(0, 0, nullptr, 0);
  s.getimage(0, 0, 5, 5, nullptr);
  EXPECT_EQ(count_pixels(s), 0);
}

}  // namespace
}  // namespace talvenik
