// Text in the two fonts: the 8x8 bitmap font at 8n x 8n pixels for size n,
// and the stroked triplex font scaled by the size table or the user scale.
// Text is laid out in its own frame (x along the writing, y down across it)
// and then placed: as is for horizontal text, turned a quarter turn
// counter-clockwise for vertical text, which reads bottom to top.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

// to_pixels for the font's points at one ratio, without a division for
// each: a glyph point's half units are the glyph's start plus a font
// coordinate (-128..127), so with start num = qs * 2 den + rs and
// x num + den = qx * 2 den + rx (0 <= rs, rx < 2 den, by a table of the
// coordinates) the pixel is qs + qx, one more when rs + rx reaches 2 den.
// The table of each axis's last ratio is kept, since text keeps its size.
class PixelScale {
 public:
  enum Axis { kX, kY };
  PixelScale(Ratio r, Axis axis) : r_(r), t_(table_for(r, axis)) {}

  // The glyph starting at `start` half units (its font coordinates follow).
  void start_at(i64 start) {
    const i64 d = 2 * r_.den;
    i64 n;
    exact_ = mul_add_fits(start, r_.num, 0, n);
    if (!exact_) {
      start_ = start;
      return;
    }
    qs_ = floor_div(n, d);
    rs_ = n - qs_ * d;
  }
  // Whether the start's pixel is whole() and remainder() (else each point
  // is scaled alone).
  bool exact() const { return exact_; }
  i64 whole() const { return qs_; }
  i64 remainder() const { return rs_; }
  i64 operator()(int coordinate) const {
    if (!exact_) return to_pixels(start_ + coordinate, r_);
    const std::size_t k = static_cast<std::size_t>(coordinate + 128);
    return qs_ + t_.q[k] + (rs_ + t_.r[k] >= 2 * r_.den ? 1 : 0);
  }

 private:
  struct Table {
    Ratio ratio{0, 0};
    i64 q[256], r[256];
  };
  static const Table& table_for(Ratio r, Axis axis) {
    thread_local Table tables[2];
    Table& t = tables[axis];
    if (t.ratio.num == r.num && t.ratio.den == r.den) return t;
    t.ratio = r;
    const i64 d = 2 * r.den;
    for (int x = -128; x < 128; ++x) {
      const i64 n = static_cast<i64>(x) * r.num + r.den;
      const std::size_t k = static_cast<std::size_t>(x + 128);
      t.q[k] = floor_div(n, d);
      t.r[k] = n - t.q[k] * d;
    }
    return t;
  }

  Ratio r_;
  const Table& t_;
  bool exact_ = true;
  i64 start_ = 0, qs_ = 0, rs_ = 0;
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

// One glyph's lone points, strokes and block, placed by px and py.
void draw_glyph(Placer& p, const StrokeGlyph& g, const PixelScale& px, const PixelScale& py) {
  const StrokePoint* points = stroke_points();
  if (g.filled) p.rect(px(g.fx0), py(g.fy0), px(g.fx1) - 1, py(g.fy1) - 1);
  // Each point placed once; a stroke runs from the one before.
  i64 ax = 0, ay = 0;
  for (int i = 0; i < g.count; ++i) {
    const StrokePoint& b = points[g.first + i];
    const i64 bx = px(b.x), by = py(b.y);
    if (!b.move)
      p.segment(ax, ay, bx, by);
    else if (i + 1 == g.count || points[g.first + i + 1].move)
      p.segment(bx, by, bx, by);  // a lone point
    ax = bx;
    ay = by;
  }
}

// A glyph's pixels at one scale and direction, as frame offsets from the
// screen point of its pixel origin (the text-frame point whole(x), whole(y)),
// and their box: drawn where the box lies inside the clip, every stroke is
// inside too and its pixels are these, moved.
struct GlyphPixels {
  bool built = false;
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // empty when x0 > x1
  std::vector<std::int32_t> offsets;
};

// The glyphs of one text style: a glyph's pixels depend on the scales, the
// direction and, across the writing, only on where its start falls between
// two pixels (the remainder of PixelScale), one of 2 den places.
class GlyphCache {
 public:
  // Styles whose every glyph fits the scratch frame with room to spare and
  // whose remainders are few; others are drawn stroke by stroke.
  static bool suits(Scale sc) {
    // Font coordinates reach 64 units (128 half units) from the origin.
    const auto fits = [](Ratio r) { return r.den <= 8 && 64 * r.num <= 200 * r.den; };
    return fits(sc.x) && fits(sc.y);
  }
  static GlyphCache& of(Scale sc, bool vertical) {
    thread_local std::array<GlyphCache, 8> caches;
    thread_local std::size_t next = 0;
    for (GlyphCache& c : caches)
      if (c.matches(sc, vertical)) return c;
    GlyphCache& c = caches[next];
    next = (next + 1) % caches.size();
    c.reset(sc, vertical);
    return c;
  }

