// Every way into the show starts its first frame from the same state: the
// one the title and the Run screen leave, which screen-saver mode and
// --scene take without drawing them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/classic.h"
#include "shell/shell.h"
#include "show/show.h"
#include "support/test_machine.h"

namespace talvenik::testing {
namespace {

constexpr Key kReturn{13}, kUp{72, true};

struct MenuPath {
  const char* name;
  std::function<void(TestMachine&)> walk;  // from the opened surface to the show's start
};

// The program's way from its title to the show loop, by each way through the menu.
const MenuPath kPaths[] = {
    {"run option",
     [](TestMachine&) {
       title_draw();
       delay(500);
       run_screen();
     }},
    {"menu, RETURN at once",
     [](TestMachine& tm) {
       tm.type({kReturn});
       title_draw();
       display_menu();
     }},
    // The information page, the speed page (both set a blue background and
    // black again), then Run from the twice nested menu.
    {"menu through both pages",
     [](TestMachine& tm) {
       tm.type({kUp, kUp, kReturn, kReturn, kUp, kReturn, kUp, kUp, kReturn, kReturn});
       title_draw();
       display_menu();
     }},
};

TEST(StartState, IsWhatEveryMenuPathLeaves) {
  for (const MenuPath& path : kPaths) {
    SCOPED_TRACE(path.name);
    TestMachine tm;
    show::i = 0.0;
    path.walk(tm);
    delay(1000);
    cleardevice();  // the first step of the first frame
    const Surface after_menu = tm->surface;
    const Float i_after_menu = show::i;

    Surface start;
    start.setcolor(9);  // whatever a surface held before
    start.setviewport(10, 10, 20, 20, 1);
    show::i = 0.0;
    set_show_start(start);
    // Pixels and damage too: both are a cleared screen, all to be shown.
    EXPECT_TRUE(start == after_menu) << "colour " << after_menu.color << ", font " << after_menu.text_settings.font
                                     << " size " << after_menu.text_settings.charsize << ", fill "
                                     << after_menu.fill_settings.pattern << "/" << after_menu.fill_settings.color;
    EXPECT_EQ(double(show::i), double(i_after_menu));
  }
}

}  // namespace
}  // namespace talvenik::testing
