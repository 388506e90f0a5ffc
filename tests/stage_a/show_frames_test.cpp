// Every stage A entry in the running show: pinned in turn, each runs in a
// whole frame after whatever the frame before it left, with stages B and C
// drawn at random after it.
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

TEST_F(StageATest, EveryEntryRunsInTurnInTheShow) {
  ASSERT_EQ(stage_a_table().size(), 75);
  for (const unsigned seed : {1u, 2u}) {
    SCOPED_TRACE("seed " + num(seed));
    SetUp();
    f = FrameState{};
    srand(seed);
    ShowOptions options;
    options.frames = 75;
    for (int n = 0; n < 75; n++) options.pins[0].push_back(seed == 1 ? n : 74 - n);
    show_loop(f, options);
    getch();  // the key that ended the show
    const Lines notes = matching(tm.take_lines(), "# stage A ");
    ASSERT_EQ(notes.size(), 75u);
    for (int n = 0; n < 75; n++) {
      const int entry = seed == 1 ? n : 74 - n;
      EXPECT_TRUE(begins_with(notes[static_cast<std::size_t>(n)],
                              "# stage A " + num(entry) + " " + stage_a_table().table[static_cast<std::size_t>(entry)].name + " "));
    }
  }
}

}  // namespace
}  // namespace talvenik::testing
