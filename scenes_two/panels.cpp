// Panels of stage C: the indicator lamps with blinking labels, the framed
// pair of long numbers, the shadowed background panel with its titles, and
// the three-dial speedometer.
#include <cstdint>

#include "scenes_two/scene_two.h"
#include "platform/runtime/classic_steps.h"

namespace talvenik {

namespace {

void text_at(int x, int y, const char* text) {
  moveto(x, y);
  outtext(text);
}

// The labels that blink, in the order they are drawn: "AUDIO" twice.
void blinking_labels() {
  text_at(555, 55, "AUDIO");
  text_at(75, 55, "POWER");
  text_at(315, 55, "HEADS");
  text_at(495, 55, "OP ON");
  text_at(555, 55, "AUDIO");
}

}  // namespace

void SceneTwo::pop_up() {
  setcolor(7);
  for (j2 = 1; j2 <= 9; j2++) {
    rectangle(60 * j2, 30, 60 * j2 + 60, 90);
    framed_fill(7, 60 * j2 + 5, 35, 60 * j2 + 55, 85, 6, 60 * j2 + 2, 31);  // the rim
    setfillstyle(1, j2 + 2);
    floodfill(60 * j2 + 7, 61, 7);  // the lamp, colours 3 to 11
  }
  setcolor(15);
  text_at(75, 5, "POP-UP INDICATOR PANEL");  // in the caller's text style
  setusercharsize(1, 3, 1, 3);
  text_at(75, 55, "POWER");
  text_at(135, 55, "INPUT");
  text_at(195, 55, "RECORD");
  text_at(255, 55, "VIDEO");
  setcolor(0);
  text_at(315, 55, "HEADS");
  setcolor(15);
  text_at(375, 55, "SYNC");
  text_at(435, 55, "READ");
  setcolor(0);
  text_at(495, 55, "OP ON");
  for (j2 = 0; j2 <= 9; j2++)
    for (const int colour : {0, 15, 4}) {
      delay(5);
      setcolor(colour);
      blinking_labels();
    }
}

// Each number is c2 * 1000000000 + c2 in 32-bit unsigned arithmetic, so from
// c2 = 5 on it wraps modulo 2^32.
void SceneTwo::pertb_exam() {
  char string3[25];
  std::uint32_t lnumber;
  const auto make_number = [&] {
    c2 = random(30000);
    lnumber = static_cast<std::uint32_t>(c2) * 1000000000u + static_cast<std::uint32_t>(c2);
    ultoa(lnumber, string3, 10);
  };
  settextstyle(1, 0, 3);
  make_number();
  framed_fill(7, 325, 105, 583, 205, 8, 360, 120);   // the shadow
  framed_fill(4, 320, 100, 578, 200, 15, 400, 120);  // the white panel
  text_at(375, 100, string3);
  make_number();
  text_at(375, 130, string3);
  setcolor(0);
  text_at(330, 100, "X:");
  text_at(330, 130, "Y:");
  moveto(350, 170);
  setcolor(4);
  settextstyle(1, 0, 1);
  outtext("Pertabations examined");
}

void SceneTwo::bogo_back() {
  framed_fill(7, 170, 80, 580, 410, 8, 190, 120);
  framed_fill(3, 160, 70, 570, 400, 3, 190, 120);
}

void SceneTwo::bogo_titles() {
  static constexpr const char* kTitles[16] = {
      "System Response", "Memory Speed",    "Calculator Flow",   "Graphing Output",
      "Matrix Parameter", "Calculus Stack", "Dynamic Time",      "Integration Op",
      "Extrapolation Op", "Ram Utilization", "CPU Efficency",    "Eigenvalue OP",
      "Fourier Trans",    "Hold/Seek Time", "Overflow Disable", "Calc Accelerator"};
  setcolor(2);
  setusercharsize(1, 2, 1, 2);
  for (int row = 0; row < 16; row++) text_at(18, 75 + 20 * row, kTitles[row]);
  setcolor(15);
  rectangle(12, 70, 150, 400);
}

// Dial j2 (0..2): arc centre (180 + 150 j2, 400), needle pivot 10 lower,
// face colour j2 + c2 + 3, needle colour one more; varf holds each
// needle's angle in degrees.
void SceneTwo::speed_meter() {
  Float varf[3];
  const auto needle = [&] {
    d2 = cos(varf[j2] / 57);
    f2 = sin(varf[j2] / 57);
    line(180 + 150 * j2, 410, to_int((180 + 150 * j2) + 65 * d2), to_int(65 * f2 + 410));
  };
  setlinestyle(0, 1, 3);
  c2 = random(3);
  framed_fill(8, 90, 260, 590, 451, 8, 100, 300);  // the shadow
  setcolor(15);
  for (j2 = 0; j2 <= 2; j2++) {
    arc(180 + 150 * j2, 400, 340, 200, 70);  // from 340 degrees over the top to 200
    line(112 + 150 * j2, 423, 247 + 150 * j2, 423);
    setfillstyle(1, j2 + c2 + 3);
    floodfill(180 + 150 * j2, 400, 15);
  }
  setcolor(15);
  line(330, 330, 330, 340);
  rectangle(80, 250, 580, 441);
  setfillstyle(1, 7);
  floodfill(100, 300, 15);
  setcolor(1);
  settextstyle(1, 0, 1);
  text_at(240, 265, "Pop-up Speedometer");
  setcolor(0);
  text_at(110, 305, "Program Speed");
  text_at(299, 305, "Voltage");
  text_at(255, 340, "-");
  text_at(390, 340, "+");
  text_at(440, 305, "Heat Flow");
  for (j2 = 0; j2 <= 2; j2++) varf[j2] = random(70) + 50 * j2 + 180;
  for (k2 = 0; k2 <= 99; k2++) {
    for (j2 = 0; j2 <= 2; j2++) {
      varf[j2] += 2.0;
      if (k2 == 50 || varf[j2] >= 360.0) varf[j2] = random(70) + 30 * j2 + 180;
      setcolor(j2 + c2 + 4);
      needle();
    }
    delay(20);
    for (j2 = 0; j2 <= 2; j2++) {
      setcolor(j2 + c2 + 3);  // the face colour
      needle();
    }
  }
}

}  // namespace talvenik
