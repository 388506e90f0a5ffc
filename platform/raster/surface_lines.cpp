// Straight lines: the clipped line routine, line styles and thickness, and
// the shapes made of lines (linerel, rectangle, drawpoly).
#include <algorithm>
#include <array>
#include <cstdint>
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

// The steps i (0..dm) whose minor offset q(i) = (2 i dn + dm) / (2 dm),
// rounded down, lies in qa..qb; q never falls, so they are one run.
void steps_within(i64 dn, i64 dm, i64 qa, i64 qb, i64& first, i64& last) {
  // q(i) >= qa from i = ceil((2 qa - 1) dm / (2 dn)); q(i) <= qb while
  // i < (2 qb + 1) dm / (2 dn).
  const auto ceil_div = [](i128 a, i64 b) { return -floor_div(-a, b); };
  if (qa > 0) first = std::max(first, dn == 0 ? dm + 1 : ceil_div(static_cast<i128>(2 * qa - 1) * dm, 2 * dn));
  if (qb < 0)
    last = -1;
  else if (dn > 0)
    last = std::min(last, ceil_div(static_cast<i128>(2 * qb + 1) * dm, 2 * dn) - 1);
}

// The minor offset of a walk by multiplication: k steps from remainder r
// (0 <= r < den) the line has moved floor(n / den) across, n = r + k dn2,
// and with m = ceil(2^36 / den) that is n m >> 36 exactly while
// n den <= 2^36: n m / 2^36 overshoots n / den by
// n (m den - 2^36) / (den 2^36) < 1 / den. So no step waits on the one
// before it, as the remainder's test made it wait.
using u64 = unsigned long long;
constexpr int kMinorShift = 36;
constexpr i64 kMinorMaxDen = 1 << 13, kMinorMaxCount = 1 << 10;  // n < count den <= 2^23, n den <= 2^36

struct MinorSteps {
  u64 at_first, per_step;  // (r + k dn2) m = at_first + k per_step
  i64 at(i64 k) const { return static_cast<i64>((at_first + static_cast<u64>(k) * per_step) >> kMinorShift); }
};

// ceil(2^35 / dm) = ceil(2^36 / den); the lines' usual lengths from a table.
constexpr std::array<u64, 256> kMinorReciprocals = [] {
  std::array<u64, 256> t{};
  for (u64 dm = 1; dm < t.size(); ++dm) t[dm] = ((u64{1} << 35) + dm - 1) / dm;
  return t;
}();

// Whether minor_steps is exact for a walk of `count` steps: for every line
// on the screen; a far one cut by the clip may have too large a den.
bool minor_steps_fit(i64 dm, i64 count) { return 2 * dm <= kMinorMaxDen && count <= kMinorMaxCount; }

MinorSteps minor_steps(i64 r, i64 dn2, i64 dm) {
  const u64 m = dm < static_cast<i64>(kMinorReciprocals.size())
                    ? kMinorReciprocals[static_cast<std::size_t>(dm)]
                    : ((u64{1} << 35) + static_cast<u64>(dm) - 1) / static_cast<u64>(dm);
  return {static_cast<u64>(r) * m, static_cast<u64>(dn2) * m};
}

// The pixels of one step: the line's own and, for a thick line (kWidth 3),
// its two neighbours `across` (a row or a column away).
template <int kWidth>
void stamp(Pixel* p, i64 across, Pixel value) {
  p[0] = value;
  if constexpr (kWidth == 3) {
    p[-across] = value;
    p[across] = value;
  }
}

// A solid line of `count` steps from `index`: step k is k major_steps
// along and mn.at(k) minor_steps across, four steps a turn.
template <int kWidth>
void solid_steps(Pixel* frame, i64 index, i64 count, i64 major_step, i64 minor_step, i64 across,
                 const MinorSteps& mn, Pixel value) {
  Pixel* p = frame + index;
  i64 k = 0;
  for (; k + 4 <= count; k += 4, p += 4 * major_step)
    for (i64 j = 0; j < 4; ++j) stamp<kWidth>(p + j * major_step + mn.at(k + j) * minor_step, across, value);
  for (; k < count; ++k, p += major_step) stamp<kWidth>(p + mn.at(k) * minor_step, across, value);
}

