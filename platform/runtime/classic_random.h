// rand and random, inline: the scenes draw them for every dot and every
// choice, and with the range a literal, random's remainder needs no division.
// They reach the current machine's generator through one pointer that
// MachineScope keeps, so the scenes that include this do not see the machine.
#pragma once

#include <cstdint>

namespace talvenik {

// The generator: state = state * 22695477 + 1 (mod 2^32), rand = bits 16..30.
class Generator {
 public:
  void seed(std::uint32_t s) { state_ = s; }
  int next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 1;
};

namespace random_detail {
extern Generator* current;  // the current machine's; null when none is current
Generator& fallback();      // the machine's fallback when none is current
inline Generator& generator() { return current ? *current : fallback(); }
}  // namespace random_detail

inline int rand() { return random_detail::generator().next(); }

inline int random(int num) {
  const int r = rand();
  return num == 0 ? 0 : r % num;  // random(0) would divide by zero: it gives 0
}

}  // namespace talvenik
