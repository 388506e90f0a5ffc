// The call trace: one line per classic call, written through a buffer. When
// no trace file is open every method returns at its first test. A write
// that fails stops the trace (with one line on standard error, see
// OutputFile); the show goes on.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/output_file.h"

namespace talvenik {

class Trace {
 public:
  Trace() = default;
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  // Opens FILE for writing (truncating); false, after the --trace message,
  // when it cannot be written.
  bool open(const std::string& path);
  // Collects the trace in memory instead (tests); text() gives it.
  void open_in_memory();
  void close();
  bool active() const { return active_; }

  // "name f1 f2 ..." (the test is inline: a pixel call costs nothing more
  // when no trace is open)
  void call(std::string_view name, std::initializer_list<long long> fields = {}) {
    if (active_) write_call(name, fields);
  }
  // "name f1 ... \"text\"": the text quoted and escaped, after any fields.
  void call_text(std::string_view name, std::string_view text);
  // "name N x0 y0 x1 y1 ..."
  void call_points(std::string_view name, int numpoints, const int* points);
  // "# text"
  void comment(std::string_view text);
  void flush();

  // A scene routine called by a stage entry. With routine marks on (a stage
  // entry's golden), the routine shows as the one line "# routine NAME A B"
  // and its own calls stay out of the trace (its own golden has them); with
  // them off (every --trace run) nothing changes.
  void set_routine_marks(bool on) { routine_marks_ = on; }
  void enter_routine(std::string_view name, std::span<const int> args);
  void leave_routine();

  // The lines written so far (in-memory traces only).
  const std::string& text() const { return buffer_; }

  // The quoting of outtext: bytes outside 0x20..0x7e, the double quote and
  // the backslash become \xHH with lower-case hex digits.
  static std::string quote(std::string_view text);

 private:
  void write_call(std::string_view name, std::initializer_list<long long> fields);
  void number(long long v);
  void end_line();

  bool active_ = false;
  bool in_memory_ = false;
  bool routine_marks_ = false;
  int routine_depth_ = 0;   // marked routines running, one inside another
  bool muted_ = false;      // active_ was cleared for a marked routine
  OutputFile file_{"--trace", OutputMode::Stream};
  std::string buffer_;
};

}  // namespace talvenik