// A patterned line: step k is drawn when bit 15 - ((phase + k) & 15) of the
// pattern is on. The pattern repeats every 16 steps, so each bit that is on
// draws every 16th step from its first; the steps off are never visited.
template <int kWidth>
void pattern_steps(Pixel* frame, i64 index, i64 count, i64 major_step, i64 minor_step, i64 across,
                   const MinorSteps& mn, Pixel value, unsigned pattern, i64 phase) {
  for (i64 j = 0; j < 16 && j < count; ++j) {
    if (!((pattern >> (15 - ((phase + j) & 15))) & 1)) continue;
    for (i64 k = j; k < count; k += 16)
      stamp<kWidth>(frame + index + k * major_step + mn.at(k) * minor_step, across, value);
  }
}

// Stores `count` pixels of the frame from `index`: each step moves
// major_step, and minor_step more whenever the remainder r, going up by dn2
// a step, reaches den. Pattern steps whose bit is off store into a sink.
// For the far lines whose remainders are too large for minor_steps.
template <bool kSolid>
void walk(Pixel* frame, i64 index, i64 count, i64 major_step, i64 minor_step, i64 r, i64 dn2, i64 den,
          Pixel value, unsigned pattern, i64 phase) {
  Pixel sink;
  for (i64 k = 0; k < count; ++k) {
    if constexpr (kSolid)
      frame[index] = value;
    else
      *(((pattern >> (15 - ((phase + k) & 15))) & 1) ? &frame[index] : &sink) = value;
    index += major_step;
    r += dn2;
    if (r >= den) {
      r -= den;
      index += minor_step;
    }
  }
}

// The run in a row of a line along x, and for a thick line the runs in the
// rows above and below.
template <int kWidth>
void store_runs(Pixel* p, i64 count, Pixel value) {
  for (i64 w = -(kWidth / 2); w <= kWidth / 2; ++w)
    solid_row(p + w * kScreenWidth, colour_of(value), static_cast<std::size_t>(count));
}

// A solid line of slope at most 1/2 along x (dn2 * 2 <= den), `count`
// pixels from `index` in direction dir (+1/-1), row by row: a row's run
// ends where the remainder r reaches den. After the first, a run is
// whole = den / dn2 steps, one more when the remainder it starts from is
// below den % dn2.
template <int kWidth>
void shallow_walk(Pixel* frame, i64 index, i64 count, int dir, i64 row_step, i64 r, i64 dn2, i64 den,
                  Pixel value) {
  const i64 whole = den / dn2, rem = den % dn2;
  i64 run = (den - r + dn2 - 1) / dn2;
  r += run * dn2 - den;
  while (count > 0) {
    const i64 n = std::min(run, count);
    store_runs<kWidth>(frame + (dir > 0 ? index : index - n + 1), n, value);
    count -= n;
    index += dir * n + row_step;
    run = r >= rem ? whole : whole + 1;
    r += run * dn2 - den;
  }
}

// A line's direction: dm steps along its major axis (x when x_major) in
// direction sm, dn across it in direction sn.
struct Direction {
  bool x_major;
  int sm, sn;
  i64 dm, dn;
  static Direction of(i64 x1, i64 y1, i64 x2, i64 y2) {
    const i64 adx = abs64(x2 - x1), ady = abs64(y2 - y1);
    const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const bool x_major = adx >= ady;
    return {x_major, x_major ? sx : sy, x_major ? sy : sx, x_major ? adx : ady, x_major ? ady : adx};
  }
  // How far in the frame a step along, and one across, moves.
  i64 major_step() const { return x_major ? sm : sm * kScreenWidth; }
  i64 minor_step() const { return x_major ? sn * kScreenWidth : sn; }
};

