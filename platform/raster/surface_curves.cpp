// Circles, arcs, ellipses, pie slices and filled ellipses. Outlines are
// rasterised one quadrant at a time: where the curve is flatter than 45
// degrees by columns, elsewhere by rows, visiting only the columns and rows
// inside the clip, so any radius costs at most a screen's worth of steps.
#include <algorithm>
#include <cmath>

#include "platform/raster/surface.h"
#include "platform/raster/surface_raster.h"

namespace talvenik {

using namespace raster;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The other coordinate of the ellipse point whose coordinate along radius r is t.
double across(i64 r_other, i64 t, i64 r) {
  if (r == 0) return static_cast<double>(r_other);
  const double q = static_cast<double>(t) / static_cast<double>(r);
  return static_cast<double>(r_other) * std::sqrt(std::max(0.0, 1.0 - q * q));
}

i64 round_to(double v) { return static_cast<i64>(std::floor(v + 0.5)); }

// Degrees counter-clockwise from 3 o'clock; an end below the start runs
// through 0, a span of 360 or more is the whole curve.
struct Sweep {
  bool full = true;
  double start = 0, span = 360;

  static Sweep of(int stangle, int endangle) {
    Sweep w;
    const i64 span = static_cast<i64>(endangle) - stangle;
    if (span >= 360) return w;
    w.full = false;
    w.start = static_cast<double>(((static_cast<i64>(stangle) % 360) + 360) % 360);
    w.span = static_cast<double>(((span % 360) + 360) % 360);
    return w;
  }
  bool contains(double deg) const {
    if (full) return true;
    double d = std::fmod(deg - start, 360.0);
    if (d < 0) d += 360.0;
    constexpr double eps = 1e-9;
    return d <= span + eps || d >= 360.0 - eps;
  }
};

// The angle of the outline pixel at offset (dx, dy) (screen y down): the
// ellipse's parameter, which for a circle is the plain angle.
double angle_of(i64 dx, i64 dy, i64 rx, i64 ry) {
  double a = (rx == 0 || ry == 0)
                 ? std::atan2(static_cast<double>(-dy), static_cast<double>(dx))
                 : std::atan2(-static_cast<double>(dy) * static_cast<double>(rx),
                              static_cast<double>(dx) * static_cast<double>(ry));
  a = a * 180.0 / kPi;
  return a < 0 ? a + 360.0 : a;
}

// Steps t away from the centre along one axis, both ways, over the part of
// 0..limit that the clip's lo..hi on that axis lets through; emit(t, a)
// gets each step and the curve's offset a across it, on both sides.
template <typename Emit>
void walk(i64 centre, i64 lo, i64 hi, i64 limit, i64 r_along, i64 r_across, Emit&& emit) {
  for (int sign : {1, -1}) {
    const i64 first = std::max<i64>(sign > 0 ? lo - centre : centre - hi, sign > 0 ? 0 : 1);
    const i64 last = std::min(sign > 0 ? hi - centre : centre - lo, limit);
    for (i64 t = first; t <= last; ++t) {
      const i64 a = round_to(across(r_across, t, r_along));
      emit(sign * t, a);
      if (a != 0) emit(sign * t, -a);
    }
  }
}

// Calls plot(x, y, dx, dy) for every outline pixel whose centre-relative
// column (by columns) or row (by rows) lies inside the clip.
template <typename Plot>
void ellipse_outline(const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, Plot&& plot) {
  const double diag = std::sqrt(static_cast<double>(rx) * rx + static_cast<double>(ry) * ry);
  // Both walks reach up to and past the 45-degree point (rounded up), so
  // the two halves meet without a gap there.
  const i64 by_columns = diag == 0 ? 0 : static_cast<i64>(std::ceil(static_cast<double>(rx) * rx / diag));
  const i64 by_rows = diag == 0 ? 0 : static_cast<i64>(std::ceil(static_cast<double>(ry) * ry / diag));
  walk(cx, c.x0, c.x1, by_columns, rx, ry, [&](i64 u, i64 v) { plot(cx + u, cy + v, u, v); });
  walk(cy, c.y0, c.y1, by_rows, ry, rx, [&](i64 v, i64 u) { plot(cx + u, cy + v, u, v); });
}

// The outline in the drawing colour; thickness 3 paints a plus-shaped brush.
void draw_outline(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, const Sweep& sweep) {
  const bool thick = s.line_settings.thickness == 3;
  const int colour = s.color;
  // A thick outline just outside the clip still reaches into it.
  const Clip walk = thick ? Clip{c.x0 - 1, c.y0 - 1, c.x1 + 1, c.y1 + 1} : c;
  ellipse_outline(walk, cx, cy, rx, ry, [&](i64 x, i64 y, i64 dx, i64 dy) {
    if (!walk.contains(x, y)) return;
    if (!sweep.full && !sweep.contains(angle_of(dx, dy, rx, ry))) return;
    put(s, c, x, y, colour);
    if (thick) {
      put(s, c, x - 1, y, colour);
      put(s, c, x + 1, y, colour);
      put(s, c, x, y - 1, colour);
      put(s, c, x, y + 1, colour);
    }
  });
}

// The point of the outline at `deg` degrees.
void point_at(i64 cx, i64 cy, i64 rx, i64 ry, int deg, i64& x, i64& y) {
  const double a = static_cast<double>(deg) * kPi / 180.0;
  x = cx + round_to(static_cast<double>(rx) * std::cos(a));
  y = cy - round_to(static_cast<double>(ry) * std::sin(a));
}

// Fills the rows of the ellipse's inside with the fill style; when a sweep is
// given, only the pixels whose angle lies in it.
void fill_inside(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, const Sweep& sweep) {
  const i64 top = std::max(cy - ry, c.y0), bottom = std::min(cy + ry, c.y1);
  for (i64 y = top; y <= bottom; ++y) {
    const i64 w = round_to(across(rx, y - cy, ry));
    if (sweep.full) {
      fill_span(s, c, y, cx - w, cx + w);
      continue;
    }
    const i64 x0 = std::max(cx - w, c.x0), x1 = std::min(cx + w, c.x1);
    for (i64 x = x0; x <= x1; ++x)
      if (sweep.contains(angle_of(x - cx, y - cy, rx, ry))) fill_span(s, c, y, x, x);
  }
}

}  // namespace

