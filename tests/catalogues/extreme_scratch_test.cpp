// Every catalogued routine ends, and stays inside its arrays, whatever
// scratch an earlier routine left and whatever position it is given: the
// scratch and the arguments all at the 16-bit extremes, or at -1. The
// sanitizer build makes an index outside an array fail here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "catalogues/libraries.h"
#include "platform/runtime/classic.h"
#include "show/stage.h"
#include "support/test_machine.h"

namespace talvenik::testing {
namespace {

class ExtremeScratch : public ::testing::TestWithParam<Int> {};

TEST_P(ExtremeScratch, EveryRoutineEnds) {
  TestMachine tm;
  const Int v = GetParam();
  for (const LibraryUnderTest& library : libraries_under_test())
    for (const NamedRoutine& routine : library.routines) {
      reset_libraries();
      library.fill(v);
      srand(3);
      tm.take_lines();
      routine.run({v, v, v, v, v, v});
      EXPECT_GT(tm.take_lines().size(), 0u) << routine.name;
      EXPECT_TRUE(library.intact()) << routine.name;
    }
}

// The same for every built stage entry, on a frame state all at one value
// (more than any earlier entry or frame can leave) over libraries likewise:
// each of stages B and C draws (but the values that draw nothing), writes nothing
// past the libraries' arrays and leaves its number text ended inside it.
TEST_P(ExtremeScratch, EveryStageEntryEnds) {
  TestMachine tm;
  const Int v = GetParam();
  for (const Stage& stage : {stage_a_table(), stage_b_table(), stage_c_table()})
    for (const StageEntry& entry : stage.table) {
      reset_libraries();
      for (const LibraryUnderTest& library : libraries_under_test()) library.fill(v);
      FrameState f;
      fill_frame(f, v);
      srand(3);
      tm.take_lines();
      entry.run(f);
      // Stage A's dot entries set the next frame's dots and draw nothing.
      const bool drew = !tm.take_lines().empty();
      if (stage.letter != 'A') {
        EXPECT_EQ(drew, entry.fn != nothing) << stage.letter << " " << entry.name;
      }
      EXPECT_LT(std::strlen(f.string), sizeof f.string) << stage.letter << " " << entry.name;
      for (const LibraryUnderTest& library : libraries_under_test())
        EXPECT_TRUE(library.intact()) << stage.letter << " " << entry.name;
    }
}

std::string value_name(const ::testing::TestParamInfo<Int>& info) {
  return info.param == INT16_MIN ? "min" : info.param == INT16_MAX ? "max" : "minus_one";
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeScratch, ::testing::Values(Int(INT16_MIN), Int(-1), Int(INT16_MAX)),
                         value_name);

}  // namespace
}  // namespace talvenik::testing
