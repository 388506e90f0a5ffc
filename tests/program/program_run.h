// Runs the real program as a user would and collects what it left: exit
// status, standard output and error, the trace. Every trace is also put
// through the project's trace checker when it is there.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace talvenik::testing {

struct ProgramRun {
  int status = -1;  // exit status; 128 + N when killed by signal N
  std::string out, err;
  std::vector<std::string> trace;  // the --trace lines, when traced
  std::string dir;                 // a fresh directory for this run's files
};

struct RunSetup {
  std::vector<std::string> args;
  bool trace = true;  // add --trace DIR/trace.txt
  std::vector<std::pair<std::string, std::string>> env;  // value "" unsets
  // A full disk: no file can grow past this many bytes (writes past it fail
  // with EFBIG, SIGXFSZ being ignored); 0: no limit.
  long file_size_limit = 0;
  // Where standard output goes: a file (ProgramRun::out); a pipe whose
  // reader takes 100 bytes and leaves, as `| head -c 100` does; /dev/full;
  // nowhere (closed); a pipe whose reader left before the start, SIGPIPE
  // ignored.
  enum class Stdout { File, Head, Full, Closed, ReaderGone };
  Stdout stdout_to = Stdout::File;
  // Sent to the program this many milliseconds after its start (0: none).
  int signal = 0;
  int signal_after_ms = 0;
};

ProgramRun run_program(const RunSetup& setup);

// The usual headless, virtual-clock run with these arguments.
ProgramRun run_headless(std::vector<std::string> args);

// A fixture trace: fixtures/NAME.trace, in which a line "<< OTHER" stands
// for the whole of fixtures/OTHER.trace.
std::vector<std::string> fixture(const std::string& name);

// The picture in a PNG file (a --screenshot) as RGB bytes, its width in
// *width; empty when it cannot be read.
std::vector<unsigned char> read_picture(const std::string& path, int* width);

// Lines joined with newlines, for readable failure output.
std::string joined(const std::vector<std::string>& lines);

}  // namespace talvenik::testing
