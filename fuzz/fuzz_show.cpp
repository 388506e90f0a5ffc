// libFuzzer target: whole frames of the show from the input bytes, a seed
// and pins for the three stages, so the entries run after one another in
// any order with whatever state the entries before them left. Crashes,
// sanitizer reports, hangs (-timeout), a setting left out of range or a
// number text without its end are failures.
//
// Input: frames (1 + byte % 4), the seed (4 bytes), the pin counts (2 bits
// each for A, B and C; 0 leaves that stage to its random pick), then one
// byte per pin (A's, B's, C's). Past the end the input reads as zeros.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"
#include "show/show.h"
#include "show/stage.h"
#include "support/fresh_show.h"
#include "support/surface_calls.h"

namespace {

using namespace talvenik;

struct Bytes {
  const std::uint8_t* data;
  std::size_t size, pos = 0;
  unsigned next() { return pos < size ? data[pos++] : 0u; }
};

std::vector<int> pins(Bytes& in, unsigned count, int table_size) {
  std::vector<int> out;
  for (unsigned n = 0; n < count; ++n) out.push_back(static_cast<int>(in.next() % static_cast<unsigned>(table_size)));
  return out;
}

void check(const FrameState& f) {
  if (!testing::state_in_range(machine().surface)) std::abort();
  if (!std::memchr(f.string, 0, sizeof f.string)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine m;  // reused: a machine holds a surface of 300 KB
  static MachineScope scope(m);
  static const bool opened = (m.open_graphics(), true);
  (void)opened;
  Bytes in{data, size};
  ShowOptions options;
  options.frames = 1 + in.next() % 4;
  std::uint32_t seed = 0;
  for (int n = 0; n < 4; ++n) seed = (seed << 8) | in.next();
  const unsigned counts = in.next();
  options.pins[0] = pins(in, counts & 3u, stage_a_table().size());
  options.pins[1] = pins(in, (counts >> 2) & 3u, stage_b_table().size());
  options.pins[2] = pins(in, (counts >> 4) & 3u, stage_c_table().size());

  FrameState f;
  options.before_clear = [&f] { check(f); };
  testing::start_show(seed);
  show_loop(f, options);
  check(f);
  getch();  // the key that ended the show
  return 0;
}
