// Makes the program's icon, at build time, from a screenshot of one of its
// own pictures: a square cut out of it, made small for each size asked for.
//   icongen SHOT.png LEFT TOP SIDE OUTDIR SIZE...
// writes OUTDIR/SIZExSIZE/apps/talvenik.png for each SIZE. Each icon pixel
// takes the brightest picture pixel it covers, so that the show's one-pixel
// lines stay whole and its 16 colours stay as they are at every size.
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& why) {
  std::cerr << "icongen: " << why << "\n";
  std::exit(1);
}

struct Picture {
  int width = 0, height = 0;
  std::vector<png_byte> rgb;  // width * height * 3
  const png_byte* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

Picture read_png(const char* path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) fail(std::string("cannot read ") + path + ": " + image.message);
  image.format = PNG_FORMAT_RGB;
  Picture p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  p.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr))
    fail(std::string("cannot read ") + path + ": " + image.message);
  return p;
}

void write_png(const std::filesystem::path& path, const Picture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, path.c_str(), 0, p.rgb.data(), 0, nullptr))
    fail("cannot write " + path.string() + ": " + image.message);
}

// The square at (left, top) of `side` pixels, `size` pixels wide.
Picture icon(const Picture& shot, int left, int top, int side, int size) {
  Picture out{size, size, std::vector<png_byte>(static_cast<std::size_t>(size) * size * 3)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const png_byte* best = shot.at(left + x * side / size, top + y * side / size);
      for (int sy = top + y * side / size; sy < top + ((y + 1) * side + size - 1) / size; ++sy)
        for (int sx = left + x * side / size; sx < left + ((x + 1) * side + size - 1) / size; ++sx) {
          const png_byte* c = shot.at(sx, sy);
          if (c[0] + c[1] + c[2] > best[0] + best[1] + best[2]) best = c;
        }
      std::copy(best, best + 3, &out.rgb[(static_cast<std::size_t>(y) * size + x) * 3]);
    }
  }
  return out;
}

int number(const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || v < 0 || v > 10000) fail(std::string("not a size: ") + text);
  return static_cast<int>(v);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) fail("usage: icongen SHOT.png LEFT TOP SIDE OUTDIR SIZE...");
  const Picture shot = read_png(argv[1]);
  const int left = number(argv[2]), top = number(argv[3]), side = number(argv[4]);
  if (side == 0 || left + side > shot.width || top + side > shot.height) fail("the square lies outside the picture");
  for (int n = 6; n < argc; ++n) {
    const int size = number(argv[n]);
    if (size == 0) fail("an icon of no pixels");
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(argv[5]) / name / "apps";
    std::filesystem::create_directories(dir);
    write_png(dir / "talvenik.png", icon(shot, left, top, side, size));
  }
  return 0;
}
