// The surface's primitives at the sizes the scenes use, each beside the same
// shapes drawn with cairo (antialiasing off, on an RGB24 image surface).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/raster/font_stroked.h"
#include "platform/raster/surface.h"

namespace talvenik {
namespace {

// The plot area the scenes fill and dot.
constexpr int kPlotLeft = 30, kPlotTop = 30, kPlotRight = 579, kPlotBottom = 440;
// Both bounds are inclusive, hence the + 1: 550 columns by 411 rows, 226050 pixels. The benchmarks
// report this as items, so their rates read as pixels per second.
constexpr int kPlotPixels = (kPlotRight - kPlotLeft + 1) * (kPlotBottom - kPlotTop + 1);

// One image surface and the context that draws on it. The surface has to stay declared before the
// context, since members are initialised in that order and cairo_create takes it.
struct Cairo {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight);
  cairo_t* cr = cairo_create(surface);
  Cairo() {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 1, 1, 1);
  }
  ~Cairo() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // cairo may hold drawing back, so each timed loop flushes at its end to count the finished
  // pixels.
  void flush() { cairo_surface_flush(surface); }
};

// Random points in the plot area, stored flat: point i is at xy[2 * i] and xy[2 * i + 1]. The
// fixed seed gives the surface and the cairo benchmark of a pair identical shapes.
struct Points {
  std::vector<int> xy;
  explicit Points(int n) {
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> x(kPlotLeft, kPlotRight), y(kPlotTop, kPlotBottom);
    for (int i = 0; i < n; ++i) xy.insert(xy.end(), {x(rng), y(rng)});
  }
};

// --- 599 circles of radius 1 (the frame's dots)

