// The graphics surface: a 640 x 480 frame of colour indexes and the drawing
// state, with the classic primitives as member functions. A plain value: it
// knows nothing of displays, traces or the clock, so tests build one and look
// at its pixels directly.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/raster/drawing_calls.h"

namespace talvenik {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kMaxColor = 15;

// One pixel of the frame, its colour index. A type of its own rather than a
// byte: a store through a byte may alias anything, so every pixel written
// would make the compiler reload whatever the drawing loop keeps in memory.
enum class Pixel : std::uint8_t {};
// The pixel of colour c (masked to 0..15, as the drawing calls mask it).
constexpr Pixel to_pixel(int c) { return static_cast<Pixel>(c & kMaxColor); }
// The colour index the pixel holds.
constexpr unsigned colour_of(Pixel p) { return static_cast<unsigned>(p); }

using Frame = std::array<Pixel, kScreenWidth * kScreenHeight>;

struct Viewport {
  int left = 0, top = 0, right = kScreenWidth - 1, bottom = kScreenHeight - 1;
  bool clip = true;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

struct LineSettings {
  int style = 0;                 // 0 solid .. 4 user
  unsigned pattern = 0xFFFF;     // the 16-bit pattern in use (user word for style 4)
  int thickness = 1;             // 1 or 3
  friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

struct FillSettings {
  int pattern = 1;               // 0..11
  int color = 15;                // masked to 0..15
  friend bool operator==(const FillSettings&, const FillSettings&) = default;
};

struct TextSettings {
  int font = 0;                  // 0 bitmap 8x8, 1 triplex
  int direction = 0;             // 0 horizontal, 1 bottom to top
  int charsize = 1;
  int multx = 1, divx = 1, multy = 1, divy = 1;  // user scale (stroked font)
  bool user_scale = false;       // setusercharsize in force
  int horiz = 0, vert = 2;       // left, top
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// A rectangle of the frame, x0..x1 by y0..y1 inclusive; empty when x0 > x1.
// As the surface's damage it covers every pixel drawn since the picture was
// last handed to the display, so a display can send only that part.
struct Damage {
  int x0 = kScreenWidth, y0 = kScreenHeight, x1 = -1, y1 = -1;

  bool empty() const { return x0 > x1; }
  // Grows to cover x0..x1 by y0..y1 (on the screen, x0 <= x1, y0 <= y1).
  void add(int ax0, int ay0, int ax1, int ay1) {
    if (ax0 < x0) x0 = ax0;
    if (ay0 < y0) y0 = ay0;
    if (ax1 > x1) x1 = ax1;
    if (ay1 > y1) y1 = ay1;
  }
  // One pixel; in a run of pixels most are inside already, and then nothing is stored.
  void add(int x, int y) {
    if (!contains(x, y)) add(x, y, x, y);
  }
  void add(const Damage& d) {
    if (!d.empty()) add(d.x0, d.y0, d.x1, d.y1);
  }
  void add_all() { add(0, 0, kScreenWidth - 1, kScreenHeight - 1); }
  void clear() { *this = {}; }
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  friend bool operator==(const Damage&, const Damage&) = default;
};

class Surface {
 public:
  Surface();

  Frame pixels{};                // colour index 0..15 of every pixel, row-major
  // What the drawing calls touched since the machine last presented the
  // picture (code that writes `pixels` itself adds to it).
  Damage damage;
  int color = 15;                // drawing colour, masked
  int bkcolor = 0;               // palette entry shown for colour index 0
  LineSettings line_settings;
  FillSettings fill_settings;
  TextSettings text_settings;
  Viewport viewport;
  int cp_x = 0, cp_y = 0;        // current position, viewport-relative

  // Pixels, damage and every setting alike.
  friend bool operator==(const Surface&, const Surface&) = default;

  // The drawing state and the drawing of drawing_calls.h. Refused calls
  // change nothing; every coordinate is clipped exactly, nothing writes
  // outside the frame.
  TALVENIK_DRAWING_CALLS(TALVENIK_DECLARE_DRAWING_CALL)
  void reset();                  // the state initgraph leaves: defaults, cleared frame

  void fillpoly(int numpoints, const int* points);
  void drawpoly(int numpoints, const int* points);
  // Inline (FramePixels below): the picture effects call these for every pixel they move.
  void putpixel(int x, int y, int c);
  unsigned getpixel(int x, int y) const;
  // The buffer holds kImageBufferBytes (2000) bytes; getimage never writes more.
  void getimage(int left, int top, int right, int bottom, void* buffer) const;
  void putimage(int left, int top, const void* buffer, int op);
  void outtext(std::string_view text);
  int textwidth(std::string_view text) const;
  int textheight(std::string_view text) const;
};

// Where the pixel calls of a viewport reach: (x, y) is (x + left, y + top)
// on the screen (64 bits: any int plus the origin is exact); putpixel
// writes only inside x0..x1 by y0..y1 (the viewport when it clips, else the
// screen), getpixel reads anywhere on the screen.
struct PixelReach {
  int left = 0, top = 0;
  int x0 = 0, y0 = 0, x1 = kScreenWidth - 1, y1 = kScreenHeight - 1;

