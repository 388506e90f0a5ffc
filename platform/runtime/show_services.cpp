/*
 * Forwards the show driver's requests to the trace, clock and key queue of the one machine().
 */
#include "platform/runtime/show_services.h"

#include "platform/runtime/machine.h"

namespace talvenik::show_services {

bool notes_wanted() { return machine().trace.active(); }

void note(std::string_view text) { machine().trace.comment(text); }

std::int64_t clock_ms() { return machine().clock->now_ms(); }

void type_end_key() {
  if (machine().keys.empty()) machine().keys.push(Key{kKeyEscape, false});
}

void run_routine(const NamedRoutine& routine, const RoutineArgs& args) {
  Trace& trace = machine().trace;
  // The trace gets only the first arity arguments, the routine all of them; arity must not exceed
  // the array's size.
  trace.enter_routine(routine.name, std::span(args).first(static_cast<std::size_t>(routine.arity)));
  routine.run(args);
  trace.leave_routine();
}

}  // namespace talvenik::show_services