void BM_Circles599_Surface(benchmark::State& state) {
  Surface s;
  const Points p(599);
  for (auto _ : state) {
    for (int i = 0; i < 599; ++i) s.circle(p.xy[2 * i], p.xy[2 * i + 1], 1);
    benchmark::DoNotOptimize(s.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 599);
}
BENCHMARK(BM_Circles599_Surface);

void BM_Circles599_Cairo(benchmark::State& state) {
  Cairo c;
  const Points p(599);
  for (auto _ : state) {
    for (int i = 0; i < 599; ++i) {
      // Without a new sub-path, cairo_arc would join each circle to the previous one with a
      // straight line.
      cairo_new_sub_path(c.cr);
      // Pixel centres lie at half coordinates in cairo, so + 0.5 centres the circle on the pixel
      // that the integer point names.
      cairo_arc(c.cr, p.xy[2 * i] + 0.5, p.xy[2 * i + 1] + 0.5, 1, 0, 6.283185307);
    }
    // One stroke draws all 599 circles and also empties the path, so the next iteration starts
    // afresh.
    cairo_stroke(c.cr);
    c.flush();
  }
  state.SetItemsProcessed(state.iterations() * 599);
}
BENCHMARK(BM_Circles599_Cairo);

// --- filling the plot area (a flood fill; cairo fills the same rectangle),
// solid (1) and in two patterns (8 cross-hatch, 11 close dots)

void BM_FloodfillPlotArea_Surface(benchmark::State& state) {
  Surface s;
  // The border lies one pixel outside the plot area, so the fill covers exactly the kPlotPixels
  // counted below.
  s.rectangle(kPlotLeft - 1, kPlotTop - 1, kPlotRight + 1, kPlotBottom + 1);
  const int pattern = static_cast<int>(state.range(0));
  int colour = 1;
  for (auto _ : state) {
    s.setfillstyle(pattern, colour);
    // Cycles through 1 to 14 (13 gives 14, 14 gives 1). It skips 15, the border colour passed to
    // floodfill, and gives each iteration a colour different from the one already there.
    colour = colour % 14 + 1;
    s.floodfill(300, 200, 15);
    benchmark::DoNotOptimize(s.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kPlotPixels);
}
BENCHMARK(BM_FloodfillPlotArea_Surface)->Arg(1)->Arg(8)->Arg(11);

// A small disc: the inside of a circle of radius 5, as the molecule scenes
// fill their particles (goal: under 0.5 us).
void BM_FloodfillDisc5_Surface(benchmark::State& state) {
  Surface s;
  s.circle(300, 200, 5);
  int colour = 1;
  for (auto _ : state) {
    s.setfillstyle(1, colour);
    colour = colour % 14 + 1;
    // Starts from the circle's centre. The outline is drawn once, before the timing, and stays in
    // place because the fill colour is never 15.
    s.floodfill(300, 200, 15);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_FloodfillDisc5_Surface);

void BM_FloodfillPlotArea_Cairo(benchmark::State& state) {
  Cairo c;
  for (auto _ : state) {
    // Fills run from edge to edge, so whole coordinates need no half-pixel shift here: 30 to 580
    // covers pixels 30 to 579.
    cairo_rectangle(c.cr, kPlotLeft, kPlotTop, kPlotRight - kPlotLeft + 1, kPlotBottom - kPlotTop + 1);
    cairo_fill(c.cr);
    c.flush();
  }
  state.SetItemsProcessed(state.iterations() * kPlotPixels);
}
BENCHMARK(BM_FloodfillPlotArea_Cairo);

// --- fillpoly: a ten-point star over the plot area

std::vector<int> star() {
  std::vector<int> p;
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees, with the tips at radius 200 on even i and the notches at 90 on odd i.
    // Vertex 0 is (500, 235) and vertex 1 is (372, 287), as the casts truncate the offsets.
    const double a = i * 3.14159265 / 5, r = i % 2 ? 90 : 200;
    p.push_back(300 + static_cast<int>(r * std::cos(a)));
    p.push_back(235 + static_cast<int>(r * std::sin(a)));
  }
  return p;
}

void BM_Fillpoly_Surface(benchmark::State& state) {
  Surface s;
  s.setfillstyle(1, 4);
  const std::vector<int> p = star();
  for (auto _ : state) {
    s.fillpoly(10, p.data());
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_Fillpoly_Surface);

void BM_Fillpoly_Cairo(benchmark::State& state) {
  Cairo c;
  const std::vector<int> p = star();
  for (auto _ : state) {
    cairo_move_to(c.cr, p[0], p[1]);
    for (int i = 1; i < 10; ++i) cairo_line_to(c.cr, p[2 * i], p[2 * i + 1]);
    cairo_close_path(c.cr);
    cairo_set_source_rgb(c.cr, 0.66, 0, 0);
    // Keeps the path for the outline; plain cairo_fill would clear it and leave the stroke nothing
    // to draw.
    cairo_fill_preserve(c.cr);
    cairo_set_source_rgb(c.cr, 1, 1, 1);
    cairo_stroke(c.cr);
    c.flush();
  }
}
BENCHMARK(BM_Fillpoly_Cairo);

// --- 100 lines across the plot area, thick (3 px) or dashed

void BM_Lines100_Surface(benchmark::State& state) {
  Surface s;
  const bool thick = state.range(0) == 3;
  s.setlinestyle(thick ? 0 : 3, 0, thick ? 3 : 1);
  const Points p(200);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) s.line(p.xy[4 * i], p.xy[4 * i + 1], p.xy[4 * i + 2], p.xy[4 * i + 3]);
    benchmark::DoNotOptimize(s.pixels.data());
  }
  state.SetLabel(thick ? "thick" : "dashed");
}
BENCHMARK(BM_Lines100_Surface)->Arg(3)->Arg(1);

void BM_Lines100_Cairo(benchmark::State& state) {
  Cairo c;
  const bool thick = state.range(0) == 3;
  const double dash[] = {5, 3};
  cairo_set_line_width(c.cr, thick ? 3 : 1);
  if (!thick) cairo_set_dash(c.cr, dash, 2, 0);
  const Points p(200);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      cairo_move_to(c.cr, p.xy[4 * i] + 0.5, p.xy[4 * i + 1] + 0.5);
      cairo_line_to(c.cr, p.xy[4 * i + 2] + 0.5, p.xy[4 * i + 3] + 0.5);
    }
    cairo_stroke(c.cr);
    c.flush();
  }
  state.SetLabel(thick ? "thick" : "dashed");
}
BENCHMARK(BM_Lines100_Cairo)->Arg(3)->Arg(1);

// --- outtext in triplex size 4; cairo strokes the same glyph outlines

const char* const kTitle = "VELTROSIC GRAPHING PROGRAM";

