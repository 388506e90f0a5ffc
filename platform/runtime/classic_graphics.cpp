// The classic graphics calls: each is traced as the caller passed it, then
// carried out on the current machine's surface.
#include <cstring>

#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"

namespace talvenik {

const int vga_driver = 1;
const int triplex_font = 1;

namespace {

// Traces a call and hands back the surface (which keeps its own damage).
template <typename... Args>
Surface& draw(const char* name, Args... args) {
  Machine& m = machine();
  m.trace.call(name, {static_cast<long long>(args)...});
  return m.surface;
}

}  // namespace

int registerdriver(const int&) {
  machine().trace.call("registerdriver");
  return 0;
}

int registerfont(const int&) {
  machine().trace.call("registerfont");
  return 0;
}

void initgraph(int* graphdriver, int* graphmode, const char*) {
  Machine& m = machine();
  m.trace.call("initgraph", {graphdriver ? *graphdriver : 0});
  m.open_graphics();
  if (graphdriver) *graphdriver = m.graphics_open ? 9 : m.graph_result;  // VGA
  if (graphmode) *graphmode = 2;                                          // 640 x 480, 16 colours
}

int graphresult() {
  Machine& m = machine();
  const int r = m.graph_result;
  m.graph_result = grOk;  // reading the result resets it
  m.trace.call("graphresult", {r});
  return r;
}

const char* grapherrormsg(int errorcode) {
  switch (errorcode) {
    case grOk: return "no error";
    case grNoInitGraph: return "graphics are not open";
    case grNotDetected: return "no display could be opened";
    case grFileNotFound: return "a driver file is missing";
    case grInvalidDriver: return "the driver cannot be used";
    case grNoLoadMem: return "not enough memory for the driver";
    case grInvalidMode: return "the graphics mode is not available";
    default: return "unknown graphics error";
  }
}

void closegraph() {
  Machine& m = machine();
  m.trace.call("closegraph");
  m.close_graphics();
}

void setcolor(int c) { draw("setcolor", c).setcolor(c); }
void setbkcolor(int c) { draw("setbkcolor", c).setbkcolor(c); }
void setlinestyle(int style, unsigned pattern, int thickness) {
  draw("setlinestyle", style, pattern, thickness).setlinestyle(style, pattern, thickness);
}
void setfillstyle(int pattern, int c) { draw("setfillstyle", pattern, c).setfillstyle(pattern, c); }
void settextstyle(int font, int direction, int charsize) {
  draw("settextstyle", font, direction, charsize).settextstyle(font, direction, charsize);
}
void setusercharsize(int multx, int divx, int multy, int divy) {
  draw("setusercharsize", multx, divx, multy, divy).setusercharsize(multx, divx, multy, divy);
}
void settextjustify(int horiz, int vert) { draw("settextjustify", horiz, vert).settextjustify(horiz, vert); }
void setviewport(int left, int top, int right, int bottom, int clip) {
  draw("setviewport", left, top, right, bottom, clip).setviewport(left, top, right, bottom, clip);
}
void cleardevice() { draw("cleardevice").cleardevice(); }

void moveto(int x, int y) { draw("moveto", x, y).moveto(x, y); }
void linerel(int dx, int dy) { draw("linerel", dx, dy).linerel(dx, dy); }
void line(int x1, int y1, int x2, int y2) { draw("line", x1, y1, x2, y2).line(x1, y1, x2, y2); }
void rectangle(int left, int top, int right, int bottom) {
  draw("rectangle", left, top, right, bottom).rectangle(left, top, right, bottom);
}
void circle(int x, int y, int radius) { draw("circle", x, y, radius).circle(x, y, radius); }
void arc(int x, int y, int stangle, int endangle, int radius) {
  draw("arc", x, y, stangle, endangle, radius).arc(x, y, stangle, endangle, radius);
}
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  draw("ellipse", x, y, stangle, endangle, xradius, yradius).ellipse(x, y, stangle, endangle, xradius, yradius);
}
void pieslice(int x, int y, int stangle, int endangle, int radius) {
  draw("pieslice", x, y, stangle, endangle, radius).pieslice(x, y, stangle, endangle, radius);
}
void fillellipse(int x, int y, int xradius, int yradius) {
  draw("fillellipse", x, y, xradius, yradius).fillellipse(x, y, xradius, yradius);
}
void floodfill(int x, int y, int border) { draw("floodfill", x, y, border).floodfill(x, y, border); }
void pixel_detail::trace(const char* name, int x, int y, long long c) { machine().trace.call(name, {x, y, c}); }

void fillpoly(int numpoints, const int* points) {
  Machine& m = machine();
  m.trace.call_points("fillpoly", numpoints, points);
  m.surface.fillpoly(numpoints, points);
}

void drawpoly(int numpoints, const int* points) {
  Machine& m = machine();
  m.trace.call_points("drawpoly", numpoints, points);
  m.surface.drawpoly(numpoints, points);
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
  Machine& m = machine();
  m.trace.call("getimage", {left, top, right, bottom});
  m.surface.getimage(left, top, right, bottom, bitmap);
}

void putimage(int left, int top, const void* bitmap, int op) {
  draw("putimage", left, top, op).putimage(left, top, bitmap, op);
}

void outtext(const char* text) {
  Machine& m = machine();
  const std::string_view s = text ? std::string_view(text) : std::string_view();
  m.trace.call_text("outtext", s);
  m.surface.outtext(s);
}

int textwidth(const char* text) { return machine().surface.textwidth(text ? text : ""); }
int textheight(const char* text) { return machine().surface.textheight(text ? text : ""); }

}  // namespace talvenik
