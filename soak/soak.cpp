// The soak: headless shows with the virtual clock, seed after seed in one
// process, each from a fresh start as the program gives it. Every 1,000
// frames it prints the frames done, the resident memory and the pace; at the
// end it fails when the resident memory grew by more than 1 MiB from frame
// 1,000 on. A frame that takes longer than a minute ends the soak as a hang,
// naming its seed and frame.
//
//   talvenik_soak FIRST_SEED SEEDS FRAMES_PER_SEED
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"
#include "show/show.h"
#include "support/fresh_show.h"

namespace {

constexpr std::int64_t kSampleEvery = 1000;
constexpr long kBaseFrame = 1000;          // memory is measured from here on
constexpr long kAllowedGrowthKib = 1024;
constexpr unsigned kHangSeconds = 60;

volatile sig_atomic_t g_seed = 0;
volatile sig_atomic_t g_frame = 0;

// A frame still running after kHangSeconds: say where, without the stdio
// the interrupted frame may be inside.
void on_hang(int) {
  char text[96];
  const int n = std::snprintf(text, sizeof text, "talvenik_soak: hang: seed %d frame %d ran over %u s\n",
                              static_cast<int>(g_seed), static_cast<int>(g_frame), kHangSeconds);
  if (n > 0) (void)!write(2, text, static_cast<std::size_t>(n));
  _exit(3);
}

// Read with plain system calls: a FILE would be allocated and freed at each
// sample, and in the sanitizer build its freed buffers stay resident.
long resident_kib() {
  char text[128] = {};
  const int fd = ::open("/proc/self/statm", O_RDONLY);
  if (fd < 0) return 0;
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return 0;
  char* field = nullptr;
  std::strtol(text, &field, 10);                        // total pages
  const long resident = std::strtol(field, nullptr, 10);  // resident pages
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool parse(const char* text, long* out) {
  char* end = nullptr;
  *out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && *out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace talvenik;
  long first_seed = 0, seeds = 0, frames_per_seed = 0;
  if (argc != 4 || !parse(argv[1], &first_seed) || !parse(argv[2], &seeds) || !parse(argv[3], &frames_per_seed) ||
      seeds < 1 || frames_per_seed < 1) {
    std::fprintf(stderr, "usage: talvenik_soak FIRST_SEED SEEDS FRAMES_PER_SEED\n");
    return 2;
  }
  ::signal(SIGALRM, on_hang);

  Machine m;  // headless, virtual clock, no trace
  MachineScope scope(m);
  m.open_graphics();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point sample_start = start;
  std::int64_t frames = 0;
  long base_kib = 0, highest_kib = 0;
  std::printf("%10s %10s %10s %8s\n", "frames", "rss_kib", "frames/s", "seed");

  for (long seed = first_seed; seed < first_seed + seeds; ++seed) {
    g_seed = static_cast<sig_atomic_t>(seed);
    FrameState f;
    ShowOptions options;
    options.frames = frames_per_seed;
    std::int64_t frame_of_seed = 0;
    options.before_clear = [&] {
      alarm(kHangSeconds);
      g_frame = static_cast<sig_atomic_t>(++frame_of_seed);
      if (frame_of_seed == 1) return;  // the top of the first pass: no frame done yet
      ++frames;
      if (frames % kSampleEvery != 0) return;
      const long kib = resident_kib();
      if (frames == kBaseFrame) base_kib = kib;
      if (frames >= kBaseFrame && kib > highest_kib) highest_kib = kib;
      const Clock::time_point now = Clock::now();
      std::printf("%10" PRId64 " %10ld %10.1f %8ld\n", frames, kib,
                  kSampleEvery / std::chrono::duration<double>(now - sample_start).count(), seed);
      std::fflush(stdout);
      sample_start = now;
    };
    testing::start_show(static_cast<std::uint32_t>(seed));
    show_loop(f, options);
    getch();  // the key that ended this seed's show
  }
  alarm(0);

  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const long growth = highest_kib - base_kib;
  const bool flat = frames < kBaseFrame || growth <= kAllowedGrowthKib;
  std::printf("talvenik_soak: seeds %ld..%ld, %" PRId64 " frames in %.1f s (%.1f frames/s); ", first_seed,
              first_seed + seeds - 1, frames, seconds, static_cast<double>(frames) / seconds);
  if (frames < kBaseFrame)
    std::printf("too few frames to judge the memory\n");
  else
    std::printf("resident %ld KiB at frame %ld, at most %ld KiB after (%+ld KiB): %s\n", base_kib, kBaseFrame,
                highest_kib, growth, flat ? "flat" : "GROWING");
  return flat ? 0 : 1;
}
