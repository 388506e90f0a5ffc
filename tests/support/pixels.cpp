/*
 * Compares a block of the screen with a picture as text. pixels_match trims the art into rows,
 * takes the block's width and height from them, and renders that block through pixel_art, so both
 * sides use the same characters. Art without rows gives a block of no size, which matches.
 */
#include "pixels.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace talvenik::testing {

namespace {

// Drops blank lines in the middle too, so a row of colour 0 must be written as dots.
std::vector<std::string> art_rows(std::string_view art) {
  std::vector<std::string> rows;
  std::istringstream in{std::string(art)};
  std::string line;
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    line = line.substr(start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    rows.push_back(line);
  }
  return rows;
}

char art_char(const Surface& s, int x, int y) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return ' ';
  const int c = static_cast<int>(colour_of(s.pixels[static_cast<std::size_t>(y * kScreenWidth + x)]));
  return c == 0 ? '.' : "0123456789abcdef"[c & 15];
}

}  // namespace

std::string pixel_art(const Surface& s, int x, int y, int w, int h) {
  std::string out;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) out += art_char(s, x + col, y + row);
    out += '\n';
  }
  return out;
}

::testing::AssertionResult pixels_match(const Surface& s, int x, int y, std::string_view art) {
  const std::vector<std::string> rows = art_rows(art);
  const int h = static_cast<int>(rows.size());
  int w = 0;
  for (const std::string& r : rows) w = std::max(w, static_cast<int>(r.size()));
  const std::string actual = pixel_art(s, x, y, w, h);
  std::string expected, marks;
  bool same = true;
  for (int row = 0; row < h; ++row) {
    std::string e = rows[static_cast<std::size_t>(row)];
    // A short row is filled with colour 0: ff beside a row of four expects ff.. there.
    e.resize(static_cast<std::size_t>(w), '.');
    expected += e + '\n';
    for (int col = 0; col < w; ++col) {
      // Each rendered row ends in a newline, so rows are w + 1 apart: with w 3, row 1, column 2 is
      // at 6.
      const bool differs = actual[static_cast<std::size_t>(row * (w + 1) + col)] != e[static_cast<std::size_t>(col)];
      same = same && !differs;
      marks += differs ? '#' : '.';
    }
    marks += '\n';
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixels at (" << x << ", " << y << ") differ\nexpected:\n"
                                       << expected << "actual:\n" << actual << "differences:\n" << marks;
}

int count_pixels(const Surface& s, int c) {
  int n = 0;
  // Any negative c counts the pixels unlike a default Pixel.
  for (const Pixel p : s.pixels) n += (c < 0 ? p != Pixel{} : static_cast<int>(colour_of(p)) == c) ? 1 : 0;
  return n;
}

}  // namespace talvenik::testing
