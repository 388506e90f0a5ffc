// The command line: bad input, the listings, --scene, and the classic report
// when graphics cannot open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/png/png_file.h"
#include "program_run.h"
#include "shell/backdrop.h"
#include "shell/catalogues.h"
#include "show/show.h"
#include "show/stage.h"
#include "shell/options.h"
#include "support/test_machine.h"

namespace talvenik::testing {
namespace {

struct BadInput {
  std::vector<std::string> args;
  const char* message;  // part of the one line on standard error
};

TEST(CommandLine, BadInputGetsOneLineAndStatusTwo) {
  const BadInput cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"run"}, "unexpected argument 'run'"},
      {{"--speed"}, "--speed: needs a value"},
      {{"--speed", "--run"}, "--speed: needs a value"},
      {{"--speed", "0"}, "--speed: 0 is out of range (1..10)"},
      {{"--speed", "11"}, "--speed: 11 is out of range (1..10)"},
      {{"--speed", "fast"}, "--speed: 'fast' is not a whole number"},
      {{"--frames", "-1"}, "--frames: -1 is out of range"},
      {{"--seed", "-1"}, "--seed: -1 is out of range"},
      {{"--scale", "0"}, "--scale: 0 is out of range"},
      {{"--stage-a", "75"}, "--stage-a: entry 75 is not in the table (0..74)"},
      {{"--stage-b", "3,74"}, "--stage-b: entry 74 is not in the table (0..73)"},
      {{"--stage-c", "42"}, "--stage-c: entry 42 is not in the table (0..41)"},
      {{"--stage-a", "1,,2"}, "--stage-a: '' is not an entry number"},
      {{"--display", "tv"}, "--display: 'tv' is not one of auto|window|terminal|headless"},
      {{"--pixels", "ascii"}, "--pixels: 'ascii' is not one of auto|symbols|sixel|kitty"},
      {{"--keys", "return,hyperspace"}, "--keys: unknown key name 'hyperspace'"},
      {{"--trace", "/nonexistent-dir/t.txt"}, "--trace: cannot write '/nonexistent-dir/t.txt'"},
      {{"--screenshot", "/nonexistent-dir/s.png"}, "--screenshot: cannot write '/nonexistent-dir/s.png'"},
      {{"--screenshot", "/"}, "--screenshot: cannot write '/'"},
      {{"--scene", "no_such_scene"}, "--scene: unknown scene 'no_such_scene'"},
      {{"--scene", "draw_star:1,2,3"}, "--scene: draw_star takes 2 arguments"},
      {{"--scene", "draw_star:1,x"}, "--scene: 'x' is not a 16-bit integer argument"},
      {{"--scene", "A75"}, "--scene: unknown scene 'A75'"},
      {{"--scene", "C-1"}, "--scene: unknown scene 'C-1'"},
      {{"--scene", "A12:3"}, "--scene: unknown scene 'A12'"},
      {{"--run=yes"}, "--run: takes no value"},
      {{"--backdrop"}, "--backdrop: only with --scene NAME of a scene routine"},
      {{"--scene", "C0", "--backdrop"}, "--backdrop: only with --scene NAME of a scene routine"},
  };
  const std::string trace = ::testing::TempDir() + "talvenik-bad-input.trace";
  for (const BadInput& c : cases) {
    std::remove(trace.c_str());
    RunSetup setup;
    setup.args = {"--trace", trace, "--display", "headless"};
    setup.args.insert(setup.args.end(), c.args.begin(), c.args.end());
    setup.trace = false;
    const ProgramRun run = run_program(setup);
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("talvenik: ")) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(::access(trace.c_str(), F_OK), 0);  // nothing opened, nothing drawn
  }
}

TEST(CommandLine, ValuesReachTheirSettings) {
  const char* argv[] = {"talvenik", "--display=terminal", "--pixels", "sixel", "--scale", "3", "--fullscreen", "--seed=4294967295",
                        "--exit-after", "2", "--stage-c", "38,0,41"};
  std::string error;
  const auto o = parse_command_line(std::size(argv), argv, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->display.kind, DisplayKind::Terminal);
  EXPECT_EQ(o->display.terminal_pixels, TerminalPixels::Sixel);
  EXPECT_EQ(o->display.scale, 3);
  EXPECT_TRUE(o->display.fullscreen);
  EXPECT_EQ(o->seed, 4294967295u);
  EXPECT_EQ(o->show.end_at_ms, 2000);
  EXPECT_EQ(o->show.pins[2], (std::vector<int>{38, 0, 41}));
  EXPECT_TRUE(o->show.pins[0].empty());
}

TEST(CommandLine, HelpNamesEveryOptionAndWins) {
  const ProgramRun run = run_program({{"--speed", "3", "--help", "--list"}, false, {}});
  EXPECT_EQ(run.status, 0);
  for (const OptionRow& opt : option_table()) EXPECT_NE(run.out.find(std::string("--") + opt.name), std::string::npos) << opt.name;
  const ProgramRun version = run_program({{"--version"}, false, {}});
  EXPECT_EQ(version.out, "talvenik 1.1\n");
}

