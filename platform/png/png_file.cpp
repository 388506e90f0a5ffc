// The picture as a PNG file.
#include "platform/png/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace talvenik {

namespace {

// libpng reports errors by longjmp, so this keeps no objects with destructors.
bool write_rows(std::FILE* f, const std::uint32_t* argb, png_byte* row) {
  // With null handlers libpng prints its own message on an error, then longjmps.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // An error in a libpng call below returns here with a nonzero value, so this branch frees both
  // structs; info may be null.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t v = argb[y * kScreenWidth + x];
      // The casts keep the low eight bits: 0x00AA5500 gives AA, 55, 00, and the top byte is
      // dropped.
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

bool write_png(const Surface& s, const char* path) {
  if (!path) return false;
  // Both buffers belong to this function, whose frame the longjmp never crosses, so they are freed
  // on failure too.
  std::vector<std::uint32_t> argb(s.pixels.size());
  std::vector<png_byte> row(kScreenWidth * 3);
  to_argb(s, argb.data());
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool written = write_rows(f, argb.data(), row.data());
  // fclose stands first so that the file is closed even after failed encoding; its last flush can
  // still turn success into failure.
  return std::fclose(f) == 0 && written;
}

}  // namespace talvenik
