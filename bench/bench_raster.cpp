// The raster's primitives beside plain loops that draw the same shapes into
// a bare frame buffer (a bounds test and a byte store a pixel): what the
// drawing costs over the pixels themselves. Goals, printed at the end:
//   rings      3,120 circles of radius 10-150 within 1.5x of a midpoint loop,
//              and 4,000 of radius 1-12 (the show's mix) within its time
//   text       stroked text within 2x of Bresenham over its segments
//   lines      10,000 short lines within 2x of Bresenham, and 2,000 long
//              ones across the plot area, solid, patterned and thick
//   pie slices 11 slices making up a disc of radius 76 within 3x of one
//              fillellipse of that disc (and, for information, beside a plain
//              loop of the slices' own rows, arcs and edges)
//   box fills  stage C's histogram boxes (336 rectangles of 16x16, each
//              flood-filled inside) within 10x of the same pixels stored as
//              rows (the outlines' lines are about a third of the boxes' time)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/ratios.h"
#include "platform/raster/font_stroked.h"
#include "platform/raster/surface_raster.h"
#include "platform/raster/surface.h"

namespace talvenik {
namespace {

constexpr int kPlotLeft = 30, kPlotTop = 30, kPlotRight = 579, kPlotBottom = 440;

struct PlainFrame {
  Frame frame{};
  void put(int x, int y, int c) {
    if (x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight)
      frame[static_cast<std::size_t>(y * kScreenWidth + x)] = static_cast<Pixel>(c);
  }
};

void plain_midpoint_circle(PlainFrame& f, int cx, int cy, int r, int c) {
  int x = r, y = 0, d = 1 - r;
  while (y <= x) {
    f.put(cx + x, cy + y, c);
    f.put(cx - x, cy + y, c);
    f.put(cx + x, cy - y, c);
    f.put(cx - x, cy - y, c);
    f.put(cx + y, cy + x, c);
    f.put(cx - y, cy + x, c);
    f.put(cx + y, cy - x, c);
    f.put(cx - y, cy - x, c);
    ++y;
    if (d < 0) {
      d += 2 * y + 1;
    } else {
      --x;
      d += 2 * (y - x) + 1;
    }
  }
}

// Patterned, step i is drawn when bit 15 - (i & 15) of the pattern is on.
template <bool kPatterned = false>
void plain_bresenham(PlainFrame& f, int x1, int y1, int x2, int y2, int c, unsigned pattern = 0xFFFF) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1), sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int e = dx + dy;
  for (int i = 0;; ++i) {
    if (!kPatterned || ((pattern >> (15 - (i & 15))) & 1)) f.put(x1, y1, c);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * e;
    if (e2 >= dy) {
      e += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      e += dx;
      y1 += sy;
    }
  }
}

struct Segment {
  int x1, y1, x2, y2;
};

// --- rings

struct Ring {
  int x, y, r;
};

std::vector<Ring> rings() {
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> x(kPlotLeft, kPlotRight), y(kPlotTop, kPlotBottom);
  std::vector<Ring> v;
  for (int i = 0; i < 3120; ++i) v.push_back({x(rng), y(rng), 10 + i % 141});
  return v;
}

