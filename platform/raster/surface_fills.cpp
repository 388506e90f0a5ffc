// Fill patterns, pattern spans, flood fill and polygon fill.
#include <string.h>  // memrchr

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/raster/surface.h"
#include "platform/raster/surface_raster.h"

namespace talvenik {

using namespace raster;

namespace raster {

const std::array<Pattern, 12>& fill_patterns() {
  static const std::array<Pattern, 12> patterns{{
      {0, 0, 0, 0, 0, 0, 0, 0},                                  // 0 empty
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},          // 1 solid
      {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0},                      // 2 lines
      {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},          // 3 light slashes
      {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},          // 4 slashes
      {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},          // 5 backslashes
      {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},          // 6 light backslashes
      {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},          // 7 hatch
      {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},          // 8 cross-hatch
      {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},          // 9 interleave
      {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},          // 10 wide dots
      {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},          // 11 close dots
  }};
  return patterns;
}

void solid_span(Surface& s, const Clip& c, i64 y, i64 x0, i64 x1, int colour) {
  if (y < c.y0 || y > c.y1) return;
  x0 = std::max(x0, c.x0);
  x1 = std::min(x1, c.x1);
  if (x0 > x1) return;
  touched(s, x0, y, x1, y);
  std::memset(&s.pixels[static_cast<std::size_t>(y * kScreenWidth + x0)], colour,
              static_cast<std::size_t>(x1 - x0 + 1));
}

}  // namespace raster

namespace {

struct Span {
  int y, x0, x1;
};

// The first x in from..to whose byte is not `value`, else to + 1; 8 bytes
// at a time while they all match.
i64 find_other(const std::uint8_t* row, i64 from, i64 to, std::uint8_t value) {
  const std::uint64_t all = 0x0101010101010101ull * value;
  for (; from + 8 <= to + 1; from += 8) {
    std::uint64_t w;
    std::memcpy(&w, row + from, sizeof w);
    if (const std::uint64_t diff = w ^ all) return from + std::countr_zero(diff) / 8;
  }
  while (from <= to && row[from] == value) ++from;
  return from;
}

// What a fill remembers of the runs it reached: one bit for each pixel,
// set at each reached run's left end (a small table, where a lookup finds
// its word in the cache), kept between fills and cleared after each by its
// own runs' words.
struct FloodMarks {
  std::vector<std::uint64_t> reached = std::vector<std::uint64_t>(kScreenWidth * kScreenHeight / 64);
  std::vector<Span> runs, todo;

  // Marks the pixel at; false when it was marked already.
  bool mark(std::size_t at) {
    std::uint64_t& word = reached[at / 64];
    const std::uint64_t bit = std::uint64_t{1} << (at % 64);
    if (word & bit) return false;
    word |= bit;
    return true;
  }
  void clear() {
    for (const Span& s : runs) reached[static_cast<std::size_t>(s.y * kScreenWidth + s.x0) / 64] = 0;
    runs.clear();
    todo.clear();
  }
};

}  // namespace

// The region is every pixel reachable from the seed through its four
// neighbours without crossing the border colour, inside the clip. It is
// found as runs: a row's maximal stretch of non-border pixels (two byte
// searches), each reached once; the rows above and below a run are searched
// only across it. All runs are found on the picture as it was and painted
// afterwards, so the pattern's colours never feed back into the search.
void Surface::floodfill(int x, int y, int border) {
  border &= kMaxColor;
  const Clip c = clip_of(*this);
  const i64 ax = abs_x(*this, x), ay = abs_y(*this, y);
  if (!c.contains(ax, ay)) return;
  const auto border_byte = static_cast<std::uint8_t>(border);
  // The rows as bytes, for the byte searches.
  const auto row = [&](i64 py) { return reinterpret_cast<const std::uint8_t*>(&pixels[static_cast<std::size_t>(py * kScreenWidth)]); };
  if (row(ay)[ax] == border_byte) return;

  thread_local FloodMarks marks;
  FloodMarks& m = marks;
  // The run through the open pixel (px, py), whose left end is px when
  // left_closed (px - 1 is border), else searched for; kept when new.
  // Gives the run's right end.
  const auto reach = [&](i64 px, i64 py, bool left_closed) -> i64 {
    const std::uint8_t* r = row(py);
    i64 l = px;
    if (!left_closed && px > c.x0) {
      const void* hit = memrchr(r + c.x0, border_byte, static_cast<std::size_t>(px - c.x0));
      l = hit ? static_cast<const std::uint8_t*>(hit) - r + 1 : c.x0;
    }
    const void* hit = std::memchr(r + px, border_byte, static_cast<std::size_t>(c.x1 - px + 1));
    const i64 e = hit ? static_cast<const std::uint8_t*>(hit) - r - 1 : c.x1;
    if (m.mark(static_cast<std::size_t>(py * kScreenWidth + l))) {
      m.runs.push_back({static_cast<int>(py), static_cast<int>(l), static_cast<int>(e)});
      m.todo.push_back(m.runs.back());
    }
    return e;
  };
  reach(ax, ay, false);
  while (!m.todo.empty()) {
    const Span s = m.todo.back();
    m.todo.pop_back();
    for (const i64 ny : {i64{s.y} - 1, i64{s.y} + 1}) {
      if (ny < c.y0 || ny > c.y1) continue;
      const std::uint8_t* r = row(ny);
      for (i64 nx = s.x0; nx <= s.x1;) {
        const i64 open = find_other(r, nx, s.x1, border_byte);
        if (open > s.x1) break;
        nx = reach(open, ny, open > s.x0) + 2;  // past the run and the border pixel ending it
      }
    }
  }
  SpanFill fill(*this, c);
  for (const Span& s : m.runs) fill.span(s.y, s.x0, s.x1);
  fill.finish(*this);
  m.clear();
}

