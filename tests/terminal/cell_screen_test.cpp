// What the terminal is sent in symbols mode: only the cells that differ from
// what it shows, a colour only when it changes, everything after forget().
#include <gtest/gtest.h>

#include <string>

#include "platform/displays/terminal/cell_screen.h"

namespace talvenik {
namespace {

// Readable stand-ins for the sequences: <x,y> moves, <f:N> and <b:N>
// colours, <0> resets the attributes.
class Codes final : public TerminalCodes {
 public:
  void reset(std::string& out) const override { out.append("<0>"); }
  void move_to(std::string& out, int x, int y) const override {
    out.append("<").append(std::to_string(x)).append(",").append(std::to_string(y)).append(">");
  }
  void colours(std::string& out, std::optional<std::uint32_t> fg, std::optional<std::uint32_t> bg) const override {
    // The foreground goes before the background, and an empty optional writes nothing, so an
    // expected string also shows which colour was left unsent.
    if (fg) out.append("<f:").append(std::to_string(*fg)).append(">");
    if (bg) out.append("<b:").append(std::to_string(*bg)).append(">");
  }
};

constexpr char32_t kUpper = U'\u2580', kLower = U'\u2584', kBlock = U'\u2588';  // ▀ ▄ █

// Each call starts from an empty string, and the screen counts what it wrote as shown, so a second
// call returns only what was wanted since.
std::string write(CellScreen& screen) {
  std::string out;
  screen.write_changes(out, Codes());
  return out;
}

// A 4 x 2 screen of spaces on colour 0, already on the terminal.
CellScreen written_blank() {
  CellScreen s;
  s.resize(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) s.want(x, y, {U' ', 0, 0});
  // The output is dropped but the call is needed: without it the first write of a test would send
  // all eight cells, opening with a reset.
  write(s);
  return s;
}

TEST(CellScreen, SendsEverythingOnceThenNothing) {
  CellScreen s;
  s.resize(3, 2);
  // The row number is the background: row 1 needs <b:1> but no second reset, and no <f:N> appears
  // because a space shows no foreground.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) s.want(x, y, {U' ', 0, static_cast<std::uint32_t>(y)});
  EXPECT_EQ(write(s), "<0,0><0><b:0>   <0,1><b:1>   ");
  EXPECT_EQ(write(s), "") << "an unchanged picture costs nothing";
}

TEST(CellScreen, SendsOnlyTheCellsThatChanged) {
  struct Case {
    const char* what;
    void (*change)(CellScreen&);
    const char* sent;
  };
  const Case cases[] = {
      {"one cell", [](CellScreen& s) { s.want(2, 1, {kUpper, 5, 0}); }, "<2,1><f:5>\u2580"},
      {"a run, one colour set", [](CellScreen& s) {
         for (int x = 1; x < 4; ++x) s.want(x, 0, {kUpper, 7, 3});
       }, "<1,0><f:7><b:3>\u2580\u2580\u2580"},
      {"two cells close: the one between written again", [](CellScreen& s) {
         // Cell 1 is unchanged, yet its space goes out in place of a second move; background 0
         // still holds, so it needs no colour.
         s.want(0, 0, {kUpper, 4, 0});
         s.want(2, 0, {kUpper, 4, 0});
       }, "<0,0><f:4>\u2580 \u2580"},
      {"cells on two rows", [](CellScreen& s) {
         s.want(3, 0, {U' ', 0, 2});
         s.want(0, 1, {U' ', 0, 2});
       }, "<3,0><b:2> <0,1> "},
      {"a full block is a space in its colour", [](CellScreen& s) { s.want(1, 1, {kBlock, 6, 9}); }, "<1,1><b:6> "},
      {"colours the other way round: the complement glyph", [](CellScreen& s) {
         // Both cells show 7 above 3, so the second goes out as the first's glyph and the colours
         // stay as they are.
         s.want(1, 0, {kUpper, 7, 3});
         s.want(2, 0, {kLower, 3, 7});
       }, "<1,0><f:7><b:3>\u2580\u2580"},
      {"a space in the foreground colour: a full block", [](CellScreen& s) {
         // After the first cell the foreground is 5 and the background 0; a full block shows 5
         // without a <b:5>.
         s.want(1, 0, {kUpper, 5, 0});
         s.want(2, 0, {U' ', 0, 5});
       }, "<1,0><f:5>\u2580\u2588"},
      {"a space's foreground does not matter", [](CellScreen& s) { s.want(1, 1, {U' ', 9, 0}); }, ""},
      {"the same cell again", [](CellScreen& s) { s.want(0, 0, {U' ', 0, 0}); }, ""},
  };
  for (const Case& c : cases) {
    CellScreen s = written_blank();
    c.change(s);
    EXPECT_EQ(write(s), c.sent) << c.what;
  }
}

TEST(CellScreen, AfterForgettingSendsEveryCellInFreshAttributes) {
  CellScreen s = written_blank();
  // The background was 0 before and is 0 again, yet it is sent: after forgetting, the colours last
  // sent no longer count.
  s.forget();
  EXPECT_EQ(write(s), "<0,0><0><b:0>    <0,1>    ");
}

TEST(CellScreen, KeepsTheColoursBetweenWrites) {
  CellScreen s = written_blank();
  s.want(0, 0, {kUpper, 1, 0});
  EXPECT_EQ(write(s), "<0,0><f:1>\u2580");
  s.want(3, 1, {kUpper, 1, 0});
  EXPECT_EQ(write(s), "<3,1>\u2580") << "the terminal still has those colours";
}

}  // namespace
}  // namespace talvenik
