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
  solid_row(&s.pixels[static_cast<std::size_t>(y * kScreenWidth + x0)], static_cast<std::uint8_t>(colour),
            static_cast<std::size_t>(x1 - x0 + 1));
}

}  // namespace raster

namespace {

using Word = std::uint64_t;
constexpr Word kLow7 = 0x7F7F7F7F7F7F7F7Full, kHigh = 0x8080808080808080ull;
constexpr i64 kFramePixels = i64{kScreenWidth} * kScreenHeight;

// The high bit of each byte of w that is not zero, exactly: the sums stay
// inside their bytes.
Word nonzero_bytes(Word w) { return (((w & kLow7) + kLow7) | w) & kHigh; }

// Searches of the frame's rows for the border colour within the clip's
// columns lo..hi. The first few words of 8 pixels are looked at here (most
// runs are short); a longer search for a border pixel goes on in the
// library's memchr and memrchr, which take many words at once (in the web
// page, whose library takes four pixels at a time and is a call away, the
// words go on here to the end). A word that reaches past lo or hi (into
// other columns or rows) has those bytes masked off; only where it would
// leave the frame are the few pixels looked at one by one.
class BorderSearch {
 public:
  BorderSearch(const Surface& s, const Clip& c, std::uint8_t border)
      : frame_(reinterpret_cast<const std::uint8_t*>(s.pixels.data())),
        border_(border),
        border_word_(0x0101010101010101ull * border),
        lo_(c.x0),
        hi_(c.x1) {}

  bool is_border(i64 x, i64 y) const { return frame_[y * kScreenWidth + x] == border_; }

  // The left end of the run through the open pixel (x, y).
  i64 left_end(i64 x, i64 y) const {
    const i64 start = y * kScreenWidth;  // the row's first pixel in the frame
    const std::uint8_t* const row = frame_ + start;
    --x;  // the last column not yet looked at
    for (int k = 0; (!kLibrarySearch || k < kInlineWords) && x - 7 >= lo_; ++k, x -= 8)
      if (const Word m = borders(row + x - 7)) return x - 7 + highest(m) + 1;
    if (kLibrarySearch && x - 7 >= lo_) {
      const void* hit = memrchr(row + lo_, border_, static_cast<std::size_t>(x - lo_ + 1));
      return hit ? static_cast<const std::uint8_t*>(hit) - row + 1 : lo_;
    }
    if (x < lo_) return lo_;
    if (start + x - 7 >= 0) {
      const Word m = borders(row + x - 7) & ~((Word{1} << (8 * (7 - (x - lo_)))) - 1);
      return m ? x - 7 + highest(m) + 1 : lo_;
    }
    while (x >= lo_ && row[x] != border_) --x;
    return x + 1;
  }
  // The right end of the run through the open pixel (x, y).
  i64 right_end(i64 x, i64 y) const { return first<true>(x + 1, hi_, y) - 1; }
  // The first column in x..to whose pixel is open, else to + 1.
  i64 next_open(i64 x, i64 to, i64 y) const { return first<false>(x, to, y); }

 private:
  static constexpr int kInlineWords = 4;
#ifdef __EMSCRIPTEN__
  static constexpr bool kLibrarySearch = false;
#else
  static constexpr bool kLibrarySearch = true;
#endif
  static int lowest(Word m) { return std::countr_zero(m) / 8; }
  static int highest(Word m) { return (63 - std::countl_zero(m)) / 8; }
  static Word load(const std::uint8_t* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  Word borders(const std::uint8_t* p) const { return ~nonzero_bytes(load(p) ^ border_word_) & kHigh; }
  Word others(const std::uint8_t* p) const { return nonzero_bytes(load(p) ^ border_word_); }
  // The first column in x..to whose pixel is the border (kBorder) or open
  // (not kBorder), else to + 1. Stretches of border pixels are short: the
  // search for an open one stays here.
  template <bool kBorder>
  i64 first(i64 x, i64 to, i64 y) const {
    const i64 start = y * kScreenWidth;
    const std::uint8_t* const row = frame_ + start;
    const auto hits = [&](i64 at) { return kBorder ? borders(row + at) : others(row + at); };
    for (int k = 0; (!kBorder || !kLibrarySearch || k < kInlineWords) && x + 7 <= to; ++k, x += 8)
      if (const Word m = hits(x)) return x + lowest(m);
    if (kBorder && kLibrarySearch && x + 7 <= to) {
      const void* hit = std::memchr(row + x, border_, static_cast<std::size_t>(to - x + 1));
      return hit ? static_cast<const std::uint8_t*>(hit) - row : to + 1;
    }
    if (x > to) return x;
    if (start + x + 8 <= kFramePixels) {
      const Word m = hits(x) & ((Word{1} << (8 * (to - x + 1))) - 1);
      return m ? x + lowest(m) : to + 1;
    }
    while (x <= to && (row[x] == border_) != kBorder) ++x;
    return x;
  }

  const std::uint8_t* frame_;
  std::uint8_t border_;
  Word border_word_;
  i64 lo_, hi_;
};

// A run the fill reached: row y, columns x0..x1.
struct Span {
  int y, x0, x1;
};

// A run yet to be searched from: found from the row y + back while
// searching across the run there, whose columns are from0..from1.
struct Pending {
  int y, x0, x1;
  int back, from0, from1;
};

// What a fill keeps of the runs it reached, kept between fills and emptied
// after each. A run reached twice is told by one bit for each pixel, set at
// each kept run's left end (a small table, where a lookup finds its word in
// the cache, cleared after the fill by its own runs' words). Until a fill's
// region branches its runs are the seed's and those straight above and
// below it, all different: only when it first branches are they marked, so
// a fill of such a region never touches the table.
struct FloodRuns {
  std::vector<std::uint64_t> reached = std::vector<std::uint64_t>(kScreenWidth * kScreenHeight / 64);
  std::vector<Span> runs;
  std::vector<Pending> todo;
  bool marking = false;

