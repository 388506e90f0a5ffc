// Reading a whole file, for the tests that look at what the program wrote.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace talvenik::testing {

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);
// The same, empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) { return read_whole_file(path).value_or(""); }

}  // namespace talvenik::testing
