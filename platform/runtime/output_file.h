// A file the program writes while it runs: the trace, the screenshot, a
// recording. Every write is checked; the first one that fails writes one
// line on standard error naming the output, the file and the reason
// ("--trace: cannot write 'FILE': No space left on device") and stops that
// output, while the show goes on. any_output_failed() then gives the
// program its own exit status.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace talvenik {

enum class OutputMode {
  // Written in place as it goes, so it can be followed while it grows; a
  // failed write takes back the part of it that got through, so a file ends
  // with the last whole write (a trace: the last whole line).
  Stream,
  // Written to a temporary file beside it and renamed into place when
  // finished: the name holds the whole file or what it held before, never
  // half of it. A device or a pipe is written directly.
  Whole,
};

class OutputFile {
 public:
  // what: the option the file was given to ("--trace"), for the message.
  OutputFile(std::string what, OutputMode mode) : what_(std::move(what)), mode_(mode) {}
  ~OutputFile() { abandon(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates (or truncates) the file; false, after the message, when it cannot.
  bool open(const std::string& path);
  bool is_open() const { return fd_ >= 0; }
  // Writes all of bytes; false once the output has failed.
  bool write(std::string_view bytes);
  // For a Stream file that is whole only with these bytes at its end (a
  // GIF's end mark); set before the first write. Each write then goes in
  // before them, so the file is whole after every write, and one that fails
  // leaves the file as the last whole write did. A pipe or a device gets
  // them once, at finish.
  void end_with(std::string ending) { ending_ = std::move(ending); }
  // Closes the file (and renames it into place); false when anything failed.
  bool finish();
  // Closes without finishing: a Whole file leaves nothing behind.
  void abandon();
  bool failed() const { return failed_; }

 private:
  void fail(int error);
  bool write_before_ending(std::string_view bytes);

  std::string what_;
  OutputMode mode_;
  std::string given_;  // the path as given, for the message
  std::string path_;   // where the file lands (symbolic links followed)
  std::string temp_;  // the file being written, for a Whole file not yet in place
  int fd_ = -1;
  bool regular_ = false;
  off_t good_ = 0;  // bytes written whole
  std::string ending_;
  bool failed_ = false;
};

// True once any output has failed to write.
bool any_output_failed();

// For the start: whether path can be created or written as an output of this
// mode, without changing any file; else false and *why (one line).
bool check_output_path(const std::string& path, OutputMode mode, std::string* why);

// Whether two output paths name the same file, however they are spelled
// (".", "..", symbolic and hard links); /dev/null is never one file.
bool same_output_file(const std::string& a, const std::string& b);

}  // namespace talvenik