// `count` steps of a line from step `phase`, whose pixel is at `index` and
// whose remainder there is r, every one inside the clip; kWidth 3 draws each
// step's two neighbours across the major axis too.
template <int kWidth>
void draw_steps(Pixel* frame, i64 index, i64 count, const Direction& d, i64 r, i64 phase, Pixel value,
                unsigned pattern) {
  const bool solid = (pattern & 0xFFFF) == 0xFFFF;
  const i64 major_step = d.major_step(), minor_step = d.minor_step();
  const i64 across = d.x_major ? kScreenWidth : 1;
  const i64 den = 2 * d.dm, dn2 = 2 * d.dn;
  if (solid && d.dn == 0 && d.x_major)  // a level line is one span
    store_runs<kWidth>(frame + (d.sm > 0 ? index : index - (count - 1)), count, value);
  else if (solid && d.x_major && 2 * dn2 <= den)
    shallow_walk<kWidth>(frame, index, count, d.sm, minor_step, r, dn2, den, value);
  else if (!minor_steps_fit(d.dm, count))  // only thin lines: a thick one here is inside the clip
    solid ? walk<true>(frame, index, count, major_step, minor_step, r, dn2, den, value, pattern, phase)
          : walk<false>(frame, index, count, major_step, minor_step, r, dn2, den, value, pattern, phase);
  else if (solid)
    solid_steps<kWidth>(frame, index, count, major_step, minor_step, across, minor_steps(r, dn2, d.dm), value);
  else
    pattern_steps<kWidth>(frame, index, count, major_step, minor_step, across, minor_steps(r, dn2, d.dm), value,
                          pattern, phase);
}

// A line with both ends inside the clip (a thick one, its neighbours' ends
// too): every step is drawn, and the ends' box, widened by the neighbours,
// is its damage. A single point whose pattern bit is off touches nothing.
template <int kWidth>
void inside_line(Surface& s, i64 x1, i64 y1, i64 x2, i64 y2, int colour, unsigned pattern) {
  const Direction d = Direction::of(x1, y1, x2, y2);
  if (d.dm == 0 && !(pattern & 0x8000)) return;
  const i64 wx = d.x_major ? 0 : kWidth / 2, wy = d.x_major ? kWidth / 2 : 0;
  touched(s, std::min(x1, x2) - wx, std::min(y1, y2) - wy, std::max(x1, x2) + wx, std::max(y1, y2) + wy);
  draw_steps<kWidth>(s.pixels.data(), y1 * kScreenWidth + x1, d.dm + 1, d, d.dm, 0, to_pixel(colour), pattern);
}

// A short solid line with both ends inside the clip, the most common of
// all: straight to its steps, which fit.
void short_inside_line(Surface& s, i64 x1, i64 y1, i64 x2, i64 y2, int colour) {
  const Direction d = Direction::of(x1, y1, x2, y2);
  const i64 major_step = d.major_step(), minor_step = d.minor_step();
  touched(s, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  solid_steps<1>(s.pixels.data(), y1 * kScreenWidth + x1, d.dm + 1, major_step, minor_step, 0,
                 minor_steps(d.dm, 2 * d.dn, d.dm), to_pixel(colour));
}

// A solid thin rectangle wholly inside the clip: the pixels of its four
// sides, its two rows and its two columns, and its box the damage.
void inside_outline(Surface& s, i64 l, i64 t, i64 r, i64 b, int colour) {
  const i64 x0 = std::min(l, r), y0 = std::min(t, b), w = abs64(r - l), h = abs64(b - t);
  touched(s, x0, y0, x0 + w, y0 + h);
  Pixel* const p = s.pixels.data() + y0 * kScreenWidth + x0;
  const Pixel value = to_pixel(colour);
  store_runs<1>(p, w + 1, value);
  store_runs<1>(p + h * kScreenWidth, w + 1, value);
  for (i64 y = 1; y < h; ++y) p[y * kScreenWidth] = p[y * kScreenWidth + w] = value;
}

}  // namespace

