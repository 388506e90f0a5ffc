/*
 * Fills the flat table behind wave_sine and computes single sines beyond its reach by the same
 * formula.
 */
#include "show/stage_b/wave_sines.h"

#include "platform/runtime/classic.h"

namespace talvenik::stage_b::wave_detail {

double fresh_sine(int k, int j) { return talvenik::sin(k + j / 200.0 * 6.2831853); }

std::vector<double> work_out_sines() {
  // row_start(299) is one past the last row: 164450 + 44551 = 209001 values.
  std::vector<double> s(static_cast<std::size_t>(row_start(kLastWave + 1)));
  for (int k = 0; k <= kLastWave; k++)
    for (int j = kFirstColumn; j < kFirstColumn + kRowBase + k; j++)
      s[static_cast<std::size_t>(row_start(k) + (j - kFirstColumn))] = fresh_sine(k, j);
  return s;
}

}  // namespace talvenik::stage_b::wave_detail
