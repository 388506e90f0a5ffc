// Every built stage B entry ends, and stays inside its arrays, whatever
// frame state and library scratch earlier entries left: all of it at the
// 16-bit extremes or at -1 (the sanitizer build fails on an index outside
// an array).
#include <cstring>

#include "stage_b/stage_b_fixture.h"

namespace talvenik::testing {
namespace {

void fill_frame(FrameState& f, Int v) {
  for (Int* p : {&f.x, &f.y, &f.x2, &f.y2, &f.x1, &f.y1, &f.c, &f.cc, &f.s, &f.p, &f.q, &f.r, &f.cv, &f.cw, &f.cx,
                 &f.cy, &f.cz, &f.j, &f.k})
    *p = v;
  for (Float* p : {&f.ix, &f.sx, &f.dx, &f.fy, &f.z, &f.bx}) *p = double(v);
  for (Int& e : f.var) e = v;
  show::i = double(v);
}

class ExtremeFrameState : public ::testing::TestWithParam<Int> {};

TEST_P(ExtremeFrameState, EveryEntryEnds) {
  TestMachine tm;
  const Int v = GetParam();
  const Stage stage = stage_b_table();
  for (int n = 0; n < stage.size(); ++n) {
    if (!entry_b(n).built()) continue;
    reset_libraries();
    for (const LibraryUnderTest& library : libraries_under_test()) library.fill(v);
    FrameState f;
    fill_frame(f, v);
    srand(3);
    tm.take_lines();
    entry_b(n).run(f);
    EXPECT_GT(tm.take_lines().size(), 0u) << n;
    EXPECT_LT(std::strlen(f.string), sizeof f.string) << n;
    for (const LibraryUnderTest& library : libraries_under_test()) EXPECT_TRUE(library.intact()) << n;
  }
}

std::string value_name(const ::testing::TestParamInfo<Int>& info) {
  return info.param == INT16_MIN ? "min" : info.param == INT16_MAX ? "max" : "minus_one";
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeFrameState, ::testing::Values(Int(INT16_MIN), Int(-1), Int(INT16_MAX)),
                         value_name);

}  // namespace
}  // namespace talvenik::testing