TEST(CommandLine, ListGivesEveryEntryInOrder) {
  const ProgramRun run = run_program({{"--list"}, false, {}});
  ASSERT_EQ(run.status, 0);
  std::istringstream in(run.out);
  std::map<char, int> next;  // the next entry number expected per stage
  char stage = 0;
  const std::regex heading("stage ([ABC]): ([0-9]+) entries.*"), entry(" *([0-9]+) ([A-Za-z0-9_]+)(  \\(not yet built\\))?");
  std::map<std::string, bool> built;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, heading)) {
      stage = m[1].str()[0];
      next[stage] = 0;
    } else if (stage && std::regex_match(line, m, entry)) {
      EXPECT_EQ(std::stoi(m[1]), next[stage]++) << line;
      built[std::string(1, stage) + m[1].str() + " " + m[2].str()] = !m[3].matched;
    } else {
      stage = 0;  // the scene libraries
    }
  }
  EXPECT_EQ(next['A'], stage_a_table().size());
  EXPECT_EQ(next['B'], stage_b_table().size());
  EXPECT_EQ(next['C'], stage_c_table().size());
  EXPECT_TRUE(built.at("A25 dot_tint"));
  EXPECT_TRUE(built.at("A59 nothing"));
  EXPECT_TRUE(built.at("C41 nothing"));
  EXPECT_TRUE(built.contains("A0 polar_drift"));
  EXPECT_TRUE(built.contains("B73 web_and_sliding_rings"));
  EXPECT_TRUE(built.contains("C37 sampled_circle_lattice"));
  EXPECT_NE(run.out.find("\n  draw_star:A,B  (e.g. draw_star:280,200)\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n  tear_screen  (an effect: see it over --backdrop)\n"), std::string::npos);
}

// --scene: the opening calls, the seeding, then exactly what the routine
// calls when run by itself, and closegraph.
TEST(CommandLine, SceneRunsTheRoutineAlone) {
  struct Case {
    const char* scene;
    RoutineArgs args;
  };
  for (const Case& c : {Case{"draw_star:300,200", {300, 200, 0, 0}}, Case{"draw_triangle:120", {120, 0, 0, 0}}}) {
    const std::string name = std::string(c.scene).substr(0, std::string(c.scene).find(':'));
    std::vector<std::string> expected = fixture("opening");
    {
      TestMachine alone;
      alone->rng.seed(4);
      find_scene(name)->run(c.args);
      expected.push_back("srand 4");
      for (const auto& l : alone.lines()) expected.push_back(l);
      expected.push_back("closegraph");
    }
    const ProgramRun run = run_headless({"--scene", c.scene, "--seed", "4"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(joined(run.trace), joined(expected)) << c.scene;
  }
}

// --scene C0 (any stage entry): the opening calls, the seeding, one frame's
// clear and background, the entry, closegraph.
TEST(CommandLine, SceneRunsAStageEntryOverAFreshFrame) {
  for (const char* scene : {"A25", "C0"}) {
    const Stage stage = scene[0] == 'A' ? stage_a_table() : stage_c_table();
    std::vector<std::string> expected = fixture("opening");
    {
      TestMachine alone;
      alone->rng.seed(4);
      FrameState f;
      run_entry_alone(stage.table[static_cast<std::size_t>(std::stoi(scene + 1))], f);
      expected.push_back("srand 4");
      for (const auto& l : alone.lines()) expected.push_back(l);
      expected.push_back("closegraph");
    }
    const ProgramRun run = run_headless({"--scene", scene, "--seed", "4"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(joined(run.trace), joined(expected)) << scene;
    EXPECT_EQ(expected[5], "cleardevice") << scene;
  }
}

TEST(CommandLine, SceneScreenshotIsAPicture) {
  const std::string png = ::testing::TempDir() + "talvenik-scene-shot.png";
  std::remove(png.c_str());
  const ProgramRun run = run_headless({"--scene", "draw_star:300,200", "--screenshot", png});
  EXPECT_EQ(run.status, 0) << run.err;
  std::ifstream in(png, std::ios::binary);
  std::string head(8, '\0');
  in.read(head.data(), 8);
  EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
}

// --backdrop: the routine's calls and draws are the same, a note in the
// trace says so, and the routine starts on the fixed test picture.
TEST(CommandLine, SceneOverTheBackdropStartsOnTheTestPicture) {
  const std::string shot = ::testing::TempDir() + "talvenik-backdrop.png";
  const std::string want = ::testing::TempDir() + "talvenik-backdrop-expected.png";
  const ProgramRun plain = run_headless({"--scene", "pertb_exam", "--seed", "4"});
  const ProgramRun over = run_headless({"--scene", "pertb_exam", "--seed", "4", "--backdrop", "--screenshot", shot});
  ASSERT_EQ(over.status, 0) << over.err;
  std::vector<std::string> expected = plain.trace;
  const auto seeded = std::find(expected.begin(), expected.end(), "srand 4");
  ASSERT_NE(seeded, expected.end());
  expected.insert(seeded + 1, "# backdrop");
  EXPECT_EQ(joined(over.trace), joined(expected));

  {
    TestMachine alone;
    alone->rng.seed(4);
    alone->surface.pixels = backdrop_picture();
    find_scene("pertb_exam")->run({});
    ASSERT_TRUE(write_png(alone->surface, want.c_str()));
  }
  const auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_FALSE(bytes(shot).empty());
  EXPECT_TRUE(bytes(shot) == bytes(want));
}

// No display can open: the classic report on standard output, one key
// awaited, status 1, nothing drawn.
TEST(CommandLine, GraphicsFailureReportsAndWaitsForAKey) {
  RunSetup setup;
  setup.args = {"--display", "window", "--no-delay", "--keys", "return"};
  setup.env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}};
  const ProgramRun run = run_program(setup);
  EXPECT_EQ(run.status, 1) << run.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_match(run.out, m, std::regex("Graphics error: ([^\n]+)\nPress any key to halt:"))) << run.out;
  ASSERT_EQ(run.trace.size(), 5u) << joined(run.trace);
  EXPECT_EQ(std::vector<std::string>(run.trace.begin(), run.trace.begin() + 3), fixture("opening_calls"));
  EXPECT_TRUE(std::regex_match(run.trace[3], std::regex("graphresult -[0-9]+")));
  EXPECT_EQ(run.trace[4], "getch 13");
}

}  // namespace
}  // namespace talvenik::testing
