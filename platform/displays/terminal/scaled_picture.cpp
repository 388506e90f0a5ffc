/*
 * Scales the picture's palette pixels to opaque canvas pixels and reports which terminal cells
 * came out different. resize() works out the weights of both axes and clears the kept pixels, and
 * must come before update() can do anything. update() turns the damage into canvas pixels with
 * Axis::reach, widens that to whole cells, and has resample_row make one row at a time, which it
 * compares with the kept row and then stores.
 */
#include "platform/displays/terminal/scaled_picture.h"

#include <algorithm>
#include <cstring>

namespace talvenik {

// Canvas pixel o covers [o * in, (o + 1) * in) and picture pixel p covers
// [p * out, (p + 1) * out), both counted in 1 / out of a picture pixel; a
// weight is the overlap's share, rounded so that each pixel's add up.
void ScaledPicture::Axis::build(int picture_pixels, int canvas_pixels) {
  in = picture_pixels;
  out = canvas_pixels;
  first.assign(static_cast<std::size_t>(out), 0);
  start.assign(static_cast<std::size_t>(out) + 1, 0);
  weight.clear();
  // For 3 picture pixels onto 2 canvas pixels, canvas pixel 0 spans [0, 3) and takes pixels 0 and
  // 1 with weights 171 and 85; pixel 1 spans [3, 6) and takes pixels 1 and 2 with 85 and 171.
  for (int o = 0; o < out; ++o) {
    const long long lo = static_cast<long long>(o) * in, hi = lo + in;
    // hi is not part of the span, hence hi - 1: without it the last canvas pixel would reach one
    // picture pixel past the end.
    const int p0 = static_cast<int>(lo / out), p1 = static_cast<int>((hi - 1) / out);
    first[static_cast<std::size_t>(o)] = p0;
    start[static_cast<std::size_t>(o)] = static_cast<int>(weight.size());
    long long covered = 0;
    int given = 0;
    for (int p = p0; p <= p1; ++p) {
      covered += std::min<long long>(hi, static_cast<long long>(p + 1) * out) - std::max<long long>(lo, static_cast<long long>(p) * out);
      // Rounding the running total, not each share, makes the last total exactly kOne, as covered
      // is then equal to in.
      const int upto = static_cast<int>((covered * kOne + in / 2) / in);
      weight.push_back(upto - given);
      given = upto;
    }
  }
  // One entry past the last pixel, so that start[o + 1] ends the weights of every o.
  start[static_cast<std::size_t>(out)] = static_cast<int>(weight.size());
}

void ScaledPicture::Axis::reach(int lo, int hi, int& out_lo, int& out_hi) const {
  out_lo = static_cast<int>(static_cast<long long>(lo) * out / in);
  // Rounded up, then one back, to include a canvas pixel only partly covered: at 3 onto 2, picture
  // pixel 1 feeds canvas pixels 0 and 1.
  out_hi = static_cast<int>((static_cast<long long>(hi + 1) * out + in - 1) / in) - 1;
  out_lo = std::clamp(out_lo, 0, out - 1);
  out_hi = std::clamp(out_hi, 0, out - 1);
}

void ScaledPicture::resize(int cols, int rows, int cell_width, int cell_height) {
  cols_ = cols;
  rows_ = rows;
  cell_w_ = cell_width;
  cell_h_ = cell_height;
  // width() and height() are computed from the four fields above, so those must be set first.
  across_.build(kScreenWidth, width());
  down_.build(kScreenHeight, height());
  // Transparent black: no resampled pixel (always opaque) equals it.
  pixels_.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), 0);
  row_.resize(static_cast<std::size_t>(width()));
}

