// Text in the two fonts: the 8x8 bitmap font at 8n x 8n pixels for size n,
// and the stroked triplex font scaled by the size table or the user scale.
// Text is laid out in its own frame (x along the writing, y down across it)
// and then placed: as is for horizontal text, turned a quarter turn
// counter-clockwise for vertical text, which reads bottom to top.
#include <algorithm>

#include "platform/raster/font_bitmap.h"
#include "platform/raster/font_stroked.h"
#include "platform/raster/surface.h"
#include "platform/raster/surface_raster.h"

namespace talvenik {

using namespace raster;

namespace {

struct Ratio {
  i64 num, den;
};

// Sizes 1..10 of the stroked font; size 4 draws the font at its own units.
// The small sizes are what the pages and caption boxes need to hold their
// lines; the title needs size 4 at full size.
constexpr Ratio kStrokeSizes[10] = {{1, 2}, {4, 7}, {5, 8}, {1, 1}, {4, 3},
                                    {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};

// Half units to pixels, rounded to nearest.
i64 to_pixels(i64 half_units, Ratio r) {
  i64 num, den;
  if (mul_add_fits(half_units, r.num, r.den, num) && mul_add_fits(r.den, 2, 0, den)) return floor_div(num, den);
  return floor_div(static_cast<i128>(half_units) * r.num + r.den, static_cast<i128>(2) * r.den);
}

// to_pixels for the many points of one call at one ratio: the division by
// 2 den as a multiplication by its reciprocal, put right by one either way
// (the product is within a quarter of the quotient while the numerator stays
// under 2^50; past that, and where it does not fit, to_pixels itself).
class PixelScale {
 public:
  explicit PixelScale(Ratio r) : r_(r), inv_(1.0 / (2.0 * static_cast<double>(r.den))) {}
  i64 operator()(i64 half_units) const {
    constexpr i64 kFast = i64{1} << 50;
    i64 n;
    if (!mul_add_fits(half_units, r_.num, r_.den, n) || n >= kFast || n <= -kFast) return to_pixels(half_units, r_);
    const i64 d = 2 * r_.den;
    i64 q = static_cast<i64>(static_cast<double>(n) * inv_);
    if (q * d > n)
      --q;
    else if ((q + 1) * d <= n)
      ++q;
    return q;
  }

 private:
  Ratio r_;
  double inv_;
};

struct Scale {
  Ratio x, y;
};

Scale stroke_scale(const TextSettings& t) {
  if (t.user_scale) return {{t.multx, t.divx}, {t.multy, t.divy}};
  const Ratio r = kStrokeSizes[std::clamp(t.charsize, 1, 10) - 1];
  return {r, r};
}

i64 stroke_advance(std::string_view text) {
  i64 units = 0;
  for (unsigned char c : text) {
    const StrokeGlyph& g = stroke_glyph(c);
    units += g.right - g.left;
  }
  return units;
}

// Places text-frame points on the screen and draws them clipped.
struct Placer {
  Surface& s;
  Clip clip;
  i64 ox, oy;      // the screen point of the text frame's origin
  bool vertical;

  void map(i64 tx, i64 ty, i64& x, i64& y) const {
    x = vertical ? ox + ty : ox + tx;
    y = vertical ? oy - tx : oy + ty;
  }
  void segment(i64 tx1, i64 ty1, i64 tx2, i64 ty2) {
    i64 x1, y1, x2, y2;
    map(tx1, ty1, x1, y1);
    map(tx2, ty2, x2, y2);
    pattern_line(s, clip, x1, y1, x2, y2, s.color, 0xFFFF);
  }
  // The text-frame rectangle tx0..tx1 x ty0..ty1, inclusive.
  void rect(i64 tx0, i64 ty0, i64 tx1, i64 ty1) {
    i64 xa, ya, xb, yb;
    map(tx0, ty0, xa, ya);
    map(tx1, ty1, xb, yb);
    const i64 top = std::max(std::min(ya, yb), clip.y0), bottom = std::min(std::max(ya, yb), clip.y1);
    for (i64 y = top; y <= bottom; ++y) solid_span(s, clip, y, std::min(xa, xb), std::max(xa, xb), s.color);
  }
};

void draw_bitmap(Placer& p, std::string_view text, i64 size) {
  i64 pen = 0;
  for (unsigned char c : text) {
    const BitmapGlyph& g = bitmap_glyph(c);
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        if (!(g[static_cast<std::size_t>(row)] & (0x80 >> col))) continue;
        // Runs of set bits become one rectangle.
        int end = col;
        while (end < 7 && (g[static_cast<std::size_t>(row)] & (0x80 >> (end + 1)))) ++end;
        p.rect(pen + col * size, row * size, pen + (end + 1) * size - 1, (row + 1) * size - 1);
        col = end;
      }
    pen += 8 * size;
  }
}

void draw_stroked(Placer& p, std::string_view text, Scale sc) {
  const StrokePoint* points = stroke_points();
  const PixelScale px(sc.x), py(sc.y);
  i64 pen = 0;  // half units
  for (unsigned char c : text) {
    const StrokeGlyph& g = stroke_glyph(c);
    const i64 left = pen - g.left;
    if (g.filled) p.rect(px(left + g.fx0), py(g.fy0 - kStrokeTop), px(left + g.fx1) - 1, py(g.fy1 - kStrokeTop) - 1);
    // Each point placed once; a stroke runs from the one before.
    i64 ax = 0, ay = 0;
    for (int i = 0; i < g.count; ++i) {
      const StrokePoint& b = points[g.first + i];
      const i64 bx = px(left + b.x), by = py(b.y - kStrokeTop);
      if (!b.move)
        p.segment(ax, ay, bx, by);
      else if (i + 1 == g.count || points[g.first + i + 1].move)
        p.segment(bx, by, bx, by);  // a lone point
      ax = bx;
      ay = by;
    }
    pen += g.right - g.left;
  }
}

}  // namespace

void Surface::settextstyle(int font, int direction, int charsize) {
  if (font < 0 || font > 1) return;
  text_settings.font = font;
  text_settings.direction = direction == 1 ? 1 : 0;
  text_settings.charsize = std::clamp(charsize, 1, 10);
  text_settings.user_scale = false;
}

void Surface::setusercharsize(int multx, int divx, int multy, int divy) {
  if (multx <= 0 || divx <= 0 || multy <= 0 || divy <= 0) return;
  text_settings.multx = multx;
  text_settings.divx = divx;
  text_settings.multy = multy;
  text_settings.divy = divy;
  text_settings.user_scale = true;
}

void Surface::settextjustify(int horiz, int vert) {
  if (horiz < 0 || horiz > 2 || vert < 0 || vert > 2) return;
  text_settings.horiz = horiz;
  text_settings.vert = vert;
}

int Surface::textwidth(std::string_view text) const {
  i64 w;
  if (text_settings.font == 0)
    w = 8 * static_cast<i64>(text_settings.charsize) * static_cast<i64>(text.size());
  else
    w = to_pixels(stroke_advance(text), stroke_scale(text_settings).x);
  return static_cast<int>(std::min<i64>(w, 0x7FFFFFFF));
}

int Surface::textheight(std::string_view) const {
  if (text_settings.font == 0) return 8 * text_settings.charsize;
  return static_cast<int>(std::min<i64>(to_pixels(kStrokeBaseline - kStrokeTop, stroke_scale(text_settings).y), 0x7FFFFFFF));
}

void Surface::outtext(std::string_view text) {
  const TextSettings& t = text_settings;
  const i64 w = textwidth(text), h = textheight(text);
  // Justification places the text's box on the screen axes: left, centre or
  // right of the position, and below (top, 2), around or above it. Vertical
  // text's box is h wide and w tall, and its writing starts at the bottom.
  const bool vertical = t.direction == 1;
  const i64 box_w = vertical ? h : w, box_h = vertical ? w : h;
  const i64 left = t.horiz == 1 ? -box_w / 2 : t.horiz == 2 ? -box_w : 0;
  const i64 top = t.vert == 1 ? -box_h / 2 : t.vert == 0 ? -box_h : 0;
  Placer p{*this, clip_of(*this), abs_x(*this, cp_x) + left,
           abs_y(*this, cp_y) + top + (vertical ? box_h : 0), vertical};
  if (t.font == 0)
    draw_bitmap(p, text, t.charsize);
  else
    draw_stroked(p, text, stroke_scale(t));
  if (t.direction == 0 && t.horiz == 0) cp_x = static_cast<int>(static_cast<i64>(cp_x) + w);
}

}  // namespace talvenik
