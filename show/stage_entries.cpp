/*
 * Runs one stage entry on the frame state: its own function if it has one, otherwise its table of
 * steps in order. A value that one step leaves in the frame can feed a later step.
 */
#include "platform/runtime/classic.h"
#include "platform/runtime/show_services.h"
#include "show/show.h"
#include "show/stage.h"

namespace talvenik {

void nothing(FrameState&) {}

namespace {

void run_step(const Step& s, FrameState& f) {
  switch (s.kind) {
    case Step::kColour: setcolor(s.value); break;
    case Step::kAxes: lines_draw(); break;
    case Step::kAxesIn: axes_in(s.value); break;
    case Step::kAxesInRandom:
      // The draw stays in the frame for later kAxesInDot steps: with a value of 15, c is 0 to 14
      // and axes_in gets 1 to 15.
      f.c = random(s.value);
      axes_in(f.c + 1);
      break;
    case Step::kAxesInDot: axes_in(f.c + 1); break;
    case Step::kPause: delay(static_cast<unsigned>(s.value)); break;
    case Step::kLineStyle: setlinestyle(0, 1, s.value); break;
    case Step::kTextStyle: settextstyle(1, 0, 1); break;
    case Step::kText: outtext(s.text); break;
    case Step::kClear: cleardevice(); break;
    case Step::kBackground: setbkcolor(s.value); break;
    case Step::kRoutine: {
      // Arguments are read from the frame when the step runs; slots past the count stay zero.
      RoutineArgs args{};
      for (int n = 0; n < s.call.args.count; ++n)
        args[static_cast<std::size_t>(n)] = f.*s.call.args.field[static_cast<std::size_t>(n)];
      show_services::run_routine(s.call.routine, args);
      break;
    }
  }
}

}  // namespace

void StageEntry::run(FrameState& f) const {
  if (fn) return fn(f);
  for (int n = 0; n < steps.count; ++n) run_step(steps.step[static_cast<std::size_t>(n)], f);
}

}  // namespace talvenik
