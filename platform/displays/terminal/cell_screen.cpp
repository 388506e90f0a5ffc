#include "platform/displays/terminal/cell_screen.h"

namespace talvenik {

namespace {

constexpr char32_t kSpace = U' ';
constexpr char32_t kFullBlock = U'\u2588';
// Unchanged cells between two changed ones of a row that are written again
// rather than moved over: a cursor move costs more than a few cells.
constexpr int kJoinGap = 2;

// A half or quadrant glyph in swapped colours is its complement, and a
// space in one colour is a full block in it: a cell can be written either
// way, and the one that needs fewer colours set is cheaper.
char32_t complement(char32_t c) {
  constexpr char32_t kPairs[][2] = {
      {U'\u2580', U'\u2584'}, {U'\u258C', U'\u2590'}, {U'\u2596', U'\u259C'}, {U'\u2597', U'\u259B'},
      {U'\u2598', U'\u259F'}, {U'\u259D', U'\u2599'}, {U'\u259A', U'\u259E'}, {kSpace, kFullBlock}};
  for (const auto& pair : kPairs) {
    if (c == pair[0]) return pair[1];
    if (c == pair[1]) return pair[0];
  }
  return 0;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void CellScreen::resize(int cols, int rows) {
  cols_ = cols;
  rows_ = rows;
  const auto n = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
  wanted_.assign(n, Cell{kSpace, 0, 0});
  shown_.assign(n, Cell{});
  forget();
}

void CellScreen::forget() {
  shown_.assign(shown_.size(), Cell{});
  fg_.reset();
  bg_.reset();
  attributes_known_ = false;
}

void CellScreen::want(int x, int y, Cell c) {
  if (c.symbol == kFullBlock) c = {kSpace, c.fg, c.fg};
  if (c.symbol == kSpace) c.fg = c.bg;
  wanted_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(x)] = c;
}

int CellScreen::colours_to_set(const Cell& c) const {
  return (c.symbol != kSpace && fg_ != c.fg) + (c.symbol != kFullBlock && bg_ != c.bg);
}

void CellScreen::write_cell(std::string& out, const TerminalCodes& codes, std::size_t i) {
  Cell c = wanted_[i];
  if (!attributes_known_) {
    codes.reset(out);
    attributes_known_ = true;
  }
  if (const char32_t other = complement(c.symbol)) {
    const Cell swapped{other, c.bg, c.fg};
    if (colours_to_set(swapped) < colours_to_set(c)) c = swapped;
  }
  const bool set_fg = c.symbol != kSpace && fg_ != c.fg, set_bg = c.symbol != kFullBlock && bg_ != c.bg;
  if (set_fg || set_bg) {
    codes.colours(out, set_fg ? std::optional(c.fg) : std::nullopt, set_bg ? std::optional(c.bg) : std::nullopt);
    if (set_fg) fg_ = c.fg;
    if (set_bg) bg_ = c.bg;
  }
  append_utf8(out, c.symbol);
  shown_[i] = wanted_[i];
}

void CellScreen::write_changes(std::string& out, const TerminalCodes& codes) {
  for (int y = 0; y < rows_; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(cols_);
    int cursor = -1;  // the column the cursor is at on this row, if known
    for (int x = 0; x < cols_; ++x) {
      if (wanted_[row + static_cast<std::size_t>(x)] == shown_[row + static_cast<std::size_t>(x)]) continue;
      if (cursor < 0 || x - cursor > kJoinGap) {
        codes.move_to(out, x, y);
      } else {
        for (; cursor < x; ++cursor) write_cell(out, codes, row + static_cast<std::size_t>(cursor));
      }
      write_cell(out, codes, row + static_cast<std::size_t>(x));
      // After the last column the cursor waits to wrap: not a place to go on from.
      cursor = x + 1 < cols_ ? x + 1 : -1;
    }
  }
}

}  // namespace talvenik