// Pixel i of the line lies at major = m1 + sm * i and minor = n1 + sn * round(i * dn / dm),
// halves rounding away from the start. Only the steps inside the clip on
// both axes are visited (at most a screen's width), so any length is cheap.
void pattern_line(Surface& s, const Clip& c, i64 x1, i64 y1, i64 x2, i64 y2, int colour,
                  unsigned pattern) {
  if ((pattern & 0xFFFF) == 0xFFFF && abs64(x2 - x1) < 32 && abs64(y2 - y1) < 32 && c.contains(x1, y1) &&
      c.contains(x2, y2))
    return short_inside_line(s, x1, y1, x2, y2, colour);
  if (c.contains(x1, y1) && c.contains(x2, y2)) return inside_line<1>(s, x1, y1, x2, y2, colour, pattern);
  const Direction d = Direction::of(x1, y1, x2, y2);
  const i64 dm = d.dm, dn = d.dn;
  const i64 m1 = d.x_major ? x1 : y1, n1 = d.x_major ? y1 : x1;
  const int sm = d.sm, sn = d.sn;
  i64 first = 0, last = dm;
  if (d.x_major)
    visible_steps(x1, sm, dm, c.x0, c.x1, first, last);
  else
    visible_steps(y1, sm, dm, c.y0, c.y1, first, last);
  if (first > last) return;
  if (dm == 0) {
    if (pattern & 0x8000) put(s, c, x1, y1, colour);
    return;
  }
  i64 q, r, q_last, r_last;
  minor_at(first, dn, dm, q, r);
  minor_at(last, dn, dm, q_last, r_last);
  const i64 n_lo = d.x_major ? c.y0 : c.x0, n_hi = d.x_major ? c.y1 : c.x1;
  // The pixels lie between the first and the last visible step: that box,
  // its minor side clipped, is what the line may touch.
  const i64 n_from = std::max(std::min(n1 + sn * q, n1 + sn * q_last), n_lo);
  const i64 n_to = std::min(std::max(n1 + sn * q, n1 + sn * q_last), n_hi);
  if (n_from > n_to) return;
  const i64 m_from = std::min(m1 + sm * first, m1 + sm * last), m_to = std::max(m1 + sm * first, m1 + sm * last);
  if (d.x_major)
    touched(s, m_from, n_from, m_to, n_to);
  else
    touched(s, n_from, m_from, n_to, m_to);
  // Of the visible steps, those whose minor coordinate is inside the clip
  // too: the walk from the first of them needs no test.
  i64 from = first, to = last;
  steps_within(dn, dm, sn > 0 ? n_lo - n1 : n1 - n_hi, sn > 0 ? n_hi - n1 : n1 - n_lo, from, to);
  if (from > to) return;
  minor_at(from, dn, dm, q, r);
  const i64 n = n1 + sn * q, m = m1 + sm * from;
  draw_steps<1>(s.pixels.data(), d.x_major ? n * kScreenWidth + m : m * kScreenWidth + n, to - from + 1, d, r,
                from, to_pixel(colour), pattern);
}

// Thickness 3 is the line and its two neighbours across the major axis,
// drawn in one walk when all three are inside the clip.
void thick_line(Surface& s, const Clip& c, i64 x1, i64 y1, i64 x2, i64 y2, unsigned pattern) {
  if (s.line_settings.thickness != 3) return pattern_line(s, c, x1, y1, x2, y2, s.color, pattern);
  const bool x_major = abs64(x2 - x1) >= abs64(y2 - y1);
  const i64 ox = x_major ? 0 : 1, oy = x_major ? 1 : 0;
  if (c.contains(std::min(x1, x2) - ox, std::min(y1, y2) - oy) &&
      c.contains(std::max(x1, x2) + ox, std::max(y1, y2) + oy))
    return inside_line<3>(s, x1, y1, x2, y2, s.color, pattern);
  for (int w : {0, -1, 1}) pattern_line(s, c, x1 + w * ox, y1 + w * oy, x2 + w * ox, y2 + w * oy, s.color, pattern);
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
  if (out == 0 && (line_settings.pattern & 0xFFFF) == 0xFFFF && c.contains(l, t) && c.contains(r, b))
    return inside_outline(*this, l, t, r, b, color);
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
