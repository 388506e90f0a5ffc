// Every catalogued routine and every stage entry against its golden trace:
// fixed seeds, a fixed date, fresh libraries, the drawing state the show
// starts in, and for a stage entry a fresh frame (its clear and background
// are not part of the golden). A stage entry's golden has its own calls and
// one "# routine NAME ARGS" line for each scene routine it calls, whose own
// calls its golden pins. The last line of each golden is what the run left
// in the scratch variables or the frame state, which later routines and the
// next frame read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogues/libraries.h"
#include "platform/runtime/classic.h"
#include "shell/catalogues.h"
#include "show/show.h"
#include "show/stage.h"
#include "support/fresh_show.h"
#include "support/golden_trace.h"
#include "support/test_machine.h"

namespace talvenik::testing {
namespace {

constexpr unsigned kSeed = 1;
constexpr std::time_t kDate = 1798113600;  // 24 December 2026, 12:00 UTC

struct GoldenCase {
  std::string name;                    // the golden's path under golden/
  std::function<std::string()> run;    // the trace, ending with the state it left
};

MachineConfig fixed_date() {
  setenv("TZ", "UTC", 1);
  tzset();
  MachineConfig config;
  config.start_time = kDate;
  return config;
}

std::string run_routine(const LibraryUnderTest& library, const NamedRoutine& routine) {
  TestMachine tm(fixed_date());
  reset_libraries();
  set_show_start(tm->surface);
  srand(kSeed);
  tm.take_text();
  routine.run(routine.sample);
  return tm.take_text() + "# leaves " + library.scratch() + "\n";
}

// A stage entry's run over a fresh frame: its trace, what it left in the
// frame state and the libraries, and the picture.
struct EntryRun {
  std::string trace, left, scratch, picture;
};

EntryRun run_entry_marked(const StageEntry& entry, bool marks, unsigned seed = kSeed) {
  TestMachine tm(fixed_date());
  fresh_libraries_and_driver();
  set_show_start(tm->surface);
  srand(seed);
  FrameState f;
  cleardevice();
  frame_background(f);
  tm.take_text();
  tm->trace.set_routine_marks(marks);
  entry.run(f);
  EntryRun run{tm.take_text(), describe(f), {}, {}};
  for (const LibraryUnderTest& library : libraries_under_test()) run.scratch += library.scratch() + "\n";
  run.picture.reserve(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) run.picture += static_cast<char>(tm->surface.getpixel(x, y));
  return run;
}

// A routine's own calls are its own golden's: the entry's has one marker line
// for each.
std::string run_entry(const StageEntry& entry) {
  const EntryRun run = run_entry_marked(entry, true);
  return run.trace + "# leaves " + run.left + "\n";
}

std::vector<GoldenCase> all_cases() {
  std::vector<GoldenCase> cases;
  for (const LibraryUnderTest& library : libraries_under_test())
    for (const NamedRoutine& routine : library.routines)
      cases.push_back({std::string(library.dir) + "/" + routine.name,
                       [&library, &routine] { return run_routine(library, routine); }});
  for (const Stage& stage : {stage_a_table(), stage_b_table(), stage_c_table()})
    for (std::size_t n = 0; n < stage.table.size(); ++n) {
      const StageEntry& entry = stage.table[n];
      const char dir[] = {'s', 't', 'a', 'g', 'e', '_', static_cast<char>(stage.letter - 'A' + 'a'), '\0'};
      cases.push_back({std::string(dir) + "/" + std::to_string(n) + "_" + entry.name, [&entry] { return run_entry(entry); }});
    }
  return cases;
}

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenTrace : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTrace, MatchesItsGolden) { EXPECT_TRUE(matches_golden_trace(GetParam().name, GetParam().run())); }

// The same run twice gives the same trace: nothing but the seed, the date
// and the fresh state decides it.
TEST_P(GoldenTrace, IsRepeatable) { EXPECT_EQ(GetParam().run(), GetParam().run()); }

std::string case_name(const ::testing::TestParamInfo<GoldenCase>& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (ch == '/') ch = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Catalogues, GoldenTrace, ::testing::ValuesIn(all_cases()), case_name);

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Marking a routine changes the trace only: the same picture, frame state
// and library scratch, and the marked trace is the whole one with each
// routine's run folded into its marker line, in order.
TEST(RoutineMarks, FoldOnlyTheRoutinesCalls) {
  int marked_entries = 0;
  for (const Stage& stage : {stage_a_table(), stage_b_table(), stage_c_table()})
    for (const StageEntry& entry : stage.table)
      for (unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(std::string(1, stage.letter) + " " + entry.name + ", seed " + std::to_string(seed));
        const EntryRun whole = run_entry_marked(entry, false, seed), marked = run_entry_marked(entry, true, seed);
        EXPECT_EQ(marked.left, whole.left);
        EXPECT_EQ(marked.scratch, whole.scratch);
        EXPECT_TRUE(marked.picture == whole.picture);
        const std::vector<std::string> w = lines_of(whole.trace), m = lines_of(marked.trace);
        std::size_t at = 0, markers = 0;
        for (const std::string& line : m) {
          if (line.starts_with("# routine ")) {
            ++markers;
            // A catalogued routine, so that its own golden pins what the marker stands for.
            const std::string name = line.substr(10, line.find(' ', 10) - 10);
            EXPECT_NE(find_scene(name), nullptr) << line;
            continue;
          }
          while (at < w.size() && w[at] != line) ++at;
          ASSERT_LT(at, w.size()) << "not in the whole trace, in order: " << line;
          ++at;
        }
        EXPECT_EQ(markers == 0, m == w);
        EXPECT_LE(m.size(), w.size() + markers);
        if (markers && seed == 1) ++marked_entries;
      }
  EXPECT_GE(marked_entries, 90);  // the wrapping rows and the entries that call routines
}

TEST(Fingerprint, CountsEachCallAndPinsTheWholeText) {
  const std::string trace = "line 1 2 3 4\n# frame 1\nline 5 6 7 8\nputpixel 1 1 15\n";
  const std::string print = fingerprint(trace);
  EXPECT_NE(print.find("\nlines 4\nbytes 52\ncrc64 "), std::string::npos) << print;
  EXPECT_NE(print.find("\nfirst line 1 2 3 4\nlast putpixel 1 1 15\ncalls # 1\ncalls line 2\ncalls putpixel 1\n"),
            std::string::npos)
      << print;
  // One changed field in the middle shows in the CRC line only.
  std::string changed = trace;
  changed[28] = '9';
  std::istringstream a(print), b(fingerprint(changed));
  std::vector<std::string> differing;
  for (std::string la, lb; std::getline(a, la) && std::getline(b, lb);)
    if (la != lb) differing.push_back(lb.substr(0, lb.find(' ')));
  EXPECT_EQ(differing, std::vector<std::string>{"crc64"});
}

TEST(LineDiff, ShowsTheChangedLinesWithContext) {
  const std::string diff = line_diff("a\nb\nc\nd\ne\nf\ng\n", "a\nb\nc\nD\nE\ne\nf\ng\n");
  EXPECT_EQ(diff, "@@ line 4: 1 golden line(s) became 2 @@\n a\n b\n c\n-d\n+D\n+E\n e\n f\n g\n");
  EXPECT_EQ(line_diff("a\nb\n", "a\n"), "@@ line 2: 1 golden line(s) became 0 @@\n a\n-b\n");
}

}  // namespace
}  // namespace talvenik::testing
