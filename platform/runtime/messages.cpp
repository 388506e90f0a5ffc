#include "platform/runtime/messages.h"

#include <cstdio>
#include <vector>

namespace talvenik {

namespace {

constexpr std::size_t kLongestShown = 60;  // characters of a value, before "..."

bool g_holding = false;
std::vector<std::string> g_held;

// The length of the UTF-8 character at s (2..4), or 0 when s does not start
// one, or starts a C1 control character (U+0080..U+009F).
std::size_t utf8_length(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto follows = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
  const unsigned char lead = b(0);
  if (lead == 0xC2) return follows(1) && b(1) >= 0xA0 ? 2 : 0;
  if (lead >= 0xC3 && lead <= 0xDF) return follows(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!follows(1) || !follows(2)) return 0;
    if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0)) return 0;  // overlong, surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!follows(1) || !follows(2) || !follows(3)) return 0;
    if ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90)) return 0;
    return 4;
  }
  return 0;
}

}  // namespace

std::string quoted(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(1, '\'');
  std::size_t shown = 0;
  for (std::size_t i = 0; i < value.size(); ++shown) {
    if (shown == kLongestShown) {
      out += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(value[i]);
    std::size_t n = byte >= 0x20 && byte < 0x7F ? 1 : byte >= 0x80 ? utf8_length(value.substr(i)) : 0;
    if (n > 0) {
      out.append(value.substr(i, n));
      i += n;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
      ++i;
    }
  }
  out += '\'';
  return out;
}

void report(std::string_view text) {
  std::string line = "talvenik: ";
  line.append(text).append("\n");
  if (g_holding) {
    g_held.push_back(std::move(line));
    return;
  }
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

void hold_reports(bool hold) {
  g_holding = hold;
  if (hold) return;
  for (const std::string& line : g_held) std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  g_held.clear();
}

}  // namespace talvenik
