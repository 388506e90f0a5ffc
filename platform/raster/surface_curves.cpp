// Circles, arcs, ellipses, pie slices and filled ellipses. Outlines are
// rasterised one quadrant at a time: where the curve is flatter than 45
// degrees by columns, elsewhere by rows, visiting only the columns and rows
// inside the clip, so any radius costs at most a screen's worth of steps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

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

// v rounded to nearest, halves up (floor without the library call; every
// value here is far inside 64 bits).
i64 round_to(double v) {
  const double w = v + 0.5;
  const i64 i = static_cast<i64>(w);
  return static_cast<double>(i) > w ? i - 1 : i;
}

// v rounded up, and v rounded to nearest with halves away from zero (as
// std::ceil and std::llround, without the library calls): v less its
// truncation is exact, for every |v| below 2^62.
i64 ceil_of(double v) {
  const i64 t = static_cast<i64>(v);
  return static_cast<double>(t) < v ? t + 1 : t;
}
i64 round_away(double v) {
  const i64 t = static_cast<i64>(v);
  const double part = v - static_cast<double>(t);
  return part >= 0.5 ? t + 1 : part <= -0.5 ? t - 1 : t;
}

// round_to(across(r_other, t, r)) for t = first, first + 1, ... (t <= r),
// worked out by an integer recurrence: k is the exact rounding of
// v = R sqrt(r^2 - t^2) / r, the largest k with (2k - 1)^2 r^2 <= 4 R^2 (r^2 - t^2),
// which only falls as t grows. v is never exactly a half (r odd makes the
// sides differ in parity; r even needs a Pythagorean triple with an odd
// hypotenuse, which is odd again), so the floating formula gives k as well
// unless v lies within its rounding error of a half: within 2^-20 of one
// (a margin over 2^9 times that error at these radii) the formula itself is
// asked. Radii over kExact (where the products would not fit in 64 bits)
// take the formula at every step.
class RoundedAcross {
 public:
  static constexpr i64 kExact = 1 << 15;

  RoundedAcross(i64 r_other, i64 t, i64 r) : t_(t), r_other_(r_other), r_(r) {
    exact_ = r > 0 && r <= kExact && r_other <= kExact;
    if (!exact_) return;
    const i64 r2 = r * r, four_rr = 4 * r_other * r_other;
    a_ = four_rr * (r2 - t * t);
    step_ = four_rr * (2 * t + 1);
    step_growth_ = 2 * four_rr;
    r8_ = 8 * r2;
    // With k <= R, (8k + 4) r^2 / 2^20 bounds both margins below.
    near_ = (((8 * r_other + 4) * r2) >> 20) + 1;
    const auto bound = [&](i64 k) { return (2 * k - 1) * (2 * k - 1) * r2; };
    k_ = round_to(across(r_other, t, r));
    while (a_ >= bound(k_ + 1)) ++k_;
    while (k_ > 0 && a_ < bound(k_)) --k_;
    b_ = bound(k_);
    b_next_ = bound(k_ + 1);
    b_drop_ = r8_ * (k_ - 1);
  }

  i64 value() const {
    if (!exact_ || (k_ > 0 && a_ - b_ <= near_) || b_next_ - a_ <= near_) return round_to(across(r_other_, t_, r_));
    return k_;
  }

  void next() {
    ++t_;
    if (!exact_) return;
    a_ -= step_;
    step_ += step_growth_;
    while (k_ > 0 && a_ < b_) {
      --k_;
      b_next_ = b_;
      b_ -= b_drop_;
      b_drop_ -= r8_;
    }
  }

 private:
  i64 t_, r_other_, r_;
  bool exact_ = false;
  // a_ = 4 R^2 (r^2 - t^2), falling by step_ to the next t; b_ = (2k - 1)^2 r^2
  // and b_next_ = (2k + 1)^2 r^2 bound it for k, and b_drop_ takes b_ to k - 1.
  i64 a_ = 0, step_ = 0, step_growth_ = 0, r8_ = 0, near_ = 0;
  i64 k_ = 0, b_ = 0, b_next_ = 0, b_drop_ = 0;
};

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
    // deg - start reduced as fmod would reduce it (exactly: within a turn
    // of a turn the subtraction is exact), without the library call.
    double d = deg - start;
    if (std::fabs(d) >= 720.0)
      d = std::fmod(d, 360.0);
    else if (d >= 360.0)
      d -= 360.0;
    else if (d <= -360.0)
      d += 360.0;
    if (d < 0) d += 360.0;
    constexpr double eps = 1e-9;
    return d <= span + eps || d >= 360.0 - eps;
  }
  // Its ends, whole degrees as of() makes them: the start, and the end
  // under a turn past it.
  int start_degree() const { return static_cast<int>(start); }
  int end_degree() const { return static_cast<int>(start + span); }
};

// The ellipse's parameter at offset (dx, dy) (screen y down) as the vector
// (x, y) whose angle it is; for a circle the offset itself.
void parameter_vector(i64 dx, i64 dy, i64 rx, i64 ry, double& x, double& y) {
  if (rx == 0 || ry == 0) {
    x = static_cast<double>(dx);
    y = static_cast<double>(-dy);
  } else {
    x = static_cast<double>(dx) * static_cast<double>(ry);
    y = -static_cast<double>(dy) * static_cast<double>(rx);
  }
}

// The angle of the outline pixel at offset (dx, dy), in degrees 0..360.
double angle_of(i64 dx, i64 dy, i64 rx, i64 ry) {
  double x, y;
  parameter_vector(dx, dy, rx, ry, x, y);
  double a = std::atan2(y, x) * 180.0 / kPi;
  return a < 0 ? a + 360.0 : a;
}

// The cosine and sine of `deg` degrees; for the whole degrees 0..719 that
// a sweep's ends take, from a table of the same formula's values worked
// out once (two sines and cosines fewer an arc or a slice).
void cos_sin(double deg, double& c, double& s) {
  struct Table {
    double cos[720], sin[720];
    Table() {
      for (int d = 0; d < 720; ++d) {
        const double a = d * kPi / 180.0;
        cos[d] = std::cos(a);
        sin[d] = std::sin(a);
      }
    }
  };
  static const Table table;
  const int d = static_cast<int>(deg);
  if (deg >= 0 && deg < 720 && d == deg) {
    c = table.cos[d];
    s = table.sin[d];
    return;
  }
  const double a = deg * kPi / 180.0;
  c = std::cos(a);
  s = std::sin(a);
}

// Whether the pixel at offset (dx, dy) lies in the sweep, exactly as
// sweep.contains(angle_of(...)) says, mostly without the angle: by which side
// of the start and end directions its vector lies. Away from the two lines
// by more than 1e-7 of its length (an angle far beyond the rounding of the
// angle and the sweep's 1e-9 degree slack) the sides decide; on or near a
// line the angle does.
class SweepTest {
 public:
  SweepTest(const Sweep& w, i64 rx, i64 ry) : w_(w), rx_(rx), ry_(ry) {
    if (w.full) return;
    cos_sin(w.start, cs_, ss_);
    cos_sin(w.start + w.span, ce_, se_);
    wide_ = w.span > 180.0;
  }
  bool full() const { return w_.full; }
  const Sweep& sweep() const { return w_; }
  // The cosine and sine of the start and of the end direction.
  double cos_start() const { return cs_; }
  double sin_start() const { return ss_; }
  double cos_end() const { return ce_; }
  double sin_end() const { return se_; }

  bool contains(i64 dx, i64 dy) const {
    if (w_.full) return true;
    double x, y;
    parameter_vector(dx, dy, rx_, ry_, x, y);
    // Positive: counter-clockwise of the direction (within half a turn).
    const double from_start = cs_ * y - ss_ * x, from_end = ce_ * y - se_ * x;
    const double margin = 1e-7 * (std::fabs(x) + std::fabs(y));
    if (std::fabs(from_start) <= margin || std::fabs(from_end) <= margin)
      return w_.contains(angle_of(dx, dy, rx_, ry_));
    // Up to half a turn: between the two; wider: not between them the other way.
    return wide_ ? (from_start > 0 || from_end < 0) : (from_start > 0 && from_end < 0);
  }

