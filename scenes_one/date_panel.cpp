// The date panel: the time and date of the clock and five day counts
// worked out from them.
#include "platform/runtime/classic_steps.h"
#include "scenes_one/scene_one.h"

namespace talvenik {

namespace {

constexpr int days_per_month[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool leap_year(unsigned year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// A day count goes through the classic float and back before ltoa prints it.
void print_count(Long value, char* string) {
  const Float through = value;
  ltoa(to_long(through), string, 10);
  outtext(string);
}

}  // namespace

void SceneOne::date_func() {
  struct dosdate_t d;
  struct time t;

  settextstyle(1, 0, 1);
  framed_fill(7, 30, 90, 570, 260, 8, 40, 97);
  framed_fill(4, 20, 80, 560, 250, 1, 40, 97);

  setcolor(14);
  _dos_getdate(&d);
  gettime(&t);

  moveto(40, 85);
  outtext("Current Time is:");
  setcolor(15);
  cx = t.ti_hour;
  itoa(cx, string, 10); outtext(string);
  outtext(":");
  cx = t.ti_min;
  itoa(cx, string, 10); outtext(string);
  outtext(":");
  cx = t.ti_sec;
  itoa(cx, string, 10); outtext(string);

  setcolor(14);
  moveto(40, 110);
  outtext("Current Date: ");
  setcolor(15);
  itoa(d.month, string, 10); outtext(string);
  outtext("/");
  itoa(d.day, string, 10); outtext(string);
  outtext("/");
  itoa(d.year, string, 10); outtext(string);

  // The day of the year without the leap day; cw is the leap day once it
  // has passed.
  int total_days = d.day;
  for (j = 0; j < d.month - 1; j++) total_days += days_per_month[j];
  k = d.year - 1995;
  cw = (d.month > 2 && leap_year(d.year)) ? 1 : 0;

  setcolor(14);
  moveto(40, 135);
  outtext("Days to end of year");
  itoa(d.year, string, 10); outtext(string);
  outtext(" is ");
  cx = 365 - total_days;
  setcolor(15);
  itoa(cx, string, 10); outtext(string);

  setcolor(14);
  moveto(40, 160);
  outtext("Days from beginning of ");
  itoa(d.year, string, 10); outtext(string);
  outtext(" is ");
  setcolor(15);
  cx = total_days + cw;
  itoa(cx, string, 10); outtext(string);

  moveto(40, 185);
  setcolor(14);
  if (k >= 5) {
    outtext("Days gone by in the 21th century");
    setcolor(15);
    const Int gone = 365 * (k - 5) + total_days + cw;  // 16-bit: wraps from 10 October 2089
    print_count(gone, string);
  } else {
    outtext("Days gone by in the 20th century");
    setcolor(15);
    // 34698 days from 1 January 1900 to 1 January 1995.
    print_count(Long{34698} + Long{365} * k + total_days + cw, string);
  }

  moveto(40, 210);
  setcolor(14);
  if (k >= 5) {
    outtext("Days left in the 21st Century");
    setcolor(15);
    print_count(Long{36524} - total_days - Long{365} * (k - 5), string);
  } else {
    outtext("Days left in the 20th century is");
    setcolor(15);
    cx = 365 * (5 - k) + cw - total_days;  // 16-bit
    itoa(cx, string, 10); outtext(string);
  }
}

}  // namespace talvenik
