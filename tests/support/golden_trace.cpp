#include "support/golden_trace.h"

#include "support/trace_form.h"

#include <lzma.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace talvenik::testing {

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(TALVENIK_SOURCE_DIR) / "tests" / "catalogues" / "golden";
const fs::path kOutDir = fs::path(TALVENIK_BINARY_DIR) / "golden-out";

std::optional<std::string> read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool write_file(const fs::path& p, const std::string& data) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << data;
  return static_cast<bool>(out.flush());
}

std::string xz(const std::string& text) {
  std::string out(lzma_stream_buffer_bound(text.size()), '\0');
  std::size_t pos = 0;
  if (lzma_easy_buffer_encode(9, LZMA_CHECK_CRC32, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()),
                              text.size(), reinterpret_cast<std::uint8_t*>(out.data()), &pos,
                              out.size()) != LZMA_OK)
    return {};
  out.resize(pos);
  return out;
}

std::optional<std::string> unxz(const std::string& data) {
  lzma_stream s = LZMA_STREAM_INIT;
  if (lzma_stream_decoder(&s, UINT64_MAX, 0) != LZMA_OK) return std::nullopt;
  std::string out;
  std::vector<std::uint8_t> chunk(1 << 16);
  s.next_in = reinterpret_cast<const std::uint8_t*>(data.data());
  s.avail_in = data.size();
  lzma_ret r = LZMA_OK;
  while (r == LZMA_OK) {
    s.next_out = chunk.data();
    s.avail_out = chunk.size();
    r = lzma_code(&s, LZMA_FINISH);
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - s.avail_out);
  }
  lzma_end(&s);
  if (r != LZMA_STREAM_END) return std::nullopt;
  return out;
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

::testing::AssertionResult matches_golden_trace(const std::string& name, const std::string& actual) {
  if (const auto faults = trace_form_faults(actual); !faults.empty()) {
    auto failure = ::testing::AssertionFailure() << "the trace of " << name << " is not well formed:";
    for (const std::string& f : faults) failure << "\n" << f;
    return failure;
  }
  const fs::path plain = kGoldenDir / (name + ".trace");
  const fs::path packed = kGoldenDir / (name + ".trace.xz");
  if (const char* update = std::getenv("TALVENIK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    const bool pack = actual.size() > kPlainLimit;
    fs::remove(pack ? plain : packed);
    if (!write_file(pack ? packed : plain, pack ? xz(actual) : actual))
      return ::testing::AssertionFailure() << "cannot write the golden of " << name;
    return ::testing::AssertionSuccess();
  }
  std::optional<std::string> expected = read_file(plain);
  if (!expected) {
    if (auto data = read_file(packed)) expected = unxz(*data);
  }
  if (!expected)
    return ::testing::AssertionFailure() << "no golden trace " << plain.string()
                                         << " (make golden writes it; read it against the steps)";
  if (*expected == actual) return ::testing::AssertionSuccess();
  const std::string diff = line_diff(*expected, actual);
  write_file(kOutDir / (name + ".actual"), actual);
  write_file(kOutDir / (name + ".diff"), line_diff(*expected, actual, SIZE_MAX));
  return ::testing::AssertionFailure() << name << " differs from its golden trace (whole run in "
                                       << (kOutDir / (name + ".actual")).string() << "):\n"
                                       << diff;
}

}  // namespace talvenik::testing