namespace {

// A polygon edge as it crosses the rows: at the current row it is at
// x + rem / dy exactly, stepping by dx / dy a row.
struct Edge {
  i64 top, bottom;  // the rows it covers: top .. bottom - 1
  i64 x, rem, dy, step, step_rem;

  Edge(i64 xa, i64 ya, i64 xb, i64 yb, i64 first_row) : top(first_row), bottom(yb), dy(yb - ya) {
    const i64 dx = xb - xa;
    const i128 at = static_cast<i128>(first_row - ya) * dx;
    const i64 whole = floor_div(at, dy);
    x = xa + whole;
    rem = static_cast<i64>(at - static_cast<i128>(whole) * dy);
    step = floor_div(dx, dy);
    step_rem = dx - step * dy;
  }
  void advance() {
    x += step;
    rem += step_rem;
    if (rem >= dy) {
      ++x;
      rem -= dy;
    }
  }
};

struct Crossing {
  double key;  // for ordering; equal crossings give equal keys
  i64 x;       // floor of the crossing
  bool fraction;
};

}  // namespace

// Even-odd fill of the rows through pixel centres, then the closed outline.
// An edge covers the rows from its upper end to just above its lower end.
void Surface::fillpoly(int numpoints, const int* points) {
  if (!points || numpoints < 2) return;
  const Clip c = clip_of(*this);
  thread_local std::vector<Edge> edge_store;
  thread_local std::vector<Crossing> crossing_store;
  std::vector<Edge>& edges = edge_store;
  std::vector<Crossing>& xs = crossing_store;
  edges.clear();
  const auto px = [&](int i) { return abs_x(*this, points[2 * i]); };
  const auto py = [&](int i) { return abs_y(*this, points[2 * i + 1]); };
  i64 top = c.y1 + 1, bottom = c.y0 - 1;
  for (int i = 0; i < numpoints; ++i) {
    const int j = i + 1 == numpoints ? 0 : i + 1;
    i64 xa = px(i), ya = py(i), xb = px(j), yb = py(j);
    if (ya == yb) continue;
    if (ya > yb) {
      std::swap(xa, xb);
      std::swap(ya, yb);
    }
    if (yb <= c.y0 || ya > c.y1) continue;
    edges.emplace_back(xa, ya, xb, yb, std::max(ya, c.y0));
    top = std::min(top, edges.back().top);
    bottom = std::max(bottom, std::min(yb - 1, c.y1));
  }
  SpanFill fill(*this, c);
  for (i64 y = top; y <= bottom; ++y) {
    xs.clear();
    for (Edge& e : edges) {
      if (y < e.top || y >= e.bottom) continue;
      xs.push_back({static_cast<double>(e.x) + static_cast<double>(e.rem) / static_cast<double>(e.dy), e.x,
                    e.rem != 0});
      e.advance();
    }
    // A row crosses few edges: insertion sort.
    for (std::size_t k = 1; k < xs.size(); ++k)
      for (std::size_t j = k; j > 0 && xs[j].key < xs[j - 1].key; --j) std::swap(xs[j], xs[j - 1]);
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const i64 l = xs[k].x + (xs[k].fraction ? 1 : 0), r = xs[k + 1].x;
      if (l <= r) fill.span(y, l, r);
    }
  }
  fill.finish(*this);
  for (int i = 0; i < numpoints; ++i) {
    const int j = i + 1 == numpoints ? 0 : i + 1;
    styled_line(*this, c, px(i), py(i), px(j), py(j));
  }
}

}  // namespace talvenik
