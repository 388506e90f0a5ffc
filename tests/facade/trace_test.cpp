// The trace: one line per classic call, exactly as the caller passed it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/runtime/classic.h"
#include "support/test_machine.h"

namespace talvenik {
namespace {

using testing::TestMachine;
using Lines = std::vector<std::string>;

TEST(TraceQuote, EscapesQuotesBackslashesAndBytesOutsidePrintableAscii) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Run TALVENIK !", "Run TALVENIK !"},
      {"say \"hi\"", "say \\x22hi\\x22"},
      {"a\\b", "a\\x5cb"},
      {"\xE0 Factors", "\\xe0 Factors"},
      {"note.\n", "note.\\x0a"},
      {std::string("\x7f\x1f~ ", 4), "\\x7f\\x1f~ "},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Trace::quote(c.in), c.out) << c.in;
}

TEST(Trace, ArgumentsAreWrittenAsPassedBeforeMaskingOrRefusal) {
  TestMachine tm;
  setcolor(17);
  setcolor(-1);
  setlinestyle(7, 1, 5);       // refused by the surface, traced all the same
  setfillstyle(12, 99);
  line(-40000, 70000, 3, 4);   // far beyond any 16-bit coordinate
  EXPECT_EQ(tm.lines(), (Lines{"setcolor 17", "setcolor -1", "setlinestyle 7 1 5", "setfillstyle 12 99",
                               "line -40000 70000 3 4"}));
}

// A routine a stage entry calls: one marker line and none of its calls when
// marks are on (the stage goldens), and nothing different when they are off
// (every --trace run). A routine called inside a marked one leaves no line.
TEST(Trace, RoutineMarksFoldARoutineIntoOneLine) {
  const int args[] = {12, -3};
  for (const bool marks : {true, false}) {
    SCOPED_TRACE(marks ? "marks on" : "marks off");
    TestMachine tm;
    tm->trace.set_routine_marks(marks);
    setcolor(1);
    tm->trace.enter_routine("draw_star", args);
    setcolor(2);
    tm->trace.enter_routine("inner", {});
    setcolor(3);
    tm->trace.leave_routine();
    setcolor(4);
    tm->trace.leave_routine();
    setcolor(5);
    tm->trace.enter_routine("no_args", {});
    tm->trace.leave_routine();
    EXPECT_EQ(tm.lines(), marks ? (Lines{"setcolor 1", "# routine draw_star 12 -3", "setcolor 5", "# routine no_args"})
                                : (Lines{"setcolor 1", "setcolor 2", "setcolor 3", "setcolor 4", "setcolor 5"}));
  }
}

TEST(Trace, ReadBackValuesAndSpecialForms) {
  TestMachine tm;
  int driver = DETECT, mode = 0;
  registerdriver(vga_driver);
  registerfont(triplex_font);
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grOk);
  const int pts[] = {1, 2, 30, 40, 5, 60};
  fillpoly(3, pts);
  drawpoly(2, pts);
  outtext("x\"y");
  char buffer[kImageBufferBytes];
  getimage(1, 2, 3, 4, buffer);
  putimage(5, 6, buffer, COPY_PUT);
  getpixel(200, 100);  // untouched by the polygon and the copied block
  srand(42);
  delay(25);
  closegraph();
  EXPECT_EQ(tm.lines(), (Lines{"registerdriver", "registerfont", "initgraph 0", "graphresult 0",
                               "fillpoly 3 1 2 30 40 5 60", "drawpoly 2 1 2 30 40", "outtext \"x\\x22y\"",
                               "getimage 1 2 3 4", "putimage 5 6 0", "getpixel 200 100 0", "srand 42",
                               "delay 25", "closegraph"}));
}

TEST(Trace, GraphicsFailureGivesANegativeResultOnceAndItsMessage) {
  MachineConfig config;
  config.display.kind = "window";
  TestMachine tm(config);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  const int r = graphresult();
  EXPECT_LT(r, 0);
  EXPECT_STRNE(grapherrormsg(r), grapherrormsg(grOk));
  EXPECT_EQ(graphresult(), grOk) << "reading the result resets it";
}

TEST(Trace, FileTraceIsFlushedAtEveryDelayAndAtClose) {
  const std::string path = ::testing::TempDir() + "/talvenik_trace_test.txt";
  auto contents = [&] {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  {
    Machine m;
    MachineScope scope(m);
    ASSERT_TRUE(m.trace.open(path));
    moveto(1, 2);
    EXPECT_EQ(contents(), "") << "buffered until a delay";
    delay(0);
    EXPECT_EQ(contents(), "moveto 1 2\ndelay 0\n");
    outtext("A");
  }
  EXPECT_EQ(contents(), "moveto 1 2\ndelay 0\nouttext \"A\"\n");
  std::remove(path.c_str());
}

TEST(Trace, AnUnwritablePathIsRefused) {
  Trace t;
  EXPECT_FALSE(t.open("/nonexistent-directory/trace.txt"));
  EXPECT_FALSE(t.active());
  t.call("line", {1, 2, 3, 4});  // a closed trace takes calls and writes nothing
}

}  // namespace
}  // namespace talvenik