  // Keeps the run unless it was kept already; false when it was.
  bool keep(i64 y, i64 x0, i64 x1) {
    if (marking && !mark(y, x0)) return false;
    runs.push_back({static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)});
    return true;
  }
  // From here on a run may be reached twice.
  void start_marking() {
    if (marking) return;
    for (const Span& s : runs) mark(s.y, s.x0);
    marking = true;
  }
  void clear() {
    if (marking)
      for (const Span& s : runs) reached[static_cast<std::size_t>(s.y * kScreenWidth + s.x0) / 64] = 0;
    runs.clear();
    todo.clear();
    marking = false;
  }

 private:
  // Marks the pixel (x, y); false when it was marked already.
  bool mark(i64 y, i64 x) {
    const auto at = static_cast<std::size_t>(y * kScreenWidth + x);
    std::uint64_t& word = reached[at / 64];
    const std::uint64_t bit = std::uint64_t{1} << (at % 64);
    if (word & bit) return false;
    word |= bit;
    return true;
  }
};

// The runs in the fill style: out of line, so that the filler's fields
// stay in registers.
[[gnu::noinline]] void paint(Surface& s, const Clip& c, const std::vector<Span>& runs) {
  SpanFill fill(s, c);
  for (const Span& r : runs) fill.inside(r.y, r.x0, r.x1);
  fill.finish(s);
}

}  // namespace

