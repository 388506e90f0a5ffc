// The caption boxes and the computer diagnostic panel.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Captions = LibOneTest;

// One caption routine and what it must trace. Boxes that stay put carry their calls in body with
// absolute coordinates; for wandering ones body stays empty and the test builds the calls from the
// drawn cx and cy.
struct Box {
  const char* name;
  void (*routine)(SceneOne&);
  bool wanders;       // placed at a random (cx, cy)
  int fill;           // the box colour
  const char* first;  // caption 0, as the trace quotes it
  Lines body;         // the calls from the shadow on, for a box at (0, 0)
};

// The box of the red and brown captions at (cx, cy).
Lines wandering(int cx, int cy, int fill) {
  // The shadow comes first, then the box over it, moved up and left. Each flood fill starts 2
  // pixels inside its own outline and stops at that outline's colour, 7 and then 14, so each
  // rectangle must precede its fill. For cx = cy = 0 the shadow spans 20,50 to 380,90 and is
  // filled from 22,52.
  return {"setcolor 7",
          "rectangle " + num(cx + 20) + " " + num(cy + 50) + " " + num(cx + 380) + " " + num(cy + 90),
          "setfillstyle 1 8",
          "floodfill " + num(cx + 22) + " " + num(cy + 52) + " 7",
          "setcolor 14",
          "rectangle " + num(cx + 12) + " " + num(cy + 45) + " " + num(cx + 375) + " " + num(cy + 85),
          "settextstyle 1 0 3",
          "setfillstyle 1 " + num(fill),
          "floodfill " + num(cx + 14) + " " + num(cy + 47) + " 14",
          "moveto " + num(cx + 20) + " " + num(cy + 50)};
}

// Only the magenta row sets colour 15 before its moveto; the other captions are written in 14,
// left current by the box outline.
const Box boxes[] = {
    {"red_message", [](SceneOne& s) { s.red_message(); }, true, 4, "Normalizing Input Parameters", {}},
    {"brown_message", [](SceneOne& s) { s.brown_message(); }, true, 6, "Tranpose of Matrix = 1", {}},
    {"blue_message", [](SceneOne& s) { s.blue_message(); }, false, 1, "Database Symmatry Obtained",
     {"setcolor 7", "rectangle 215 62 595 100", "setfillstyle 1 8", "floodfill 225 77 7", "setcolor 14",
      "rectangle 210 57 590 95", "settextstyle 1 0 3", "setfillstyle 1 1", "floodfill 245 65 14",
      "moveto 220 60"}},
    {"magenta_message", [](SceneOne& s) { s.magenta_message(); }, false, 5, "Extended Power Series Model",
     {"setcolor 7", "rectangle 180 62 590 100", "setfillstyle 1 8", "floodfill 190 77 7", "setcolor 14",
      "rectangle 175 57 585 95", "settextstyle 1 0 3", "setfillstyle 1 5", "floodfill 210 65 14",
      "setcolor 15", "moveto 185 60"}},
};

TEST_F(Captions, EachBoxShowsItsFirstCaptionForKZero) {
  for (const Box& box : boxes) {
    // The box's draws: cx and cy for a wandering box, then k.
    const int before_k = box.wanders ? 2 : 0;
    // Searches for a seed whose draw for k gives 0, after skipping the position draws. If a
    // routine drew more or fewer numbers before k, before_k would have to follow.
    const unsigned seed = seed_where([&](Draws& d) {
      d.skip(before_k);
      return d(10) == 0;
    });
    one = SceneOne{};
    const Lines lines = run(seed, [&] { box.routine(one); });
    Draws draw(seed);
    Lines expected;
    if (box.wanders) {
      // Declarators are evaluated left to right, so cx takes the first draw and cy the second, as
      // in the routine. Passing both draws straight to wandering() would leave their order open.
      const int cx = draw(200), cy = draw(200);
      expected = wandering(cx, cy, box.fill);
      EXPECT_EQ(one.cx, cx) << box.name;
      EXPECT_EQ(one.cy, cy) << box.name;
    } else {
      expected = box.body;
    }
    // The colour set before the shadow differs by kind of box, so it is put in front here and is
    // not part of body or wandering().
    expected.insert(expected.begin(), box.wanders ? "setcolor 15" : "setcolor 14");
    expected.push_back("outtext \"" + std::string(box.first) + "\"");
    EXPECT_EQ(lines, expected) << box.name;
    EXPECT_EQ(one.k, 0) << box.name;
  }
}

