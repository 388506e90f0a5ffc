// Panels: the long numbers of pertb_exam and the needles of speed_meter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "scenes_two/lib_two_fixture.h"

namespace talvenik::testing {
namespace {

using Panels = LibTwoTest;

// c2 * 1000000000 + c2 in 32-bit unsigned arithmetic: from c2 = 5 it wraps.
TEST_F(Panels, PertbExamPrintsTheNumberModuloTwoToThe32) {
  struct Case {
    int c2;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{1, "1000000001"}, Case{4, "4000000004"}, Case{5, "705032709"},
                        Case{29999, "2948434735"}}) {
    SCOPED_TRACE(c.c2);
    const unsigned seed = seed_where([&](Draws& d) { return d(30000) == c.c2; });
    const Lines shown = texts(run(seed, [&] { two.pertb_exam(); }));
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], c.text);
  }
}

// At step 50 every needle starts again from random(70) + 30 d + 180
// (180..249, 210..279, 240..309), wherever it was. The angle is read back
// from the drawn needle's end, a degree or so out for the truncation.
TEST_F(Panels, SpeedMeterPutsEveryNeedleBackAtStepFifty) {
  for (const unsigned seed : {1u, 2u, 3u, 11u, 12u}) {
    SCOPED_TRACE(seed);
    two = SceneTwo{};
    const Lines lines = run(seed, [&] { two.speed_meter(); });
    for (int d = 0; d < 3; ++d) {
      const int pivot = 180 + 150 * d;
      const auto needle = args_of(lines, "line " + num(pivot) + " 410 ");
      ASSERT_EQ(needle.size(), 200u);  // drawn and erased, 100 steps
      const Args& at_50 = needle[100];
      const double a = std::atan2(at_50[3] - 410.0, at_50[2] - pivot);
      const double degrees = (a < 0 ? a + 2 * std::numbers::pi : a) * 57;
      EXPECT_GE(degrees, 180 + 30 * d - 1.5) << "dial " << d;
      EXPECT_LE(degrees, 249 + 30 * d + 1.5) << "dial " << d;
      EXPECT_EQ(needle[101], at_50);  // erased where drawn
    }
  }
}

}  // namespace
}  // namespace talvenik::testing