 private:
  Sweep w_;
  i64 rx_, ry_;
  double cs_ = 0, ss_ = 0, ce_ = 0, se_ = 0;
  bool wide_ = false;
};

// The curve's offsets across an axis, round_to(across(r_across, t, r_along)),
// for the steps t = from..to of the walks along it: the walks' steps lie in
// the clip (a pixel past it for thick outlines), so both ways together
// number at most a screen's width and a few. A circle's are the same along
// either axis, so one table serves both.
class Offsets {
 public:
  // Makes sure t = lo..hi (lo <= hi) are there.
  void cover(i64 lo, i64 hi, i64 r_along, i64 r_across) {
    if (r_along == along_ && r_across == across_ && lo >= from_ && hi <= to_) return;
    from_ = lo;
    to_ = hi;
    along_ = r_along;
    across_ = r_across;
    RoundedAcross across_of(r_across, lo, r_along);
    falling_ = true;
    for (i64 t = lo; t <= hi; ++t, across_of.next()) {
      v_[t - lo] = across_of.value();
      falling_ = falling_ && (t == lo || v_[t - lo] <= v_[t - lo - 1]);
    }
  }
  // The same taken from a circle's offsets at t = 0, 1, ... (kept ones).
  void take(i64 lo, i64 hi, const std::int16_t* steps) {
    from_ = lo;
    to_ = hi;
    along_ = across_ = -1;  // so that a cover later works them out afresh
    falling_ = true;
    for (i64 t = lo; t <= hi; ++t) {
      v_[t - lo] = steps[t];
      falling_ = falling_ && (t == lo || v_[t - lo] <= v_[t - lo - 1]);
    }
  }
  i64 operator[](i64 t) const { return v_[t - from_]; }
  // Whether no offset is above the one before it (the curve's are
  // rounded from falling values, so they always are, but the steps that
  // search them rely on it only where it was checked).
  bool falling() const { return falling_; }
  // The steps of lo..hi whose offsets lie in a_lo..a_hi, as first..last
  // (empty: first > last); offsets falling, they are one run.
  void steps_within(i64 lo, i64 hi, i64 a_lo, i64 a_hi, i64& first, i64& last) const {
    const i64* const begin = v_ + (lo - from_);
    const i64* const end = v_ + (hi - from_) + 1;
    const i64* const in = std::partition_point(begin, end, [&](i64 a) { return a > a_hi; });
    first = lo + (in - begin);
    last = first + (std::partition_point(in, end, [&](i64 a) { return a >= a_lo; }) - in) - 1;
  }

 private:
  i64 from_ = 0, to_ = -1, along_ = -1, across_ = -1;
  bool falling_ = true;
  i64 v_[kScreenWidth + 4];
};

// The steps each walk of an outline takes: up to and past the 45-degree
// point (rounded up), so the two halves meet without a gap there.
i64 walk_limit(double diag, i64 r_along) {
  return diag == 0 ? 0 : static_cast<i64>(std::ceil(static_cast<double>(r_along) * r_along / diag));
}

// The steps of a walk along an axis each way (k = 0 away from the centre
// towards the clip's hi, k = 1 towards its lo), over 0..limit as the clip's
// lo..hi on that axis lets through; false when neither has any.
bool walk_steps(i64 centre, i64 lo, i64 hi, i64 limit, i64 (&first)[2], i64 (&last)[2], i64& from, i64& to) {
  first[0] = std::max<i64>(lo - centre, 0);
  last[0] = std::min(hi - centre, limit);
  first[1] = std::max<i64>(centre - hi, 1);
  last[1] = std::min(centre - lo, limit);
  from = std::min(first[0] <= last[0] ? first[0] : first[1], first[1] <= last[1] ? first[1] : first[0]);
  to = std::max(first[0] <= last[0] ? last[0] : -1, first[1] <= last[1] ? last[1] : -1);
  return from <= to;
}

// The quarter of the plane an offset lies in, counter-clockwise from 3
// o'clock: 0 right and up, 1 left and up, 2 left and down, 3 right and down
// (x_sign, up_sign: the signs of its x and of its height above the centre).
int quarter_of(int x_sign, int up_sign) {
  if (up_sign > 0) return x_sign > 0 ? 0 : 1;
  return x_sign > 0 ? 3 : 2;
}

// The quarters a sweep's end at `deg` degrees (a whole number) may cut: its
// own and, within two degrees of an axis, the one across it (bit q for
// quarter q).
unsigned quarters_cut(double deg) {
  const int d = static_cast<int>(deg) % 360, q = d / 90, in = d % 90;
  unsigned bits = 1u << q;
  if (in <= 2) bits |= 1u << ((q + 3) % 4);
  if (in >= 88) bits |= 1u << ((q + 1) % 4);
  return bits;
}

// Where along a walk the sweep may start or stop keeping pixels. A walk
// goes one way along one axis on one side of the curve, so its pixels lie
// in one quarter of the plane, edges included, and their angles turn one
// way. A quarter no end of the sweep cuts is kept or left whole (no end
// lies within two degrees of it), as its middle is. In a quarter an end
// cuts, the sweep's answer may change only within a few steps of the cut,
// in the end's window; between the windows a run is asked once, at its
// first pixel: a circle's pixel four steps from where a line meets the
// circle is over 2 / r radians off the line (the arc covers at least the
// steps, the rounding less than 0.9 / r), far beyond the angle's rounding,
// so all of the run agrees. A window apart from the other end's changes
// once at most, from its run before to its run after, so that where those
// differ the change is found by halving. Ellipses, small circles and huge
// ones ask at every pixel of a quarter an end cuts.
struct Cuts {
  bool every = false;
  int n = 0;
  i64 from[2] = {};           // each window is from..from + 7
  unsigned quarters[2] = {};  // the quarters each window's end cuts
  unsigned cut = 0;           // the quarters any end cuts
  unsigned kept = 0xF;        // the quarters no end cuts that the sweep keeps

  // The windows for the walks along x (by columns, axes[0]) and y (by rows, axes[1]).
  static void of(const SweepTest& sweep, i64 rx, i64 ry, Cuts (&axes)[2]) {
    Cuts cuts;
    if (sweep.full()) {
      axes[0] = axes[1] = cuts;
      return;
    }
    const Sweep& w = sweep.sweep();
    const double ends[2] = {w.start, w.start + w.span};
    const unsigned end_cuts[2] = {quarters_cut(ends[0]), quarters_cut(ends[1])};
    cuts.cut = end_cuts[0] | end_cuts[1];
    cuts.kept = 0;
    for (unsigned q = 0; q < 4; ++q)
      if (!(cuts.cut >> q & 1) && w.contains(45.0 + 90.0 * q)) cuts.kept |= 1u << q;
    constexpr i64 kSmallest = 16, kLargest = i64{1} << 20;
    cuts.every = rx != ry || rx < kSmallest || rx > kLargest;
    axes[0] = axes[1] = cuts;
    if (cuts.every) return;
    for (const bool by_columns : {true, false}) {
      Cuts& axis = axes[by_columns ? 0 : 1];
      const double along[2] = {by_columns ? sweep.cos_start() : sweep.sin_start(),
                               by_columns ? sweep.cos_end() : sweep.sin_end()};
      for (int k = 0; k < 2; ++k) {
        // At or above zero, so the cast is its floor.
        const double t = static_cast<double>(rx) * std::fabs(along[k]);
        i64 f = static_cast<i64>(t) - 3;
        unsigned q = end_cuts[k];
        if (axis.n == 1 && f < axis.from[0]) {
          std::swap(f, axis.from[0]);
          std::swap(q, axis.quarters[0]);
        }
        axis.from[axis.n] = f;
        axis.quarters[axis.n++] = q;
      }
    }
  }

  // The end of the run from t (<= last) in quarter q (cut by an end), whether it is a
  // window and, for one, whether it lies apart: no window of the other end in
  // quarter q reaches within a step of it.
  i64 run_end(i64 t, i64 last, int q, bool& window, bool& apart) const {
    window = every;
    apart = false;
    if (every) return last;
    i64 end = last;
    for (int k = 0; k < n; ++k) {
      if (!(quarters[k] >> q & 1)) continue;
      if (t >= from[k] && t <= from[k] + 7) {
        window = true;
        const int other = 1 - k;
        apart = n < 2 || !(quarters[other] >> q & 1) || from[other] > from[k] + 9 || from[other] + 9 < from[k];
        return std::min(from[k] + 7, last);
      }
      if (from[k] > t) end = std::min(end, from[k] - 1);
    }
    return end;
  }
};

