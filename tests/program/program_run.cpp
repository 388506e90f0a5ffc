/*
 * Forks and execs the program with its standard streams redirected into files of a new directory,
 * waits for it, then reads those files back into a ProgramRun. What a RunSetup asks for, apart
 * from the signal, is applied in the child between fork and exec, so the test process keeps its
 * own environment, streams and limits. Menu tests compare such a trace with the lines fixture
 * returns, both passed through joined.
 */
#include "program_run.h"

#include <fcntl.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/trace_form.h"

namespace talvenik::testing {

namespace {

// A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The process id keeps parallel test processes apart, the counter the runs within one process.
std::string fresh_dir() {
  static std::atomic<int> counter{0};
  const std::string dir = ::testing::TempDir() + "talvenik-program-" + std::to_string(::getpid()) + "-" +
                          std::to_string(counter++);
  ::mkdir(dir.c_str(), 0755);
  return dir;
}

bool file_exists(const char* path) { return ::access(path, F_OK) == 0; }
}  // namespace

ProgramRun run_program(const RunSetup& setup) {
  ProgramRun run;
  run.dir = fresh_dir();
  const std::string out = run.dir + "/stdout", err = run.dir + "/stderr", trace = run.dir + "/trace.txt";
  std::vector<std::string> args{TALVENIK_PROGRAM};
  args.insert(args.end(), setup.args.begin(), setup.args.end());
  if (setup.trace) args.insert(args.end(), {"--trace", trace});

  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& [name, value] : setup.env) {
      if (value.empty())
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    ::dup2(::open("/dev/null", O_RDONLY), 0);
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    // The stdout file already exists by now, so when one of these cases replaces descriptor 1,
    // run.out comes from a file that stays empty.
    if (setup.stdout_to == RunSetup::Stdout::Full) ::dup2(::open("/dev/full", O_WRONLY), 1);
    if (setup.stdout_to == RunSetup::Stdout::Closed) ::close(1);
    if (setup.stdout_to == RunSetup::Stdout::ReaderGone) {
      int ends[2];
      if (::pipe(ends) != 0) ::_exit(126);
      ::close(ends[0]);
      ::dup2(ends[1], 1);
      ::close(ends[1]);
      ::signal(SIGPIPE, SIG_IGN);  // kept through exec
    }
    // The reader is a child of the child, so the waitpid below still waits for the program itself.
    // Each side closes the end it does not use: otherwise the reader would never see end of file,
    // and the program's writes would not fail once the reader has left.
    if (setup.stdout_to == RunSetup::Stdout::Head) {
      int ends[2];
      if (::pipe(ends) != 0) ::_exit(126);
      if (::fork() == 0) {
        ::close(ends[1]);
        char taken[100];
        for (std::size_t got = 0; got < sizeof taken;) {
          const ssize_t n = ::read(ends[0], taken + got, sizeof taken - got);
          if (n <= 0) break;
          got += static_cast<std::size_t>(n);
        }
        ::_exit(0);
      }
      ::dup2(ends[1], 1);
      ::close(ends[0]);
      ::close(ends[1]);
    }
    // The limit holds for each file the program writes, its stderr and trace included.
    if (setup.file_size_limit > 0) {
      const rlimit limit{static_cast<rlim_t>(setup.file_size_limit), static_cast<rlim_t>(setup.file_size_limit)};
      ::signal(SIGXFSZ, SIG_IGN);
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::alarm(60);  // a run that hangs is killed, and fails as a signal
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // The child has not been waited for yet, so its id cannot have passed to another process even if
  // it has already ended.
  if (setup.signal) {
    ::usleep(static_cast<useconds_t>(setup.signal_after_ms) * 1000);
    ::kill(pid, setup.signal);
  }
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  // A run killed by SIGTERM (15) gives 143, the same as one that exits with 143.
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  run.out = read_file(out);
  run.err = read_file(err);
  if (setup.trace && file_exists(trace.c_str())) {
    const std::string text = read_file(trace);
    run.trace = split_lines(text);
    const std::vector<std::string> faults = trace_form_faults(text);
    EXPECT_TRUE(faults.empty()) << "the trace is not well formed:\n" << joined(faults);
  }
  return run;
}

ProgramRun run_headless(std::vector<std::string> args) {
  args.insert(args.begin(), {"--display", "headless", "--no-delay"});
  RunSetup setup;
  setup.args = std::move(args);
  return run_program(setup);
}

std::vector<std::string> fixture(const std::string& name) {
  const std::string path = std::string(TALVENIK_PROGRAM_FIXTURES) + "/" + name + ".trace";
  EXPECT_TRUE(file_exists(path.c_str())) << path;
  std::vector<std::string> lines;
  for (const std::string& line : split_lines(read_file(path))) {
    // Included fixtures may include others, but never themselves, directly or in a circle, or the
    // recursion would not end.
    if (line.starts_with("<< ")) {
      const auto inner = fixture(line.substr(3));
      lines.insert(lines.end(), inner.begin(), inner.end());
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// Rows are packed without padding: pixel (x, y) starts at byte 3 * (y * width + x), and the height
// is size / (3 * width). *width is set only on success.
std::vector<unsigned char> read_picture(const std::string& path, int* width) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  return rgb;
}

}  // namespace talvenik::testing