// The rings drawn by Surface::circle, and by the plain loop.
void draw_rings(benchmark::State& state, const std::vector<Ring>& v) {
  Surface s;
  for (auto _ : state) {
    for (const Ring& g : v) s.circle(g.x, g.y, g.r);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}

void draw_plain_rings(benchmark::State& state, const std::vector<Ring>& v) {
  PlainFrame f;
  for (auto _ : state) {
    for (const Ring& g : v) plain_midpoint_circle(f, g.x, g.y, g.r, 15);
    benchmark::DoNotOptimize(f.frame.data());
  }
}

void BM_Rings_Circle(benchmark::State& state) { draw_rings(state, rings()); }
BENCHMARK(BM_Rings_Circle)->Unit(benchmark::kMicrosecond);

void BM_Rings_PlainMidpoint(benchmark::State& state) { draw_plain_rings(state, rings()); }
BENCHMARK(BM_Rings_PlainMidpoint)->Unit(benchmark::kMicrosecond);

// --- small rings as the show draws most of its circles: 4,000 of radius
// 1-12 wholly inside the plot area, half of them of radius 1-3, most of the
// rest 4-6 (the midpoint loop's pixels are the outline's at these radii)

std::vector<Ring> small_rings() {
  std::mt19937 rng(4);
  std::uniform_int_distribution<int> x(kPlotLeft + 12, kPlotRight - 12), y(kPlotTop + 12, kPlotBottom - 12);
  std::discrete_distribution<int> r({0, 42, 42, 42, 36, 36, 36, 5, 5, 5, 5, 5, 5});
  std::vector<Ring> v;
  for (int i = 0; i < 4000; ++i) {
    const int cx = x(rng), cy = y(rng);
    v.push_back({cx, cy, r(rng)});
  }
  return v;
}

void BM_SmallRings_Circle(benchmark::State& state) { draw_rings(state, small_rings()); }
BENCHMARK(BM_SmallRings_Circle)->Unit(benchmark::kMicrosecond);

void BM_SmallRings_PlainMidpoint(benchmark::State& state) { draw_plain_rings(state, small_rings()); }
BENCHMARK(BM_SmallRings_PlainMidpoint)->Unit(benchmark::kMicrosecond);

// --- stroked text: lines of the pages at size 1 (half units to pixels as
// (h + 2) / 4) and the title at size 4 ((h + 1) / 2)

const std::vector<std::string>& page_lines() {
  static const std::vector<std::string> lines = {
      "VELTROSIC GRAPHING PROGRAM", "Press any key to continue", "1 = FAST   5 = NORMAL   10 = SLOW",
      "Random dot plot of 599 points", "X: 12345  Y: -678.25  Z: 0.0001", "abcdefghijklmnopqrstuvwxyz 0123456789",
      "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", "(c) frames per second: 1500"};
  return lines;
}

// The segments outtext draws for the lines at `size` (1 or 4), each line
// 40 pixels below the one before, from (10, 20).
std::vector<Segment> text_segments(int size) {
  const int num = 1, den = size == 4 ? 1 : 2;
  const auto to_px = [&](int h) {
    const int n = h * num + den, d = 2 * den;
    return n >= 0 ? n / d : -((-n + d - 1) / d);
  };
  std::vector<Segment> out;
  const StrokePoint* pts = stroke_points();
  int row = 20;
  for (const std::string& line : page_lines()) {
    int pen = 0;
    for (unsigned char ch : line) {
      const StrokeGlyph& g = stroke_glyph(ch);
      for (int i = 1; i < g.count; ++i) {
        const StrokePoint &a = pts[g.first + i - 1], &b = pts[g.first + i];
        if (b.move) continue;
        out.push_back({10 + to_px(pen + a.x - g.left), row + to_px(a.y - kStrokeTop), 10 + to_px(pen + b.x - g.left),
                       row + to_px(b.y - kStrokeTop)});
      }
      pen += g.right - g.left;
    }
    row += 40;
  }
  return out;
}

void BM_StrokedText_Outtext(benchmark::State& state) {
  Surface s;
  s.settextstyle(1, 0, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int row = 20;
    for (const std::string& line : page_lines()) {
      s.moveto(10, row);
      s.outtext(line);
      row += 40;
    }
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_StrokedText_Outtext)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_StrokedText_PlainBresenham(benchmark::State& state) {
  PlainFrame f;
  const std::vector<Segment> segments = text_segments(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const Segment& g : segments) plain_bresenham(f, g.x1, g.y1, g.x2, g.y2, 15);
    benchmark::DoNotOptimize(f.frame.data());
  }
  state.SetLabel(std::to_string(segments.size()) + " segments");
}
BENCHMARK(BM_StrokedText_PlainBresenham)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// --- short lines, 1 to 24 pixels long, all over the plot area

std::vector<Segment> short_lines() {
  std::mt19937 rng(2);
  std::uniform_int_distribution<int> x(kPlotLeft, kPlotRight), y(kPlotTop, kPlotBottom), d(-23, 23);
  std::vector<Segment> v;
  for (int i = 0; i < 10000; ++i) {
    const int x1 = x(rng), y1 = y(rng);
    v.push_back({x1, y1, x1 + d(rng), y1 + d(rng)});
  }
  return v;
}

// The segments drawn by Surface::line, and by the plain loop.
void draw_lines(benchmark::State& state, const std::vector<Segment>& v) {
  Surface s;
  for (auto _ : state) {
    for (const Segment& g : v) s.line(g.x1, g.y1, g.x2, g.y2);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}

void draw_plain_lines(benchmark::State& state, const std::vector<Segment>& v) {
  PlainFrame f;
  for (auto _ : state) {
    for (const Segment& g : v) plain_bresenham(f, g.x1, g.y1, g.x2, g.y2, 15);
    benchmark::DoNotOptimize(f.frame.data());
  }
}

void BM_ShortLines_Line(benchmark::State& state) { draw_lines(state, short_lines()); }
BENCHMARK(BM_ShortLines_Line)->Unit(benchmark::kMicrosecond);

void BM_ShortLines_PlainBresenham(benchmark::State& state) { draw_plain_lines(state, short_lines()); }
BENCHMARK(BM_ShortLines_PlainBresenham)->Unit(benchmark::kMicrosecond);

// --- long lines, end to end across the plot area in any direction, as the
// scenes' bursts and stars draw them

std::vector<Segment> long_lines() {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> x(kPlotLeft, kPlotRight), y(kPlotTop, kPlotBottom);
  std::vector<Segment> v;
  for (int i = 0; i < 2000; ++i) {
    const int x1 = x(rng), y1 = y(rng);
    v.push_back({x1, y1, x(rng), y(rng)});
  }
  return v;
}

void BM_LongLines_Line(benchmark::State& state) { draw_lines(state, long_lines()); }
BENCHMARK(BM_LongLines_Line)->Unit(benchmark::kMicrosecond);

void BM_LongLines_PlainBresenham(benchmark::State& state) { draw_plain_lines(state, long_lines()); }
BENCHMARK(BM_LongLines_PlainBresenham)->Unit(benchmark::kMicrosecond);

// --- patterned lines: the long lines in each of the show's patterns (the
// three line styles and its user pattern of one pixel in 16), a quarter each

constexpr unsigned kLinePatterns[] = {0xCCCC, 0xFC78, 0xF8F8, 0x0001};

void BM_PatternedLines_Line(benchmark::State& state) {
  Surface s;
  const std::vector<Segment> v = long_lines();
  for (auto _ : state) {
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i % 500 == 0) s.setlinestyle(4, kLinePatterns[i / 500], 1);
      s.line(v[i].x1, v[i].y1, v[i].x2, v[i].y2);
    }
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_PatternedLines_Line)->Unit(benchmark::kMicrosecond);

void BM_PatternedLines_PlainBresenham(benchmark::State& state) {
  PlainFrame f;
  const std::vector<Segment> v = long_lines();
  for (auto _ : state) {
    for (std::size_t i = 0; i < v.size(); ++i)
      plain_bresenham<true>(f, v[i].x1, v[i].y1, v[i].x2, v[i].y2, 15, kLinePatterns[i / 500]);
    benchmark::DoNotOptimize(f.frame.data());
  }
}
BENCHMARK(BM_PatternedLines_PlainBresenham)->Unit(benchmark::kMicrosecond);

// --- thick lines: the long lines at thickness 3, beside three plain lines
// each (the line and its neighbours across the major axis)

void BM_ThickLines_Line(benchmark::State& state) {
  Surface s;
  s.setlinestyle(0, 0, 3);
  const std::vector<Segment> v = long_lines();
  for (auto _ : state) {
    for (const Segment& g : v) s.line(g.x1, g.y1, g.x2, g.y2);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_ThickLines_Line)->Unit(benchmark::kMicrosecond);

void BM_ThickLines_PlainBresenham(benchmark::State& state) {
  PlainFrame f;
  const std::vector<Segment> v = long_lines();
  for (auto _ : state) {
    for (const Segment& g : v) {
      const bool x_major = std::abs(g.x2 - g.x1) >= std::abs(g.y2 - g.y1);
      for (int w : {-1, 0, 1})
        plain_bresenham(f, g.x1 + (x_major ? 0 : w), g.y1 + (x_major ? w : 0), g.x2 + (x_major ? 0 : w),
                        g.y2 + (x_major ? w : 0), 15);
    }
    benchmark::DoNotOptimize(f.frame.data());
  }
}
BENCHMARK(BM_ThickLines_PlainBresenham)->Unit(benchmark::kMicrosecond);

// --- pie slices: a disc of radius 76 in 11 slices, against one fillellipse of it

void BM_PieSlices11_Pieslice(benchmark::State& state) {
  Surface s;
  s.setfillstyle(1, 4);
  for (auto _ : state) {
    for (int k = 0; k < 11; ++k) s.pieslice(300, 240, k * 360 / 11, (k + 1) * 360 / 11, 76);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_PieSlices11_Pieslice)->Unit(benchmark::kMicrosecond);

// The same slices by a plain loop: each slice's rows (the disc's pixels
// whose angle lies in its sweep) and its arc's pixels (the midpoint
// circle's, likewise) worked out beforehand, then per slice its rows
// stored whole, its arc's pixels and its two edges by Bresenham: the
// slices' picture, pixel for pixel (the benchmark checks it). What the
// slices' own pixels cost, for comparison with the goal above.
class PlainPie {
 public:
  static constexpr int kX = 300, kY = 240, kR = 76, kSlices = 11;
  PlainPie() {
    for (int k = 0; k < kSlices; ++k) {
      const int from = k * 360 / kSlices, to = (k + 1) * 360 / kSlices;
      const auto in = [&](int dx, int dy) {
        double a = std::atan2(-dy, dx) * 180.0 / 3.14159265358979323846;
        if (a < 0) a += 360.0;
        return a >= from - 1e-9 && a <= to + 1e-9;
      };
      Slice& slice = slices_[k];
      for (int dy = -kR; dy <= kR; ++dy) {
        const double q = static_cast<double>(dy) / kR;
        const int w = static_cast<int>(std::floor(kR * std::sqrt(1.0 - q * q) + 0.5));
        int first = w + 1, last = -w - 1;
        for (int dx = -w; dx <= w; ++dx)
          if (in(dx, dy)) {
            first = std::min(first, dx);
            last = std::max(last, dx);
          }
        if (first <= last) slice.rows.push_back({kY + dy, kX + first, kX + last});
      }
      PlainFrame circle;
      plain_midpoint_circle(circle, kX, kY, kR, 1);
      for (int y = kY - kR; y <= kY + kR; ++y)
        for (int x = kX - kR; x <= kX + kR; ++x)
          if (circle.frame[static_cast<std::size_t>(y * kScreenWidth + x)] != Pixel{} && in(x - kX, y - kY))
            slice.arc.push_back({x, y});
      for (const int deg : {from, to}) {
        const double a = deg * 3.14159265358979323846 / 180.0;
        slice.edges.push_back({static_cast<int>(std::lround(kX + kR * std::cos(a))),
                               static_cast<int>(std::lround(kY - kR * std::sin(a)))});
      }
    }
  }
  void draw(PlainFrame& f) const {
    for (const Slice& slice : slices_) {
      for (const Row& r : slice.rows)
        std::memset(&f.frame[static_cast<std::size_t>(r.y * kScreenWidth + r.x0)], 4,
                    static_cast<std::size_t>(r.x1 - r.x0 + 1));
      for (const Point& p : slice.arc) f.put(p.x, p.y, 15);
      for (const Point& p : slice.edges) plain_bresenham(f, kX, kY, p.x, p.y, 15);
    }
  }

 private:
  struct Row {
    int y, x0, x1;
  };
  struct Point {
    int x, y;
  };
  struct Slice {
    std::vector<Row> rows;
    std::vector<Point> arc, edges;
  };
  Slice slices_[kSlices];
};

void BM_PieSlices11_PlainLoop(benchmark::State& state) {
  PlainFrame f;
  const PlainPie pie;
  for (auto _ : state) {
    pie.draw(f);
    benchmark::DoNotOptimize(f.frame.data());
  }
  Surface s;
  s.setfillstyle(1, 4);
  for (int k = 0; k < PlainPie::kSlices; ++k) s.pieslice(300, 240, k * 360 / 11, (k + 1) * 360 / 11, 76);
  if (s.pixels != f.frame) state.SkipWithError("the plain loop's picture is not the slices'");
}
BENCHMARK(BM_PieSlices11_PlainLoop)->Unit(benchmark::kMicrosecond);

void BM_PieSlices11_Fillellipse(benchmark::State& state) {
  Surface s;
  s.setfillstyle(1, 4);
  for (auto _ : state) {
    s.fillellipse(300, 240, 76, 76);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_PieSlices11_Fillellipse)->Unit(benchmark::kMicrosecond);

// --- box fills: stage C's histogram, 21 x 16 boxes of 16x16 each outlined
// and flood-filled inside (a 14x14 region) in the entry's nine fill styles.
// A box's colour changes from one pass to the next, so the last pass's
// pattern never splits its inside.

struct Box {
  int left, top, colour, style;
};

std::vector<Box> histogram_boxes(int pass) {
  std::vector<Box> v;
  for (int k = 0; k <= 15; ++k)
    for (int j = 0; j <= 20; ++j)
      v.push_back({20 * j + 170, 20 * k + 80, (j + k + pass) % 15 + 1, (j + 2 * k) % 9 + 1});
  return v;
}

void fill_boxes(Surface& s, const std::vector<Box>& boxes) {
  for (const Box& b : boxes) {
    s.setcolor(b.colour);
    s.rectangle(b.left, b.top, b.left + 15, b.top + 15);
    s.setfillstyle(b.style, b.colour);
    s.floodfill(b.left + 5, b.top + 2, b.colour);
  }
}

// The same pixels as rows: the outline's top and bottom rows and its sides,
// then each inside row copied from its pattern row, made beforehand for
// every style and colour (16 pixels from each phase of 8).
class PlainBoxes {
 public:
  PlainBoxes() {
    for (int style = 1; style <= 9; ++style)
      for (int colour = 1; colour <= 15; ++colour)
        for (int row = 0; row < 8; ++row)
          for (int x = 0; x < 24; ++x) {
            const std::uint8_t bits =
                raster::fill_patterns()[static_cast<std::size_t>(style)][static_cast<std::size_t>(row)];
            rows_[style][colour][row][x] = (bits & (0x80 >> (x & 7))) ? static_cast<std::uint8_t>(colour) : 0;
          }
  }
  void draw(Frame& frame, const std::vector<Box>& boxes) const {
    auto* const f = reinterpret_cast<std::uint8_t*>(frame.data());
    for (const Box& b : boxes) {
      const auto c = static_cast<std::uint8_t>(b.colour);
      std::uint8_t* const top = f + b.top * kScreenWidth + b.left;
      std::memset(top, c, 16);
      std::memset(top + 15 * kScreenWidth, c, 16);
      for (int y = 1; y <= 14; ++y) {
        std::uint8_t* const row = top + y * kScreenWidth;
        row[0] = row[15] = c;
        std::memcpy(row + 1, &rows_[b.style][b.colour][(b.top + y) & 7][(b.left + 1) & 7], 14);
      }
    }
  }

 private:
  std::uint8_t rows_[10][16][8][24] = {};
};

// Two passes of each (the second over the first's pictures) must agree.
bool boxes_agree() {
  Surface s;
  Frame plain{};
  const PlainBoxes rows;
  for (int pass = 0; pass < 2; ++pass) {
    fill_boxes(s, histogram_boxes(pass));
    rows.draw(plain, histogram_boxes(pass));
  }
  return s.pixels == plain;
}

void BM_BoxFills_Floodfill(benchmark::State& state) {
  if (!boxes_agree()) state.SkipWithError("the flood fills and the rows draw different pixels");
  Surface s;
  const std::vector<Box> passes[2] = {histogram_boxes(0), histogram_boxes(1)};
  int pass = 0;
  for (auto _ : state) {
    fill_boxes(s, passes[pass ^= 1]);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_BoxFills_Floodfill)->Unit(benchmark::kMicrosecond);

void BM_BoxFills_PlainRows(benchmark::State& state) {
  Frame frame{};
  const PlainBoxes rows;
  const std::vector<Box> passes[2] = {histogram_boxes(0), histogram_boxes(1)};
  int pass = 0;
  for (auto _ : state) {
    rows.draw(frame, passes[pass ^= 1]);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_BoxFills_PlainRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvenik

int main(int argc, char** argv) {
  return talvenik::run_with_ratios(argc, argv,
                                   {{"BM_Rings_Circle", "BM_Rings_PlainMidpoint", 1.5},
                                    {"BM_SmallRings_Circle", "BM_SmallRings_PlainMidpoint", 1.0},
                                    {"BM_StrokedText_Outtext/1", "BM_StrokedText_PlainBresenham/1", 2.0},
                                    {"BM_StrokedText_Outtext/4", "BM_StrokedText_PlainBresenham/4", 2.0},
                                    {"BM_ShortLines_Line", "BM_ShortLines_PlainBresenham", 2.0},
                                    {"BM_LongLines_Line", "BM_LongLines_PlainBresenham", 2.0},
                                    {"BM_PatternedLines_Line", "BM_PatternedLines_PlainBresenham", 2.0},
                                    {"BM_ThickLines_Line", "BM_ThickLines_PlainBresenham", 2.0},
                                    {"BM_PieSlices11_Pieslice", "BM_PieSlices11_Fillellipse", 3.0},
                                    {"BM_PieSlices11_PlainLoop", "BM_PieSlices11_Fillellipse", 0},
                                    {"BM_PieSlices11_Pieslice", "BM_PieSlices11_PlainLoop", 0},
                                    {"BM_BoxFills_Floodfill", "BM_BoxFills_PlainRows", 10.0}});
}
