// libchafa's part of the terminal display: the symbols for the cells that
// changed, an image (sixel, kitty) of a rectangle of cells, and the terminal's
// control sequences from its database.
#pragma once

#include <chafa.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/displays/terminal/cell_screen.h"
#include "platform/displays/terminal/scaled_picture.h"

namespace talvenik {

// A libchafa object that unrefs itself.
template <class T, void (*Unref)(T*)>
struct Unrefs {
  void operator()(T* p) const { Unref(p); }
};
using TermInfo = std::unique_ptr<ChafaTermInfo, Unrefs<ChafaTermInfo, chafa_term_info_unref>>;
using SymbolMap = std::unique_ptr<ChafaSymbolMap, Unrefs<ChafaSymbolMap, chafa_symbol_map_unref>>;
using Canvas = std::unique_ptr<ChafaCanvas, Unrefs<ChafaCanvas, chafa_canvas_unref>>;
using CanvasConfig = std::unique_ptr<ChafaCanvasConfig, Unrefs<ChafaCanvasConfig, chafa_canvas_config_unref>>;

// Cursor and colour sequences as the terminal's entry in libchafa's
// database writes them, for the colours of the canvas mode; cursor places
// count from the cell (origin_x, origin_y) of the terminal.
class ChafaCodes final : public TerminalCodes {
 public:
  ChafaCodes(ChafaTermInfo* info, ChafaCanvasMode colours, int origin_x = 0, int origin_y = 0)
      : info_(info), colours_(colours), origin_x_(origin_x), origin_y_(origin_y) {}
  void reset(std::string& out) const override;
  void move_to(std::string& out, int x, int y) const override;
  void colours(std::string& out, std::optional<std::uint32_t> fg, std::optional<std::uint32_t> bg) const override;

 private:
  ChafaTermInfo* info_;
  ChafaCanvasMode colours_;
  int origin_x_, origin_y_;
};

class ChafaEncoder {
 public:
  // libchafa matches symbols against cells of 8 x 8 pixels; a picture of
  // kSymbolSample x kSymbolSample pixels a cell (each then 2 x 2 of them)
  // costs a quarter to resample and compare and gives the same quadrants.
  static constexpr int kSymbolCell = 8, kSymbolSample = 2;

  ChafaEncoder(ChafaTermInfo* info, ChafaCanvasMode colours, ChafaPixelMode pixels);
  // The terminal's cell in pixels (what an image's rows are measured in).
  void set_cell_size(int width, int height);

  // The symbols of the listed cells (indexes row * cols + column; the
  // picture's cells of 8 x 8 pixels, or of a size that divides it), into
  // the screen's wanted cells. Each cell's symbol depends on its own pixels
  // only, so the changed cells are laid side by side on a canvas of their
  // own: the work follows their number, not the screen's.
  void symbols(const ScaledPicture& picture, const std::vector<int>& cells, CellScreen& screen);
  // Appends an image of the cells x0..x1 by y0..y1 of the picture (drawn
  // from the cursor).
  void image(const ScaledPicture& picture, int x0, int y0, int x1, int y1, std::string& out);

 private:
  Canvas canvas(int cols, int rows);

  ChafaTermInfo* info_;
  ChafaCanvasMode colours_;
  SymbolMap symbols_;
  CanvasConfig config_;
  std::vector<std::uint32_t> strip_;  // the changed cells side by side
};

}  // namespace talvenik
