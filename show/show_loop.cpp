// The frame loop: clear, key test, axes and dots, the per-frame parameters,
// then stages A, B and C with the pauses between them.
#include <string>

#include "platform/runtime/classic.h"
#include "platform/runtime/show_services.h"
#include "show/show.h"
#include "show/stage.h"

namespace talvenik {

namespace {

// The key test of the loop. The frame and time limits of the command line
// act as a key typed just before the test, so the trace reads "kbhit 1" and
// the key stays in the buffer like any key that ends the show.
bool key_waiting(std::int64_t frames_done, const ShowOptions& options) {
  const bool frames_up = options.frames && frames_done >= *options.frames;
  const bool time_up = options.end_at_ms && show_services::clock_ms() >= *options.end_at_ms;
  if (frames_up || time_up) show_services::type_end_key();
  return kbhit() != 0;
}

// Draws the pick (random over the whole table), replaces it by the pinned
// entry for this frame, if any, notes it in the trace and runs the entry.
void run_stage(const Stage& stage, Int& pick, std::int64_t frame, const std::vector<int>& pins,
               FrameState& f) {
  pick = random(stage.size());
  const Int drawn = pick;
  if (!pins.empty()) pick = static_cast<Int>(pins[static_cast<std::size_t>((frame - 1) % std::ssize(pins))]);
  const StageEntry& entry = stage.table[static_cast<std::size_t>(pick)];
  if (show_services::notes_wanted()) {
    std::string note = std::string("stage ") + stage.letter + ' ' + std::to_string(pick) + ' ' + entry.name;
    if (!pins.empty()) note += " (pinned; drawn " + std::to_string(drawn) + ")";
    show_services::note(note);
  }
  entry.run(f);
}

}  // namespace

void axes_in(int colour) {
  setcolor(colour);
  lines_draw();
}

void frame_background(FrameState& f) {
  using show::i;
  axes_in(7);
  i = 1.0;
  while (i < f.ix) {
    f.x1 = random(530);
    f.y1 = random(400);
    f.c = random(16);
    if (f.cc != 0) f.c = f.cc;
    setcolor(f.c);
    circle(f.x1 + 40, f.y1 + 35, 1);
    i = i + 1.0;
  }

  f.x = random(200);
  f.y = random(380);
  f.x2 = random(200);
  f.y2 = random(380);
  setlinestyle(0, 1, 1);
  f.cc = 0;
  f.ix = 600.0;
}

void run_entry_alone(const StageEntry& entry, FrameState& f) {
  cleardevice();
  frame_background(f);
  entry.run(f);
}

void show_loop(FrameState& f, const ShowOptions& options) {
  using show::sd;
  for (std::int64_t frame = 1;; ++frame) {
    if (options.before_clear) options.before_clear();
    cleardevice();
    if (key_waiting(frame - 1, options)) return;
    if (show_services::notes_wanted()) show_services::note("frame " + std::to_string(frame));

    frame_background(f);
    run_stage(stage_a_table(), f.s, frame, options.pins[0], f);
    delay(sd);
    run_stage(stage_b_table(), f.p, frame, options.pins[1], f);
    delay(sd);
    run_stage(stage_c_table(), f.q, frame, options.pins[2], f);
    delay(sd + 100);

    settextstyle(1, 0, 1);
    setbkcolor(0);
  }
}

}  // namespace talvenik
