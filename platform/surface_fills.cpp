// Fill patterns, pattern spans, flood fill and polygon fill.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/surface.h"
#include "platform/surface_raster.h"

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
  std::memset(&s.pixels[static_cast<std::size_t>(y * kScreenWidth + x0)], colour,
              static_cast<std::size_t>(x1 - x0 + 1));
}

// The pattern is anchored to the screen, so neighbouring fills line up.
void fill_span(Surface& s, const Clip& c, i64 y, i64 x0, i64 x1) {
  const int pattern = s.fill_settings.pattern;
  if (pattern <= 1) return solid_span(s, c, y, x0, x1, pattern == 0 ? 0 : s.fill_settings.color);
  if (y < c.y0 || y > c.y1) return;
  x0 = std::max(x0, c.x0);
  x1 = std::min(x1, c.x1);
  if (x0 > x1) return;
  const std::uint8_t bits = fill_patterns()[static_cast<std::size_t>(pattern)][static_cast<std::size_t>(y & 7)];
  std::uint8_t row[8];
  for (int i = 0; i < 8; ++i)
    row[i] = static_cast<std::uint8_t>((bits & (0x80 >> i)) ? s.fill_settings.color : 0);
  std::uint8_t* p = &s.pixels[static_cast<std::size_t>(y * kScreenWidth)];
  for (i64 x = x0; x <= x1; ++x) p[x] = row[x & 7];
}

}  // namespace raster

namespace {

struct Span {
  int y, x0, x1;
};

}  // namespace

// Marks the region first (every pixel reachable from the seed without
// crossing the border colour, inside the clip) and paints it afterwards, so
// the pattern's colours never feed back into the search. One byte a pixel
// says "closed" (the border colour, or already reached), so the row scans
// are byte searches.
void Surface::floodfill(int x, int y, int border) {
  border &= kMaxColor;
  const Clip c = clip_of(*this);
  const i64 ax = abs_x(*this, x), ay = abs_y(*this, y);
  if (!c.contains(ax, ay)) return;
  const auto at = [](i64 px, i64 py) { return static_cast<std::size_t>(py * kScreenWidth + px); };
  if (pixels[at(ax, ay)] == border) return;

  thread_local std::vector<std::uint8_t> closed_store;
  thread_local std::vector<Span> span_store;
  thread_local std::vector<std::pair<int, int>> seed_store;
  std::vector<std::uint8_t>& closed = closed_store;
  std::vector<Span>& spans = span_store;
  std::vector<std::pair<int, int>>& seeds = seed_store;
  closed.resize(pixels.size());
  const i64 width = c.x1 - c.x0 + 1;  // locals, so byte stores cannot alias them
  const auto border_byte = static_cast<std::uint8_t>(border);
  for (i64 row = c.y0; row <= c.y1; ++row) {
    const std::uint8_t* from = &pixels[at(c.x0, row)];
    std::uint8_t* to = &closed[at(c.x0, row)];
    for (i64 i = 0; i < width; ++i) to[i] = from[i] == border_byte;
  }
  spans.clear();
  seeds.clear();

  // The first x in from..to (from <= to + 1) whose closed byte is `value`, else to + 1.
  const auto find = [&](i64 from, i64 to, i64 row, std::uint8_t value) -> i64 {
    if (from > to) return to + 1;
    const std::uint8_t* base = &closed[at(0, row)];
    const void* hit = std::memchr(base + from, value, static_cast<std::size_t>(to - from + 1));
    return hit ? static_cast<const std::uint8_t*>(hit) - base : to + 1;
  };
  seeds.emplace_back(static_cast<int>(ax), static_cast<int>(ay));
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (closed[at(sx, sy)]) continue;
    i64 l = sx;
    while (l > c.x0 && !closed[at(l - 1, sy)]) --l;
    const i64 r = find(sx, c.x1, sy, 1) - 1;
    std::memset(&closed[at(l, sy)], 1, static_cast<std::size_t>(r - l + 1));
    spans.push_back({sy, static_cast<int>(l), static_cast<int>(r)});
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < c.y0 || ny > c.y1) continue;
      for (i64 nx = find(l, r, ny, 0); nx <= r; nx = find(nx, r, ny, 0)) {
        seeds.emplace_back(static_cast<int>(nx), ny);
        nx = find(nx, r, ny, 1);  // past this open run
      }
    }
  }
  for (const Span& s : spans) fill_span(*this, c, s.y, s.x0, s.x1);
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
      if (l <= r) fill_span(*this, c, y, l, r);
    }
  }
  for (int i = 0; i < numpoints; ++i) {
    const int j = i + 1 == numpoints ? 0 : i + 1;
    styled_line(*this, c, px(i), py(i), px(j), py(j));
  }
}

}  // namespace talvenik