void BM_OuttextTriplex4_Surface(benchmark::State& state) {
  Surface s;
  s.settextstyle(1, 0, 4);
  for (auto _ : state) {
    // outtext starts at the current position and moves it on, so every iteration must go back to
    // the same start.
    s.moveto(20, 100);
    s.outtext(kTitle);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_OuttextTriplex4_Surface);

void BM_OuttextTriplex4_Cairo(benchmark::State& state) {
  Cairo c;
  const StrokePoint* pts = stroke_points();
  for (auto _ : state) {
    double pen = 20;
    for (const char* t = kTitle; *t; ++t) {
      const StrokeGlyph& g = stroke_glyph(static_cast<unsigned char>(*t));
      for (int i = 0; i < g.count; ++i) {
        const StrokePoint& q = pts[g.first + i];
        // Halves the glyph's units, with its left edge at the pen and the cap top at y = 100. With
        // the pen at 20, a point 10 units right of g.left at the cap top lands on (25.5, 100.5).
        const double x = pen + (q.x - g.left) / 2.0 + 0.5, y = 100 + (q.y - kStrokeCapTop) / 2.0 + 0.5;
        // A set move flag lifts the pen and begins a new stroke; the other points extend the
        // current one.
        if (q.move)
          cairo_move_to(c.cr, x, y);
        else
          cairo_line_to(c.cr, x, y);
      }
      pen += (g.right - g.left) / 2.0;
    }
    cairo_stroke(c.cr);
    c.flush();
  }
}
BENCHMARK(BM_OuttextTriplex4_Cairo);

// --- every pixel of the plot area: read it, then write it back changed

void BM_PixelsPlotArea_Surface(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    for (int y = kPlotTop; y <= kPlotBottom; ++y)
      for (int x = kPlotLeft; x <= kPlotRight; ++x) s.putpixel(x, y, static_cast<int>(s.getpixel(x, y)) + 1);
    benchmark::DoNotOptimize(s.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kPlotPixels);
}
BENCHMARK(BM_PixelsPlotArea_Surface);

// cairo has no pixel calls: read the data, paint a 1 x 1 rectangle.
void BM_PixelsPlotArea_Cairo(benchmark::State& state) {
  Cairo c;
  for (auto _ : state) {
    // cairo requires a flush before its pixel data is read directly.
    c.flush();
    const unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = kPlotTop; y <= kPlotBottom; ++y)
      for (int x = kPlotLeft; x <= kPlotRight; ++x) {
        // RGB24 takes four bytes a pixel, and stride is the length of a row in bytes. Testing one
        // byte is enough, as the pixels are only black or white: each pass turns 0 to white and
        // white back to 0.
        const double v = data[y * stride + x * 4] == 0 ? 1.0 : 0.0;
        cairo_set_source_rgb(c.cr, v, v, v);
        cairo_rectangle(c.cr, x, y, 1, 1);
        cairo_fill(c.cr);
      }
    c.flush();
  }
  state.SetItemsProcessed(state.iterations() * kPlotPixels);
}
BENCHMARK(BM_PixelsPlotArea_Cairo);

// --- getimage / putimage of a 39 x 39 block

void BM_Image39_Surface(benchmark::State& state) {
  Surface s;
  s.circle(100, 100, 15);
  unsigned char buffer[2000];
  for (auto _ : state) {
    // Columns and rows 81 to 119 inclusive make 39 each and enclose the circle, which spans 85 to
    // 115. The copy lands clear of this block, so every iteration reads the same picture.
    s.getimage(81, 81, 119, 119, buffer);
    s.putimage(300, 200, buffer, 0);
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_Image39_Surface);

void BM_Image39_Cairo(benchmark::State& state) {
  Cairo c;
  cairo_arc(c.cr, 100, 100, 15, 0, 6.283185307);
  cairo_stroke(c.cr);
  cairo_surface_t* block = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 39, 39);
  cairo_t* bcr = cairo_create(block);
  for (auto _ : state) {
    // The offset of -81 brings the picture's pixel (81, 81) to the block's (0, 0).
    cairo_set_source_surface(bcr, c.surface, -81, -81);
    cairo_paint(bcr);
    cairo_surface_flush(block);
    cairo_set_source_surface(c.cr, block, 300, 200);
    // Limits the painting to the block's own 39 x 39 pixels at its destination.
    cairo_rectangle(c.cr, 300, 200, 39, 39);
    cairo_fill(c.cr);
    c.flush();
  }
  cairo_destroy(bcr);
  cairo_surface_destroy(block);
}
BENCHMARK(BM_Image39_Cairo);

// --- cleardevice against a plain memset of the frame and cairo's clear

void BM_Cleardevice_Surface(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    s.cleardevice();
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_Cleardevice_Surface);

void BM_Cleardevice_Memset(benchmark::State& state) {
  std::vector<unsigned char> frame(kScreenWidth * kScreenHeight);
  for (auto _ : state) {
    std::memset(frame.data(), 0, frame.size());
    benchmark::DoNotOptimize(frame.data());
    // Makes the compiler treat the cleared bytes as read, so it can't drop the memset as a dead
    // store.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Cleardevice_Memset);

void BM_Cleardevice_Cairo(benchmark::State& state) {
  Cairo c;
  for (auto _ : state) {
    // The context starts with a white source, so black must be set before the paint.
    cairo_set_source_rgb(c.cr, 0, 0, 0);
    cairo_paint(c.cr);
    c.flush();
  }
}
BENCHMARK(BM_Cleardevice_Cairo);

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
