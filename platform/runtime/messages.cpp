#include "platform/runtime/messages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace talvenik {

namespace {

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
  std::string out(1, '\'');
  out.append(escaped(value)).push_back('\'');
  return out;
}

std::string escaped(std::string_view value, std::size_t longest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < value.size(); ++shown) {
    if (shown == longest) {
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

CaughtStderr::CaughtStderr() {
  std::fflush(stderr);
  scratch_ = std::tmpfile();
  saved_ = scratch_ ? ::dup(STDERR_FILENO) : -1;
  if (saved_ >= 0) ::dup2(::fileno(scratch_), STDERR_FILENO);
}

CaughtStderr::~CaughtStderr() {
  if (saved_ >= 0) {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  if (scratch_) std::fclose(scratch_);
}

std::vector<std::string> CaughtStderr::lines() const {
  std::vector<std::string> out;
  if (saved_ < 0) return out;
  std::fflush(stderr);
  char text[1024];
  const ssize_t n = ::pread(::fileno(scratch_), text, sizeof text, 0);
  std::string_view rest(text, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  while (!rest.empty()) {
    const auto nl = rest.find('\n');
    out.push_back(escaped(rest.substr(0, nl), 100));
    rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
  }
  return out;
}

}  // namespace talvenik
