/*
 * Turns keys into the byte stream that getch reads, and parses a typed-ahead list into keys with
 * delivery times. The parser only builds the list; the keys reach the queue later through push,
 * which applies its own limits.
 */
#include "platform/runtime/keyboard.h"

#include <cctype>
#include <charconv>

#include "platform/runtime/messages.h"

namespace talvenik {

void KeyQueue::push(Key k) {
  if (!k.extended && (k.code & 0xFF) == 0) return;  // a plain 0 would read as an extended key
  // Room is checked for the whole key before any byte goes in, so an extended key is never cut in
  // half: with 31 bytes queued it is dropped, while a plain key still fits.
  if (!has_room(k)) return;
  if (k.extended) bytes_.push_back(0);
  bytes_.push_back(k.code & 0xFF);
}

int KeyQueue::pop() {
  const int b = bytes_.front();
  bytes_.pop_front();
  return b;
}

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr NamedKey kNames[] = {
    {"return", {kKeyReturn, false}}, {"enter", {kKeyReturn, false}},
    {"esc", {kKeyEscape, false}},    {"escape", {kKeyEscape, false}},
    {"space", {' ', false}},         {"tab", {9, false}},
    {"backspace", {8, false}},       {"comma", {',', false}},
    {"up", {kScanUp, true}},         {"down", {kScanDown, true}},
    {"left", {kScanLeft, true}},     {"right", {kScanRight, true}},
    {"home", {kScanHome, true}},     {"end", {kScanEnd, true}},
    {"pgup", {kScanPageUp, true}},   {"pgdn", {kScanPageDown, true}},
    {"f1", {kScanF1, true}},
};

// The whole text must be a decimal number: "12x", an empty string and a value too big for long
// long all give nothing.
std::optional<long long> parse_number(std::string_view s) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::vector<ScriptedKey>> parse_key_list(std::string_view list, std::string* error) {
  std::vector<ScriptedKey> out;
  std::int64_t at = 0;
  while (!list.empty()) {
    const auto comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    // Empty items are skipped, so "up,,down" is two keys; a comma key has to be written by its
    // name.
    if (item.empty()) continue;
    if (item.front() == '@') {
      auto ms = parse_number(item.substr(1));
      if (!ms || *ms < 0) {
        if (error) *error = "bad key time " + quoted(item) + " (want @MILLISECONDS)";
        return std::nullopt;
      }
      if (*ms > kLatestKeyMs) {
        if (error) *error = "key time " + quoted(item) + " is out of range (0.." + std::to_string(kLatestKeyMs) + ")";
        return std::nullopt;
      }
      // The time holds until the next @ item: "a,@500,b,c" puts a at 0 and both b and c at 500.
      // Times may go down as well as up, as the machine sorts the list.
      at = *ms;
      continue;
    }
    std::optional<Key> key;
    for (const auto& n : kNames)
      if (n.name == item) key = n.key;
    // A lone "#" is taken here as a character, but a lone "@" has already failed above as a time
    // without digits; "#64" gives that key.
    if (!key && item.size() == 1 && std::isprint(static_cast<unsigned char>(item[0])))
      key = Key{static_cast<unsigned char>(item[0]), false};
    if (!key && item.size() > 1 && item.front() == '#') {
      auto code = parse_number(item.substr(1));
      // A code outside 1..255 leaves the key unset and ends in the unknown name error below.
      if (code && *code >= 1 && *code <= 255) key = Key{static_cast<int>(*code), false};
    }
    if (!key) {
      if (error) *error = "unknown key name " + quoted(item);
      return std::nullopt;
    }
    out.push_back({at, *key});
  }
  return out;
}

}  // namespace talvenik