// Steps t away from the centre along one axis, both ways, over the part of
// 0..limit that the clip's lo..hi on that axis lets through, on either side
// of the curve; run(pen, sign, side, t0, t1, offsets) gets each run of
// steps t0..t1 the sweep keeps, their pixels at u = sign * t and the curve's
// offset across it, side * offsets[t] (where the two sides meet, offset 0,
// the pixel is the first side's alone); keep(u, a) is the sweep's answer.
// The pen is copied in and out, so that in the loop it is a local no pixel
// store can alias.
template <typename Keep, typename P, typename Run>
void walk(i64 centre, i64 lo, i64 hi, i64 limit, i64 r_along, i64 r_across, const Cuts& cuts, bool by_columns,
          Offsets& offsets, Keep&& keep, P& pen_out, Run&& run) {
  i64 first[2], last[2], from, to;
  if (!walk_steps(centre, lo, hi, limit, first, last, from, to)) return;
  offsets.cover(from, to, r_along, r_across);
  P pen = pen_out;
  for (int k = 0; k < 2; ++k) {
    const int sign = k == 0 ? 1 : -1;
    for (const int side : {1, -1}) {
      const auto emit_run = [&](i64 t0, i64 t1) { run(pen, sign, side, t0, t1, offsets); };
      const auto asked = [&](i64 t) { return keep(sign * t, side * offsets[t]); };
      const int quarter = by_columns ? quarter_of(sign, -side) : quarter_of(side, -sign);
      if (!(cuts.cut >> quarter & 1)) {
        if ((cuts.kept >> quarter & 1) && first[k] <= last[k]) emit_run(first[k], last[k]);
        continue;
      }
      // The answer at the step before t, when the run before it was asked.
      bool known = false, before = false;
      for (i64 t = first[k]; t <= last[k];) {
        bool window, apart;
        const i64 end = cuts.run_end(t, last[k], quarter, window, apart);
        if (!window) {
          before = asked(t);
          known = true;
          if (before) emit_run(t, end);
        } else if (!apart) {
          for (i64 u = t; u <= end; ++u)
            if (asked(u)) emit_run(u, u);
          known = false;
        } else {
          // From the answer at lo to the one at hi, changing once at most:
          // the first step with hi's answer is `change`.
          i64 at_lo = known ? t - 1 : t, at_hi = end < last[k] ? end + 1 : end;
          const bool from_lo = known ? before : asked(at_lo), to_hi = asked(at_hi);
          i64 change = t;
          if (from_lo != to_hi) {
            while (at_hi - at_lo > 1) {
              const i64 mid = at_lo + (at_hi - at_lo) / 2;
              (asked(mid) == from_lo ? at_lo : at_hi) = mid;
            }
            change = at_hi;
          }
          if (from_lo && change > t) emit_run(t, std::min(change - 1, end));
          if (to_hi && change <= end) emit_run(std::max(change, t), end);
          before = change <= end ? to_hi : from_lo;
          known = true;
        }
        t = end + 1;
      }
    }
  }
  pen_out = pen;
}

// Calls run(pen, by_columns, sign, side, t0, t1, offsets) for every run of
// outline steps the sweep keeps (keep(dx, dy) says, for the pixel at that
// offset) whose centre-relative column (by columns) or row (by rows) lies
// inside the clip, as walk gives them.
template <typename Keep, typename P, typename Run>
void ellipse_runs(const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, const SweepTest& sweep, Keep&& keep, P& pen,
                  Run&& run) {
  const double diag = std::sqrt(static_cast<double>(rx) * rx + static_cast<double>(ry) * ry);
  const i64 by_columns = walk_limit(diag, rx), by_rows = walk_limit(diag, ry);
  // Kept from the call before: an arc's or a slice's circle is mostly drawn again.
  thread_local Offsets offsets;
  Cuts cuts[2];
  Cuts::of(sweep, rx, ry, cuts);
  walk(cx, c.x0, c.x1, by_columns, rx, ry, cuts[0], true, offsets, [&](i64 u, i64 v) { return keep(u, v); }, pen,
       [&](P& p, int sign, int side, i64 t0, i64 t1, const Offsets& o) { run(p, true, sign, side, t0, t1, o); });
  walk(cy, c.y0, c.y1, by_rows, ry, rx, cuts[1], false, offsets, [&](i64 v, i64 u) { return keep(u, v); }, pen,
       [&](P& p, int sign, int side, i64 t0, i64 t1, const Offsets& o) { run(p, false, sign, side, t0, t1, o); });
}

// The pixel (x, y) of step t of a run that ellipse_runs gives, a the
// curve's offset across it.
void run_pixel(i64 cx, i64 cy, bool by_columns, int sign, int side, i64 t, i64 a, i64& x, i64& y) {
  x = by_columns ? cx + sign * t : cx + side * a;
  y = by_columns ? cy + side * a : cy + sign * t;
}

// Calls plot(pen, x, y) for every pixel of the runs ellipse_runs gives.
template <typename Keep, typename P, typename Plot>
void ellipse_outline(const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, const SweepTest& sweep, Keep&& keep, P& pen,
                     Plot&& plot) {
  ellipse_runs(c, cx, cy, rx, ry, sweep, keep, pen,
               [&](P& p, bool by_columns, int sign, int side, i64 t0, i64 t1, const Offsets& offsets) {
                 for (i64 t = t0; t <= t1; ++t) {
                   const i64 a = offsets[t];
                   if (side < 0 && a == 0) continue;
                   i64 x, y;
                   run_pixel(cx, cy, by_columns, sign, side, t, a, x, y);
                   plot(p, x, y);
                 }
               });
}

// The steps of a whole circle's walk along an axis: t = 0..limit away from
// the centre and a, the curve's offset across it. The walk along the other
// axis is the same steps turned, so each step stands for eight mirror images.
template <typename Step>
void circle_steps(i64 r, Step&& step) {
  Offsets offsets;
  const double rr = static_cast<double>(r);
  const i64 limit = walk_limit(std::sqrt(rr * rr + rr * rr), r);
  offsets.cover(0, limit, r, r);
  for (i64 t = 0; t <= limit; ++t) step(t, offsets[t]);
}

// The eight mirror images of a step as offsets (dx, dy) from the centre
// (where two coincide, the same pixel twice).
template <typename Image>
void mirror_images(i64 t, i64 a, Image&& image) {
  image(t, a);
  image(-t, a);
  image(t, -a);
  image(-t, -a);
  image(a, t);
  image(-a, t);
  image(a, -t);
  image(-a, -t);
}

// The pixels of the whole thin circles of radius 0..kRadius, every pixel
// once, taken from circle_steps as the program starts, so they are its
// pixels: each as its place from the centre and as its offset in the frame
// (kScreenWidth a row). Each list is padded with its last pixel to a
// multiple of four, so that its stores run four at a time (the padding
// stores that pixel again, alike). 11,768 pixels in 70 KB.
class KeptCircles {
 public:
  static constexpr i64 kRadius = 64;
  struct Place {
    std::int8_t dx, dy;
  };

  KeptCircles() {
    std::vector<Place> one;
    const auto in_frame = [](Place p) { return p.dy * kScreenWidth + p.dx; };
    for (i64 r = 0; r <= kRadius; ++r) {
      one.clear();
      circle_steps(r, [&](i64 t, i64 a) {
        mirror_images(t, a, [&](i64 dx, i64 dy) {
          one.push_back({static_cast<std::int8_t>(dx), static_cast<std::int8_t>(dy)});
        });
      });
      std::sort(one.begin(), one.end(), [&](Place p, Place q) { return in_frame(p) < in_frame(q); });
      one.erase(std::unique(one.begin(), one.end(), [&](Place p, Place q) { return in_frame(p) == in_frame(q); }),
                one.end());
      while (one.size() % 4 != 0) one.push_back(one.back());
      places_.insert(places_.end(), one.begin(), one.end());
      for (const Place p : one) offsets_.push_back(in_frame(p));
      start_[r + 1] = static_cast<std::uint32_t>(offsets_.size());
    }
  }
  // Radius r's offsets in the frame, and its places.
  const std::int32_t* begin(i64 r) const { return offsets_.data() + start_[r]; }
  const std::int32_t* end(i64 r) const { return offsets_.data() + start_[r + 1]; }
  const Place* places_begin(i64 r) const { return places_.data() + start_[r]; }
  const Place* places_end(i64 r) const { return places_.data() + start_[r + 1]; }

