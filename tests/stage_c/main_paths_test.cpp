// Every value of stage C inside the show loop: what it calls first and last
// (its pause included), how often it makes the calls its loop bounds fix,
// for several seeds, with stages A and B pinned or random. Values 0 and
// 38..41 draw nothing and pause nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

// One row per stage C value, holding what check() demands of that value's trace. Head and tail
// entries are regular expressions, each for one whole line. Count entries are plain text compared
// with the start of a line, so kN or a bracket has no special meaning there, and a short prefix
// such as "delay 5" would also count "delay 50".
struct MainPath {
  int value;
  std::vector<std::string> head;  // patterns of the first lines, in order
  std::vector<std::string> tail;  // patterns of the last lines: the pause, if any, last
  std::vector<std::pair<std::string, int>> counts;  // lines that begin so, and how many
};

// Contains no alternation, so it can be spliced between literal text without brackets. The
// optional minus admits coordinates left of or above the screen.
const std::string kN = "-?[0-9]+";  // any number
// No character here is special in a regular expression, so as a pattern it matches just itself.
// Value 8 runs from this line to kAxesEnd in 33 line calls, the same 33 that value 33 adds to its
// curves.
const std::string kAxes = "line 30 30 30 441";
const std::string kAxesEnd = "line 570 436 570 446";

// The quotes are part of the pattern: the argument may be any text, even empty, but the call must
// be outtext.
std::string any_text() { return "outtext \".*\""; }

// The erasing of the 21 rings of a particle flash: black, then the rings.
std::vector<std::string> erased_flash() {
  // Gives 23 patterns in a row: the pause, the change to black and 21 rings of radius 5. Used as a
  // tail, it lets nothing follow the last black ring. Value 23 makes 100 flashes of 21 drawn and
  // 21 erased rings, hence its 100 * 42 circles and 100 pauses.
  std::vector<std::string> l{"delay 10", "setcolor 0"};
  l.insert(l.end(), 21, "circle " + kN + " " + kN + " 5");
  return l;
}

