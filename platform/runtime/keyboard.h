// The key queue in the classic form: one byte per getch, RETURN 13, Escape
// 27, printable keys as their character, extended keys as 0 then the scan
// code (up 72, down 80, left 75, right 77). Bounded: keys beyond its room are
// dropped, as a full keyboard buffer drops them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenik {

inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kScanUp = 72;
inline constexpr int kScanDown = 80;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanHome = 71;
inline constexpr int kScanPageUp = 73;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanPageDown = 81;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;
inline constexpr int kScanF1 = 59;  // F1..F10 are 59..68
inline constexpr int kScanF12 = 134;

// One key as typed: a character, or an extended key's scan code.
struct Key {
  int code = 0;
  bool extended = false;
};

// The latest time a typed-ahead key may name: 100 million seconds, about
// three years (as --exit-after), far from where the clock's sums overflow.
inline constexpr std::int64_t kLatestKeyMs = 100'000'000'000;

// A typed-ahead key, delivered when the clock reaches at_ms.
struct ScriptedKey {
  std::int64_t at_ms = 0;
  Key key;
};

class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 32;  // bytes, an extended key takes two

  void push(Key k);
  // Whether push(k) would keep k (a full queue drops it).
  bool has_room(Key k) const { return bytes_.size() + (k.extended ? 2 : 1) <= kCapacity; }
  bool empty() const { return bytes_.empty(); }
  std::size_t size() const { return bytes_.size(); }
  int pop();  // the next byte; the queue must not be empty
  void clear() { bytes_.clear(); }

 private:
  std::deque<int> bytes_;
};

// Parses a --keys list: names (return, enter, esc, space, up, down, left,
// right, tab, backspace, a single character, or a decimal code as #N) joined by
// commas; "@MS" delivers the keys after it when the clock reaches MS. Gives
// nothing and sets *error for an unknown name.
std::optional<std::vector<ScriptedKey>> parse_key_list(std::string_view list, std::string* error);

}  // namespace talvenik
