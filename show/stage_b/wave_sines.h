// The sines of stage B's waves: wave k at column j is sin(k + j / 200 *
// 6.2831853), the same at every call, so the values the sine scenes reach
// (k 0..298, j 30..k + 579) are worked out once and kept.
#pragma once

namespace talvenik::stage_b {

// Wave k's sine at column j: kept for the scenes' reach, worked out afresh
// beyond it.
double wave_sine(int k, int j);

}  // namespace talvenik::stage_b
