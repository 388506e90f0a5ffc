// Builds the stroked (triplex) font for bytes 0x20..0xFF of code page 437
// from the Hershey fonts: Roman triplex for ASCII, the Greek and maths sets
// for the Greek letters and signs, and accents, box drawing and blocks made
// here from strokes. Usage: fontgen HERSHEY_DIR OUT.inc
//
// Coordinates are Hershey units (y down, capitals from -12 to the baseline
// at 9), stored doubled so that half units survive.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Pt {
  double x, y;
};
using Stroke = std::vector<Pt>;

struct Glyph {
  double left = -8, right = 8;
  std::vector<Stroke> strokes;
  bool has_fill = false;  // a solid rectangle (blocks), in the same units
  double fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0;
};

// A .jhf file: records of a 5-digit number, a 3-digit vertex count and the
// vertices as letter pairs offset from 'R'; " R" lifts the pen. Long records
// wrap onto following lines.
std::vector<Glyph> read_jhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "fontgen: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  std::string text, line;
  std::vector<Glyph> glyphs;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += line;
  }
  std::size_t pos = 0;
  while (pos + 8 <= text.size()) {
    const int n = std::stoi(text.substr(pos + 5, 3));
    pos += 8;
    if (n < 1 || pos + 2 * static_cast<std::size_t>(n) > text.size()) break;
    Glyph g;
    g.left = text[pos] - 'R';
    g.right = text[pos + 1] - 'R';
    Stroke cur;
    for (int k = 1; k < n; ++k) {
      const char a = text[pos + 2 * k], b = text[pos + 2 * k + 1];
      if (a == ' ' && b == 'R') {
        if (!cur.empty()) g.strokes.push_back(cur);
        cur.clear();
      } else {
        cur.push_back({static_cast<double>(a - 'R'), static_cast<double>(b - 'R')});
      }
    }
    if (!cur.empty()) g.strokes.push_back(cur);
    glyphs.push_back(g);
    pos += 2 * static_cast<std::size_t>(n);
  }
  if (glyphs.size() < 96) {
    std::fprintf(stderr, "fontgen: %s has %zu glyphs, expected 96\n", path.c_str(), glyphs.size());
    std::exit(1);
  }
  return glyphs;
}

struct Sets {
  std::vector<Glyph> roman, greek, maths;
  const Glyph& r(char c) const { return roman[static_cast<std::size_t>(c - 32)]; }
  const Glyph& g(char c) const { return greek[static_cast<std::size_t>(c - 32)]; }
  const Glyph& m(char c) const { return maths[static_cast<std::size_t>(c - 32)]; }
};

double centre(const Glyph& g) { return (g.left + g.right) / 2; }

Glyph moved(Glyph g, double dx, double dy, double scale = 1) {
  for (Stroke& s : g.strokes)
    for (Pt& p : s) p = {p.x * scale + dx, p.y * scale + dy};
  g.left = g.left * scale + dx;
  g.right = g.right * scale + dx;
  return g;
}

// Adds b's strokes to a, keeping a's width.
Glyph with(Glyph a, const Glyph& b) {
  a.strokes.insert(a.strokes.end(), b.strokes.begin(), b.strokes.end());
  return a;
}

Glyph strokes(std::vector<Stroke> s, double left = -8, double right = 8) {
  Glyph g;
  g.left = left;
  g.right = right;
  g.strokes = std::move(s);
  return g;
}

// Two glyphs side by side as one, e.g. "Pt".
Glyph pair(const Glyph& a, const Glyph& b, double squeeze = 0) {
  Glyph left = moved(a, -a.right + squeeze / 2, 0);
  Glyph right = moved(b, -b.left - squeeze / 2, 0);
  Glyph out = with(left, right);
  out.left = left.left;
  out.right = right.right;
  return out;
}

// A small copy raised to superscript height, centred on its own cell.
Glyph superscript(const Glyph& g) { return moved(g, 0, -6, 0.5); }