void ScaledPicture::resample_row(const Surface& s, const std::array<std::uint32_t, 16>& palette, int y, int x0,
                                 int x1, std::uint32_t* out) const {
  const auto uy = static_cast<std::size_t>(y);
  const int ty0 = down_.start[uy], ty1 = down_.start[uy + 1];
  for (int x = x0; x <= x1; ++x) {
    const auto ux = static_cast<std::size_t>(x);
    const int tx0 = across_.start[ux], tx1 = across_.start[ux + 1];
    unsigned r = 0, g = 0, b = 0;
    for (int ty = ty0; ty < ty1; ++ty) {
      // Starts at the leftmost picture pixel under x; the inner loop then steps right from it.
      const Pixel* src =
          &s.pixels[static_cast<std::size_t>((down_.first[uy] + ty - ty0) * kScreenWidth + across_.first[ux])];
      const auto wy = static_cast<unsigned>(down_.weight[static_cast<std::size_t>(ty)]);
      for (int tx = tx0; tx < tx1; ++tx) {
        // Colours are looked up before averaging, since palette indexes cannot be averaged.
        const std::uint32_t c = palette[colour_of(src[tx - tx0]) & kMaxColor];
        // The products for one pixel add up to 65536, so a channel's sum is at most 255 * 65536
        // and fits 32 bits.
        const unsigned w = wy * static_cast<unsigned>(across_.weight[static_cast<std::size_t>(tx)]);
        r += w * ((c >> 16) & 0xFF);
        g += w * ((c >> 8) & 0xFF);
        b += w * (c & 0xFF);
      }
    }
    constexpr unsigned kHalf = kOne * kOne / 2, kShift = 16;  // kOne * kOne == 1 << 16
    out[x - x0] = 0xFF000000u | (((r + kHalf) >> kShift) << 16) | (((g + kHalf) >> kShift) << 8) |
                  ((b + kHalf) >> kShift);
  }
}

void ScaledPicture::update(const Surface& s, const Damage& damage, std::vector<int>& changed) {
  // Without cells, reach() would have no valid range to clamp to.
  if (damage.empty() || cols_ <= 0 || rows_ <= 0) return;
  int x0, x1, y0, y1;
  across_.reach(damage.x0, damage.x1, x0, x1);
  down_.reach(damage.y0, damage.y1, y0, y1);
  // Cells outside this range are neither resampled nor compared, so the damage must cover whatever
  // now looks different.
  const int cx0 = x0 / cell_w_, cx1 = x1 / cell_w_, cy0 = y0 / cell_h_, cy1 = y1 / cell_h_;
  const int span = (cx1 - cx0 + 1) * cell_w_;
  const auto cell_bytes = static_cast<std::size_t>(cell_w_) * sizeof(std::uint32_t);
  const std::array<std::uint32_t, 16> palette = shown_palette(s);
  for (int cy = cy0; cy <= cy1; ++cy) {
    cell_changed_.assign(static_cast<std::size_t>(cx1 - cx0 + 1), 0);
    for (int y = cy * cell_h_; y < (cy + 1) * cell_h_; ++y) {
      resample_row(s, palette, y, cx0 * cell_w_, cx0 * cell_w_ + span - 1, row_.data());
      std::uint32_t* kept = &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                                     static_cast<std::size_t>(cx0 * cell_w_)];
      for (std::size_t k = 0; k < cell_changed_.size(); ++k)
        if (!cell_changed_[k] && std::memcmp(kept + k * static_cast<std::size_t>(cell_w_),
                                             row_.data() + k * static_cast<std::size_t>(cell_w_), cell_bytes) != 0)
          cell_changed_[k] = 1;
      // Stored only after the comparison, which needs the old row.
      std::memcpy(kept, row_.data(), static_cast<std::size_t>(span) * sizeof(std::uint32_t));
    }
    // Adds each cell once, in rising order, after what the caller's list already holds.
    for (std::size_t k = 0; k < cell_changed_.size(); ++k)
      if (cell_changed_[k]) changed.push_back(cy * cols_ + cx0 + static_cast<int>(k));
  }
}

}  // namespace talvenik