 private:
  std::uint32_t start_[kRadius + 2] = {};
  std::vector<std::int32_t> offsets_;
  std::vector<Place> places_;
};

const KeptCircles kept_circles;

// The steps of the whole circles past the radii KeptCircles keeps, up to
// the largest that fits on the screen, as circle_steps gives them (the
// offset across at each step from 0), taken as the program starts: 19,071
// steps in 38 KB.
class KeptSteps {
 public:
  static constexpr i64 kFrom = KeptCircles::kRadius + 1, kTo = kScreenHeight / 2 - 1;

  KeptSteps() {
    for (i64 r = kFrom; r <= kTo; ++r) {
      circle_steps(r, [&](i64, i64 a) { across_.push_back(static_cast<std::int16_t>(a)); });
      start_[r - kFrom + 1] = static_cast<std::uint32_t>(across_.size());
    }
  }
  // Radius r's offsets at t = 0, 1, ..., null for a radius not kept.
  const std::int16_t* of(i64 r) const { return r < kFrom || r > kTo ? nullptr : across_.data() + start_[r - kFrom]; }
  // step(t, a) for every step of radius r, from those kept or else from circle_steps.
  template <typename Step>
  void each(i64 r, Step&& step) const {
    const std::int16_t* const across = of(r);
    if (!across) return circle_steps(r, step);
    const i64 steps = start_[r - kFrom + 1] - start_[r - kFrom];
    for (i64 t = 0; t < steps; ++t) step(t, i64{across[t]});
  }

 private:
  std::uint32_t start_[kTo - kFrom + 2] = {};
  std::vector<std::int16_t> across_;
};

const KeptSteps kept_steps;

// The pixels of the whole thin circles of every radius up to KeptSteps',
// each once, in the order of their angles (angle_of, from 0 up to 360),
// for the arcs: an arc's pixels are its circle's whose angle lies in its
// sweep, so an arc wholly inside the clip is a range of its circle's list,
// found from a table by whole degrees (a sweep's ends are whole degrees).
// A pixel within kNear degrees of a whole degree is a near-tie there, which
// an arc ending there asks as SweepTest would: one farther from both ends
// lies far past SweepTest's margins, where its sides say what its angle
// says. A radius is made on its first arc: about 5.7 r pixels of 8 bytes
// and a table of 1,440 bytes (3.3 KB at radius 40, 4.9 KB at 76; 1.6 MB
// were every radius used).
class CirclesByAngle {
 public:
  static constexpr i64 kRadius = KeptSteps::kTo;
  static constexpr double kNear = 1e-6;
  struct Place {
    std::int16_t dx, dy;
  };
  struct Circle {
    std::vector<std::int32_t> at;  // each pixel's offset in the frame (kScreenWidth a row)
    std::vector<Place> places;     // and its place from the centre
    // For each whole degree d, the first pixel at or past d - kNear and the
    // first past d + kNear (none lies within kNear below 360).
    std::uint16_t from[360], past[360];

    i64 size() const { return static_cast<i64>(at.size()); }
    // The place of pixel i of the list read as if twice over (the second
    // time round from size() on), so that a sweep through 0 is one range.
    Place place(i64 i) const { return places[static_cast<std::size_t>(i < size() ? i : i - size())]; }
  };

  // Radius r's (0 <= r <= kRadius).
  const Circle& of(i64 r) {
    std::call_once(made_[r], [&] { circles_[r] = make(r); });
    return *circles_[r];
  }

 private:
  static std::unique_ptr<const Circle> make(i64 r) {
    struct ByAngle {
      double angle;
      Place at;
    };
    std::vector<ByAngle> pixels;
    kept_steps.each(r, [&](i64 t, i64 a) {
      mirror_images(t, a, [&](i64 dx, i64 dy) {
        pixels.push_back({angle_of(dx, dy, r, r), {static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)}});
      });
    });
    const auto same = [](const ByAngle& p, const ByAngle& q) { return p.at.dx == q.at.dx && p.at.dy == q.at.dy; };
    std::sort(pixels.begin(), pixels.end(), [](const ByAngle& p, const ByAngle& q) {
      return p.angle != q.angle ? p.angle < q.angle : p.at.dx != q.at.dx ? p.at.dx < q.at.dx : p.at.dy < q.at.dy;
    });
    pixels.erase(std::unique(pixels.begin(), pixels.end(), same), pixels.end());
    auto circle = std::make_unique<Circle>();
    std::vector<double> angles;
    for (const ByAngle& p : pixels) {
      circle->at.push_back(p.at.dy * static_cast<std::int32_t>(kScreenWidth) + p.at.dx);
      circle->places.push_back(p.at);
      angles.push_back(p.angle);
    }
    for (int d = 0; d < 360; ++d) {
      circle->from[d] = static_cast<std::uint16_t>(std::lower_bound(angles.begin(), angles.end(), d - kNear) - angles.begin());
      circle->past[d] = static_cast<std::uint16_t>(std::upper_bound(angles.begin(), angles.end(), d + kNear) - angles.begin());
    }
    return circle;
  }
  std::once_flag made_[kRadius + 1];
  std::unique_ptr<const Circle> circles_[kRadius + 1];
};

CirclesByAngle circles_by_angle;

// A whole thin circle wholly inside the clip: all of its steps lie inside,
// so each stores its eight mirror images at once; its box is the damage.
void inside_circle(Surface& s, i64 cx, i64 cy, i64 r) {
  Pixel* const centre = s.pixels.data() + cy * kScreenWidth + cx;
  const Pixel colour = to_pixel(s.color);
  kept_steps.each(r, [&](i64 t, i64 a) {
    mirror_images(t, a, [&](i64 dx, i64 dy) { centre[dy * kScreenWidth + dx] = colour; });
  });
  touched(s, cx - r, cy - r, cx + r, cy + r);
}

// at(offset) for each kept pixel of radius r, four at a time (the padding
// the pixel before again).
template <typename At>
void each_kept_pixel(i64 r, At&& at) {
  for (const std::int32_t *p = kept_circles.begin(r), *end = kept_circles.end(r); p != end; p += 4) {
    at(p[0]);
    at(p[1]);
    at(p[2]);
    at(p[3]);
  }
}

// A kept circle the clip cuts: those of its pixels inside, their box the
// damage (none when it lies wholly outside).
[[gnu::noinline]] void cut_kept_circle(Surface& s, const Clip& c, i64 cx, i64 cy, i64 r) {
  if (cx + r < c.x0 || cx - r > c.x1 || cy + r < c.y0 || cy - r > c.y1) return;
  Pen pen(s, c, s.color);
  for (const KeptCircles::Place *p = kept_circles.places_begin(r), *end = kept_circles.places_end(r); p != end; ++p)
    pen.put(cx + p->dx, cy + p->dy);
  pen.finish(s);
}

// A whole thin circle of a radius KeptCircles keeps, drawn from its kept
// pixels; false, drawing nothing, for any other outline.
bool kept_circle(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry) {
  if (rx != ry || rx > KeptCircles::kRadius) return false;
  if (!c.contains(cx - rx, cy - rx) || !c.contains(cx + rx, cy + rx)) {
    cut_kept_circle(s, c, cx, cy, rx);
    return true;
  }
  Pixel* const centre = s.pixels.data() + cy * kScreenWidth + cx;
  const Pixel colour = to_pixel(s.color);
  each_kept_pixel(rx, [&](std::int32_t at) { centre[at] = colour; });
  touched(s, cx - rx, cy - rx, cx + rx, cy + rx);
  return true;
}

// The plus-shaped brush of a thick outline, its centre at `at`.
void plus_brush(Pixel* at, Pixel colour) {
  at[0] = colour;
  at[-1] = colour;
  at[1] = colour;
  at[-kScreenWidth] = colour;
  at[kScreenWidth] = colour;
}

