// The show's number types. Its int is 16 bits (stored values
// wrap: int16_t), its long 32 bits, and its float is single precision while
// every floating expression is evaluated in double precision in the order
// written. Float gives that rule once: it stores rounded to float and reads
// as double, so zx * zx + zy * zy between two Floats is a double expression.
#pragma once

#include <cmath>
#include <cstdint>

namespace talvenik {

using Int = std::int16_t;
using Long = std::int32_t;

class Float {
 public:
  constexpr Float() = default;
  constexpr Float(double v) : v_(static_cast<float>(v)) {}  // NOLINT: implicit, like the classic float
  constexpr operator double() const { return v_; }          // NOLINT
  constexpr Float& operator=(double v) { v_ = static_cast<float>(v); return *this; }
  constexpr Float& operator+=(double v) { return *this = double(*this) + v; }
  constexpr Float& operator-=(double v) { return *this = double(*this) - v; }
  constexpr Float& operator*=(double v) { return *this = double(*this) * v; }
  constexpr Float& operator/=(double v) { return *this = double(*this) / v; }
  constexpr float value() const { return v_; }

 private:
  float v_ = 0.0f;
};

// A floating value turned into the classic int: truncated toward zero; a
// value outside -32768..32767 (or not a number) gives -32768, the value the
// 16-bit conversion of the show's machine gives on overflow.
constexpr Int to_int(double v) {
  if (!(v > -32769.0 && v < 32768.0)) return INT16_MIN;
  return static_cast<Int>(static_cast<int>(v));
}

// The same into the classic long.
constexpr Long to_long(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<Long>(static_cast<long long>(v));
}

}  // namespace talvenik
