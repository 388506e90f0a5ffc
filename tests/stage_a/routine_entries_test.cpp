// The stage A rows that wrap a scene routine: what their calls after the
// routine do to the picture. (What each row calls is pinned by its golden
// trace, the routine's own calls by the routine's.)
#include <set>

#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

// Entries 5 and 13 redraw the axes in c + 1: after a last dot in colour 15
// that is colour 0, which erases them; after one in 1 they turn green.
// Entry 5 draws them in the dotted style line_movepoint leaves (the reset
// comes after), so there every other pair of pixels keeps its grey.
TEST_F(StageATest, AxesAfterTheRoutineTakeTheColourPastTheLastDot) {
  for (const int n : {5, 13}) {
    for (const Int c : {Int(15), Int(1)}) {
      SCOPED_TRACE("entry " + num(n) + ", c " + num(c));
      SetUp();
      frame(3);
      f.c = c;
      entry(n);
      // The vertical axis where no dot and neither routine reaches.
      std::set<unsigned> seen;
      for (int y = 100; y <= 300; y++) seen.insert(tm->surface.getpixel(30, y));
      const unsigned past = unsigned((c + 1) % 16);
      const std::set<unsigned> want = n == 5 ? std::set<unsigned>{past, 7} : std::set<unsigned>{past};
      EXPECT_EQ(seen, want);
    }
  }
}

}  // namespace
}  // namespace talvenik::testing
