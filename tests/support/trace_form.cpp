/*
 * Checks the form of trace text and says in words what is wrong. trace_form_faults cuts the text
 * into lines and hands each to trace_line_fault, which looks the first word up in the table and
 * checks the fields after it; outtext's string has its own check. An empty message means no fault.
 * A line's check stops at its first fault, while the walk through the text goes on to the end so
 * that later ones are counted.
 */
#include "support/trace_form.h"

#include <array>
#include <utility>

namespace talvenik::testing {

namespace {

// Calls and their integer fields (the arguments, then any value read back);
// -1: a count, then that many x y pairs. outtext is read on its own.
constexpr int kPoints = -1;
// The size must follow the entries: set too high, it leaves a nameless call of no fields, which a
// line starting with a blank could match.
constexpr std::array<std::pair<std::string_view, int>, 38> kCalls{{
    {"registerdriver", 0}, {"registerfont", 0},   {"initgraph", 1},       {"graphresult", 1},
    {"closegraph", 0},     {"cleardevice", 0},    {"setcolor", 1},        {"setbkcolor", 1},
    {"setlinestyle", 3},   {"setfillstyle", 2},   {"settextstyle", 3},    {"setusercharsize", 4},
    {"settextjustify", 2}, {"setviewport", 5},    {"moveto", 2},          {"linerel", 2},
    {"line", 4},           {"rectangle", 4},      {"circle", 3},          {"arc", 5},
    {"ellipse", 6},        {"pieslice", 5},       {"fillellipse", 4},     {"floodfill", 3},
    {"putpixel", 3},       {"getpixel", 3},       {"getimage", 4},        {"putimage", 3},
    {"fillpoly", kPoints}, {"drawpoly", kPoints}, {"delay", 1},           {"kbhit", 1},
    {"getch", 1},          {"biosequip", 1},      {"gettime", 4},         {"_dos_getdate", 4},
    {"srand", 1},          {"randomize", 1},
}};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); }
int hex_value(char c) { return is_digit(c) ? c - '0' : c - 'a' + 10; }

// As the trace writes a number: an optional minus, no leading zero, no "-0".
bool is_integer(std::string_view f) {
  const std::string_view digits = f.starts_with('-') ? f.substr(1) : f;
  // 0 alone passes; -0 needs its own test, because its digits are just 0. A lone minus has no
  // digits and fails.
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0') || f == "-0") return false;
  for (char c : digits)
    if (!is_digit(c)) return false;
  return true;
}

// A byte the string may hold as itself.
bool is_plain(unsigned char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; }

std::string outtext_fault(std::string_view quoted) {
  // The size test comes first: a single quote mark would count as both the opening and the closing
  // one.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
    return "outtext takes one string in double quotes";
  const std::string_view body = quoted.substr(1, quoted.size() - 2);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(body[i]);
    if (c == '\\') {
      if (i + 3 >= body.size() || body[i + 1] != 'x' || !is_hex(body[i + 2]) || !is_hex(body[i + 3]))
        return "an escape is \\x and two lower-case hex digits";
      // Gives each byte one spelling: \x41 is refused because A is plain, \x22 is accepted because
      // the quote is not.
      if (is_plain(static_cast<unsigned char>(hex_value(body[i + 2]) * 16 + hex_value(body[i + 3]))))
        return "a printable byte is written as itself, not escaped";
      // With the loop's own step this passes the four characters of \xHH.
      i += 3;
    } else if (!is_plain(c)) {
      return "\", \\ and bytes outside 0x20..0x7e are written \\xHH";
    }
  }
  return {};
}

}  // namespace

std::string trace_line_fault(std::string_view line) {
  if (line.starts_with('#')) return {};
  if (line.empty()) return "an empty line";
  const std::size_t blank = line.find(' ');
  const std::string_view name = line.substr(0, blank);
  const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
  // Comes before the split at blanks, since the string may hold blanks itself.
  if (name == "outtext") return outtext_fault(rest);
  int want = 0;
  bool known = false;
  for (const auto& [call, fields] : kCalls)
    if (call == name) known = true, want = fields;
  if (!known) return "unknown call '" + std::string(name) + "'";
  if (blank != std::string_view::npos && rest.empty()) return "a blank at the end of the line";

  std::vector<std::string_view> fields;
  for (std::size_t at = 0; blank != std::string_view::npos;) {
    const std::size_t next = rest.find(' ', at);
    // For the last field next is npos, and substr cuts the huge length to what is left. Two blanks
    // in a row, or one at the end, give an empty field, refused below.
    fields.push_back(rest.substr(at, next - at));
    if (next == std::string_view::npos) break;
    at = next + 1;
  }
  for (std::string_view f : fields) {
    if (f.empty()) return "fields are separated by exactly one blank";
    if (!is_integer(f)) return "not an integer: '" + std::string(f) + "'";
  }
  if (want == kPoints) {
    // At most six characters reach stol, so the number cannot overflow. A count of 2 needs 5
    // fields: fillpoly 2 10 10 20 20.
    const long count = fields.empty() || fields[0].size() > 6 ? -1 : std::stol(std::string(fields[0]));
    if (count < 0 || fields.size() != 1 + 2 * static_cast<std::size_t>(count))
      return std::string(name) + " takes a count, then that many x y pairs";
  } else if (fields.size() != static_cast<std::size_t>(want)) {
    return std::string(name) + " takes " + std::to_string(want) + " integer fields, not " +
           std::to_string(fields.size());
  }
  return {};
}

std::vector<std::string> trace_form_faults(std::string_view text, std::size_t limit) {
  std::vector<std::string> faults;
  std::size_t bad = 0, number = 0;
  const auto report = [&](const std::string& why, std::string_view line) {
    // Counts past the limit as well, for the closing line.
    if (++bad <= limit) faults.push_back("line " + std::to_string(number) + ": " + why + ": " + std::string(line.substr(0, 120)));
  };
  for (std::size_t at = 0; at < text.size();) {
    ++number;
    const std::size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end - at);
    // Reported beside any fault of form, so such a line can count twice.
    if (end == std::string_view::npos) report("the last line has no newline", line);
    if (const std::string why = trace_line_fault(line); !why.empty()) report(why, line);
    at = end == std::string_view::npos ? text.size() : end + 1;
  }
  if (bad > limit) faults.push_back("... and " + std::to_string(bad - limit) + " more");
  return faults;
}

}  // namespace talvenik::testing