void Surface::circle(int x, int y, int radius) {
  if (radius < 0) return;
  draw_outline(*this, clip_of(*this), abs_x(*this, x), abs_y(*this, y), radius, radius, Sweep{});
}

void Surface::arc(int x, int y, int stangle, int endangle, int radius) {
  ellipse(x, y, stangle, endangle, radius, radius);
}

void Surface::ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) return;
  draw_outline(*this, clip_of(*this), abs_x(*this, x), abs_y(*this, y), xradius, yradius,
               Sweep::of(stangle, endangle));
}

void Surface::pieslice(int x, int y, int stangle, int endangle, int radius) {
  if (radius < 0) return;
  const Clip c = clip_of(*this);
  const i64 cx = abs_x(*this, x), cy = abs_y(*this, y);
  const Sweep sweep = Sweep::of(stangle, endangle);
  fill_inside(*this, c, cx, cy, radius, radius, sweep);
  draw_outline(*this, c, cx, cy, radius, radius, sweep);
  i64 ex, ey;
  point_at(cx, cy, radius, radius, stangle, ex, ey);
  thick_line(*this, c, cx, cy, ex, ey, 0xFFFF);
  point_at(cx, cy, radius, radius, endangle, ex, ey);
  thick_line(*this, c, cx, cy, ex, ey, 0xFFFF);
}

void Surface::fillellipse(int x, int y, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) return;
  const Clip c = clip_of(*this);
  const i64 cx = abs_x(*this, x), cy = abs_y(*this, y);
  fill_inside(*this, c, cx, cy, xradius, yradius, Sweep{});
  draw_outline(*this, c, cx, cy, xradius, yradius, Sweep{});
}

}  // namespace talvenik