// Where the last call depends on the run, the tail pattern holds alternatives: value 18 may end on
// a getpixel or a putpixel, so only its getpixel calls have a fixed count. Counts are products of
// loop ranges: value 19's circles go from 30 to 588 and from 30 to 438, which in steps of 6 is 94
// * 69. A row with an empty count list is checked at its two ends only.
const std::vector<MainPath>& main_paths() {
  // Built once, on the first call, and shared by the tests through the returned reference.
  static const std::vector<MainPath> rows = {
      {0, {}, {}, {}},
      {1, {"setcolor 4", kAxes}, {any_text(), "delay 350"}, {}},
      {2, {"setcolor 1", kAxes}, {any_text(), "delay 350"}, {}},
      {3, {"setcolor 6", kAxes}, {any_text(), "delay 350"}, {}},
      {4, {"setcolor 1", kAxes}, {any_text(), "delay 350"}, {}},
      {5, {"setcolor 5", kAxes}, {any_text(), "delay 400"}, {}},
      {6, {"cleardevice", "setbkcolor 1"},
       {"setcolor 14", "biosequip " + kN, "moveto 100 400", "outtext \"Note: .*\"", "delay 500"}, {}},
      {7, {"cleardevice"}, {any_text(), "delay 1700"}, {}},
      {8, {"setbkcolor ([1-9]|1[0-5])", "setcolor 8", kAxes}, {kAxesEnd, "delay 800"}, {{"line ", 33}}},
      {9, {"moveto 100 450", "outtext \"Seeking Normalized Coorelation\""}, {any_text(), "setlinestyle 0 1 1", "delay 100"},
       {}},
      {10, {"moveto 10 5", "setcolor " + kN, "outtext \"Monte Carlo Simulation\""},
       {"putimage " + kN + " " + kN + " 0", "delay 100"}, {}},
      {11, {"setcolor " + kN, "setlinestyle 0 1 3", "rectangle 30 30 580 441"}, {"delay 2", "setlinestyle 0 1 1"}, {}},
      {12, {"setcolor " + kN, "setlinestyle 0 1 3", "rectangle 30 30 580 441"}, {"delay 2", "setlinestyle 0 1 1"}, {}},
      {13, {"cleardevice", "setbkcolor 0", "setlinestyle 0 1 3"}, {"delay 1000"}, {}},
      {14, {"setcolor 7", "rectangle 60 30 120 90"}, {"outtext \"AUDIO\"", "delay 10"}, {}},
      {15, {"moveto 300 5", "outtext \"Reverse Y Matrix\"", "getpixel 30 30 " + kN, "putpixel 29 441 " + kN},
       {"getpixel 578 440 " + kN, "putpixel 577 31 " + kN},
       {{"getpixel ", 549 * 411}, {"putpixel ", 549 * 411}}},
      {16, {"moveto 300 5", "outtext \"Reference Point Lost\"", "getpixel 30 30 " + kN, "putpixel 29 27 " + kN},
       {"getpixel 584 428 " + kN, "putpixel 583 425 " + kN},
       {{"getpixel ", 555 * 200}, {"putpixel ", 555 * 200}}},
      {17, {"moveto 300 5", "outtext \"Offset Z Reference\"", "setcolor 0", kAxes},
       {"getpixel 579 440 " + kN, "putpixel 579 440 " + kN},
       {{"getpixel ", 411 * 550}, {"putpixel ", 411 * 550}}},
      {18, {"moveto 300 5", "outtext \"Freezing Data Set\"", "setcolor 0", kAxes},
       {"(getpixel 579 440|putpixel 579 442) " + kN}, {{"getpixel ", 411 * 550}}},
      {19, {"getpixel 30 30 " + kN, "setcolor " + kN, "circle 30 30 3"}, {"circle 588 438 3"},
       {{"getpixel ", 94 * 69}, {"circle ", 94 * 69}}},
      {20, {"setlinestyle [0-4] 1 3", "setcolor " + kN}, {"line " + kN + " " + kN + " " + kN + " " + kN, "setlinestyle 0 1 1"}, {}},
      {21, {"setlinestyle 0 1 3", "setcolor " + kN, "line 300 250 " + kN + " 30"},
       {"setcolor 0", "line 300 250 " + kN + " 426", "setlinestyle 0 1 1"},
       {{"delay 5", 100}, {"line 300 250 ", 200}}},
      {22, {"setcolor 1", "circle " + kN + " " + kN + " " + kN}, {"circle " + kN + " " + kN + " " + kN},
       {{"circle ", 120 * 26}, {"setcolor 0", 120}}},
      {23, {"setcolor 1", "circle " + kN + " " + kN + " 5"}, erased_flash(),
       {{"circle ", 100 * 42}, {"delay 10", 100}}},
      {24, {"setcolor 1", "circle " + kN + " " + kN + " 5"}, erased_flash(), {}},
      {25, {"setcolor 1", "circle " + kN + " " + kN + " 5"}, erased_flash(),
       {{"delay 10", 200}}},
      {26, {"setcolor 1", "circle " + kN + " " + kN + " " + kN}, {"setcolor 13", "circle " + kN + " " + kN + " " + kN},
       {{"circle ", 120 * 13}, {"setcolor 0", 0}}},
      {27, {"setcolor 0", kAxes, kAxes.substr(0, 5) + "30 441 580 441"},
       {"getpixel 5[0-9][0-9] 440 " + kN, "putpixel 5[0-9][0-9] 440 " + kN}, {}},
      {28, {"getpixel 30 " + kN + " " + kN, "putpixel 29 " + kN + " " + kN}, {"putpixel 578 " + kN + " " + kN}, {}},
      {29, {"setcolor " + kN, "rectangle " + kN + " " + kN + " " + kN + " " + kN},
       {"setcolor " + kN, "rectangle " + kN + " " + kN + " " + kN + " " + kN}, {}},
      {30, {"settextstyle 1 0 3"}, {"outtext \"Pertabations examined\"", "delay 200"}, {}},
      {31, {"putpixel [0-9]+ 30 1"}, {"putpixel 579 [0-9]+ " + kN}, {{"putpixel ", (411 + 550) * 30}}},
      // The last row of 32 may have no box: its colour is then the last call.
      {32, {"cleardevice", "setbkcolor 0", "setcolor 2"},
       {"(floodfill " + kN + " " + kN + " " + kN + "|setcolor " + kN + ")", "delay 200"}, {{"delay ", 1}}},
      {33, {"setcolor 15", kAxes}, {"delay 50", "setlinestyle 0 1 1"},
       {{"delay 50", 9}, {"line ", 33 + 9 * 140}, {"setlinestyle 0 1 3", 1}}},
      {34, {"setlinestyle 0 1 3", "setcolor 6", "circle " + kN + " 205 " + kN},
       {"setcolor 0", "line " + kN + " 205 " + kN + " 205", "setlinestyle 0 1 1"},
       {{"delay 3", 480}, {"line ", 960}}},
      {35, {"setcolor 0", kAxes}, {"setlinestyle 0 1 1"}, {}},
      {36, {"setbkcolor 0", "cleardevice", "settextstyle 1 0 1", "setcolor 15", "moveto 30 30", "outtext \"Factor\""},
       {"rectangle 595 460 600 465", "delay 300"}, {{"rectangle ", 4800}, {"outtext \"Factor\"", 30}}},
      {37, {"setlinestyle 0 1 3", "getpixel 30 30 " + kN}, {"circle " + kN + " " + kN + " " + kN, "setlinestyle 0 1 1"},
       {}},
      {38, {}, {}, {}},
      {39, {}, {}, {}},
      {40, {}, {}, {}},
      {41, {}, {}, {}},
  };
  return rows;
}

