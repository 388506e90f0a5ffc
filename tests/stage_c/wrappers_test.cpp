// The values that draw with one scene routine: their trace is the calls
// before it, the routine's own trace as it runs alone from the same state,
// then the calls after it and the pause. Over a fresh frame and after random
// stages A and B, for several seeds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

struct Wrapper {
  int value;
  Lines before;
  std::function<void()> routine;
  Lines after;
};

Lines axes(int colour) {
  Lines l{"setcolor " + num(colour), "line 30 30 30 441", "line 30 441 580 441"};
  for (int j = 1; j <= 13; ++j) l.push_back("line 25 " + num(441 - 30 * j) + " 35 " + num(441 - 30 * j));
  for (int j = 1; j <= 18; ++j) l.push_back("line " + num(30 * j + 30) + " 436 " + num(30 * j + 30) + " 446");
  return l;
}

const Wrapper wrappers[] = {
    {1, axes(4), [] { lib_one().red_message(); }, {"delay 350"}},
    {2, axes(1), [] { lib_one().blue_message(); }, {"delay 350"}},
    {3, axes(6), [] { lib_one().brown_message(); }, {"delay 350"}},
    {4, axes(1), [] { lib_one().blue_message(); }, {"delay 350"}},
    {5, axes(5), [] { lib_one().magenta_message(); }, {"delay 400"}},
    {6, {"cleardevice", "setbkcolor 1"}, [] { lib_one().diagnostic_message(); },
     {"setcolor 14", "biosequip 2", "moveto 100 400", "outtext \"Note: There is a math coprocessor installed.\\x0a\"",
      "delay 500"}},
    {7, {"cleardevice"}, [] { lib_one().date_func(); }, {"delay 1700"}},
    {13, {"cleardevice", "setbkcolor 0"}, [] { lib_one().curr_axis(); }, {"delay 1000"}},
    {24, {}, [] { lib_one().spray_circle(); }, {}},
    {25, {}, [] { lib_one().inout_part(); }, {}},
    {9, {}, [] { lib_two().line_blast(); }, {"setlinestyle 0 1 1", "delay 100"}},
    {10, {}, [] { lib_two().monte_carlo(); }, {"delay 100"}},
    {11, {}, [] { lib_two().diag_line(); }, {"setlinestyle 0 1 1"}},
    {12, {}, [] { lib_two().diagonal_blank(); }, {"setlinestyle 0 1 1"}},
    {14, {}, [] { lib_two().pop_up(); }, {"delay 10"}},
    {20, {}, [] { lib_two().wiggle_star(); }, {"setlinestyle 0 1 1"}},
    {28, {}, [] { lib_two().tear_screen(); }, {}},
    {30, {}, [] { lib_two().pertb_exam(); }, {"delay 200"}},
    {35, axes(0), [] { lib_two().speed_meter(); }, {"setlinestyle 0 1 1"}},
};

// Carries out the calls of the lines before a routine, so that it runs alone
// on the picture the value gives it.
void replay(const Lines& lines) {
  for (const std::string& l : lines) {
    const Args a = args(l);
    if (begins_with(l, "setcolor ")) setcolor(static_cast<int>(a[0]));
    if (begins_with(l, "setbkcolor ")) setbkcolor(static_cast<int>(a[0]));
    if (begins_with(l, "cleardevice")) cleardevice();
    if (begins_with(l, "line "))
      line(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]), static_cast<int>(a[3]));
  }
}

// A fresh machine (its clock at one fixed time), fresh libraries, then the
// frame and, if asked, random stages A and B: the same state every time.
struct Prepared {
  TestMachine tm{[] {
    MachineConfig config;
    config.start_time = 1798113600;
    return config;
  }()};
  FrameState f;
  Prepared(unsigned seed, bool after_stages) {
    lib_one() = SceneOne{};
    lib_two() = SceneTwo{};
    show::sd = 300;
    srand(seed);
    cleardevice();
    frame_background(f);
    if (after_stages) {
      stage_a_table().table[static_cast<std::size_t>(random(75))].run(f);
      stage_b_table().table[static_cast<std::size_t>(random(74))].run(f);
    }
    tm.take_lines();
  }
};

TEST(Wrappers, RoutineBetweenItsCallsAndPause) {
  for (const Wrapper& w : wrappers) {
    ASSERT_TRUE(value_entry(w.value).built()) << w.value;
    for (unsigned seed : {1u, 5u, 99u})
      for (bool after_stages : {false, true}) {
        SCOPED_TRACE("value " + num(w.value) + ", seed " + num(seed) + (after_stages ? ", after stages A and B" : ""));
        Lines entry;
        {
          Prepared p(seed, after_stages);
          entry = trace_of(p.tm, [&] { value_entry(w.value).run(p.f); });
        }
        Prepared p(seed, after_stages);
        replay(w.before);
        Lines expected = w.before;
        const Lines alone = trace_of(p.tm, w.routine);
        expected.insert(expected.end(), alone.begin(), alone.end());
        expected.insert(expected.end(), w.after.begin(), w.after.end());
        EXPECT_EQ(entry, expected);
      }
  }
}

// The two rows of the blue caption are one entry.
TEST(StageCTable, TwoAndFourAreTheSameEntry) {
  EXPECT_EQ(value_entry(2).run, value_entry(4).run);
  EXPECT_STREQ(value_entry(2).name, value_entry(4).name);
}

}  // namespace
}  // namespace talvenik::testing