// A whole thick circle whose brush reaches nowhere past the clip: the brush
// at each of its pixels without a test, its box a pixel wider all round the
// damage; false, drawing nothing, for any other.
bool inside_thick_circle(Surface& s, const Clip& c, i64 cx, i64 cy, i64 r) {
  if (!c.contains(cx - r - 1, cy - r - 1) || !c.contains(cx + r + 1, cy + r + 1)) return false;
  Pixel* const centre = s.pixels.data() + cy * kScreenWidth + cx;
  const Pixel colour = to_pixel(s.color);
  if (r <= KeptCircles::kRadius)
    each_kept_pixel(r, [&](std::int32_t at) { plus_brush(centre + at, colour); });
  else
    kept_steps.each(r, [&](i64 t, i64 a) {
      mirror_images(t, a, [&](i64 dx, i64 dy) { plus_brush(centre + dy * kScreenWidth + dx, colour); });
    });
  touched(s, cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1);
  return true;
}

// A whole thin outline, walked as ellipse_outline walks it but in tight
// loops: the offsets first, shared by both directions of an axis (and by
// both axes of a circle), then the stores, with the clip across the walk
// and the damage held in registers (inside: all of it lies inside the
// clip, and its box is the damage).
template <bool kInside>
void full_outline(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry) {
  if (kInside && rx == ry) return inside_circle(s, cx, cy, rx);
  Pixel* const frame = s.pixels.data();
  const Pixel colour = to_pixel(s.color);
  i64 bx0 = kScreenWidth, by0 = kScreenHeight, bx1 = -1, by1 = -1;
  const double diag = std::sqrt(static_cast<double>(rx) * rx + static_cast<double>(ry) * ry);
  // A circle's offsets along either axis are its steps, kept for most radii.
  const std::int16_t* const kept = rx == ry ? kept_steps.of(rx) : nullptr;
  Offsets offsets;
  for (const bool by_columns : {true, false}) {
    const i64 r_along = by_columns ? rx : ry, r_across = by_columns ? ry : rx;
    const i64 centre = by_columns ? cx : cy, other = by_columns ? cy : cx;
    const i64 lo = by_columns ? c.x0 : c.y0, hi = by_columns ? c.x1 : c.y1;
    const i64 across_lo = by_columns ? c.y0 : c.x0, across_hi = by_columns ? c.y1 : c.x1;
    const i64 step = by_columns ? 1 : kScreenWidth, across_step = by_columns ? kScreenWidth : 1;
    i64 first[2], last[2], from, to;
    if (!walk_steps(centre, lo, hi, walk_limit(diag, r_along), first, last, from, to)) continue;
    if (kept)
      offsets.take(from, to, kept);
    else
      offsets.cover(from, to, r_along, r_across);
    const auto cover = [&](i64 along, i64 w) {
      bx0 = std::min(bx0, by_columns ? along : w);
      bx1 = std::max(bx1, by_columns ? along : w);
      by0 = std::min(by0, by_columns ? w : along);
      by1 = std::max(by1, by_columns ? w : along);
    };
    for (int k = 0; k < 2; ++k) {
      const i64 sign = k == 0 ? 1 : -1;
      if (first[k] > last[k]) continue;
      if (!kInside && offsets.falling()) {
        // Each side's pixels inside the clip across the walk are one run
        // of steps (their offsets fall), stored without a test; the run's
        // two ends are its damage's corners.
        for (const i64 side : {1, -1}) {
          i64 from_t, to_t;
          offsets.steps_within(first[k], last[k], side > 0 ? across_lo - other : other - across_hi,
                               side > 0 ? across_hi - other : other - across_lo, from_t, to_t);
          if (from_t > to_t) continue;
          for (i64 t = from_t; t <= to_t; ++t)
            frame[(centre + sign * t) * step + (other + side * offsets[t]) * across_step] = colour;
          cover(centre + sign * from_t, other + side * offsets[from_t]);
          cover(centre + sign * to_t, other + side * offsets[to_t]);
        }
        continue;
      }
      for (i64 t = first[k]; t <= last[k]; ++t) {
        const i64 along = centre + sign * t, a = offsets[t];
        Pixel* const row = frame + along * step + other * across_step;
        for (const i64 v : {a, -a}) {
          const i64 w = other + v;
          if (kInside || (w >= across_lo && w <= across_hi)) {
            row[v * across_step] = colour;
            if (!kInside) cover(along, w);
          }
          if (a == 0) break;
        }
      }
    }
  }
  if (kInside)
    touched(s, cx - rx, cy - ry, cx + rx, cy + ry);
  else if (bx0 <= bx1)
    touched(s, bx0, by0, bx1, by1);
}

// A run of ellipse_runs' steps of an outline wholly inside the clip, its
// pixels stored without a test. The curve's offsets fall, so those of 0
// (where the first side has the pixel) end the run, and its pixels turn one
// way: their box is its ends'.
void inside_run(Pen& p, i64 cx, i64 cy, bool by_columns, int sign, int side, i64 t0, i64 t1, const Offsets& offsets) {
  const auto at = [&](i64 t, i64& x, i64& y) { run_pixel(cx, cy, by_columns, sign, side, t, offsets[t], x, y); };
  i64 x, y;
  if (!offsets.falling()) {  // pixel by pixel, should they not
    for (i64 t = t0; t <= t1; ++t) {
      if (side < 0 && offsets[t] == 0) continue;
      at(t, x, y);
      p.store(x, y);
    }
    return;
  }
  if (side < 0)
    while (t1 >= t0 && offsets[t1] == 0) --t1;
  if (t1 < t0) return;
  for (i64 t = t0; t <= t1; ++t) {
    at(t, x, y);
    p.mark(x, y);
  }
  at(t0, x, y);
  p.cover(x, y);
  at(t1, x, y);
  p.cover(x, y);
}

// The pixels of an arc of a circle CirclesByAngle holds: its circle's from
// the sweep's start to its end by their angles, handed to range(first,
// last) as pixels first..last of the list read twice over (none when first
// > last; the sweep's end lies under a turn past its start), and of the
// near-ties at either end those whose angle the sweep keeps (so near an end,
// SweepTest asks the angle too), handed to tie(place).
template <typename Range, typename Tie>
void arc_pixels(const CirclesByAngle::Circle& circle, i64 r, const Sweep& w, Range&& range, Tie&& tie) {
  const i64 n = circle.size();
  const int start = w.start_degree(), end = w.end_degree();
  const auto from = [&](int d) { return d < 360 ? i64{circle.from[d]} : circle.from[d - 360] + n; };
  const auto past = [&](int d) { return d < 360 ? i64{circle.past[d]} : circle.past[d - 360] + n; };
  range(past(start), from(end) - 1);
  for (const int d : {start, end})
    for (i64 i = from(d); i < past(d); ++i) {
      const CirclesByAngle::Place p = circle.place(i);
      if (w.contains(angle_of(p.dx, p.dy, r, r))) tie(p);
    }
}

// Whether the outline is an arc of a circle CirclesByAngle holds.
bool held_arc(i64 rx, i64 ry, const Sweep& w) { return !w.full && rx == ry && rx <= CirclesByAngle::kRadius; }