TEST_F(Captions, EachBoxHasTenDifferentCaptions) {
  for (const Box& box : boxes) {
    std::set<std::string> seen;
    // Fixed seeds make the result repeatable. Exactly ten distinct texts means that no value of k
    // repeats another's caption and that all ten turn up within the 200 runs.
    for (unsigned seed = 1; seed <= 200; ++seed) {
      const Lines t = texts(run(seed, [&] { box.routine(one); }));
      ASSERT_EQ(t.size(), 1u) << box.name;
      seen.insert(t[0]);
    }
    EXPECT_EQ(seen.size(), 10u) << box.name;
  }
}

TEST_F(Captions, FormulasAreCodePageBytes) {
  std::set<std::string> formulas;
  for (unsigned seed = 1; seed <= 200; ++seed) formulas.insert(texts(run(seed, [&] { one.blue_message(); }))[0]);
  // These are compared in the trace's quoted form: \\xe4 here is the four characters \xe4, which
  // the trace writes for a single byte.
  for (const char* formula : {"\\xe4(Q) \\xf0 x\\xef {r*\\xed/2*\\xe3dFD * e}",
                              "\\x7f dP/dX = R*e(x\\xfd)/\\xa5 * \\xa6 * \\x9e\\xf8",
                              " |\\x9f(x)| = \\xfb e^(cos(dx/dt)/\\x9e * \\xa2)"})
    EXPECT_EQ(formulas.count(formula), 1u) << formula;
}

TEST_F(Captions, DiagnosticFillsInThreePercentagesThenPasses) {
  const unsigned seed = 6;
  const Lines lines = run(seed, [&] { one.diagnostic_message(); });
  Draws draw(seed);
  // Each draw of 0..19 is raised by 80, so the percentages run from 80 to 99. They must be drawn
  // in the order a, b, c to match the panel from top to bottom.
  const int a = draw(20) + 80, b = draw(20) + 80, c = draw(20) + 80;

  EXPECT_EQ(texts(lines), (Lines{"ROUTINE COMPUTER DIAGNOSTIC:", "ROUTINE COMPUTER DIAGNOSTIC:",
                                 "Program Efficiency:", "Avaliable Resouces:", "External Interface:",
                                 "Virus Inspection:", num(a), "%", num(b), "%", num(c), "%", "PASSED"}));
  // The first switch to colour 4 marks where the results begin. Comparing from there to the end of
  // the trace also proves that nothing follows PASSED.
  const std::size_t checks = find_line(lines, "setcolor 4");
  ASSERT_NE(checks, npos);
  EXPECT_EQ(Lines(lines.begin() + checks, lines.end()),
            (Lines{"setcolor 4", "delay 400", "moveto 355 125", "outtext \"" + num(a) + "\"", "outtext \"%\"",
                   "delay 300", "moveto 355 150", "outtext \"" + num(b) + "\"", "outtext \"%\"",
                   "delay 300", "moveto 355 175", "outtext \"" + num(c) + "\"", "outtext \"%\"",
                   "delay 300", "moveto 355 200", "outtext \"PASSED\""}));
  // The shadow title in dark grey, two pixels off the black one.
  EXPECT_EQ(Lines(lines.begin() + 9, lines.begin() + 15),
            (Lines{"setcolor 8", "moveto 102 82", "outtext \"ROUTINE COMPUTER DIAGNOSTIC:\"", "setcolor 0",
                   "moveto 100 80", "outtext \"ROUTINE COMPUTER DIAGNOSTIC:\""}));
  // The scratch variables keep the last check's values: cx the bare draw, cy the percentage. A
  // last draw of 7 would leave cx 7 and cy 87.
  EXPECT_EQ(one.cy, c);
  EXPECT_EQ(one.cx, c - 80);
}

}  // namespace
}  // namespace talvenik::testing
