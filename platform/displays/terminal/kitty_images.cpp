#include "platform/displays/terminal/kitty_images.h"

#include <algorithm>

namespace talvenik {

namespace {

constexpr int kHeldPictures = 3;               // whole pictures' worth of images kept at most
constexpr std::uint32_t kLastId = 0x3FFFFFFF;  // ids double as z-index, which must stay positive

}  // namespace

void KittyImages::reset(int cols, int rows) {
  cols_ = cols;
  rows_ = rows;
  on_top_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
  held_.clear();
  held_cells_ = 0;
  if (next_id_ > kLastId) next_id_ = 1;
}

bool KittyImages::whole_picture_due() const {
  return held_.empty() || held_cells_ > static_cast<long>(kHeldPictures) * cols_ * rows_ || next_id_ > kLastId;
}

std::uint32_t KittyImages::place(int x0, int y0, int x1, int y1, std::vector<std::uint32_t>& hidden) {
  const std::uint32_t id = next_id_++;
  const int cells = (x1 - x0 + 1) * (y1 - y0 + 1);
  held_.push_back({id, cells, cells});
  held_cells_ += cells;
  // The images it covers, as runs of cells with the same one on top.
  covered_.clear();
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      std::uint32_t& top = on_top_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(x)];
      if (top != 0 && !covered_.empty() && covered_.back().first == top)
        ++covered_.back().second;
      else if (top != 0)
        covered_.push_back({top, 1});
      top = id;
    }
  for (const std::pair<std::uint32_t, int>& run : covered_) {
    const auto h = std::find_if(held_.begin(), held_.end(), [&](const Held& e) { return e.id == run.first; });
    if ((h->showing -= run.second) > 0) continue;
    hidden.push_back(run.first);
    held_cells_ -= h->cells;
    held_.erase(h);
  }
  return id;
}

}  // namespace talvenik
