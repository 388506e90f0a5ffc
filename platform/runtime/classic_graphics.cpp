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

// Each call of the list: traced with its name and arguments, then drawn.
// With a machine current and no trace open (the show's way) the call goes
// straight on to the surface; the other way is a function of its own, so
// the usual one keeps nothing across a call for it.
#define TALVENIK_TRACE_ARGUMENTS(...) __VA_OPT__(, ) __VA_ARGS__
#define TALVENIK_DEFINE_DRAWING_CALL(name, parameters, arguments)                       \
  [[gnu::noinline, gnu::cold]] static void traced_##name parameters {                   \
    draw(#name TALVENIK_TRACE_ARGUMENTS arguments).name arguments;                      \
  }                                                                                     \
  void name parameters {                                                                \
    Machine* const m = machine_detail::current;                                         \
    if (!m || m->trace.active()) [[unlikely]]                                           \
      return traced_##name arguments;                                                   \
    m->surface.name arguments;                                                          \
  }
TALVENIK_DRAWING_CALLS(TALVENIK_DEFINE_DRAWING_CALL)
#undef TALVENIK_DEFINE_DRAWING_CALL
#undef TALVENIK_TRACE_ARGUMENTS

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