  const GlyphPixels& glyph(const StrokeGlyph& g, const PixelScale& px, const PixelScale& py) {
    const auto index = static_cast<std::size_t>(&g - &stroke_glyph(' '));
    GlyphPixels& e = glyphs_[static_cast<std::size_t>(px.remainder()) * kGlyphs + index];
    if (!e.built) build(e, g, px, py);
    return e;
  }

 private:
  static constexpr std::size_t kGlyphs = 0x100 - 0x20;  // bytes 0x20..0xFF

  bool matches(Scale sc, bool vertical) const {
    return !glyphs_.empty() && vertical == vertical_ && sc.x.num == sc_.x.num && sc.x.den == sc_.x.den &&
           sc.y.num == sc_.y.num && sc.y.den == sc_.y.den;
  }
  void reset(Scale sc, bool vertical) {
    sc_ = sc;
    vertical_ = vertical;
    glyphs_.assign(static_cast<std::size_t>(2 * sc.x.den) * kGlyphs, {});
  }
  // Draws the glyph with its origin at the scratch frame's centre and takes
  // its pixels back out.
  void build(GlyphPixels& e, const StrokeGlyph& g, const PixelScale& px, const PixelScale& py) const {
    constexpr int kCx = kScreenWidth / 2, kCy = kScreenHeight / 2;
    thread_local Surface scratch;
    scratch.color = kMaxColor;
    const i64 wx = px.whole(), wy = py.whole();
    Placer p{scratch, clip_of(scratch), vertical_ ? kCx - wy : kCx - wx, vertical_ ? kCy + wx : kCy - wy,
             vertical_};
    scratch.damage.clear();
    draw_glyph(p, g, px, py);
    const Damage d = scratch.damage;
    e = {};
    e.built = true;
    if (d.empty()) return;
    e.x0 = d.x0 - kCx;
    e.y0 = d.y0 - kCy;
    e.x1 = d.x1 - kCx;
    e.y1 = d.y1 - kCy;
    for (int y = d.y0; y <= d.y1; ++y)
      for (int x = d.x0; x <= d.x1; ++x) {
        Pixel& v = scratch.pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
        if (colour_of(v) == 0) continue;
        e.offsets.push_back(static_cast<std::int32_t>((y - kCy) * kScreenWidth + (x - kCx)));
        v = to_pixel(0);
      }
  }

  Scale sc_{};
  bool vertical_ = false;
  std::vector<GlyphPixels> glyphs_;
};

void draw_stroked(Placer& p, std::string_view text, Scale sc) {
  PixelScale px(sc.x, PixelScale::kX), py(sc.y, PixelScale::kY);
  py.start_at(-kStrokeTop);
  GlyphCache* cache = GlyphCache::suits(sc) ? &GlyphCache::of(sc, p.vertical) : nullptr;
  Pixel* const frame = p.s.pixels.data();
  const Pixel value = to_pixel(p.s.color);
  Damage damage;  // of the glyphs drawn from the cache, handed over once
  i64 pen = 0;  // half units
  for (unsigned char c : text) {
    const StrokeGlyph& g = stroke_glyph(c);
    px.start_at(pen - g.left);
    pen += g.right - g.left;
    if (cache && px.exact() && py.exact()) {
      const GlyphPixels& e = cache->glyph(g, px, py);
      if (e.x0 > e.x1) continue;  // a blank
      i64 ox, oy;
      p.map(px.whole(), py.whole(), ox, oy);
      if (p.clip.contains(ox + e.x0, oy + e.y0) && p.clip.contains(ox + e.x1, oy + e.y1)) {
        const i64 origin = oy * kScreenWidth + ox;
        for (const std::int32_t offset : e.offsets) frame[origin + offset] = value;
        damage.add(static_cast<int>(ox + e.x0), static_cast<int>(oy + e.y0), static_cast<int>(ox + e.x1),
                   static_cast<int>(oy + e.y1));
        continue;
      }
    }
    draw_glyph(p, g, px, py);
  }
  p.s.damage.add(damage);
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
