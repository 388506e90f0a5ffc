// The date panel (date_func) on fixed dates: leap years, month ends, the
// turn of a year and of the century, and the 16-bit day count of the far
// future.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

class DatePanel : public LibOneTest {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }

  // The panel's trace with the clock standing at that local time.
  Lines panel_at(int year, int month, int day, int hour = 9, int minute = 5, int second = 7) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    tm->clock = make_virtual_clock(std::mktime(&when));
    return run(1, [&] { one.date_func(); });
  }
};

TEST_F(DatePanel, DayCounts) {
  struct Case {
    int year, month, day;
    long to_end, from_start;  // of the year
    bool new_century;
    long gone_by, left;       // in the century
  };
  const Case cases[] = {
      // A leap year after February adds the leap day.
      {1996, 3, 15, 291, 75, false, 34698 + 365 + 74 + 1, 365 * 4 + 1 - 74},
      // The same day of a common year does not.
      {1997, 3, 15, 291, 74, false, 34698 + 730 + 74, 365 * 3 - 74},
      // January and February never add it, not even on the leap day.
      {1996, 2, 29, 305, 60, false, 34698 + 365 + 60, 365 * 4 - 60},
      {1996, 1, 31, 334, 31, false, 34698 + 365 + 31, 365 * 4 - 31},
      // The last day of a leap year: the day of the year counts 365.
      {1996, 12, 31, 0, 366, false, 34698 + 365 + 365 + 1, 365 * 4 + 1 - 365},
      // The turn of the century, both sides.
      {1999, 12, 31, 0, 365, false, 34698 + 1460 + 365, 0},
      {2000, 1, 1, 364, 1, true, 1, 36523},
      // 2000 is a leap year (divisible by 400), 2100 is not.
      {2000, 3, 1, 305, 61, true, 61, 36524 - 60},
      {2024, 12, 31, 0, 366, true, 365 * 24 + 365 + 1, 36524 - 365 - 365 * 24},
      {2026, 6, 30, 184, 181, true, 365 * 26 + 181, 36524 - 181 - 365 * 26},
      // The gone-by count is 16-bit: 365 * 100 + 60 wraps.
      {2100, 3, 1, 305, 60, true, 365 * 100 + 60 - 65536, 36524 - 60 - 365 * 100},
      // So is the days-left count before 1995: 365 * 100 - 60 wraps; 1900 has
      // no leap day (a century year not divisible by 400).
      {1900, 3, 1, 305, 60, false, 34698 - 365 * 95 + 60, 365 * 100 - 60 - 65536},
  };
  for (const Case& c : cases) {
    const Lines t = texts(panel_at(c.year, c.month, c.day));
    const std::string year = num(c.year);
    const Lines expected{
        "Current Time is:", "9", ":", "5", ":", "7",
        "Current Date: ", num(c.month), "/", num(c.day), "/", year,
        "Days to end of year", year, " is ", num(c.to_end),
        "Days from beginning of ", year, " is ", num(c.from_start),
        c.new_century ? "Days gone by in the 21th century" : "Days gone by in the 20th century", num(c.gone_by),
        c.new_century ? "Days left in the 21st Century" : "Days left in the 20th century is", num(c.left)};
    EXPECT_EQ(t, expected) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(one.k, c.year - 1995);
    EXPECT_EQ(one.j, c.month - 1);
    EXPECT_EQ(one.cw, c.from_start - (365 - c.to_end));
  }
}

TEST_F(DatePanel, DrawsThePanelThenReadsTheDateBeforeTheTime) {
  const Lines lines = panel_at(1996, 3, 15, 23, 59, 58);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 13),
            (Lines{"settextstyle 1 0 1", "setcolor 7", "rectangle 30 90 570 260", "setfillstyle 1 8",
                   "floodfill 40 97 7", "setcolor 4", "rectangle 20 80 560 250", "setfillstyle 1 1",
                   "floodfill 40 97 4", "setcolor 14", "_dos_getdate 15 3 1996 5", "gettime 23 59 58 0",
                   "moveto 40 85"}));
  EXPECT_EQ(args_of(lines, "moveto "),
            (std::vector<Args>{{40, 85}, {40, 110}, {40, 135}, {40, 160}, {40, 185}, {40, 210}}));
  // Labels in yellow, values in white; the year after a label stays yellow.
  const auto year_line = find_line(lines, "outtext \"Days to end of year\"");
  EXPECT_EQ(Lines(lines.begin() + year_line, lines.begin() + year_line + 5),
            (Lines{"outtext \"Days to end of year\"", "outtext \"1996\"", "outtext \" is \"", "setcolor 15",
                   "outtext \"291\""}));
  EXPECT_EQ(count_prefix(lines, "setcolor 14"), 6);
  EXPECT_EQ(count_prefix(lines, "setcolor 15"), 6);
  EXPECT_EQ(one.cx, 365 * 4 + 1 - 74);
}

TEST_F(DatePanel, BothFillsStartFromOneSeedAndLeaveTheShadowBelowAndRight) {
  tm->surface.reset();
  panel_at(1996, 3, 15);
  const Surface& s = tm->surface;
  EXPECT_EQ(s.getpixel(300, 240), 1u);  // the panel
  EXPECT_EQ(s.getpixel(560, 150), 4u);  // its rim
  EXPECT_EQ(s.getpixel(565, 255), 8u);  // the shadow, in the corner
  EXPECT_EQ(s.getpixel(25, 255), 0u);   // left of the shadow
  EXPECT_EQ(s.getpixel(570, 85), 0u);   // above it
}

TEST_F(DatePanel, PrintsTheTimeWithoutLeadingZeros) {
  const Lines t = texts(panel_at(2001, 7, 4, 0, 0, 9));
  EXPECT_EQ(Lines(t.begin(), t.begin() + 6), (Lines{"Current Time is:", "0", ":", "0", ":", "9"}));
}

}  // namespace
}  // namespace talvenik::testing
