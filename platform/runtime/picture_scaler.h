// The picture scaled by nearest neighbour into a place of width x height
// output pixels, for the displays that draw pixels themselves (the saver
// window, the window without a GPU). Output column x shows picture column
// x * 640 / width, and rows alike, so every picture pixel becomes a whole
// number of output pixels (the ratio rounded down or up), the wider ones
// spread evenly: pixel art stays crisp at any size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime/display.h"

namespace talvenik {

class Surface;
struct Damage;

class PictureScaler {
 public:
  // width and height at most kMaxPictureWidth x kMaxPictureHeight.
  void resize(int width, int height);
  int width() const { return static_cast<int>(column_.size()); }
  int height() const { return static_cast<int>(row_.size()); }

  // The output pixels showing picture pixels of d (empty: none), in the
  // place's own coordinates.
  PictureRect covering(const Damage& d) const;
  // Writes the output pixels of r (within the place) as colours[index]:
  // out is the place's top-left pixel, its rows pitch values apart.
  void fill(const Surface& s, const std::array<std::uint32_t, 16>& colours, const PictureRect& r, std::uint32_t* out,
            std::ptrdiff_t pitch) const;

 private:
  std::vector<int> column_, row_;  // the picture column (row) each output one shows
};

}  // namespace talvenik
