// Every catalogued routine ends, and stays inside its arrays, whatever
// scratch an earlier routine left and whatever position it is given: the
// scratch and the arguments all at the 16-bit extremes, or at -1. The
// sanitizer build makes an index outside an array fail here.
#include <gtest/gtest.h>

#include <cstdint>

#include "catalogues/libraries.h"
#include "platform/classic.h"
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

std::string value_name(const ::testing::TestParamInfo<Int>& info) {
  return info.param == INT16_MIN ? "min" : info.param == INT16_MAX ? "max" : "minus_one";
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeScratch, ::testing::Values(Int(INT16_MIN), Int(-1), Int(INT16_MAX)),
                         value_name);

}  // namespace
}  // namespace talvenik::testing