// The glyph narrowed to a share of its width about its centre.
Glyph narrowed(Glyph g, double share) {
  const double c = centre(g);
  for (Stroke& s : g.strokes)
    for (Pt& p : s) p.x = c + (p.x - c) * share;
  g.left = c + (g.left - c) * share;
  g.right = c + (g.right - c) * share;
  return g;
}

// Turned half a turn about the middle of the x-height band (for the
// inverted question and exclamation marks).
Glyph inverted(const Glyph& g) {
  Glyph out = g;
  const double cx = centre(g), cy = 2;
  for (Stroke& s : out.strokes)
    for (Pt& p : s) p = {2 * cx - p.x, 2 * cy - p.y};
  return out;
}

// Drops the strokes lying wholly above y (the dot of an i).
Glyph without_above(Glyph g, double y) {
  std::vector<Stroke> kept;
  for (const Stroke& s : g.strokes)
    if (std::any_of(s.begin(), s.end(), [&](const Pt& p) { return p.y > y; })) kept.push_back(s);
  g.strokes = kept;
  return g;
}

// The part of g above (keep_top) or below y = cut, with a vertical line from
// each cut to the cell edge: the halves of a tall integral.
Glyph half(const Glyph& g, double cut, bool keep_top) {
  Glyph out = g;
  out.strokes.clear();
  const auto inside = [&](const Pt& p) { return keep_top ? p.y <= cut : p.y >= cut; };
  for (const Stroke& s : g.strokes) {
    Stroke cur;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i > 0 && inside(s[i]) != inside(s[i - 1])) {
        const Pt a = s[i - 1], b = s[i];
        const double t = (cut - a.y) / (b.y - a.y);
        const Pt x{a.x + t * (b.x - a.x), cut};
        cur.push_back(x);
        if (!inside(s[i])) {
          out.strokes.push_back(cur);
          cur.clear();
        }
        out.strokes.push_back({x, {x.x, keep_top ? 16.0 : -16.0}});
      }
      if (inside(s[i])) cur.push_back(s[i]);
    }
    if (cur.size() > 1) out.strokes.push_back(cur);
  }
  return out;
}

// --- accents, placed over a glyph's centre; `high` lifts them over capitals.
enum class Accent { acute, grave, circumflex, diaeresis, ring, tilde, cedilla };

Glyph accented(const Glyph& base, Accent a, bool high = false) {
  const double x = centre(base), y = high ? -7 : 0;
  std::vector<Stroke> s;
  const auto add = [&](std::vector<Pt> pts) {
    for (Pt& p : pts) p = {p.x + x, p.y + y};
    s.push_back(pts);
  };
  switch (a) {
    case Accent::acute: add({{-1, -8}, {2, -11}}); add({{-0.5, -8}, {2.5, -11}}); add({{0, -8}, {3, -11}}); break;
    case Accent::grave: add({{1, -8}, {-2, -11}}); add({{0.5, -8}, {-2.5, -11}}); add({{0, -8}, {-3, -11}}); break;
    case Accent::circumflex: add({{-3, -8}, {0, -11}, {3, -8}}); add({{-2.5, -8}, {0, -10.5}, {2.5, -8}}); break;
    case Accent::diaeresis:
      for (double dx : {-3.0, 3.0}) add({{dx - 0.5, -10}, {dx + 0.5, -10}, {dx + 0.5, -9}, {dx - 0.5, -9}, {dx - 0.5, -10}});
      break;
    case Accent::ring: add({{-1, -12}, {1, -12}, {2, -11}, {2, -9}, {1, -8}, {-1, -8}, {-2, -9}, {-2, -11}, {-1, -12}}); break;
    case Accent::tilde: add({{-4, -9}, {-2, -11}, {2, -9}, {4, -11}}); add({{-4, -8.5}, {-2, -10.5}, {2, -8.5}, {4, -10.5}}); break;
    case Accent::cedilla: add({{0, 9 - y}, {0, 11 - y}, {2, 12 - y}, {1, 14 - y}, {-2, 14 - y}}); break;
  }
  return with(base, strokes(s));
}

// --- box drawing: the arms up, down, left and right of the cell's centre,
// 0 none, 1 single, 2 double. The cell spans the whole line, -16..16.
struct Arms {
  int up, down, left, right;
};

