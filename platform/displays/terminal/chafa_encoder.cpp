/*
 * Turns canvas pixels into what a terminal can draw, through libchafa: symbols for a CellScreen or
 * image data appended to a string, plus the cursor and colour sequences. ChafaEncoder keeps one
 * canvas config that set_cell_size and canvas() write into, and symbols() and image() each build a
 * fresh canvas from it. symbols() only leaves wanted cells behind; they become output when
 * CellScreen::write_changes asks a TerminalCodes, such as ChafaCodes, for sequences. Both classes
 * borrow the ChafaTermInfo without taking a reference, so it must outlive them.
 */
#include "platform/displays/terminal/chafa_encoder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/runtime/messages.h"

namespace talvenik {

namespace {

// Higher work factors cost up to three times as much for no difference the
// picture's sixteen colours in quadrant symbols would show.
constexpr float kWorkFactor = 0.1f;

// Shift 16 takes red, 8 green and 0 blue: 0xFF8040 with shift 8 gives 0x80.
std::uint8_t channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); }

// libchafa's and GLib's own lines would land on the terminal the picture is
// on: a warning is nobody's business there, and one that ends the program
// (GLib gives up) says so in a line of ours.
void on_library_message(const gchar*, GLogLevelFlags level, const gchar* message, gpointer) {
  // GLib sets the fatal flag on a message it will abort after, and the error level is always
  // fatal; other levels are dropped.
  if (level & (G_LOG_FLAG_FATAL | G_LOG_LEVEL_ERROR))
    report(std::string("terminal: the picture library gave up: ") + escaped(message ? message : "", 100));
}

}  // namespace

void ChafaCodes::reset(std::string& out) const {
  // libchafa writes no terminating zero and returns the place after the last byte, so the length
  // has to come from end - buf.
  gchar buf[CHAFA_TERM_SEQ_LENGTH_MAX];
  const gchar* end = chafa_term_info_emit_reset_attributes(info_, buf);
  out.append(buf, static_cast<std::size_t>(end - buf));
}

void ChafaCodes::move_to(std::string& out, int x, int y) const {
  gchar buf[CHAFA_TERM_SEQ_LENGTH_MAX];
  const gchar* end = chafa_term_info_emit_cursor_to_pos(info_, buf, static_cast<guint>(x + origin_x_),
                                                         static_cast<guint>(y + origin_y_));
  out.append(buf, static_cast<std::size_t>(end - buf));
}

void ChafaCodes::colours(std::string& out, std::optional<std::uint32_t> fg, std::optional<std::uint32_t> bg) const {
  gchar buf[CHAFA_TERM_SEQ_LENGTH_MAX];
  gchar* end = buf;
  if (colours_ == CHAFA_CANVAS_MODE_TRUECOLOR) {
    // The last branch reads bg unchecked: it relies on at least one colour being given.
    if (fg && bg)
      end = chafa_term_info_emit_set_color_fgbg_direct(info_, buf, channel(*fg, 16), channel(*fg, 8), channel(*fg, 0),
                                                       channel(*bg, 16), channel(*bg, 8), channel(*bg, 0));
    else if (fg)
      end = chafa_term_info_emit_set_color_fg_direct(info_, buf, channel(*fg, 16), channel(*fg, 8), channel(*fg, 0));
    else
      end = chafa_term_info_emit_set_color_bg_direct(info_, buf, channel(*bg, 16), channel(*bg, 8), channel(*bg, 0));
  } else {
    // Palette pens: the 16 colours of the terminal, or its 256.
    const bool sixteen = colours_ == CHAFA_CANVAS_MODE_INDEXED_16;
    // Every mode but true colour and indexed 16 takes the 256-colour calls.
    const auto both = sixteen ? chafa_term_info_emit_set_color_fgbg_16 : chafa_term_info_emit_set_color_fgbg_256;
    const auto one_fg = sixteen ? chafa_term_info_emit_set_color_fg_16 : chafa_term_info_emit_set_color_fg_256;
    const auto one_bg = sixteen ? chafa_term_info_emit_set_color_bg_16 : chafa_term_info_emit_set_color_bg_256;
    const auto pen = [](std::uint32_t v) { return static_cast<guint8>(v); };
    if (fg && bg)
      end = both(info_, buf, pen(*fg), pen(*bg));
    else if (fg)
      end = one_fg(info_, buf, pen(*fg));
    else
      end = one_bg(info_, buf, pen(*bg));
  }
  out.append(buf, static_cast<std::size_t>(end - buf));
}

