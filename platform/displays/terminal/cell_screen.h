// What a terminal in symbols mode shows, cell by cell, and what it should
// show: a present writes only the cells that differ, moving the cursor
// between runs of them and setting a colour only when it changes (writing a
// cell as its complement glyph in swapped colours where that sets fewer), so
// an unchanged picture costs nothing and a moving dot a few cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvenik {

// A symbol in a foreground and a background colour (packed RGB, or a
// palette index in the indexed modes).
struct Cell {
  char32_t symbol = 0;  // 0: not known (never written)
  std::uint32_t fg = 0, bg = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The control sequences of one terminal.
class TerminalCodes {
 public:
  virtual ~TerminalCodes() = default;
  // Every attribute (colours, inverse, bold, ...) back to the default.
  virtual void reset(std::string& out) const = 0;
  // The cursor to column x, row y (from 0).
  virtual void move_to(std::string& out, int x, int y) const = 0;
  // Sets the colours given (at least one is).
  virtual void colours(std::string& out, std::optional<std::uint32_t> fg, std::optional<std::uint32_t> bg) const = 0;
};

class CellScreen {
 public:
  // A new size: nothing on the terminal is known.
  void resize(int cols, int rows);
  // The terminal's screen may hold anything (cleared, reattached, a new
  // size) in any attributes: the next write resets them and sends every
  // cell, with its colours.
  void forget();
  // What cell (x, y) should show. A space shows only its background and a
  // full block only its foreground, so both are kept as a space in the one
  // colour that shows.
  void want(int x, int y, Cell c);
  // Appends what turns the terminal's screen into the wanted one; the
  // terminal shows it afterwards.
  void write_changes(std::string& out, const TerminalCodes& codes);

  int cols() const { return cols_; }
  int rows() const { return rows_; }

 private:
  void write_cell(std::string& out, const TerminalCodes& codes, std::size_t i);
  // How many of its colours writing c would have to set.
  int colours_to_set(const Cell& c) const;

  int cols_ = 0, rows_ = 0;
  std::vector<Cell> wanted_, shown_;
  std::optional<std::uint32_t> fg_, bg_;  // the terminal's colours, when known
  bool attributes_known_ = false;
};

}  // namespace talvenik
