// The program from start-up to the show: each menu path as typed-ahead keys,
// checked against the whole trace.
#include <gtest/gtest.h>

#include "program_run.h"

namespace talvenik::testing {
namespace {

struct MenuPath {
  const char* name;
  std::vector<std::string> args;
  const char* fixture;
  int status;
};

// Keys ahead of need are read as the menu and pages come to them, so each
// path is one list of keys.
const MenuPath kPaths[] = {
    // No keys: the menu waits, and headless nothing can answer.
    {"start_up_to_menu", {}, "to_menu", 3},
    {"exit_at_once", {"--keys", "down,return"}, "exit_at_once", 0},
    // Letters and other extended keys do nothing; the bar stops at the top
    // and the bottom; after the page the bar is back on Run; Exit from the
    // nested menu.
    {"info_page_and_back", {"--keys", "x,left,up,up,up,return,x,up,return,down,down,return"}, "info_and_back", 0},
    {"speed_page_and_back", {"--keys", "up,return,up,x,left,down,down,return,return", "--seed", "7", "--frames", "0"},
     "speed_and_back", 0},
    {"run_at_once", {"--keys", "return", "--seed", "7", "--frames", "0"}, "run_at_once", 0},
    {"run_option_skips_the_menu", {"--run", "--seed", "7", "--frames", "0"}, "run_option", 0},
};

void PrintTo(const MenuPath& path, std::ostream* os) { *os << path.name; }

class MenuPaths : public ::testing::TestWithParam<MenuPath> {};

TEST_P(MenuPaths, TraceIsTheWholePath) {
  const MenuPath& path = GetParam();
  const ProgramRun run = run_headless(path.args);
  EXPECT_EQ(run.status, path.status) << run.err;
  EXPECT_EQ(joined(run.trace), joined(fixture(path.fixture)));
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Program, MenuPaths, ::testing::ValuesIn(kPaths),
                         [](const auto& row) { return std::string(row.param.name); });

// The numbers the speed page draws after each arrow key, which erases the
// shown number and draws the new one, both at (250, 250).
std::vector<std::string> speed_digits(const std::vector<std::string>& trace) {
  std::vector<std::string> digits;
  for (std::size_t n = 0; n + 2 < trace.size(); ++n)
    if (trace[n] == "moveto 250 250" && trace[n + 1] == "setcolor 15") digits.push_back(trace[n + 2]);
  return digits;
}

TEST(SpeedPage, StopsAtOneAndTen) {
  struct Case {
    const char* keys;  // after "up,return", which opens the page
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {"down,down,down,down,down,down,down",
       {"outtext \"6\"", "outtext \"5\"", "outtext \"4\"", "outtext \"3\"", "outtext \"2\"",
        "outtext \"1\"", "outtext \"1\""}},
      {"up,up,up,up", {"outtext \"8\"", "outtext \"9\"", "outtext \"10\"", "outtext \"10\""}},
  };
  for (const Case& c : cases) {
    const ProgramRun run = run_headless({"--keys", std::string("up,return,") + c.keys + ",return,down,return"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(speed_digits(run.trace), c.drawn) << c.keys;
  }
}

// The key queue holds 32 bytes, as the classic one does; typed-ahead keys
// beyond it wait their turn instead of being lost, so the RETURN after 40
// letters and an arrow (two bytes) still reaches the menu.
TEST(TypedAheadKeys, WaitForRoomInTheQueue) {
  std::string keys;
  for (int n = 0; n < 40; ++n) keys += "x,";
  const ProgramRun run = run_headless({"--keys", keys + "down,return"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> read;
  for (const std::string& line : run.trace)
    if (line.starts_with("getch ")) read.push_back(line);
  std::vector<std::string> want(40, "getch 120");
  want.insert(want.end(), {"getch 0", "getch 80", "getch 13"});
  EXPECT_EQ(read, want);
}

}  // namespace
}  // namespace talvenik::testing