Glyph box(Arms a) {
  constexpr double w = 8, top = -16, bottom = 16, mid = 0, gap = 2;
  std::vector<Stroke> s;
  const auto vertical = [&](int kind, double y0, double y1) {
    if (kind == 1) s.push_back({{0, y0}, {0, y1}});
    if (kind == 2) {
      s.push_back({{-gap, y0}, {-gap, y1}});
      s.push_back({{gap, y0}, {gap, y1}});
    }
  };
  const auto horizontal = [&](int kind, double x0, double x1) {
    if (kind == 1) s.push_back({{x0, mid}, {x1, mid}});
    if (kind == 2) {
      s.push_back({{x0, mid - gap}, {x1, mid - gap}});
      s.push_back({{x0, mid + gap}, {x1, mid + gap}});
    }
  };
  // Each arm reaches the far side of the crossing line so the joins close.
  const double hx = (a.up == 2 || a.down == 2) ? gap : 0, vy = (a.left == 2 || a.right == 2) ? gap : 0;
  vertical(a.up, top, mid + vy);
  vertical(a.down, mid - vy, bottom);
  horizontal(a.left, -w, hx);
  horizontal(a.right, -hx, w);
  return strokes(s, -w, w);
}

Glyph block(double x0, double y0, double x1, double y1) {
  Glyph g = strokes({}, -8, 8);
  g.has_fill = true;
  g.fx0 = x0;
  g.fy0 = y0;
  g.fx1 = x1;
  g.fy1 = y1;
  return g;
}

// Light, medium and dark shade: dots on a grid, denser each step.
Glyph shade(int level) {
  std::vector<Stroke> s;
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 8; ++col) {
      const bool on = level == 0 ? (row % 4 == 0 && col % 2 == (row / 4) % 2)
                    : level == 1 ? (col % 2 == row % 2)
                                 : !(row % 4 == 0 && col % 2 == (row / 4) % 2);
      if (on) {
        const double x = -8 + col * 2 + 0.5, y = -16 + row * 2 + 0.5;
        s.push_back({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}});
      }
    }
  return strokes(s);
}