  static constexpr PixelReach of(const Viewport& v) {
    if (v.clip) return {v.left, v.top, v.left, v.top, v.right, v.bottom};
    return {v.left, v.top, 0, 0, kScreenWidth - 1, kScreenHeight - 1};
  }
  // The whole screen from its corner, as the default viewport is.
  bool whole_screen() const { return *this == PixelReach{}; }
  long long ax(int x) const { return static_cast<long long>(x) + left; }
  long long ay(int y) const { return static_cast<long long>(y) + top; }
  bool writes(long long ax, long long ay) const { return ax >= x0 && ax <= x1 && ay >= y0 && ay <= y1; }
  // getpixel: the colour at viewport (x, y), 0 off the screen.
  unsigned read(const Frame& frame, int x, int y) const {
    const long long sx = ax(x), sy = ay(y);
    if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) return 0;
    return colour_of(frame[static_cast<std::size_t>(sy * kScreenWidth + sx)]);
  }
  friend bool operator==(const PixelReach&, const PixelReach&) = default;
};

inline void Surface::putpixel(int x, int y, int c) {
  const PixelReach r = PixelReach::of(viewport);
  const long long ax = r.ax(x), ay = r.ay(y);
  if (!r.writes(ax, ay)) return;
  pixels[static_cast<std::size_t>(ay * kScreenWidth + ax)] = to_pixel(c);
  damage.add(static_cast<int>(ax), static_cast<int>(ay));
}
inline unsigned Surface::getpixel(int x, int y) const { return PixelReach::of(viewport).read(pixels, x, y); }

// getpixel and putpixel on a surface for a loop of them: the frame and the
// reach held here, the damage collected here and handed to the surface by
// finish(). kWholeScreen (the reach is PixelReach{}): every bound is a
// constant, so a loop over known coordinates loses its tests to the compiler.
template <bool kWholeScreen>
class FramePixels {
 public:
  explicit FramePixels(Surface& s) : frame_(s.pixels), reach_(PixelReach::of(s.viewport)) {}

  void putpixel(int x, int y, int c) {
    const PixelReach r = reach();
    const long long ax = r.ax(x), ay = r.ay(y);
    if (!r.writes(ax, ay)) return;
    frame_[static_cast<std::size_t>(ay * kScreenWidth + ax)] = to_pixel(c);
    columns_[static_cast<std::size_t>(ax)] = true;
    rows_[static_cast<std::size_t>(ay)] = true;
  }
  unsigned getpixel(int x, int y) const { return reach().read(frame_, x, y); }
  // The damage: from the first to the last column and row written.
  void finish(Surface& s) const {
    const auto first = [](const auto& marks) { return static_cast<int>(std::find(marks.begin(), marks.end(), true) - marks.begin()); };
    const auto last = [](const auto& marks) { return static_cast<int>(marks.rend() - std::find(marks.rbegin(), marks.rend(), true)) - 1; };
    const int y0 = first(rows_);
    if (y0 < kScreenHeight) s.damage.add(first(columns_), y0, last(columns_), last(rows_));
  }

 private:
  PixelReach reach() const {
    if constexpr (kWholeScreen) return {};
    else return reach_;
  }

  Frame& frame_;
  PixelReach reach_;
  // The columns and rows written, rather than four bounds kept at every
  // pixel: a row of pixels marks its columns as it writes them, many at a
  // time, and its row once.
  std::array<bool, kScreenWidth> columns_{};
  std::array<bool, kScreenHeight> rows_{};
};

// The default EGA/VGA palette as 0xAARRGGBB, and the frame as the display
// shows it (colour index 0 shows the background colour's entry).
const std::array<std::uint32_t, 16>& default_palette();
// The colour each index shows as on this surface (index 0: its background colour's).
std::array<std::uint32_t, 16> shown_palette(const Surface& s);
void to_argb(const Surface& s, std::uint32_t* out /* kScreenWidth * kScreenHeight */);
// Only the rectangle r (not empty), into rows `pitch` pixels apart.
void to_argb(const Surface& s, const Damage& r, std::uint32_t* out, std::size_t pitch);
// The same as bytes red, green, blue, alpha per pixel (a canvas's ImageData):
// the whole frame, or only the rectangle r into rows `pitch` pixels apart.
void to_rgba(const Surface& s, std::uint8_t* out /* 4 * kScreenWidth * kScreenHeight */);
void to_rgba(const Surface& s, const Damage& r, std::uint8_t* out, std::size_t pitch);

}  // namespace talvenik
