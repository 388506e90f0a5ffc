// Every catalogued routine and every built stage entry against its golden
// trace: fixed seeds, a fixed date, fresh libraries, and for a stage entry a
// fresh frame (its clear and background are not part of the golden). The
// last line of each golden is what the run left in the scratch variables or
// the frame state, which later routines and the next frame read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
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
  srand(kSeed);
  tm.take_text();
  routine.run(routine.sample);
  return tm.take_text() + "# leaves " + library.scratch() + "\n";
}

std::string run_entry(const StageEntry& entry) {
  TestMachine tm(fixed_date());
  fresh_libraries_and_driver();
  srand(kSeed);
  FrameState f;
  cleardevice();
  frame_background(f);
  tm.take_text();
  entry.run(f);
  return tm.take_text() + "# leaves " + describe(f) + "\n";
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

TEST(LineDiff, ShowsTheChangedLinesWithContext) {
  const std::string diff = line_diff("a\nb\nc\nd\ne\nf\ng\n", "a\nb\nc\nD\nE\ne\nf\ng\n");
  EXPECT_EQ(diff, "@@ line 4: 1 golden line(s) became 2 @@\n a\n b\n c\n-d\n+D\n+E\n e\n f\n g\n");
  EXPECT_EQ(line_diff("a\nb\n", "a\n"), "@@ line 2: 1 golden line(s) became 0 @@\n a\n-b\n");
}

}  // namespace
}  // namespace talvenik::testing
