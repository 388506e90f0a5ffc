#include "platform/runtime/messages.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

namespace talvenik {

namespace {

// The lines held, in a buffer of their own so that a signal handler can
// write them with write(2) alone: the length is published once a line's
// bytes are in, so a handler that interrupts report() writes whole lines.
// Lines past the buffer are dropped, and the last one says so.
constexpr char kDropped[] = "talvenik: later lines were dropped\n";
constexpr std::size_t kHeldBytes = 8192;
bool g_holding = false;
bool g_dropping = false;  // the buffer is full: lines go until it is written
char g_held[kHeldBytes];
std::atomic<std::size_t> g_held_length{0};
static_assert(std::atomic<std::size_t>::is_always_lock_free);

void keep_held(const std::string& line) {
  constexpr std::size_t kMarker = sizeof kDropped - 1;  // always room for it
  if (g_dropping) return;
  const std::size_t at = g_held_length.load();
  const bool fits = at + line.size() + kMarker <= kHeldBytes;
  std::memcpy(g_held + at, fits ? line.data() : kDropped, fits ? line.size() : kMarker);
  g_held_length.store(at + (fits ? line.size() : kMarker));
  g_dropping = !fits;
}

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
  if (g_holding) return keep_held(line);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

void hold_reports(bool hold) {
  g_holding = hold;
  if (hold) return;
  std::fflush(stderr);
  write_held_reports();
}

void write_held_reports() {
  const std::size_t n = g_held_length.exchange(0);
  g_dropping = false;
  for (std::size_t done = 0; done < n;) {
    const ssize_t w = ::write(STDERR_FILENO, g_held + done, n - done);
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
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