// The region is every pixel reachable from the seed through its four
// neighbours without crossing the border colour, inside the clip. It is
// found as runs: a row's maximal stretch of non-border pixels, each reached
// once. The rows above and below a run are searched only across it, and
// the row a run was found from only beside the run it was found from (in
// that row every open pixel across that run is that run). The search goes
// on at once from the first run found in the next row, up and down from
// the seed's run, so that a box or a disc is a single pass down its rows;
// only the other runs wait on a list. All runs are found on the picture as
// it was and painted afterwards, so the pattern's colours never feed back
// into the search.
void Surface::floodfill(int x, int y, int border) {
  border &= kMaxColor;
  const Clip c = clip_of(*this);
  const i64 ax = abs_x(*this, x), ay = abs_y(*this, y);
  if (!c.contains(ax, ay)) return;
  const BorderSearch search(*this, c, static_cast<std::uint8_t>(border));
  if (search.is_border(ax, ay)) return;

  thread_local FloodRuns found;
  FloodRuns& m = found;
  // The run through the open pixel (px, py), whose left end is px when
  // left_closed (px - 1 is border), else searched for; kept when new and
  // left to be searched from, as found from the row py + back across
  // from0..from1. Gives the run's right end. (Runs are passed as their
  // fields: a run kept in memory would be copied from its fields' stores by
  // wider loads, which wait.)
  const auto reach = [&](i64 px, i64 py, bool left_closed, int back, int from0, int from1) -> i64 {
    const i64 l = left_closed ? px : search.left_end(px, py);
    const i64 e = search.right_end(px, py);
    m.start_marking();
    if (m.keep(py, l, e))
      m.todo.push_back({static_cast<int>(py), static_cast<int>(l), static_cast<int>(e), back, from0, from1});
    return e;
  };
  // Every run in row ny that crosses columns a..b, found from the run x0..x1 in the row ny + back.
  const auto across = [&](i64 ny, i64 a, i64 b, int back, int x0, int x1) {
    for (i64 nx = a; nx <= b;) {
      const i64 open = search.next_open(nx, b, ny);
      if (open > b) return;
      nx = reach(open, ny, open > a, back, x0, x1) + 2;  // past the run and the border pixel ending it
    }
  };
  // The rows on from the run x0..x1 of row ry in the direction dir. The
  // next row's first run across it is followed on at once; its left end is
  // only checked when it starts at x0 (as in a box, or a disc's narrowing
  // half). The next row's other runs across x0..x1, and row ry beside
  // x0..x1 where the followed run reaches past it, are searched as any
  // others are.
  const auto follow = [&](i64 ry, i64 x0, i64 x1, int dir) {
    for (i64 ny = ry + dir; ny >= c.y0 && ny <= c.y1; ry = ny, ny += dir) {
      i64 l = x0;
      if (search.is_border(x0, ny)) {
        l = search.next_open(x0 + 1, x1, ny);
        if (l > x1) return;
      } else if (x0 > c.x0 && !search.is_border(x0 - 1, ny)) {
        l = search.left_end(x0, ny);
      }
      const i64 e = search.right_end(l, ny);
      if (e + 2 <= x1) across(ny, e + 2, x1, -dir, static_cast<int>(x0), static_cast<int>(x1));
      if (!m.keep(ny, l, e)) return;
      if (l < x0) across(ry, l, x0 - 1, dir, static_cast<int>(l), static_cast<int>(e));
      if (e > x1) across(ry, x1 + 1, e, dir, static_cast<int>(l), static_cast<int>(e));
      x0 = l;
      x1 = e;
    }
  };
  const i64 l = search.left_end(ax, ay), e = search.right_end(ax, ay);
  m.keep(ay, l, e);
  follow(ay, l, e, -1);
  follow(ay, l, e, 1);
  while (!m.todo.empty()) {
    const Pending& p = m.todo.back();
    const int py = p.y, x0 = p.x0, x1 = p.x1, back = p.back, from0 = p.from0, from1 = p.from1;
    m.todo.pop_back();
    if (const i64 ny = py + back; ny >= c.y0 && ny <= c.y1) {
      across(ny, x0, std::min(x1, from0 - 1), -back, x0, x1);
      across(ny, std::max(x0, from1 + 1), x1, -back, x0, x1);
    }
    follow(py, x0, x1, -back);
  }
  paint(*this, c, m.runs);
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

// An edge's crossing of the current row.
struct Crossing {
  double key;  // for ordering; equal crossings give equal keys
  i64 x;       // floor of the crossing
  bool fraction;
  std::uint32_t edge;  // the edge's place in the polygon's list: equal keys keep that order

  bool before(const Crossing& o) const { return key < o.key || (key == o.key && edge < o.edge); }
};

}  // namespace

// Even-odd fill of the rows through pixel centres, then the closed outline.
// An edge covers the rows from its upper end to just above its lower end.
// The crossings are kept from row to row, edges joining at their first row
// and leaving after their last, so each row's sort starts from the order
// of the row above and has little to move.
void Surface::fillpoly(int numpoints, const int* points) {
  if (!points || numpoints < 2) return;
  const Clip c = clip_of(*this);
  thread_local std::vector<Edge> edge_store;
  thread_local std::vector<std::uint32_t> by_top_store;
  thread_local std::vector<Crossing> crossing_store;
  std::vector<Edge>& edges = edge_store;
  std::vector<std::uint32_t>& by_top = by_top_store;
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
  // The edges in the order they join: by their first row (a polygon has few).
  by_top.clear();
  for (std::uint32_t k = 0; k < edges.size(); ++k) {
    by_top.push_back(k);
    for (std::size_t j = k; j > 0 && edges[by_top[j]].top < edges[by_top[j - 1]].top; --j)
      std::swap(by_top[j], by_top[j - 1]);
  }
  xs.clear();
  std::size_t joining = 0;  // the next edge in by_top to join
  i64 leaving = bottom + 1;  // the first row past a crossing edge's last
  SpanFill fill(*this, c);
  for (i64 y = top; y <= bottom; ++y) {
    if (y >= leaving) {
      std::size_t kept = 0;
      for (const Crossing& k : xs)
        if (y < edges[k.edge].bottom) xs[kept++] = k;
      xs.resize(kept);
    }
    for (; joining < by_top.size() && edges[by_top[joining]].top == y; ++joining)
      xs.push_back({0, 0, false, by_top[joining]});
    leaving = bottom + 1;
    for (Crossing& k : xs) {
      Edge& e = edges[k.edge];
      k.key = static_cast<double>(e.x) + static_cast<double>(e.rem) / static_cast<double>(e.dy);
      k.x = e.x;
      k.fraction = e.rem != 0;
      leaving = std::min(leaving, e.bottom);
      e.advance();
    }
    for (std::size_t k = 1; k < xs.size(); ++k)
      for (std::size_t j = k; j > 0 && xs[j].before(xs[j - 1]); --j) std::swap(xs[j], xs[j - 1]);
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