std::vector<Glyph> build(const Sets& f) {
  std::vector<Glyph> out(224);
  const auto at = [&](int code) -> Glyph& { return out[static_cast<std::size_t>(code - 0x20)]; };
  for (int c = 0x20; c < 0x7F; ++c) at(c) = f.r(static_cast<char>(c));
  // The Roman triplex's broadest capitals run wider, beside the others, than
  // the show's layouts allow: "GRAPHING PROGRAM" must end inside the title
  // frame while "VELTROSIC " keeps the width its shadow is placed by.
  for (char c : std::string_view("AGHMNP")) at(c) = narrowed(f.r(c), 0.86);
  // The Roman set draws '^' as an arrow; a caret is a chevron over the
  // middle of the line, in two strokes as the capitals are.
  at('^') = strokes({{{-5, -5}, {0, -12}, {5, -5}}, {{-4.5, -5}, {0, -11}, {4.5, -5}}}, f.r('^').left, f.r('^').right);
  at(0x7F) = strokes({{{-7, 9}, {-7, -2}, {0, -9}, {7, -2}, {7, 9}, {-7, 9}}, {{-6, 8}, {-6, -2}, {0, -8}, {6, -2}, {6, 8}}});

  using A = Accent;
  const Glyph dotless_i = without_above(f.r('i'), -6);
  const struct {
    int code;
    char base;
    Accent accent;
  } accents[] = {
      {0x80, 'C', A::cedilla}, {0x81, 'u', A::diaeresis}, {0x82, 'e', A::acute}, {0x83, 'a', A::circumflex},
      {0x84, 'a', A::diaeresis}, {0x85, 'a', A::grave}, {0x86, 'a', A::ring}, {0x87, 'c', A::cedilla},
      {0x88, 'e', A::circumflex}, {0x89, 'e', A::diaeresis}, {0x8A, 'e', A::grave}, {0x8E, 'A', A::diaeresis},
      {0x8F, 'A', A::ring}, {0x90, 'E', A::acute}, {0x93, 'o', A::circumflex}, {0x94, 'o', A::diaeresis},
      {0x95, 'o', A::grave}, {0x96, 'u', A::circumflex}, {0x97, 'u', A::grave}, {0x98, 'y', A::diaeresis},
      {0x99, 'O', A::diaeresis}, {0x9A, 'U', A::diaeresis}, {0xA0, 'a', A::acute}, {0xA2, 'o', A::acute},
      {0xA3, 'u', A::acute}, {0xA4, 'n', A::tilde}, {0xA5, 'N', A::tilde},
  };
  for (const auto& a : accents) {
    const bool capital = a.base >= 'A' && a.base <= 'Z';
    at(a.code) = accented(f.r(a.base), a.accent, capital && a.accent != A::cedilla);
  }
  at(0x8B) = accented(dotless_i, A::diaeresis);
  at(0x8C) = accented(dotless_i, A::circumflex);
  at(0x8D) = accented(dotless_i, A::grave);
  at(0xA1) = accented(dotless_i, A::acute);
  at(0x91) = pair(f.r('a'), f.r('e'), 6);
  at(0x92) = pair(f.r('A'), f.r('E'), 8);
  at(0x9B) = with(f.r('c'), strokes({{{0, -9}, {0, 13}}}));
  at(0x9C) = strokes({{{5, -9}, {3, -12}, {0, -12}, {-2, -10}, {-3, -6}, {-3, 5}, {-5, 9}, {6, 9}},
                      {{-2, -10}, {-2, 5}, {-4, 9}},
                      {{-7, -2}, {3, -2}}},
                     -9, 9);
  at(0x9D) = with(f.r('Y'), strokes({{{-6, 0}, {6, 0}}, {{-6, 3}, {6, 3}}}));
  at(0x9E) = pair(f.r('P'), f.r('t'), 4);
  at(0x9F) = moved(f.m('p'), 0, 0, 0.8);
  at(0xA6) = with(superscript(f.r('a')), strokes({{{-3, -1}, {3, -1}}}));
  at(0xA7) = with(superscript(f.r('o')), strokes({{{-3, -1}, {3, -1}}}));
  at(0xA8) = inverted(f.r('?'));
  at(0xA9) = strokes({{{7, -3}, {-7, -3}, {-7, 2}}, {{7, -2}, {-6, -2}, {-6, 2}}});
  at(0xAA) = strokes({{{-7, -3}, {7, -3}, {7, 2}}, {{-7, -2}, {6, -2}, {6, 2}}});
  const Glyph slash = strokes({{{5, -12}, {-5, 9}}, {{5.5, -12}, {-4.5, 9}}}, -9, 9);
  at(0xAB) = with(with(slash, moved(superscript(f.r('1')), -4, 0)), moved(f.r('2'), 4, 4.5, 0.5));
  at(0xAC) = with(with(slash, moved(superscript(f.r('1')), -4, 0)), moved(f.r('4'), 4, 4.5, 0.5));
  at(0xAD) = inverted(f.r('!'));
  const Glyph lt = moved(f.r('<'), 0, 0, 0.5), gt = moved(f.r('>'), 0, 0, 0.5);
  at(0xAE) = pair(lt, lt, 2);
  at(0xAF) = pair(gt, gt, 2);

  for (int level = 0; level < 3; ++level) at(0xB0 + level) = shade(level);
  const Arms arms[] = {
      {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0}, {2, 2, 2, 0},
      {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1},
      {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2}, {2, 2, 0, 1},
      {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2}, {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2},
      {1, 0, 2, 2}, {2, 0, 1, 1}, {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},
      {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},
  };
  for (int i = 0; i < 40; ++i) at(0xB3 + i) = box(arms[i]);
  at(0xDB) = block(-8, -16, 8, 16);
  at(0xDC) = block(-8, 0, 8, 16);
  at(0xDD) = block(-8, -16, 0, 16);
  at(0xDE) = block(0, -16, 8, 16);
  at(0xDF) = block(-8, -16, 8, 0);

  const char* greek = "abCpRrlsUHXd";  // α β Γ π Σ σ µ τ Φ Θ Ω δ in the Greek set
  for (int i = 0; i < 12; ++i) at(0xE0 + i) = f.g(greek[i]);
  at(0xEC) = f.m('_');  // infinity
  at(0xED) = f.g('u');  // phi
  at(0xEE) = f.g('e');  // epsilon
  at(0xEF) = f.m('g');  // intersection
  at(0xF0) = f.m('@');  // identical to
  at(0xF1) = f.m('!');  // plus-minus
  at(0xF2) = f.m('\''); // greater or equal
  at(0xF3) = f.m('&');  // less or equal
  at(0xF4) = half(f.m('p'), 0, true);
  at(0xF5) = half(f.m('p'), 0, false);
  at(0xF6) = f.m('x');  // division
  at(0xF7) = with(moved(f.r('~'), 0, -3), moved(f.r('~'), 0, 3));
  at(0xF8) = f.r('\x7F');  // the Roman set's last glyph is a degree ring
  at(0xF9) = strokes({{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}, {{-0.5, 0}, {0.5, 0}}}, -4, 4);
  at(0xFA) = f.m('$');  // centre dot
  at(0xFB) = f.m('b');  // square root
  at(0xFC) = superscript(f.r('n'));
  at(0xFD) = superscript(f.r('2'));
  at(0xFE) = block(-5, -7, 5, 3);
  at(0xFF) = f.r(' ');
  return out;
}

