// The picture at the size the terminal's canvas draws it: cols x rows cells
// of cell_width x cell_height pixels, each pixel the average of the picture
// pixels under it (by area). It keeps what it made, so a present learns which
// cells really changed and libchafa encodes only those. Every cell depends on
// the picture pixels under it alone, so a cell resampled alone equals the
// same cell resampled with the whole picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/surface.h"

namespace talvenik {

class ScaledPicture {
 public:
  // A new size; the next update finds every cell changed.
  void resize(int cols, int rows, int cell_width, int cell_height);

  // Resamples the cells the damage reaches and appends to `changed` the
  // index (row * cols + column) of each whose pixels differ from before.
  void update(const Surface& s, const Damage& damage, std::vector<int>& changed);

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int cell_width() const { return cell_w_; }
  int cell_height() const { return cell_h_; }
  int width() const { return cols_ * cell_w_; }
  int height() const { return rows_ * cell_h_; }
  // Canvas pixel row y: width() pixels, 0xAARRGGBB, opaque.
  const std::uint32_t* row(int y) const { return &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width())]; }

  // How one axis of the canvas takes its values from the picture's: canvas
  // pixel o is the sum over k in start[o] .. start[o + 1] - 1 of weight[k]
  // times picture pixel first[o] + k - start[o]; each pixel's weights add up
  // to kOne, so a stretch of one colour keeps it exactly.
  struct Axis {
    int in = 1, out = 1;
    std::vector<int> first, start, weight;
    void build(int picture_pixels, int canvas_pixels);
    // The canvas pixels that picture pixels lo..hi feed.
    void reach(int lo, int hi, int& out_lo, int& out_hi) const;
  };
  static constexpr int kOne = 256;

 private:
  void resample_row(const Surface& s, const std::array<std::uint32_t, 16>& palette, int y, int x0, int x1,
                    std::uint32_t* out) const;

  int cols_ = 0, rows_ = 0, cell_w_ = 1, cell_h_ = 1;
  Axis across_, down_;
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> row_;   // one row being made
  std::vector<char> cell_changed_;   // of the cells being updated
};

}  // namespace talvenik