ChafaEncoder::ChafaEncoder(ChafaTermInfo* info, ChafaCanvasMode colours, ChafaPixelMode pixels)
    : info_(info), colours_(colours), symbols_(chafa_symbol_map_new()), config_(chafa_canvas_config_new()) {
  // The handler is set for the whole process, not for this encoder alone.
  g_log_set_default_handler(on_library_message, nullptr);
  // A new symbol map is empty, so libchafa can pick only from these groups.
  chafa_symbol_map_add_by_tags(symbols_.get(), static_cast<ChafaSymbolTags>(
      CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_QUAD));
  chafa_canvas_config_set_canvas_mode(config_.get(), colours);
  chafa_canvas_config_set_pixel_mode(config_.get(), pixels);
  chafa_canvas_config_set_symbol_map(config_.get(), symbols_.get());
  chafa_canvas_config_set_work_factor(config_.get(), kWorkFactor);
}

void ChafaEncoder::set_cell_size(int width, int height) {
  chafa_canvas_config_set_cell_geometry(config_.get(), width, height);
}

// The geometry goes into the shared config, but a canvas copies its config when made, so a later
// call leaves earlier canvases as they were.
Canvas ChafaEncoder::canvas(int cols, int rows) {
  chafa_canvas_config_set_geometry(config_.get(), cols, rows);
  return Canvas(chafa_canvas_new(config_.get()));
}

void ChafaEncoder::symbols(const ScaledPicture& picture, const std::vector<int>& cells, CellScreen& screen) {
  // Besides saving work, this keeps cols above 0 for the division below.
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());
  // Rows round up: 10 cells of a picture 4 columns wide make 4 columns and (10 + 3) / 4 = 3 rows,
  // with two places left black.
  const int cols = std::min(count, picture.cols()), rows = (count + cols - 1) / cols;
  const int width = cols * kSymbolCell;
  strip_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows * kSymbolCell), 0xFF000000u);
  // Each picture pixel of a cell becomes a block of the same colour.
  const int cw = picture.cell_width(), ch = picture.cell_height();
  // The picture's cell size must divide kSymbolCell: 2 gives blocks of 4, while 3 would give 2 and
  // let x / fx run into the next cell.
  const int fx = kSymbolCell / cw, fy = kSymbolCell / ch;
  for (int k = 0; k < count; ++k) {
    // With 80 columns of cells 2 pixels wide and high, cell 85 is column 5 of row 1, so it is read
    // from pixel (10, 2).
    const int from_x = cells[static_cast<std::size_t>(k)] % picture.cols() * cw;
    const int from_y = cells[static_cast<std::size_t>(k)] / picture.cols() * ch;
    const int to_x = k % cols * kSymbolCell, to_y = k / cols * kSymbolCell;
    for (int y = 0; y < kSymbolCell; ++y) {
      const std::uint32_t* from = picture.row(from_y + y / fy) + from_x;
      std::uint32_t* to = &strip_[static_cast<std::size_t>((to_y + y) * width + to_x)];
      for (int x = 0; x < kSymbolCell; ++x) to[x] = from[x / fx];
    }
  }
  const Canvas strip = canvas(cols, rows);
  // 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine, which is this pixel type.
  chafa_canvas_draw_all_pixels(strip.get(), CHAFA_PIXEL_BGRA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(strip_.data()), width, rows * kSymbolCell,
                               width * static_cast<int>(sizeof(std::uint32_t)));
  for (int k = 0; k < count; ++k) {
    const int x = k % cols, y = k / cols;
    gint fg = 0, bg = 0;
    // True colour needs packed RGB and the palette modes need the pen numbers, matching how
    // ChafaCodes::colours reads them.
    if (colours_ == CHAFA_CANVAS_MODE_TRUECOLOR)
      chafa_canvas_get_colors_at(strip.get(), x, y, &fg, &bg);
    else
      chafa_canvas_get_raw_colors_at(strip.get(), x, y, &fg, &bg);
    const int cell = cells[static_cast<std::size_t>(k)];
    screen.want(cell % picture.cols(), cell / picture.cols(),
                {chafa_canvas_get_char_at(strip.get(), x, y), static_cast<std::uint32_t>(fg),
                 static_cast<std::uint32_t>(bg)});
  }
}

void ChafaEncoder::image(const ScaledPicture& picture, int x0, int y0, int x1, int y1, std::string& out) {
  const Canvas part = canvas(x1 - x0 + 1, y1 - y0 + 1);
  // x1 and y1 are included, hence the + 1 in the sizes. The pixels are read in place: the stride
  // is the whole picture's width, so each row skips what lies outside the rectangle.
  const std::uint32_t* from = picture.row(y0 * picture.cell_height()) + x0 * picture.cell_width();
  chafa_canvas_draw_all_pixels(part.get(), CHAFA_PIXEL_BGRA8_UNASSOCIATED, reinterpret_cast<const guint8*>(from),
                               (x1 - x0 + 1) * picture.cell_width(), (y1 - y0 + 1) * picture.cell_height(),
                               picture.width() * static_cast<int>(sizeof(std::uint32_t)));
  GString* text = chafa_canvas_print(part.get(), info_);
  // The length is passed along so that the text is copied whole without looking for a terminating
  // zero; the GString is ours to free.
  out.append(text->str, text->len);
  g_string_free(text, TRUE);
}

}  // namespace talvenik