// An arc of a circle CirclesByAngle holds whose pixels (for a thick one,
// its brush at each) lie wholly inside the clip, stored without a test;
// false, drawing nothing, for any other outline. Within a quarter of the
// circle a pixel moves one way along each axis as its angle grows, so the
// range's box is the box of its ends and of the axes' ends it passes (a
// thick one's a pixel wider all round).
template <bool kThick>
bool inside_arc_as(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, const Sweep& w) {
  const i64 r = rx, brush = kThick ? 1 : 0;  // how far the brush reaches past a pixel
  const i64 reach = r + brush;
  if (!held_arc(rx, ry, w) || !c.contains(cx - reach, cy - reach) || !c.contains(cx + reach, cy + reach)) return false;
  const CirclesByAngle::Circle& circle = circles_by_angle.of(r);
  const i64 n = circle.size();
  Pixel* const centre = s.pixels.data() + cy * kScreenWidth + cx;
  const Pixel colour = to_pixel(s.color);
  const auto mark = [&](i64 at) {
    if constexpr (kThick)
      plus_brush(centre + at, colour);
    else
      centre[at] = colour;
  };
  i64 x0 = r + 1, y0 = r + 1, x1 = -r - 1, y1 = -r - 1;  // the box of the places stored
  const auto cover = [&](i64 dx, i64 dy) {
    x0 = std::min(x0, dx);
    x1 = std::max(x1, dx);
    y0 = std::min(y0, dy);
    y1 = std::max(y1, dy);
  };
  const auto range = [&](i64 first, i64 last) {
    if (first > last) return;
    const std::int32_t* const at = circle.at.data();
    for (i64 i = first; i <= std::min(last, n - 1); ++i) mark(at[i]);
    for (i64 i = std::max(first, n); i <= last; ++i) mark(at[i - n]);
    for (const CirclesByAngle::Place p : {circle.place(first), circle.place(last)}) cover(p.dx, p.dy);
    const int start = w.start_degree(), end = w.end_degree();
    for (int d = 90 * (start / 90 + 1); d < end; d += 90) {  // the axes' ends: 0 right, 90 up, 180, 270
      const int q = d / 90 % 4;
      cover(q == 0 ? r : q == 2 ? -r : 0, q == 1 ? -r : q == 3 ? r : 0);
    }
  };
  arc_pixels(circle, r, w, range, [&](CirclesByAngle::Place p) {
    mark(p.dy * kScreenWidth + p.dx);
    cover(p.dx, p.dy);
  });
  if (x0 <= x1) touched(s, cx + x0 - brush, cy + y0 - brush, cx + x1 + brush, cy + y1 + brush);
  return true;
}

// The same in the current thickness.
bool inside_arc(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, const Sweep& w) {
  return s.line_settings.thickness == 3 ? inside_arc_as<true>(s, c, cx, cy, rx, ry, w)
                                        : inside_arc_as<false>(s, c, cx, cy, rx, ry, w);
}

// A thin arc of a circle CirclesByAngle holds that the clip cuts: those of
// its pixels inside the clip (none when its box lies wholly outside).
void cut_arc(Pen& pen, i64 cx, i64 cy, i64 r, const Sweep& w) {
  const Clip& c = pen.clip();
  if (cx + r < c.x0 || cx - r > c.x1 || cy + r < c.y0 || cy - r > c.y1) return;
  const CirclesByAngle::Circle& circle = circles_by_angle.of(r);
  const auto put = [&](CirclesByAngle::Place p) { pen.put(cx + p.dx, cy + p.dy); };
  const auto range = [&](i64 first, i64 last) {
    for (i64 i = first; i <= last; ++i) put(circle.place(i));
  };
  arc_pixels(circle, r, w, range, put);
}

// The outline in the drawing colour; thickness 3 paints a plus-shaped brush.
// (An arc wholly inside the clip its callers draw by inside_arc first.)
void draw_outline(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry, const SweepTest& sweep) {
  const auto keep = [&](i64 dx, i64 dy) { return sweep.contains(dx, dy); };
  const bool thick = s.line_settings.thickness == 3;
  if (!thick && sweep.full()) {
    if (kept_circle(s, c, cx, cy, rx, ry)) return;
    // Wholly inside, its outermost pixels are the ends of its axes.
    if (c.contains(cx - rx, cy - ry) && c.contains(cx + rx, cy + ry))
      full_outline<true>(s, c, cx, cy, rx, ry);
    else
      full_outline<false>(s, c, cx, cy, rx, ry);
    return;
  }
  if (thick && sweep.full() && rx == ry && inside_thick_circle(s, c, cx, cy, rx)) return;
  Pen pen(s, c, s.color);
  if (!thick) {
    // Wholly inside the clip, every pixel it keeps is stored without a test.
    if (c.contains(cx - rx, cy - ry) && c.contains(cx + rx, cy + ry))
      ellipse_runs(c, cx, cy, rx, ry, sweep, keep, pen,
                   [cx, cy](Pen& p, bool by_columns, int sign, int side, i64 t0, i64 t1, const Offsets& offsets) {
                     inside_run(p, cx, cy, by_columns, sign, side, t0, t1, offsets);
                   });
    else if (held_arc(rx, ry, sweep.sweep()))
      cut_arc(pen, cx, cy, rx, sweep.sweep());
    else
      ellipse_outline(c, cx, cy, rx, ry, sweep, keep, pen, [](Pen& p, i64 x, i64 y) { p.put(x, y); });
  } else {
    // A thick outline just outside the clip still reaches into it.
    const Clip walk{c.x0 - 1, c.y0 - 1, c.x1 + 1, c.y1 + 1};
    ellipse_outline(walk, cx, cy, rx, ry, sweep, keep, pen, [walk](Pen& p, i64 x, i64 y) {
      if (!walk.contains(x, y)) return;
      p.put(x, y);
      p.put(x - 1, y);
      p.put(x + 1, y);
      p.put(x, y - 1);
      p.put(x, y + 1);
    });
  }
  pen.finish(s);
}

// The point of the outline at `deg` degrees.
void point_at(i64 cx, i64 cy, i64 rx, i64 ry, int deg, i64& x, i64& y) {
  const double a = static_cast<double>(deg) * kPi / 180.0;
  x = cx + round_to(static_cast<double>(rx) * std::cos(a));
  y = cy - round_to(static_cast<double>(ry) * std::sin(a));
}

// The same for a slice's edge: where `deg` is the sweep's own start or end
// (0..359 from its start), the sweep's own cosine and sine of it.
void edge_end(i64 cx, i64 cy, i64 r, int deg, const SweepTest& sweep, bool start, i64& x, i64& y) {
  const Sweep& w = sweep.sweep();
  if (w.full || static_cast<double>(deg) != (start ? w.start : w.start + w.span))
    return point_at(cx, cy, r, r, deg, x, y);
  x = cx + round_to(static_cast<double>(r) * (start ? sweep.cos_start() : sweep.cos_end()));
  y = cy - round_to(static_cast<double>(r) * (start ? sweep.sin_start() : sweep.sin_end()));
}

// The half-widths round_to(across(rx, dy, ry)) of an ellipse's rows dy =
// from..to (from <= to): the curve's offsets across the axis of ry for
// |dy| = near..far (the rows lie in the clip, so a screen's height of them
// at most). The table is kept from the call before, which mostly asked for
// the same: a pie's slices, or a disc drawn again.
class RowWidths {
 public:
  RowWidths(i64 rx, i64 ry, i64 from, i64 to) : w_(kept()) {
    const i64 near = from <= 0 && 0 <= to ? 0 : std::min(std::abs(from), std::abs(to));
    w_.cover(near, std::max(std::abs(from), std::abs(to)), ry, rx);
  }
  i64 operator()(i64 dy) const { return w_[std::abs(dy)]; }

 private:
  static Offsets& kept() {
    thread_local Offsets widths;
    return widths;
  }
  Offsets& w_;
};

// Fills the rows of the ellipse's inside with the fill style.
void fill_inside(Surface& s, const Clip& c, i64 cx, i64 cy, i64 rx, i64 ry) {
  const i64 top = std::max(cy - ry, c.y0), bottom = std::min(cy + ry, c.y1);
  if (top > bottom) return;
  const RowWidths widths(rx, ry, top - cy, bottom - cy);
  SpanFill fill(s, c);
  for (i64 y = top; y <= bottom; ++y) {
    const i64 w = widths(y - cy);
    fill.span(y, cx - w, cx + w);
  }
  fill.finish(s);
}

// The columns of a disc's rows within the clip: row y's from..to is its
// half-width's ends cut to the clip's columns (from > to where it leaves
// none), for the rows of the disc the clip lets through. They are kept
// from the call before, which mostly asked for the same: a pie's slices.
class RowEnds {
 public:
  struct Ends {
    i64 from, to;
  };
  RowEnds(i64 cx, i64 cy, i64 r, const Clip& c) : e_(kept()) {
    const Key key{cx, cy, r, c.x0, c.y0, c.x1, c.y1};
    if (e_.key == key) return;
    e_.key = key;
    e_.top = std::max(cy - r, c.y0);
    const i64 bottom = std::min(cy + r, c.y1);
    if (e_.top > bottom) return;
    const RowWidths widths(r, r, e_.top - cy, bottom - cy);
    for (i64 y = e_.top; y <= bottom; ++y) {
      const i64 w = widths(y - cy);
      e_.ends[y - e_.top] = {std::max(cx - w, c.x0), std::min(cx + w, c.x1)};
    }
  }
  // Row y's (a row of the disc within the clip), and the rows' after it.
  const Ends* at(i64 y) const { return e_.ends + (y - e_.top); }

