/*
 * Reads in binary mode; an empty file gives an empty string, and only a failed open gives nullopt.
 */
#include "support/files.h"

#include <fstream>
#include <sstream>

namespace talvenik::testing {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace talvenik::testing
