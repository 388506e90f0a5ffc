#include "platform/displays/terminal/terminal_keys.h"

#include <charconv>

namespace talvenik {

namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kMaxPartial = 4096;

// How one escape sequence ends, and what it means.
struct Parsed {
  std::size_t length = 0;  // 0: unfinished
  std::optional<Key> key;
};

constexpr Key ext(int scan) { return {scan, true}; }

std::optional<Key> cursor_key(char final) {
  switch (final) {
    case 'A': return ext(kScanUp);
    case 'B': return ext(kScanDown);
    case 'C': return ext(kScanRight);
    case 'D': return ext(kScanLeft);
    case 'H': return ext(kScanHome);
    case 'F': return ext(kScanEnd);
    default: return std::nullopt;
  }
}

// "ESC [ N ~" keys by their first parameter.
std::optional<Key> tilde_key(int n) {
  switch (n) {
    case 1: case 7: return ext(kScanHome);
    case 4: case 8: return ext(kScanEnd);
    case 2: return ext(kScanInsert);
    case 3: return ext(kScanDelete);
    case 5: return ext(kScanPageUp);
    case 6: return ext(kScanPageDown);
    case 11: case 12: case 13: case 14: case 15: return ext(kScanF1 + n - 11);
    case 17: case 18: case 19: case 20: case 21: return ext(kScanF1 + 5 + n - 17);
    case 24: return ext(kScanF12);
    default: return std::nullopt;  // F11 (23) and others: not keys of ours
  }
}

// s starts with "ESC [".
Parsed parse_csi(std::string_view s) {
  if (s.size() < 3) return {};
  if (s[2] == '[') {  // the Linux console's F1..F5: ESC [ [ A..E
    if (s.size() < 4) return {};
    const char c = s[3];
    if (c >= 'A' && c <= 'E') return {4, ext(kScanF1 + (c - 'A'))};
    return {4, std::nullopt};
  }
  std::size_t i = 2;
  while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;  // parameters
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;  // intermediates
  if (i >= s.size()) return {};
  const char final = s[i];
  const std::string_view params = s.substr(2, i - 2);
  Parsed p{i + 1, std::nullopt};
  if (final < 0x40 || final > 0x7E) return p;  // malformed: drop what we have
  const bool private_reply = !params.empty() && (params[0] == '?' || params[0] == '>');
  if (private_reply) return p;
  if (final == '~') {
    int n = 0;  // the first parameter; too many digits leave 0, no key
    std::from_chars(params.data(), params.data() + params.size(), n);
    p.key = tilde_key(n);
  } else {
    p.key = cursor_key(final);  // also with modifiers ("1;5A"): still the arrow
  }
  return p;
}

// s starts with "ESC O".
Parsed parse_ss3(std::string_view s) {
  if (s.size() < 3) return {};
  const char c = s[2];
  if (c >= 'P' && c <= 'S') return {3, ext(kScanF1 + (c - 'P'))};
  if (c == 'M') return {3, Key{kKeyReturn, false}};  // keypad Enter
  return {3, cursor_key(c)};
}

// s starts with ESC and an introducer of a control string (DCS, OSC, APC,
// PM, SOS): it runs to the string terminator ESC \ or BEL.
Parsed parse_string(std::string_view s) {
  for (std::size_t i = 2; i < s.size(); ++i) {
    if (s[i] == '\a') return {i + 1, std::nullopt};
    if (s[i] == kEsc && i + 1 < s.size() && s[i + 1] == '\\') return {i + 2, std::nullopt};
  }
  return {};
}

// s starts with ESC.
Parsed parse_escape(std::string_view s) {
  if (s.size() < 2) return {};
  switch (s[1]) {
    case '[': return parse_csi(s);
    case 'O': return parse_ss3(s);
    case 'P': case ']': case '_': case '^': case 'X': return parse_string(s);
    default: return {1, Key{kKeyEscape, false}};  // ESC then an ordinary key
  }
}

std::optional<Key> plain_key(unsigned char c) {
  if (c == 0x7F) return Key{8, false};  // the Backspace key sends DEL
  // NUL would read as an extended key's prefix; the bytes of UTF-8
  // characters (all 0x80 and above) are not keys of ours.
  if (c == 0 || c >= 0x80) return std::nullopt;
  return Key{c, false};
}

}  // namespace

void TerminalKeyDecoder::feed(std::string_view bytes, std::vector<Key>& out) {
  partial_.append(bytes);
  std::string_view s = partial_;
  while (!s.empty()) {
    if (s[0] == kEsc) {
      const Parsed p = parse_escape(s);
      if (p.length == 0) break;  // wait for the rest
      if (p.key) out.push_back(*p.key);
      s.remove_prefix(p.length);
      continue;
    }
    const auto c = static_cast<unsigned char>(s[0]);
    if (auto k = plain_key(c)) out.push_back(*k);
    s.remove_prefix(1);
  }
  partial_ = std::string(s);
  if (partial_.size() > kMaxPartial) partial_.clear();  // a runaway control string
}

void TerminalKeyDecoder::timeout(std::vector<Key>& out) {
  if (partial_.size() == 1 && partial_[0] == kEsc) out.push_back({kKeyEscape, false});
  partial_.clear();
}

TerminalReplies parse_terminal_replies(std::string_view s) {
  TerminalReplies r;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != kEsc) continue;
    if (s.substr(i, 3) == "\x1b[?") {
      const std::size_t end = s.find('c', i);
      if (end == std::string_view::npos) continue;
      r.answered = true;
      // The parameters between "ESC [ ?" and "c", split at ';'.
      std::string_view params = s.substr(i + 3, end - i - 3);
      while (!params.empty()) {
        const std::size_t semi = params.find(';');
        if (params.substr(0, semi) == "4") r.sixel = true;
        params = semi == std::string_view::npos ? std::string_view{} : params.substr(semi + 1);
      }
    } else if (s.substr(i, 3) == "\x1b_G") {
      const std::size_t end = s.find("\x1b\\", i + 1);
      if (end != std::string_view::npos && s.substr(i, end - i).find(";OK") != std::string_view::npos)
        r.kitty = true;
    }
  }
  return r;
}

}  // namespace talvenik