 private:
  struct Key {
    i64 cx = 0, cy = 0, r = -1, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Kept {
    Key key;
    i64 top = 0;
    Ends ends[kScreenHeight];
  };
  static Kept& kept() {
    thread_local Kept e;
    return e;
  }
  Kept& e_;
};

// One edge of a slice as it crosses the rows: whether a pixel is on the
// slice's side of it is which side of the row's intercept it lies. Only
// within `tol` columns of the intercept could the sweep's own test say
// otherwise (there the pixel's offset from the line is within the test's
// margin); those pixels are asked one by one. A level edge (sine within
// 1e-6 of zero) crosses no row but the centre's and takes a whole row or
// none: it is taken as a line so steep that on each row its intercept lies
// far past the disc, on the side it keeps where it keeps the row, with no
// pixel to ask. For discs of radius up to 2^16.
class SliceEdge {
  // Intercepts are in units of 2^-kBits columns from the centre: |run| < 1e6
  // (|sin| > 1e-6), or 2^20 for a level edge, over 2^16 rows stays below 2^61
  // (2^55 more from column 0).
  static constexpr int kBits = 24;

 public:
  // The edge at the direction whose sine and cosine these are, from the centre column cx.
  SliceEdge(double sn, double cs, bool start, i64 cx, i64 r) : cx_(cx) {
    // The start keeps what lies counter-clockwise of it, the end what lies clockwise.
    if (!(std::fabs(sn) > 1e-6)) {
      const bool keeps_up = start ? cs > 0 : cs < 0;  // the rows above the centre
      step_ = (keeps_up ? -1 : 1) * (i64{1} << (20 + kBits));  // 2^20 columns a row
      tol_ = -1;
      return;
    }
    keep_left_ = start ? sn > 0 : sn < 0;
    // The test's margin is 1e-7 of |dx| + |dy| <= 2r + 2 in units of |sin|
    // per column; tol leaves room beyond it (over 4e-7 r + 1e-6) for the
    // intercept's rounding: the step's, under 2^-(kBits + 1) a row, comes to
    // at most 3e-8 r over the disc's rows.
    const double run = -cs / sn, tol = 3e-7 * static_cast<double>(2 * r + 4) / std::fabs(sn) + 1e-6;
    constexpr double unit = static_cast<double>(i64{1} << kBits);
    step_ = round_away(run * unit);
    tol_ = ceil_of(tol * unit) + 1;
  }

  // Row dy's columns lo..hi within `tol` of its intercept (lo > hi when none).
  void near(i64 dy, i64& lo, i64& hi) const {
    const i64 at = step_ * dy;
    lo = cx_ - ((tol_ - at) >> kBits);  // rounded up
    hi = cx_ + ((at + tol_) >> kBits);  // rounded down
  }
  // The same row after row down from dy, the intercept stepped by
  // addition: u = at + tol (from column 0), so that a column lies within
  // tol of the intercept (lo <= hi) just when u's part below a column is
  // at most 2 tol; with none, lo - 1 = hi = column(). A level edge's
  // intercept lies 2^20 columns a row off, past the disc, with no near-tie.
  class Rows {
   public:
    Rows(const SliceEdge& e, i64 dy)
        : u_(e.step_ * dy + std::max<i64>(e.tol_, 0) + e.cx_ * kUnit), step_(e.step_), above_(2 * e.tol_ + 1) {}
    // Whether either edge has a near-tie on the row (a part below a column
    // under `above` leaves its difference negative).
    static bool near_tie(const Rows& a, const Rows& b) {
      return (((a.u_ & (kUnit - 1)) - a.above_) | ((b.u_ & (kUnit - 1)) - b.above_)) < 0;
    }
    i64 column() const { return u_ >> kBits; }
    void next() { u_ += step_; }

   private:
    static constexpr i64 kUnit = i64{1} << kBits;
    i64 u_, step_, above_;
  };
  bool keeps_left() const { return keep_left_; }
  // The ends of the columns on the slice's side, given the row's lo..hi,
  // unclipped (the far one past any row).
  i64 kept_from(i64 hi) const { return keep_left_ ? std::numeric_limits<i64>::min() : hi + 1; }
  i64 kept_to(i64 lo) const { return keep_left_ ? lo - 1 : std::numeric_limits<i64>::max(); }

