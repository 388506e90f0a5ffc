/*
 * Checks a trace against the record kept under its name, or rewrites that record when the
 * environment asks for it. The form is checked first, so a malformed trace is neither stored nor
 * compared. A trace over the limit is stored as a fingerprint, but when comparing, the golden file
 * found decides which form is used. On a mismatch the whole trace is kept in the build tree and
 * the first differing lines go into the message.
 */
#include "support/golden_trace.h"

#include <lzma.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "support/files.h"
#include "support/trace_form.h"

namespace talvenik::testing {

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(TALVENIK_SOURCE_DIR) / "tests" / "catalogues" / "golden";
const fs::path kOutDir = fs::path(TALVENIK_BINARY_DIR) / "golden-out";

// Creates the directory first, since opening a file does not; the flush makes a late write error
// show in the result.
bool write_file(const fs::path& p, const std::string& data) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << data;
  return static_cast<bool>(out.flush());
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace

std::string line_diff(const std::string& expected, const std::string& actual, std::size_t max_lines) {
  const auto e = split_lines(expected), a = split_lines(actual);
  std::size_t head = 0;
  while (head < e.size() && head < a.size() && e[head] == a[head]) ++head;
  // The tail may use only lines the head left over. For a a against a a a the head is 2 and the
  // tail must stay 0, or the unsigned counts below would wrap.
  std::size_t tail = 0;
  while (tail < e.size() - head && tail < a.size() - head && e[e.size() - 1 - tail] == a[a.size() - 1 - tail]) ++tail;
  constexpr std::size_t kContext = 3;
  std::ostringstream out;
  const std::size_t from = head > kContext ? head - kContext : 0;
  out << "@@ line " << head + 1 << ": " << e.size() - head - tail << " golden line(s) became " << a.size() - head - tail
      << " @@\n";
  for (std::size_t i = from; i < head; ++i) out << ' ' << e[i] << '\n';
  const auto side = [&](const std::vector<std::string>& lines, char mark) {
    const std::size_t end = lines.size() - tail;
    for (std::size_t i = head; i < end && i < head + max_lines; ++i) out << mark << lines[i] << '\n';
    if (end > head + max_lines) out << mark << "... " << end - head - max_lines << " more\n";
  };
  side(e, '-');
  side(a, '+');
  for (std::size_t i = e.size() - tail; i < e.size() && i < e.size() - tail + kContext; ++i) out << ' ' << e[i] << '\n';
  return out.str();
}

std::string fingerprint(const std::string& trace) {
  std::map<std::string, std::size_t> calls;
  std::size_t lines = 0;
  std::string first, last;
  std::istringstream in(trace);
  for (std::string l; std::getline(in, l); ++lines) {
    if (lines == 0) first = l;
    last = l;
    // A line without a blank, such as cleardevice, is its own name: find gives npos and substr
    // takes it all.
    ++calls[l.substr(0, l.find(' '))];
  }
  // 16 hex digits and the ending null.
  char crc[17];
  std::snprintf(crc, sizeof crc, "%016llx",
                static_cast<unsigned long long>(
                    lzma_crc64(reinterpret_cast<const std::uint8_t*>(trace.data()), trace.size(), 0)));
  std::ostringstream out;
  out << "# the fingerprint of a trace longer than " << kTextLimit / 1024 << " KiB\n"
      << "lines " << lines << "\nbytes " << trace.size() << "\ncrc64 " << crc << "\nfirst " << first << "\nlast "
      << last << '\n';
  for (const auto& [name, count] : calls) out << "calls " << name << ' ' << count << '\n';
  return out.str();
}

::testing::AssertionResult matches_golden_trace(const std::string& name, const std::string& actual) {
  if (const auto faults = trace_form_faults(actual); !faults.empty()) {
    auto failure = ::testing::AssertionFailure() << "the trace of " << name << " is not well formed:";
    for (const std::string& f : faults) failure << "\n" << f;
    return failure;
  }
  const fs::path whole = kGoldenDir / (name + ".trace");
  const fs::path print = kGoldenDir / (name + ".fingerprint");
  const fs::path kept = kOutDir / (name + ".actual");
  const bool long_trace = actual.size() > kTextLimit;
  const std::string record = long_trace ? fingerprint(actual) : actual;
  if (const char* update = std::getenv("TALVENIK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    // Removes the other form, so a trace that crosses the limit leaves one golden; an old whole
    // text would be found before the new fingerprint.
    fs::remove(long_trace ? whole : print);
    if (!write_file(long_trace ? print : whole, record))
      return ::testing::AssertionFailure() << "cannot write the golden of " << name;
    return ::testing::AssertionSuccess();
  }
  if (const char* keep = std::getenv("TALVENIK_KEEP_TRACES"); keep && std::string(keep) == "1") write_file(kept, actual);
  std::optional<std::string> expected = read_whole_file(whole);
  bool expected_long = false;
  if (!expected && (expected = read_whole_file(print))) expected_long = true;
  if (!expected)
    return ::testing::AssertionFailure() << "no golden trace " << whole.string()
                                         << " (make golden writes it; read it against what the run should draw)";
  // Follows the golden's form, not the length of this run: a trace that has grown past the limit
  // is still compared in full with a whole golden.
  const std::string got = expected_long ? fingerprint(actual) : actual;
  if (*expected == got) return ::testing::AssertionSuccess();
  write_file(kept, actual);
  if (!expected_long) write_file(kOutDir / (name + ".diff"), line_diff(*expected, actual, SIZE_MAX));
  return ::testing::AssertionFailure() << name << " differs from its golden " << (expected_long ? "fingerprint" : "trace")
                                       << " (whole run in " << kept.string() << "):\n"
                                       << line_diff(*expected, got);
}

}  // namespace talvenik::testing
