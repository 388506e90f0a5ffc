// The command line: bad input, the listings, --scene, and the classic report
// when graphics cannot open.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/outputs/png/png_file.h"
#include "program_run.h"
#include "shell/backdrop.h"
#include "shell/catalogues.h"
#include "show/show.h"
#include "show/stage.h"
#include "shell/options.h"
#include "support/test_machine.h"
#include "support/files.h"

namespace talvenik::testing {
namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// One short line on standard error: no byte that could move the cursor,
// retitle or clear the terminal, whatever the arguments held.
void expect_one_harmless_line(const std::string& err) {
  EXPECT_TRUE(err.starts_with("talvenik: ")) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(err.ends_with("\n")) << err;
  EXPECT_LT(err.size(), 160u) << err;
  for (const unsigned char c : err.substr(0, err.size() - 1))
    EXPECT_TRUE(c >= 0x20 && c != 0x7f && c != 0xc2 && c != 0x9b) << "byte " << int(c) << " in " << err;
}

struct BadInput {
  std::vector<std::string> args;
  std::string message;  // part of the one line on standard error
};

TEST(CommandLine, BadInputGetsOneLineAndStatusTwo) {
  // Names of this run's own: other runs of the suite may share the
  // temporary directory.
  const std::string name = "talvenik-bad-input-" + std::to_string(::getpid());
  const std::string trace = ::testing::TempDir() + name + ".trace";
  // Other spellings of the trace's path: through a directory and back, and
  // a symbolic link to it (which does not exist yet either).
  const std::string sub = ::testing::TempDir() + name + "-dir";
  const std::string link = ::testing::TempDir() + name + "-link";
  ::mkdir(sub.c_str(), 0755);
  std::remove(link.c_str());
  ASSERT_EQ(::symlink(trace.c_str(), link.c_str()), 0);
  // Two names of one existing file.
  const std::string hard1 = ::testing::TempDir() + name + "-1", hard2 = ::testing::TempDir() + name + "-2";
  std::remove(hard1.c_str());
  std::remove(hard2.c_str());
  std::ofstream(hard1) << "kept\n";
  ASSERT_EQ(::link(hard1.c_str(), hard2.c_str()), 0);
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
      // Hostile values are shown escaped and cut short, never raw.
      {{"--display", "\x1b]2;owned\a\x1b[2J"}, "--display: '\\x1b]2;owned\\x07\\x1b[2J' is not one of"},
      {{"--speed", "1\n2"}, "--speed: '1\\x0a2' is not a whole number"},
      {{"--keys", std::string(100'000, 'k')}, "--keys: unknown key name '" + std::string(60, 'k') + "...'"},
      {{"--\x9b" "2J"}, "unknown option '--\\x9b2J'"},
      {{"--\xc2\x9b" "2J"}, "unknown option '--\\xc2\\x9b2J'"},  // CSI as UTF-8
      {{"--scene", "caf\xc3\xa9\x7f"}, "--scene: unknown scene 'caf\xc3\xa9\\x7f'"},
      {{"--stage-a", std::string(10'000, '0') + "75"}, "--stage-a: entry 75 is not in the table"},
      {{"--trace", "/nonexistent\x1b[2J/t"}, "--trace: cannot write '/nonexistent\\x1b[2J/t': No such file or directory"},
      // Every output is made at the start: a name the file system cannot take.
      {{"--screenshot", ::testing::TempDir() + std::string(300, 'n') + ".png"}, "...': File name too long"},
      {{"--trace", ::testing::TempDir() + std::string(300, 'n')}, "...': File name too long"},
      // One file for two outputs, however it is spelled.
      {{"--screenshot", trace}, "' is also the --trace file"},
      {{"--screenshot", sub + "/../" + name + ".trace"}, "' is also the --trace file"},
      {{"--screenshot", link}, "' is also the --trace file"},
      {{"--screenshot", hard1, "--trace", hard2}, "--trace: '"},
      {{"-bogus"}, "unknown option '-bogus'"},
      {{"-H"}, "unknown option '-H'"},
      {{"-hV"}, "unknown option '-hV'"},
      {{"-h=1"}, "--help: takes no value"},
      // Key times are bounded as --exit-after is: later ones overflow the clock's sums.
      {{"--keys", "@100000000001,return"}, "--keys: key time '@100000000001' is out of range (0..100000000000)"},
      {{"--keys", "@9223372036854775807,return"}, "--keys: key time '@9223372036854775807' is out of range"},
      {{"--keys", "@99999999999999999999"}, "--keys: bad key time '@99999999999999999999'"},
      {{"--keys", "@-1,return"}, "--keys: bad key time '@-1'"},
      {{"---run"}, "unexpected argument '---run'"},
      {{"--record", "/nonexistent-dir/r.gif"}, "--record: cannot write '/nonexistent-dir/r.gif'"},
      {{"--record", "/dev/full"}, "--record: cannot write '/dev/full': No space left on device"},
      {{"--window-id", "0"}, "--window-id: '0' is not a window id"},
      {{"--window-id", "0x20000000"}, "--window-id: '0x20000000' is not a window id"},
      {{"--window-id", "12ab"}, "--window-id: '12ab' is not a window id"},
      {{"--root"}, "--display cannot be used with --root"},  // the runner gives --display headless
  };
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
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    expect_one_harmless_line(run.err);
    EXPECT_FALSE(exists(trace));  // nothing opened, nothing drawn
  }
  EXPECT_EQ(read_file(hard1), "kept\n");
  for (const std::string& made : {link, hard1, hard2}) std::remove(made.c_str());
  ::rmdir(sub.c_str());
}

// An output whose write fails: one line of our own naming it, the file and
// the reason; that output stops, the show goes on to its end (the other
// output is written), and the status is 4. A file left behind ends with a
// whole trace line; a screenshot is there whole or not at all.
TEST(CommandLine, AFailedOutputStopsAloneAndTheStatusSaysSo) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // "DIR/" stands for the run's directory
    long file_size_limit;
    RunSetup::Stdout stdout_to;
    const char* message;
  };
  constexpr auto kFile = RunSetup::Stdout::File;
  const Case cases[] = {
      {"trace on a full device", {"--trace", "/dev/full", "--screenshot", "DIR/ok.png"}, 0, kFile,
       "--trace: cannot write '/dev/full': No space left on device"},
      {"trace into a pipe closed early", {"--trace", "/dev/stdout", "--screenshot", "DIR/ok.png"}, 0, RunSetup::Stdout::Head,
       "--trace: cannot write '/dev/stdout': Broken pipe"},
      {"trace on a full disk", {"--trace", "DIR/t.trace"}, 8000, kFile, "--trace: cannot write '"},
      {"screenshot on a full device", {"--screenshot", "/dev/full", "--trace", "DIR/ok.trace"}, 0, kFile,
       "--screenshot: cannot write '/dev/full': No space left on device"},
      {"screenshot over a file, disk full", {"--screenshot", "DIR/old.png"}, 2000, kFile, "--screenshot: cannot write '"},
      {"new screenshot, disk full", {"--screenshot", "DIR/new.png"}, 2000, kFile, "--screenshot: cannot write '"},
  };
  const ProgramRun whole = run_headless({"--run", "--frames", "2", "--seed", "1"});
  ASSERT_EQ(whole.status, 0);
  ASSERT_GT(joined(whole.trace).size(), 8000u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSetup setup;
    setup.trace = false;
    setup.file_size_limit = c.file_size_limit;
    setup.stdout_to = c.stdout_to;
    // The run's directory is made by run_program: a directory of our own here.
    const std::string dir = ::testing::TempDir() + "talvenik-failing-output-" + std::to_string(&c - cases);
    ::mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/old.png") << "the old picture";
    for (const char* gone : {"/ok.png", "/ok.trace", "/t.trace", "/new.png"}) std::remove((dir + gone).c_str());
    setup.args = {"--display", "headless", "--no-delay", "--run", "--frames", "2", "--seed", "1"};
    for (std::string a : c.args) setup.args.push_back(a.starts_with("DIR/") ? dir + a.substr(3) : a);
    const ProgramRun run = run_program(setup);
    EXPECT_EQ(run.status, 4);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("libpng"), std::string::npos) << run.err;
    expect_one_harmless_line(run.err);
    if (exists(dir + "/ok.png")) {
      EXPECT_TRUE(read_file(dir + "/ok.png").starts_with("\x89PNG"));
    }
    if (exists(dir + "/ok.trace")) {
      EXPECT_TRUE(read_file(dir + "/ok.trace").ends_with("\nclosegraph\n"));
    }
    EXPECT_TRUE(exists(dir + "/ok.png") || exists(dir + "/ok.trace") || c.file_size_limit > 0)
        << "the other output was not written";
    if (exists(dir + "/t.trace")) {
      const std::string part = read_file(dir + "/t.trace");
      EXPECT_FALSE(part.empty());
      EXPECT_TRUE(part.ends_with("\n")) << "the trace is cut inside a line";
      EXPECT_LE(part.size(), 8000u);
      EXPECT_TRUE(joined(whole.trace).starts_with(part));
    }
    EXPECT_EQ(read_file(dir + "/old.png"), "the old picture");
    EXPECT_FALSE(exists(dir + "/new.png"));
    std::filesystem::directory_iterator files(dir);
    for (const auto& f : files) EXPECT_FALSE(f.path().filename().string().starts_with(".talvenik")) << f.path();
  }
}

TEST(CommandLine, ValuesReachTheirSettings) {
  const char* argv[] = {"talvenik", "--display=terminal", "--pixels", "sixel", "--scale", "3", "--fullscreen", "--seed=4294967295",
                        "--exit-after", "2", "--stage-c", "38,0,41"};
  std::string error;
  const auto o = parse_command_line(std::size(argv), argv, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->display.kind, "terminal");
  EXPECT_EQ(o->display.terminal_pixels, TerminalPixels::Sixel);
  EXPECT_EQ(o->display.scale, 3);
  EXPECT_TRUE(o->display.fullscreen);
  EXPECT_EQ(o->seed, 4294967295u);
  EXPECT_EQ(o->show.end_at_ms, 2000);
  EXPECT_EQ(o->show.pins[2], (std::vector<int>{38, 0, 41}));
  EXPECT_TRUE(o->show.pins[0].empty());
}

// Screen-saver mode's window: --window-id, else the daemon's
// XSCREENSAVER_WINDOW (which is what --root means when it is set), unless
// another display was chosen. One dash works as two.
TEST(CommandLine, SaverWindowComesFromTheOptionsOrTheEnvironment) {
  struct Case {
    std::vector<const char*> args;
    const char* environment;
    std::string kind;
    std::uint64_t window;
    const char* from;
  };
  const Case cases[] = {
      {{"--window-id", "0x1a00007"}, nullptr, "saver", 0x1a00007, "--window-id"},
      {{"-window-id", "4242"}, "0x99", "saver", 4242, "--window-id"},
      {{"--root"}, nullptr, "saver", 0, "--root"},
      {{"-root", "-speed", "3"}, "0x400001", "saver", 0x400001, "XSCREENSAVER_WINDOW"},
      {{}, "0x400001", "saver", 0x400001, "XSCREENSAVER_WINDOW"},
      {{}, "123", "saver", 123, "XSCREENSAVER_WINDOW"},
      {{"--display", "headless"}, "0x400001", "headless", 0, ""},
      {{}, "", "auto", 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"talvenik"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string error;
    auto o = parse_command_line(static_cast<int>(argv.size()), argv.data(), &error);
    ASSERT_TRUE(o) << error;
    ASSERT_TRUE(apply_saver_environment(*o, c.environment, &error)) << error;
    SCOPED_TRACE(c.environment ? c.environment : "no environment");
    EXPECT_EQ(o->display.kind, c.kind);
    EXPECT_EQ(o->display.saver_window, c.window);
    EXPECT_EQ(o->saver_from, c.from);
  }
  std::string error;
  const char* argv[] = {"talvenik"};
  auto o = parse_command_line(1, argv, &error);
  EXPECT_FALSE(apply_saver_environment(*o, "0xzz", &error));
  EXPECT_EQ(error, "XSCREENSAVER_WINDOW: '0xzz' is not a window id (decimal, or hexadecimal after 0x)");
}

TEST(CommandLine, HelpNamesEveryOptionAndWins) {
  const ProgramRun run = run_program({{"--speed", "3", "--help", "--list"}, false, {}});
  EXPECT_EQ(run.status, 0);
  for (const OptionRow& opt : option_table()) EXPECT_NE(run.out.find(std::string("--") + opt.name), std::string::npos) << opt.name;
  const ProgramRun version = run_program({{"--version"}, false, {}});
  EXPECT_EQ(version.out, "talvenik 1.1\n");
  // The one-letter names, as most programs take them.
  EXPECT_EQ(run_program({{"-h"}, false, {}}).out, run.out);
  EXPECT_EQ(run_program({{"-V"}, false, {}}).out, version.out);
}

// What --help, --version and --list print must arrive: an output that takes
// nothing gets one line naming it and the reason, and status 4.
TEST(CommandLine, ListingsSayWhenStandardOutputFails) {
  using Out = RunSetup::Stdout;
  const std::pair<Out, const char*> outputs[] = {
      {Out::Full, "No space left on device"}, {Out::Closed, "Bad file descriptor"}, {Out::ReaderGone, "Broken pipe"}};
  for (const char* listing : {"--help", "--version", "--list"}) {
    for (const auto& [to, reason] : outputs) {
      SCOPED_TRACE(std::string(listing) + ", " + reason);
      RunSetup setup;
      setup.args = {listing};
      setup.trace = false;
      setup.stdout_to = to;
      const ProgramRun run = run_program(setup);
      EXPECT_EQ(run.status, 4);
      EXPECT_EQ(run.err, std::string("talvenik: ") + listing + ": cannot write to standard output: " + reason + "\n");
    }
  }
}

TEST(CommandLine, ListGivesEveryEntryInOrderWithItsNote) {
  const ProgramRun run = run_program({{"--list"}, false, {}});
  ASSERT_EQ(run.status, 0);
  std::istringstream in(run.out);
  std::map<char, int> next;  // the next entry number expected per stage
  char stage = 0;
  const std::regex heading("stage ([ABC]): ([0-9]+) entries.*"), entry(" *([0-9]+) ([A-Za-z0-9_]+)(  -- (.+))?");
  std::map<std::string, std::string> notes;  // "A25 dot_tint": its gallery note, if any
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, heading)) {
      stage = m[1].str()[0];
      next[stage] = 0;
    } else if (stage && std::regex_match(line, m, entry)) {
      EXPECT_EQ(std::stoi(m[1]), next[stage]++) << line;
      notes[std::string(1, stage) + m[1].str() + " " + m[2].str()] = m[4].str();
    } else {
      stage = 0;  // the scene libraries
    }
  }
  EXPECT_EQ(next['A'], stage_a_table().size());
  EXPECT_EQ(next['B'], stage_b_table().size());
  EXPECT_EQ(next['C'], stage_c_table().size());
  EXPECT_EQ(notes.at("A25 dot_tint"), "draws nothing: it sets the next frame's dots");
  EXPECT_EQ(notes.at("A59 nothing"), "draws nothing");
  EXPECT_EQ(notes.at("C41 nothing"), "");
  EXPECT_EQ(notes.at("A1 circle_line"), "");  // a wrapping row, named after its routine
  EXPECT_TRUE(notes.contains("A43 color_boxes_number_matrix"));
  EXPECT_TRUE(notes.contains("B73 web_and_sliding_rings"));
  EXPECT_TRUE(notes.contains("C37 sampled_circle_lattice"));
  EXPECT_NE(run.out.find("\n  draw_star:A,B  (e.g. draw_star:280,200)  -- outlines in the caller's colour, green here (the show's starting colour)\n"),
            std::string::npos);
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

// --scene starts from the state the Run screen leaves: stage A entry 41
// writes "Scanning for Variable Fit" at (300, 450) in the text style it
// finds and at its end erases it in triplex size 1, so the caption goes
// only when it was drawn in triplex size 1 too. Nothing else of the entry
// or the frame reaches below the axes' ticks (y 446).
TEST(CommandLine, SceneStartsInTheShowsTextStyle) {
  const std::string png = ::testing::TempDir() + "talvenik-scene-a41.png";
  std::remove(png.c_str());
  for (const char* seed : {"1", "4"}) {
    const ProgramRun run = run_headless({"--scene", "A41", "--seed", seed, "--screenshot", png});
    ASSERT_EQ(run.status, 0) << run.err;
    int width = 0;
    const auto rgb = read_picture(png, &width);
    ASSERT_EQ(rgb.size(), 640u * 480u * 3u);
    int lit = 0;
    for (std::size_t n = 448 * 640 * 3; n < rgb.size(); ++n) lit += rgb[n] != 0;
    EXPECT_EQ(lit, 0) << "seed " << seed << ": the caption is still there";
    EXPECT_NE(std::find(run.trace.begin(), run.trace.end(), "outtext \"Scanning for Variable Fit\""), run.trace.end());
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
// awaited (none where none can come), the prompt's line ended, status 1,
// nothing drawn; on standard error one line of ours, saying why, and none
// of the libraries' (SDL, libwayland, Xlib).
TEST(CommandLine, GraphicsFailureReportsAndWaitsForAKey) {
  struct Case {
    std::vector<std::string> args;
    const char* display_env;  // "": no graphical session
    const char* message;
    bool key;  // a key typed ahead, read by the prompt
  };
  const Case cases[] = {
      {{"--display", "window", "--keys", "return"}, "",
       "window: cannot open a window: no graphical session (DISPLAY and WAYLAND_DISPLAY are not set)", true},
      {{"--display", "window"}, ":4711", "window: cannot open a window: cannot reach the X server (DISPLAY :4711)", false},
      {{}, "", "no display: no graphical session", false},  // auto, standard output no terminal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    RunSetup setup;
    setup.args = c.args;
    setup.args.push_back("--no-delay");
    // SDL tries every driver it has (libwayland speaks of XDG_RUNTIME_DIR).
    setup.env = {{"DISPLAY", c.display_env}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}, {"SDL_VIDEODRIVER", ""}};
    // Given an X display, SDL starts libdbus, which keeps an allocation to
    // the end; the sanitizer build would count it as our leak.
    if (*c.display_env) setup.env.emplace_back("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1");
    const ProgramRun run = run_program(setup);
    EXPECT_EQ(run.status, 1) << run.err;
    std::smatch m;
    EXPECT_TRUE(std::regex_match(run.out, m, std::regex("Graphics error: ([^\n]+)\nPress any key to halt:\n"))) << run.out;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    expect_one_harmless_line(run.err);
    ASSERT_EQ(run.trace.size(), c.key ? 5u : 4u) << joined(run.trace);
    EXPECT_EQ(std::vector<std::string>(run.trace.begin(), run.trace.begin() + 3), fixture("opening_calls"));
    EXPECT_TRUE(std::regex_match(run.trace[3], std::regex("graphresult -[0-9]+")));
    if (c.key) {
      EXPECT_EQ(run.trace[4], "getch 13");
    }
  }
}

}  // namespace
}  // namespace talvenik::testing
