// What the terminal's bytes become: classic keys, or nothing.
#include <gtest/gtest.h>

#include "platform/displays/terminal/terminal_keys.h"

namespace talvenik {
namespace {

using namespace std::string_view_literals;

// The queue bytes the keys make, as getch would give them.
std::vector<int> as_getch(const std::vector<Key>& keys) {
  std::vector<int> out;
  // An extended key takes two bytes, 0 and then its code: arrow up is 0, 72.
  for (Key k : keys) {
    if (k.extended) out.push_back(0);
    out.push_back(k.code);
  }
  return out;
}

std::vector<int> decode(std::string_view bytes) {
  TerminalKeyDecoder d;
  std::vector<Key> keys;
  d.feed(bytes, keys);
  // A lone ESC or an unfinished sequence is still pending after feed(). The timeout settles it:
  // the ESC becomes 27, while ESC [1; yields nothing.
  d.timeout(keys);
  return as_getch(keys);
}

TEST(TerminalKeys, DecodesTheKeysTheProgramReads) {
  struct Case {
    const char* what;
    std::string_view bytes;
    std::vector<int> want;
  };
  // 4294967298 is 2^32 + 2, which cut to 32 bits would be 2, the number of Insert. The NUL case
  // needs its sv suffix: a view built from a plain char pointer would end at the NUL, and the 'a'
  // after it would go untested.
  const Case cases[] = {
      {"arrows (normal mode)", "\x1b[A\x1b[B\x1b[D\x1b[C", {0, 72, 0, 80, 0, 75, 0, 77}},
      {"arrows (application mode)", "\x1bOA\x1bOB", {0, 72, 0, 80}},
      {"arrow with a modifier", "\x1b[1;5A", {0, 72}},
      {"return, printable, backspace", "\ra Z~\x7f", {13, 'a', ' ', 'Z', '~', 8}},
      {"control keys as their codes", "\x03\t", {3, 9}},
      {"home end pgup pgdn ins del", "\x1b[H\x1b[F\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
      {"home and end, vt220 style", "\x1b[1~\x1b[4~", {0, 71, 0, 79}},
      {"F1 F4 (SS3), F5 F10 F12", "\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[24~", {0, 59, 0, 62, 0, 63, 0, 68, 0, 134}},
      {"F1 on the Linux console", "\x1b[[A", {0, 59}},
      {"keypad Enter", "\x1bOM", {13}},
      {"unknown sequences are dropped", "\x1b[200~x\x1b[Z\x1b[23~", {'x'}},
      {"a number past an int is no key (not 2, Insert)", "\x1b[4294967298~y", {'y'}},
      {"device attributes reply dropped", "\x1b[?62;4;22c", {}},
      {"kitty reply dropped", "\x1b_Gi=31;OK\x1b\\q", {'q'}},
      {"OSC ended by BEL dropped", "\x1b]11;rgb:0/0/0\ab", {'b'}},
      {"UTF-8 and NUL dropped", "\xc3\xa9\xe2\x82\xac\0a"sv, {'a'}},
      {"ESC ESC: the first is Escape", "\x1b\x1b[A", {27, 0, 72}},
      {"ESC before an ordinary key", "\x1bx", {27, 'x'}},
      {"a lone ESC, after the timeout", "\x1b", {27}},
      {"an unfinished sequence is dropped at the timeout", "\x1b[1;", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.want) << c.what;
}

TEST(TerminalKeys, ASequenceSplitAcrossReadsWaitsForItsEnd) {
  TerminalKeyDecoder d;
  std::vector<Key> keys;
  // The 'a' is decoded at once, while ESC may be the Escape key or the start of a sequence, so it
  // waits. No timeout is called here, and so no 27 comes out.
  d.feed("a\x1b", keys);
  EXPECT_TRUE(d.pending());
  d.feed("[", keys);
  EXPECT_TRUE(d.pending());
  d.feed("Bb", keys);
  EXPECT_FALSE(d.pending());
  EXPECT_EQ(as_getch(keys), (std::vector<int>{'a', 0, 80, 'b'}));
}

TEST(TerminalKeys, ARunawayControlStringIsDropped) {
  TerminalKeyDecoder d;
  std::vector<Key> keys;
  // ESC P opens a control string whose end never comes. Within the 10000 bytes the decoder must
  // give up, without turning any x into a key, and then read q as an ordinary key.
  d.feed("\x1bP", keys);
  d.feed(std::string(10000, 'x'), keys);
  EXPECT_FALSE(d.pending());
  d.feed("q", keys);
  EXPECT_EQ(as_getch(keys), (std::vector<int>{'q'}));
}

TEST(TerminalReplies, ReadsSixelAndKittyFromTheAnswers) {
  struct Case {
    std::string_view bytes;
    bool answered, sixel, kitty;
  };
  // Sixel is a 4 standing as a whole parameter, so 44 does not count. Kitty needs OK in its reply;
  // ENOTSUPPORTED leaves it false. An answer means a complete attributes reply, so the last case,
  // cut off before its c, leaves all three false.
  const Case cases[] = {
      {"", false, false, false},
      {"\x1b[?62;22c", true, false, false},
      {"\x1b[?62;4;22c", true, true, false},
      {"\x1b[?4c", true, true, false},
      {"\x1b[?62;44c", true, false, false},
      {"\x1b_Gi=31;OK\x1b\\\x1b[?62;c", true, false, true},
      {"\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?1;2c", true, false, false},
      {"x\x1b[?1;2", false, false, false},
  };
  for (const Case& c : cases) {
    const TerminalReplies r = parse_terminal_replies(c.bytes);
    EXPECT_EQ(r.answered, c.answered) << c.bytes.size();
    EXPECT_EQ(r.sixel, c.sixel) << c.bytes.size();
    EXPECT_EQ(r.kitty, c.kitty) << c.bytes.size();
  }
}

}  // namespace
}  // namespace talvenik
