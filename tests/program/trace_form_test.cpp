// The trace form checker every traced test relies on: it must pass what
// the trace writes and catch each way a line can go wrong, or a broken
// trace would pass every end-to-end test unnoticed.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/runtime/trace.h"
#include "program_run.h"
#include "support/trace_form.h"

namespace talvenik::testing {
namespace {

// One table row. An empty fault demands that the checker report nothing, while any other text need
// only occur somewhere in the reported message.
struct LineCase {
  const char* line;
  const char* fault;  // a piece of the fault named; "" when well formed
};

TEST(TraceForm, JudgesEachLine) {
  // Doubled backslashes reach the checker as single ones, so "a\\x22b" is the written escape
  // a\x22b, while "tab\there" holds a real tab byte.
  const LineCase cases[] = {
      {"# frame 12", ""},
      {"#", ""},
      {"closegraph", ""},
      {"line -5 0 639 479", ""},
      {"getpixel 3 4 15", ""},
      {"fillpoly 3 0 0 10 0 5 5", ""},
      {"drawpoly 0", ""},
      {"outtext \"10= fastest  7=normal\"", ""},
      {"outtext \"\"", ""},
      {"outtext \"a\\x22b\\x5c\\x0a\\xff\"", ""},
      {"_dos_getdate 26 12 2026 6", ""},
      {"", "empty line"},
      {"blit 1 2", "unknown call 'blit'"},
      {"Line 1 2 3 4", "unknown call"},
      {"line 1 2 3", "4 integer fields, not 3"},
      {"line 1 2 3 4 5", "not 5"},
      {"closegraph ", "blank at the end"},
      {"setcolor  4", "exactly one blank"},
      {"moveto 1 2 ", "exactly one blank"},
      {" setcolor 4", "unknown call ''"},
      {"setcolor 4x", "not an integer"},
      {"setcolor +4", "not an integer"},
      {"setcolor 04", "not an integer"},
      {"setcolor -0", "not an integer"},
      {"setcolor -", "not an integer"},
      {"fillpoly 2 0 0 1", "count, then that many"},
      {"fillpoly -1", "count, then that many"},
      {"drawpoly", "count, then that many"},
      {"outtext abc", "double quotes"},
      {"outtext \"abc", "double quotes"},
      {"outtext  \"abc\"", "double quotes"},
      {"outtext \"a\"b\"", "written \\xHH"},
      {"outtext \"a\\b\"", "two lower-case hex"},
      {"outtext \"\\x0A\"", "two lower-case hex"},
      {"outtext \"\\x4\"", "two lower-case hex"},
      {"outtext \"\\x41\"", "written as itself"},
      {"outtext \"tab\there\"", "written \\xHH"},
  };
  for (const LineCase& c : cases) {
    const std::string fault = trace_line_fault(c.line);
    // Well-formed rows need the equality test: searching for an empty string succeeds at position
    // 0 of any message, so the find below would accept them whatever was reported.
    if (*c.fault == '\0')
      EXPECT_EQ(fault, "") << c.line;
    else
      EXPECT_NE(fault.find(c.fault), std::string::npos) << "'" << c.line << "' gave '" << fault << "'";
  }
}

TEST(TraceForm, NamesTheBadLinesOfAFileAndItsUnendedLast) {
  EXPECT_TRUE(trace_form_faults("initgraph 1\n# frame 1\ncleardevice\n").empty());
  EXPECT_TRUE(trace_form_faults("").empty());
  const auto faults = trace_form_faults("initgraph 1\nline 1\ncleardevice\nkbhit 0");
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_TRUE(faults[0].starts_with("line 2: line takes 4")) << faults[0];
  EXPECT_TRUE(faults[1].starts_with("line 4: the last line has no newline")) << faults[1];

  std::string many;
  // With 25 bad lines and a limit of 20, the result is 20 faults plus one closing entry for the
  // other 25 - 20 = 5, hence 21 entries.
  for (int n = 0; n < 25; ++n) many += "oops\n";
  const auto cut = trace_form_faults(many, 20);
  ASSERT_EQ(cut.size(), 21u);
  EXPECT_EQ(cut.back(), "... and 5 more");
}

// The writer's quoting and the checker agree on every byte.
TEST(TraceForm, PassesEveryByteAsTheTraceQuotesIt) {
  Trace trace;
  trace.open_in_memory();
  std::string all;
  // The count starts at 1, leaving out the zero byte, and runs in an int because a char could
  // never reach 256 to end the loop.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  trace.call_text("outtext", all);
  // The count is in points, not integers: 2 points take 4 values. The temporary array lives only
  // until this statement ends.
  trace.call_points("fillpoly", 2, std::array<int, 4>{-1, 2, 3, -4}.data());
  trace.call("getpixel", {0, -7, 15});
  trace.comment("frame 1");
  EXPECT_EQ(joined(trace_form_faults(trace.text())), "") << trace.text();
}

}  // namespace
}  // namespace talvenik::testing
