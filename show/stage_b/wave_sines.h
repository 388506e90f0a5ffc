// The sines of stage B's waves: wave k at column j is sin(k + j / 200 *
// 6.2831853), the same at every call, so the values the sine scenes reach
// (k 0..298, j 30..k + 579) are worked out once and kept.
#pragma once

#include <vector>

namespace talvenik::stage_b {

namespace wave_detail {
inline constexpr int kLastWave = 298, kFirstColumn = 30, kRowBase = 550;  // row k holds j 30..k + 579
// Where row k starts: the rows before it hold 550, 551, ... values.
constexpr long row_start(int k) { return long{k} * kRowBase + long{k} * (k - 1) / 2; }
constexpr bool kept(int k, int j) { return k >= 0 && k <= kLastWave && j >= kFirstColumn && j < kFirstColumn + kRowBase + k; }
std::vector<double> work_out_sines();
// The scenes' own sine, for a wave or a column beyond what is kept.
double fresh_sine(int k, int j);
inline const std::vector<double>& kept_sines() {
  static const std::vector<double> sines = work_out_sines();
  return sines;
}
}  // namespace wave_detail

// Wave k's sine at column j: kept for the scenes' reach, worked out afresh
// beyond it. Inline: the scenes look one up for every pixel they put.
inline double wave_sine(int k, int j) {
  using namespace wave_detail;
  if (!kept(k, j)) [[unlikely]]
    return fresh_sine(k, j);
  return kept_sines()[static_cast<std::size_t>(row_start(k) + (j - kFirstColumn))];
}

}  // namespace talvenik::stage_b