::testing::AssertionResult lines_fit(const Lines& got, std::size_t at, const std::vector<std::string>& patterns) {
  // Pattern n belongs to line at + n, so the lines must follow each other without a gap; the first
  // misfit ends the comparison and is the one reported.
  for (std::size_t n = 0; n < patterns.size(); ++n) {
    // Must come before got is indexed, since at + n may lie past the last line.
    if (at + n >= got.size()) return ::testing::AssertionFailure() << "no line " << at + n << " for " << patterns[n];
    // regex_match needs the whole line to fit: "delay 10" does not accept "delay 100", as a search
    // would.
    if (!std::regex_match(got[at + n], std::regex(patterns[n])))
      return ::testing::AssertionFailure() << "line " << at + n << " is \"" << got[at + n] << "\", not " << patterns[n];
  }
  return ::testing::AssertionSuccess();
}

// Returns void because ASSERT_GE leaves the function with a bare return. That ends this check
// alone; the calling test goes on to its next section.
void check(const MainPath& row, const Lines& section) {
  SCOPED_TRACE("value " + std::to_string(row.value));
  // Rows 0 and 38 to 41: no head and no tail means that the section has to be empty.
  if (row.head.empty() && row.tail.empty()) {
    // The message is evaluated only when the expectation fails, that is when section has a line,
    // so front() is valid there.
    EXPECT_TRUE(section.empty()) << section.size() << " lines, the first: " << section.front();
    return;
  }
  // Keeps head and tail from sharing lines, and keeps the unsigned subtraction for the tail's
  // start from wrapping. Value 7, with one head and two tail patterns, needs at least 3 lines.
  ASSERT_GE(section.size(), row.head.size() + row.tail.size());
  EXPECT_TRUE(lines_fit(section, 0, row.head));
  EXPECT_TRUE(lines_fit(section, section.size() - row.tail.size(), row.tail));
  // Counts cover the whole section, head and tail included: value 33 expects 33 + 9 * 140 = 1293
  // lines beginning "line ", its opening axis line among them.
  for (const auto& [prefix, count] : row.counts) EXPECT_EQ(count_prefix(section, prefix), count) << prefix;
}

using MainPaths = StageCTest;

TEST_F(MainPaths, EveryValueHasItsRow) {
  std::vector<int> rows;
  for (const MainPath& row : main_paths()) rows.push_back(row.value);
  // Bounded by the table's own size, so an entry added to stage C fails here until main_paths()
  // has a row for it.
  for (int value = 0; value < stage_c_table().size(); ++value)
    EXPECT_NE(std::find(rows.begin(), rows.end(), value), rows.end()) << value;
}

// Stages A and B pinned to entries that draw nothing, then at random.
TEST_F(MainPaths, EachValueFollowsItsStepsInTheShow) {
  constexpr int kNothingA = 59;
  for (const MainPath& row : main_paths()) {
    // Each seed gives three sections per row, one from the single frame and two from the pair: 42
    // rows * 3 seeds * 3 = 378 checks.
    for (unsigned seed : {1u, 7u, 1234u}) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      // The fixture is built once for the whole loop, so f has to be cleared by hand or it would
      // still hold what the previous run left.
      f = FrameState{};
      check(row, stage_c_of_frame(run_show(seed, 1, {kNothingA}, {}, {row.value}), 1));
      f = FrameState{};
      const Lines two = run_show(seed, 2, {}, {}, {row.value});
      check(row, stage_c_of_frame(two, 1));
      // Nothing is reset between the two frames, so the row must also hold on the state that frame
      // 1 left behind.
      check(row, stage_c_of_frame(two, 2));
    }
  }
}

// The pause of value 7 follows the speed.
TEST_F(MainPaths, DatePanelWaitsTheStagePauseAndMore) {
  // Expected pauses are 1400, 1700 and 2300; the "delay 1700" in value 7's row is the case of sd =
  // 300.
  for (const Int sd : {Int(0), Int(300), Int(900)}) {
    show::sd = sd;
    const Lines section = stage_c_of_frame(run_show(3, 1, {59}, {}, {7}), 1);
    // back() on an empty section would be undefined, so the test stops here instead.
    ASSERT_FALSE(section.empty());
    EXPECT_EQ(section.back(), "delay " + num(sd + 1400));
  }
}

}  // namespace
}  // namespace talvenik::testing
