// Every stage C value ends, and stays inside var and string, whatever frame
// state and library scratch earlier entries and frames left: all of it at
// the 16-bit extremes or at -1 (the sanitizer build checks the indexes).
#include <gtest/gtest.h>

#include <cstdint>

#include "catalogues/libraries.h"
#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

void fill(FrameState& f, Int v) {
  for (Int* p : {&f.x, &f.y, &f.x2, &f.y2, &f.x1, &f.y1, &f.c, &f.cc, &f.s, &f.p, &f.q, &f.r, &f.cv, &f.cw, &f.cx,
                 &f.cy, &f.cz, &f.j, &f.k})
    *p = v;
  for (Float* p : {&f.ix, &f.sx, &f.dx, &f.fy, &f.z, &f.bx}) *p = double(v);
  for (Int& e : f.var) e = v;
  show::i = double(v);
}

class ExtremeFrameState : public ::testing::TestWithParam<Int> {};

TEST_P(ExtremeFrameState, EveryValueEnds) {
  TestMachine tm;
  const Int v = GetParam();
  const Stage stage = stage_c_table();
  for (int value = 0; value < stage.size(); ++value) {
    const StageEntry& entry = value_entry(value);
    if (!entry.built()) continue;
    reset_libraries();
    for (const LibraryUnderTest& library : libraries_under_test()) library.fill(v);
    FrameState f;
    fill(f, v);
    srand(3);
    tm.take_lines();
    entry.run(f);
    EXPECT_EQ(tm.take_lines().empty(), entry.run == nothing) << value << " " << entry.name;
    for (const LibraryUnderTest& library : libraries_under_test()) EXPECT_TRUE(library.intact()) << value;
  }
}

std::string value_name(const ::testing::TestParamInfo<Int>& info) {
  return info.param == INT16_MIN ? "min" : info.param == INT16_MAX ? "max" : "minus_one";
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeFrameState, ::testing::Values(Int(INT16_MIN), Int(-1), Int(INT16_MAX)),
                         value_name);

}  // namespace
}  // namespace talvenik::testing