// Writes the tables: every point once, each glyph a run of them.
bool write(const std::vector<Glyph>& glyphs, const char* path) {
  std::ostringstream pts, gl;
  std::size_t count = 0;
  bool in_range = true;
  const auto q = [&](double v) {
    const long d = std::lround(v * 2);
    in_range = in_range && d >= -128 && d <= 127;
    return static_cast<int>(d);
  };
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    const std::size_t first = count;
    for (const Stroke& s : g.strokes)
      for (std::size_t k = 0; k < s.size(); ++k) {
        pts << "{" << q(s[k].x) << "," << q(s[k].y) << "," << (k == 0 ? 1 : 0) << "},";
        if (++count % 8 == 0) pts << "\n";
      }
    gl << "{" << q(g.left) << "," << q(g.right) << "," << first << "," << count - first << ","
       << (g.has_fill ? 1 : 0) << "," << q(g.fx0) << "," << q(g.fy0) << "," << q(g.fx1) << ","
       << q(g.fy1) << "},  // 0x" << std::hex << (0x20 + i) << std::dec << "\n";
  }
  if (!in_range) {
    std::fprintf(stderr, "fontgen: a coordinate does not fit the tables\n");
    return false;
  }
  std::ofstream out(path);
  out << "// Generated by tools/fontgen from the Hershey fonts; do not edit.\n"
      << "// The Hershey Fonts were originally created by Dr. A. V. Hershey while working\n"
      << "// at the U. S. National Bureau of Standards. The format of the font data\n"
      << "// this was made from was originally created by James Hurt, Cognition, Inc.\n"
      << "inline constexpr StrokePoint kStrokePoints[] = {\n" << pts.str() << "\n};\n"
      << "inline constexpr StrokeGlyph kStrokeGlyphs[224] = {\n" << gl.str() << "};\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen HERSHEY_DIR OUT.inc\n");
    return 2;
  }
  const std::string dir = argv[1];
  Sets f{read_jhf(dir + "/rowmant.jhf"), read_jhf(dir + "/greekc.jhf"), read_jhf(dir + "/mathlow.jhf")};
  // The renderer places text by the capitals' top (-12) and the baseline (9).
  double top = 0, base = 0;
  for (const Stroke& s : f.r('H').strokes)
    for (const Pt& p : s) {
      top = std::min(top, p.y);
      base = std::max(base, p.y);
    }
  if (top != -12 || base != 9) {
    std::fprintf(stderr, "fontgen: capitals run from %g to %g, expected -12 to 9\n", top, base);
    return 1;
  }
  if (!write(build(f), argv[2])) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
