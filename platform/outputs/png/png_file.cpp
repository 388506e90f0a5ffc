// The picture as a PNG file.
#include "platform/outputs/png/png_file.h"

#include <png.h>

#include <string>
#include <vector>

#include "platform/runtime/messages.h"
#include "platform/runtime/output_file.h"

namespace talvenik {

namespace {

// libpng's own messages stay unsaid: an error ends the encoding and our
// caller says what failed.
[[noreturn]] void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

void append_bytes(png_structp png, png_bytep data, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
void no_flush(png_structp) {}

// Encodes into memory, so that every failure to write is the file's.
// libpng reports errors by longjmp, so this keeps no objects with destructors.
bool encode(const std::uint32_t* argb, png_byte* row, std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, append_bytes, no_flush);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t v = argb[y * kScreenWidth + x];
      row[x * 3 + 0] = static_cast<png_byte>(v >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(v >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(v);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const Surface& s, const char* path, const char* what) {
  if (!path) return false;
  std::vector<std::uint32_t> argb(s.pixels.size());
  std::vector<png_byte> row(kScreenWidth * 3);
  to_argb(s, argb.data());
  std::string bytes;
  if (!encode(argb.data(), row.data(), &bytes)) {
    report(std::string(what) + ": cannot make the PNG picture for " + quoted(path));
    return false;
  }
  OutputFile file(what, OutputMode::Whole);
  return file.open(path) && file.write(bytes) && file.finish();
}

}  // namespace talvenik
