/*
 * Builds trace lines in buffer_ and hands them to the file once 64 KiB have gathered, or at
 * flush() and close(). The recording calls do nothing while active_ is false. A failed write
 * clears it, and so does a marked routine until its outermost leave_routine().
 */
#include "platform/runtime/trace.h"

#include <charconv>

namespace talvenik {

namespace {
constexpr std::size_t kFlushAt = 1 << 16;
}

Trace::~Trace() { close(); }

bool Trace::open(const std::string& path) {
  close();
  if (!file_.open(path)) return false;
  active_ = true;
  in_memory_ = false;
  return true;
}

void Trace::open_in_memory() {
  close();
  buffer_.clear();
  active_ = true;
  in_memory_ = true;
}

// Flushes before finishing the file, or the last lines would be lost. An in-memory trace keeps its
// buffer, so text() still works afterwards.
void Trace::close() {
  flush();
  file_.finish();
  active_ = false;
}

// The buffer holds whole lines only, so a failed write leaves the file
// ending with a whole line.
void Trace::flush() {
  if (in_memory_ || buffer_.empty()) return;
  if (!file_.write(buffer_)) active_ = false;
  buffer_.clear();
}

void Trace::number(long long v) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room.
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
  (void)ec;
  buffer_ += ' ';
  buffer_.append(digits, end);
}

void Trace::end_line() {
  buffer_ += '\n';
  if (!in_memory_ && buffer_.size() >= kFlushAt) flush();
}

void Trace::write_call(std::string_view name, std::initializer_list<long long> fields) {
  buffer_ += name;
  for (long long f : fields) number(f);
  end_line();
}

void Trace::call_text(std::string_view name, std::string_view text) {
  if (!active_) return;
  buffer_ += name;
  buffer_ += " \"";
  buffer_ += quote(text);
  buffer_ += '"';
  end_line();
}

void Trace::call_points(std::string_view name, int numpoints, const int* points) {
  if (!active_) return;
  buffer_ += name;
  number(numpoints);
  // A null array leaves just the name and the count on the line.
  for (int i = 0; points && i < 2 * numpoints; ++i) number(points[i]);
  end_line();
}

void Trace::comment(std::string_view text) {
  if (!active_) return;
  buffer_ += "# ";
  buffer_ += text;
  end_line();
}

void Trace::enter_routine(std::string_view name, std::span<const int> args) {
  // The depth rises even when the trace is inactive, so that leave_routine() stays balanced; a
  // nested routine writes no mark.
  if (!routine_marks_ || routine_depth_++ > 0 || !active_) return;
  buffer_ += "# routine ";
  buffer_ += name;
  for (int a : args) number(a);
  end_line();
  active_ = false;
  muted_ = true;
}

void Trace::leave_routine() {
  if (!routine_marks_ || --routine_depth_ > 0 || !muted_) return;
  active_ = true;
  muted_ = false;
}

std::string Trace::quote(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that b >> 4 stays within 0..15 for high bytes: 0xE9 becomes \xe9.
  for (unsigned char b : text) {
    if (b < 0x20 || b > 0x7e || b == '"' || b == '\\') {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

}  // namespace talvenik
