// Whole screens compared with golden PNG pictures.
#include "pictures/golden_pictures.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace talvenik::testing {

namespace {

// Gives three bytes a pixel, red first, in the order of s.pixels. matches_golden walks the result
// in steps of three, and write_rgb hands it to libpng as it is.
std::vector<std::uint8_t> rgb_of(const Surface& s) {
  std::vector<std::uint32_t> argb(s.pixels.size());
  to_argb(s, argb.data());
  std::vector<std::uint8_t> rgb(argb.size() * 3);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    // Each cast keeps the low eight bits: 0x00FFAA55 gives 0xFF, then 0xFFAA cut to 0xAA, then
    // 0x55. The top byte is dropped.
    rgb[i * 3] = static_cast<std::uint8_t>(argb[i] >> 16);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(argb[i] >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(argb[i]);
  }
  return rgb;
}

// The caller must pass kScreenWidth * kScreenHeight * 3 bytes, because libpng takes the size from
// image and not from the vector. A row stride of 0 means rows without padding.
bool write_rgb(const std::string& path, const std::vector<std::uint8_t>& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// Succeeds only for a picture of exactly the screen's size, which the comparing loop in
// matches_golden relies on.
bool read_rgb(const std::string& path, std::vector<std::uint8_t>& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Set after the header is read, since that call stores the file's own format here. libpng then
  // converts to RGB, whatever the file holds.
  image.format = PNG_FORMAT_RGB;
  if (image.width != kScreenWidth || image.height != kScreenHeight) {
    // png_image_finish_read releases the reader's state itself, so only this early return has to.
    png_image_free(&image);
    return false;
  }
  rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

}  // namespace

::testing::AssertionResult matches_golden(const Surface& s, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path golden_dir = fs::path(TALVENIK_SOURCE_DIR) / "tests/pictures/golden";
  const fs::path picture_dir = fs::path(TALVENIK_BINARY_DIR) / "pictures";
  const fs::path golden = golden_dir / (name + ".png");
  const std::vector<std::uint8_t> actual = rgb_of(s);
  std::error_code ec;
  fs::create_directories(picture_dir, ec);
  // Saved before the golden is looked at, so the picture can be viewed even when no golden exists.
  // The verdict does not depend on this write.
  write_rgb((picture_dir / (name + ".png")).string(), actual);

  const char* update = std::getenv("TALVENIK_UPDATE_GOLDEN");
  // Only the exact value 1 rewrites the golden; "0" or "yes" still compares.
  if (update && std::string(update) == "1") {
    fs::create_directories(golden_dir, ec);
    if (!write_rgb(golden.string(), actual)) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess();
  }
  std::vector<std::uint8_t> expected;
  if (!read_rgb(golden.string(), expected))
    return ::testing::AssertionFailure() << "no golden picture " << golden
                                         << " (run with TALVENIK_UPDATE_GOLDEN=1 to make it)";
  std::vector<std::uint8_t> diff(actual.size());
  int differing = 0;
  for (std::size_t i = 0; i < actual.size(); i += 3) {
    const bool same = std::memcmp(&actual[i], &expected[i], 3) == 0;
    // Counts pixels, not channels: one that differs in red and blue adds 1.
    differing += same ? 0 : 1;
    // Matching pixels are dimmed to a quarter, 200 becoming 50, so that the pure red ones stand
    // out.
    diff[i] = same ? static_cast<std::uint8_t>(actual[i] / 4) : 255;
    diff[i + 1] = same ? static_cast<std::uint8_t>(actual[i + 1] / 4) : 0;
    diff[i + 2] = same ? static_cast<std::uint8_t>(actual[i + 2] / 4) : 0;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  const fs::path actual_path = picture_dir / (name + ".actual.png"), diff_path = picture_dir / (name + ".diff.png");
  write_rgb(actual_path.string(), actual);
  write_rgb(diff_path.string(), diff);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << golden << "; see " << actual_path
                                       << " and " << diff_path;
}

}  // namespace talvenik::testing