 private:
  i64 cx_;
  bool keep_left_ = true;  // a pixel left of the intercept is on the slice's side
  i64 step_ = 0;           // the intercept's move along the row per row down
  i64 tol_ = 0;
};

// f(std::true_type{}) or f(std::false_type{}) as b is true or false: a
// loop made for each case of a flag known only as it runs.
template <class F>
void either(bool b, F&& f) {
  b ? f(std::true_type{}) : f(std::false_type{});
}

// The rows of a slice up to half the disc on one side of the centre: n
// rows from row y down, their columns within the clip from `ends` on and
// their edges' intercepts from a and b stepped down; the start keeps the
// columns left of its intercept (kStartLeft) or right of it, the end
// likewise. A row with no near-tie is one run, stored by the filler (a
// copy, which no store may alias; kSolid: its style is solid) with its box
// added to the surface's damage once; the rows with one are handed back in
// `ties`, their number returned.
template <bool kStartLeft, bool kEndLeft, bool kSolid>
[[gnu::noinline]] i64 slice_rows(Surface& s, const SpanFill filler, SliceEdge::Rows a, SliceEdge::Rows b,
                                 const RowEnds::Ends* ends, i64 y, i64 n, i64* ties) {
  i64 x0 = kScreenWidth, y0 = kScreenHeight, x1 = -1, y1 = -1, n_ties = 0;
  for (const i64 last = y + n; y < last; ++y, ++ends, a.next(), b.next()) {
    i64 from = ends->from, to = ends->to;
    if constexpr (kStartLeft)
      to = std::min(to, a.column());
    else
      from = std::max(from, a.column() + 1);
    if constexpr (kEndLeft)
      to = std::min(to, b.column());
    else
      from = std::max(from, b.column() + 1);
    if (SliceEdge::Rows::near_tie(a, b)) [[unlikely]] {
      ties[n_ties++] = y;
    } else if (from <= to) {
      filler.store_as<kSolid>(y, from, to);
      x0 = std::min(x0, from);
      x1 = std::max(x1, to);
      y0 = std::min(y0, y);
      y1 = y;
    }
  }
  if (x0 <= x1) touched(s, x0, y0, x1, y1);
  return n_ties;
}

// Fills the pixels of the disc of radius r whose angle lies in the sweep,
// row by row: a row's answer changes only at its two edges' intercepts, so
// the columns on the slice's side of both (either, for a slice wider than
// half the disc) are filled whole and only the pixels next to an intercept
// (near-ties) are asked one by one. Radii past kSideRadius (where a level
// edge's tilt could reach a pixel's width) are asked pixel by pixel.
void fill_slice(Surface& s, const Clip& c, i64 cx, i64 cy, i64 r, const SweepTest& sweep) {
  constexpr i64 kSideRadius = i64{1} << 16;
  const Sweep& arc = sweep.sweep();
  const bool wide = arc.span > 180.0;
  // The slice's rows: between its centre, the ends of its two edges and the
  // top or bottom of the disc where it takes them in (a degree wider, two
  // rows more: no pixel of it lies outside).
  const double rr = static_cast<double>(r);
  double up = std::max({0.0, rr * sweep.sin_start(), rr * sweep.sin_end()});
  double down = std::min({0.0, rr * sweep.sin_start(), rr * sweep.sin_end()});
  // Whether the sweep keeps the angle deg (a whole degree) or one a degree
  // off: its ends are whole degrees too, so whether deg - 1 lies at most
  // two degrees before its start or in its span.
  const auto takes_in = [&](int deg) {
    const i64 from_start = ((deg - 1 - arc.start_degree()) % 360 + 360) % 360;
    return from_start <= static_cast<i64>(arc.span) || from_start >= 358;
  };
  if (takes_in(90)) up = rr;
  if (takes_in(270)) down = -rr;
  const i64 top = std::max({cy - r, c.y0, cy - ceil_of(up) - 2});
  const i64 bottom = std::min({cy + r, c.y1, cy + ceil_of(-down) + 2});
  if (top > bottom) return;
  SpanFill fill(s, c);
  const auto ask_each = [&](i64 y, i64 dy, i64 from, i64 to) {
    for (i64 x = from; x <= to; ++x)
      if (sweep.contains(x - cx, dy)) fill.span(y, x, x);
  };
  const RowEnds ends(cx, cy, r, c);
  if (r > kSideRadius) {
    for (i64 y = top; y <= bottom; ++y) ask_each(y, y - cy, ends.at(y)->from, ends.at(y)->to);
    fill.finish(s);
    return;
  }
  const SliceEdge start(sweep.sin_start(), sweep.cos_start(), true, cx, r);
  const SliceEdge end(sweep.sin_end(), sweep.cos_end(), false, cx, r);
  // Fills from..to of a row (inside the clip) but the columns of the edges'
  // bands lo..hi, which are asked apart.
  const auto fill_outside = [&](i64 y, i64 from, i64 to, const i64 (&lo)[2], const i64 (&hi)[2]) {
    const int first = lo[1] < lo[0] ? 1 : 0;  // the bands in order
    for (const int k : {first, 1 - first}) {
      if (lo[k] > hi[k] || hi[k] < from || lo[k] > to) continue;
      if (from < lo[k]) fill.inside(y, from, lo[k] - 1);
      from = hi[k] + 1;
    }
    if (from <= to) fill.inside(y, from, to);
  };
  // Row y whole: its run or runs on the slice's side and its near-ties.
  const auto fill_row = [&](i64 y) {
    const i64 dy = y - cy, x0 = ends.at(y)->from, x1 = ends.at(y)->to;
    if (x0 > x1) return;
    if (dy == 0) {
      // Both edges meet here at the centre; on either side of it every
      // pixel lies at the same angle, so the sweep's answer at that angle
      // answers for its side: left of the centre the angle of (-1, 0),
      // right of it and at the centre (atan2 of two zeros) 0.
      static const double left_angle = angle_of(-1, 0, 1, 1);
      if (x0 < cx && arc.contains(left_angle)) fill.inside(y, x0, std::min(cx - 1, x1));
      if (cx <= x1 && arc.contains(0)) fill.inside(y, std::max(cx, x0), x1);
      return;
    }
    i64 lo_a, hi_a, lo_b, hi_b;
    start.near(dy, lo_a, hi_a);
    end.near(dy, lo_b, hi_b);
    // The columns on the slice's side of each edge.
    const i64 from_a = std::max(x0, start.kept_from(hi_a)), to_a = std::min(x1, start.kept_to(lo_a));
    const i64 from_b = std::max(x0, end.kept_from(hi_b)), to_b = std::min(x1, end.kept_to(lo_b));
    if (!wide) {
      // On the slice's side of both: one run (the bands lie outside it).
      const i64 from = std::max(from_a, from_b), to = std::min(to_a, to_b);
      if (from <= to) fill.inside(y, from, to);
    } else {
      const i64 lo[2] = {lo_a, lo_b}, hi[2] = {hi_a, hi_b};
      if (from_a > to_a || from_b > to_b || to_a + 1 < from_b || to_b + 1 < from_a) {
        // On the slice's side of either, two runs apart (or one): each less the other's band.
        if (from_a <= to_a) fill_outside(y, from_a, to_a, lo, hi);
        if (from_b <= to_b) fill_outside(y, from_b, to_b, lo, hi);
      } else {
        fill_outside(y, std::min(from_a, from_b), std::max(to_a, to_b), lo, hi);
      }
    }
    // The near-ties (one asked twice where the bands meet fills it twice alike).
    if (lo_a <= hi_a) ask_each(y, dy, std::max(lo_a, x0), std::min(hi_a, x1));
    if (lo_b <= hi_b) ask_each(y, dy, std::max(lo_b, x0), std::min(hi_b, x1));
  };
  if (wide) {
    for (i64 y = top; y <= bottom; ++y) fill_row(y);
    fill.finish(s);
    return;
  }
  // A slice up to half the disc: a row off the centre's with no near-tie
  // is one run, on the slice's side of both edges, stored as it is worked
  // out in a loop with no other pixel store on either side of the centre's
  // row; the centre's row and the rows with a near-tie are filled after.
  i64 ties[kScreenHeight];
  i64 n_ties = 0;
  const auto half = [&](i64 from, i64 to) {  // the rows dy = from..to, on one side
    if (from > to) return;
    const SliceEdge::Rows a(start, from), b(end, from);
    const auto work = [&](auto start_left, auto end_left, auto solid) {
      n_ties += slice_rows<start_left, end_left, solid>(s, fill, a, b, ends.at(cy + from), cy + from, to - from + 1,
                                                        ties + n_ties);
    };
    either(start.keeps_left(), [&](auto start_left) {
      either(end.keeps_left(), [&](auto end_left) {
        either(fill.solid(), [&](auto solid) { work(start_left, end_left, solid); });
      });
    });
  };
  half(top - cy, std::min<i64>(bottom - cy, -1));
  half(std::max<i64>(top - cy, 1), bottom - cy);
  if (top <= cy && cy <= bottom) fill_row(cy);
  for (i64 k = 0; k < n_ties; ++k) fill_row(ties[k]);
  fill.finish(s);
}

// A circle that is not a kept one: the whole ellipse of equal radii, out
// of line, so that the kept ones' path needs no frame for this one's state.
[[gnu::noinline]] void walked_circle(Surface& s, int x, int y, int radius) { s.ellipse(x, y, 0, 360, radius, radius); }

}  // namespace

void Surface::circle(int x, int y, int radius) {
  // Most of the show's circles are kept ones, with nothing to set up.
  if (radius >= 0 && line_settings.thickness != 3 &&
      kept_circle(*this, clip_of(*this), abs_x(*this, x), abs_y(*this, y), radius, radius))
    return;
  walked_circle(*this, x, y, radius);
}

void Surface::arc(int x, int y, int stangle, int endangle, int radius) {
  ellipse(x, y, stangle, endangle, radius, radius);
}

void Surface::ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) return;
  const Clip c = clip_of(*this);
  const i64 cx = abs_x(*this, x), cy = abs_y(*this, y);
  const Sweep sweep = Sweep::of(stangle, endangle);
  // An arc wholly inside the clip needs no sweep's sides (SweepTest) set up.
  if (inside_arc(*this, c, cx, cy, xradius, yradius, sweep)) return;
  draw_outline(*this, c, cx, cy, xradius, yradius, SweepTest(sweep, xradius, yradius));
}

void Surface::pieslice(int x, int y, int stangle, int endangle, int radius) {
  if (radius < 0) return;
  const Clip c = clip_of(*this);
  const i64 cx = abs_x(*this, x), cy = abs_y(*this, y);
  const SweepTest sweep(Sweep::of(stangle, endangle), radius, radius);
  if (sweep.full())
    fill_inside(*this, c, cx, cy, radius, radius);
  else
    fill_slice(*this, c, cx, cy, radius, sweep);
  if (!inside_arc(*this, c, cx, cy, radius, radius, sweep.sweep()))
    draw_outline(*this, c, cx, cy, radius, radius, sweep);
  i64 ex, ey;
  edge_end(cx, cy, radius, stangle, sweep, true, ex, ey);
  thick_line(*this, c, cx, cy, ex, ey, 0xFFFF);
  edge_end(cx, cy, radius, endangle, sweep, false, ex, ey);
  thick_line(*this, c, cx, cy, ex, ey, 0xFFFF);
}

void Surface::fillellipse(int x, int y, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) return;
  const Clip c = clip_of(*this);
  const i64 cx = abs_x(*this, x), cy = abs_y(*this, y);
  fill_inside(*this, c, cx, cy, xradius, yradius);
  draw_outline(*this, c, cx, cy, xradius, yradius, SweepTest(Sweep{}, xradius, yradius));
}

}  // namespace talvenik
