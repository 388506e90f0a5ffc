// The images a kitty terminal holds for the picture. Each present places one
// image over the rectangle of cells that changed, on top of those before; an
// image left without a cell where it is on top is deleted, and once the
// images held add up to more than a few whole pictures, the next present
// sends the whole picture again as one (after deleting them all), so the
// terminal's memory stays bounded however long the show runs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace talvenik {

class KittyImages {
 public:
  // Every image deleted; a picture of cols x rows cells to cover.
  void reset(int cols, int rows);
  // The next image should be the whole picture.
  bool whole_picture_due() const;
  // A new image over the cells x0..x1 by y0..y1: gives its id (also its
  // stacking order) and appends to `hidden` the ids it left without a cell.
  std::uint32_t place(int x0, int y0, int x1, int y1, std::vector<std::uint32_t>& hidden);

 private:
  struct Held {
    std::uint32_t id;
    int cells, showing;  // cells it covers, cells where it is on top
  };
  std::vector<std::uint32_t> on_top_;  // per cell; 0: none
  std::vector<Held> held_;
  std::vector<std::pair<std::uint32_t, int>> covered_;  // (id, cells) a new image covers
  long held_cells_ = 0;
  int cols_ = 0, rows_ = 0;
  std::uint32_t next_id_ = 1;
};

}  // namespace talvenik
