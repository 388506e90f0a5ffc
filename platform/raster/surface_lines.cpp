// Straight lines: the clipped line routine, line styles and thickness, and
// the shapes made of lines (linerel, rectangle, drawpoly).
#include <algorithm>
#include <cstring>

#include "platform/raster/surface.h"
#include "platform/raster/surface_raster.h"

namespace talvenik {

using namespace raster;

namespace raster {

namespace {

i64 abs64(i64 v) { return v < 0 ? -v : v; }

// The steps i (0..len) of a run from `start` in direction `dir` (+1/-1) whose
// coordinate start + dir * i lies in lo..hi; empty when first > last.
void visible_steps(i64 start, int dir, i64 len, i64 lo, i64 hi, i64& first, i64& last) {
  if (dir > 0) {
    first = lo - start;
    last = hi - start;
  } else {
    first = start - hi;
    last = start - lo;
  }
  first = std::max<i64>(first, 0);
  last = std::min<i64>(last, len);
}

// The minor offset at step i, q = (2 i dn + dm) / (2 dm), and its remainder
// r. The ends of an unclipped line need no division; elsewhere the 64-bit
// one serves whenever the product fits (always, on the screen).
void minor_at(i64 i, i64 dn, i64 dm, i64& q, i64& r) {
  if (i == 0 || i == dm) {
    q = i == 0 ? 0 : dn;
    r = dm;
    return;
  }
  const i64 den = 2 * dm;
  i64 num;
  if (mul_add_fits(2 * i, dn, dm, num)) {
    q = num / den;
    r = num % den;
    return;
  }
  const i128 wide = static_cast<i128>(2) * i * dn + dm;
  q = static_cast<i64>(wide / den);
  r = static_cast<i64>(wide % den);
}

// A solid line with both ends inside the clip: every step is drawn, and
// the ends' box is its damage.
void inside_line(Surface& s, i64 x1, i64 y1, i64 x2, i64 y2, int colour) {
  const i64 adx = abs64(x2 - x1), ady = abs64(y2 - y1);
  const i64 sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? kScreenWidth : -kScreenWidth;
  const bool x_major = adx >= ady;
  const i64 dm = x_major ? adx : ady, dn2 = 2 * (x_major ? ady : adx), den = 2 * dm;
  const i64 major_step = x_major ? sx : sy, minor_step = x_major ? sy : sx;
  touched(s, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  const Pixel value = to_pixel(colour);
  if (ady == 0) {  // a level line is one span
    std::memset(s.pixels.data() + y1 * kScreenWidth + std::min(x1, x2), colour_of(value), static_cast<std::size_t>(adx + 1));
    return;
  }
  Pixel* p = s.pixels.data() + y1 * kScreenWidth + x1;
  i64 r = dm;
  for (i64 i = 0; i <= dm; ++i) {
    *p = value;
    p += major_step;
    r += dn2;
    if (r >= den) {
      r -= den;
      p += minor_step;
    }
  }
}

}  // namespace

// Pixel i of the line lies at major = m1 + sm * i and minor = n1 + sn * round(i * dn / dm),
// halves rounding away from the start. Only the steps inside the clip on the
// major axis are visited (at most a screen's width), so any length is cheap.
void pattern_line(Surface& s, const Clip& c, i64 x1, i64 y1, i64 x2, i64 y2, int colour,
                  unsigned pattern) {
  if ((pattern & 0xFFFF) == 0xFFFF && c.contains(x1, y1) && c.contains(x2, y2))
    return inside_line(s, x1, y1, x2, y2, colour);
  const i64 adx = abs64(x2 - x1), ady = abs64(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  const bool x_major = adx >= ady;
  const i64 dm = x_major ? adx : ady, dn = x_major ? ady : adx;
  const i64 m1 = x_major ? x1 : y1, n1 = x_major ? y1 : x1;
  const int sm = x_major ? sx : sy, sn = x_major ? sy : sx;
  i64 first, last;
  if (x_major)
    visible_steps(x1, sx, dm, c.x0, c.x1, first, last);
  else
    visible_steps(y1, sy, dm, c.y0, c.y1, first, last);
  if (first > last) return;
  if (dm == 0) {
    if (pattern & 0x8000) put(s, c, x1, y1, colour);
    return;
  }
  const i64 den = 2 * dm;
  i64 q, r, q_last, r_last;
  minor_at(first, dn, dm, q, r);
  minor_at(last, dn, dm, q_last, r_last);
  const bool solid = (pattern & 0xFFFF) == 0xFFFF;
  // Walk the frame index: the major axis is already inside the clip, so
  // only the minor coordinate needs checking.
  const i64 n_lo = x_major ? c.y0 : c.x0, n_hi = x_major ? c.y1 : c.x1;
  // The pixels lie between the first and the last visible step: that box,
  // its minor side clipped, is what the line may touch.
  const i64 n_from = std::max(std::min(n1 + sn * q, n1 + sn * q_last), n_lo);
  const i64 n_to = std::min(std::max(n1 + sn * q, n1 + sn * q_last), n_hi);
  if (n_from > n_to) return;
  const i64 m_from = std::min(m1 + sm * first, m1 + sm * last), m_to = std::max(m1 + sm * first, m1 + sm * last);
  if (x_major)
    touched(s, m_from, n_from, m_to, n_to);
  else
    touched(s, n_from, m_from, n_to, m_to);
  const i64 major_step = x_major ? sm : sm * kScreenWidth, minor_step = x_major ? sn * kScreenWidth : sn;
  i64 n = n1 + sn * q;
  i64 index = x_major ? n * kScreenWidth + m1 + sm * first : (m1 + sm * first) * kScreenWidth + n;
  Pixel* const frame = s.pixels.data();
  const Pixel value = to_pixel(colour);
  for (i64 i = first; i <= last; ++i) {
    if (n >= n_lo && n <= n_hi && (solid || ((pattern >> (15 - (i & 15))) & 1)))
      frame[index] = value;
    index += major_step;
    r += 2 * dn;
    if (r >= den) {
      r -= den;
      n += sn;
      index += minor_step;
    }
  }
}

// Thickness 3 is the line and its two neighbours across the major axis.
void thick_line(Surface& s, const Clip& c, i64 x1, i64 y1, i64 x2, i64 y2, unsigned pattern) {
  pattern_line(s, c, x1, y1, x2, y2, s.color, pattern);
  if (s.line_settings.thickness != 3) return;
  const bool x_major = abs64(x2 - x1) >= abs64(y2 - y1);
  for (int d : {-1, 1}) {
    const i64 ox = x_major ? 0 : d, oy = x_major ? d : 0;
    pattern_line(s, c, x1 + ox, y1 + oy, x2 + ox, y2 + oy, s.color, pattern);
  }
}

}  // namespace raster

void Surface::line(int x1, int y1, int x2, int y2) {
  styled_line(*this, clip_of(*this), abs_x(*this, x1), abs_y(*this, y1), abs_x(*this, x2),
              abs_y(*this, y2));
}

void Surface::linerel(int dx, int dy) {
  // The line goes to the exact end point; the position keeps it modulo 2^32.
  const i64 x2 = static_cast<i64>(cp_x) + dx, y2 = static_cast<i64>(cp_y) + dy;
  styled_line(*this, clip_of(*this), abs_x(*this, cp_x), abs_y(*this, cp_y), abs_x(*this, x2),
              abs_y(*this, y2));
  cp_x = static_cast<int>(x2);
  cp_y = static_cast<int>(y2);
}

void Surface::rectangle(int left, int top, int right, int bottom) {
  const Clip c = clip_of(*this);
  const i64 l = abs_x(*this, left), t = abs_y(*this, top), r = abs_x(*this, right),
            b = abs_y(*this, bottom);
  // Thick sides are centred on the outline; the top and bottom reach one
  // pixel further so the outer corners are square.
  const i64 out = line_settings.thickness == 3 ? (l <= r ? 1 : -1) : 0;
  styled_line(*this, c, l - out, t, r + out, t);
  styled_line(*this, c, r, t, r, b);
  styled_line(*this, c, r + out, b, l - out, b);
  styled_line(*this, c, l, b, l, t);
}

void Surface::drawpoly(int numpoints, const int* points) {
  if (!points || numpoints < 2) return;
  const Clip c = clip_of(*this);
  for (int i = 0; i + 1 < numpoints; ++i)
    styled_line(*this, c, abs_x(*this, points[2 * i]), abs_y(*this, points[2 * i + 1]),
                abs_x(*this, points[2 * i + 2]), abs_y(*this, points[2 * i + 3]));
}

}  // namespace talvenik
