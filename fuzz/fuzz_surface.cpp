// libFuzzer target: the input bytes become a sequence of surface calls with
// arbitrary arguments. Crashes, sanitizer reports, hangs (-timeout), any
// setting left out of range and any changed pixel outside the surface's
// damage are failures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/raster/surface.h"
#include "support/surface_calls.h"

namespace {

// Four bytes a number; past the end the input reads as zeros.
struct ByteSource {
  const std::uint8_t* data;
  std::size_t size, pos = 0;
  int next() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | (pos < size ? data[pos++] : 0u);
    return static_cast<int>(v);
  }
  bool done() const { return pos >= size; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static talvenik::Surface* surface = new talvenik::Surface;  // reused: a surface is 300 KB
  surface->reset();
  ByteSource src{data, size};
  talvenik::testing::SurfaceCaller<ByteSource> caller(src);
  static talvenik::Surface* before = new talvenik::Surface;
  for (int calls = 0; calls < 64 && !src.done(); ++calls) {
    surface->damage.clear();
    *before = *surface;
    caller.call(*surface);
    if (!talvenik::testing::state_in_range(*surface)) std::abort();
    if (!talvenik::testing::damage_covers_changes(*before, *surface)) std::abort();
  }
  return 0;
}
