#include "show/stage_b/wave_sines.h"

#include <vector>

#include "platform/runtime/classic.h"

namespace talvenik::stage_b {

namespace {

constexpr int kLastWave = 298, kFirstColumn = 30, kRowBase = 550;  // row k holds j 30..k + 579

double angle_of(int j) { return j / 200.0 * 6.2831853; }

// Where row k starts: the rows before it hold 550, 551, ... values.
constexpr long row_start(int k) { return long{k} * kRowBase + long{k} * (k - 1) / 2; }

const std::vector<double>& kept_sines() {
  static const std::vector<double> sines = [] {
    std::vector<double> s(static_cast<std::size_t>(row_start(kLastWave + 1)));
    for (int k = 0; k <= kLastWave; k++)
      for (int j = kFirstColumn; j < kFirstColumn + kRowBase + k; j++)
        s[static_cast<std::size_t>(row_start(k) + (j - kFirstColumn))] = talvenik::sin(k + angle_of(j));
    return s;
  }();
  return sines;
}

}  // namespace

double wave_sine(int k, int j) {
  if (k < 0 || k > kLastWave || j < kFirstColumn || j >= kFirstColumn + kRowBase + k)
    return talvenik::sin(k + angle_of(j));
  return kept_sines()[static_cast<std::size_t>(row_start(k) + (j - kFirstColumn))];
}

}  // namespace talvenik::stage_b
