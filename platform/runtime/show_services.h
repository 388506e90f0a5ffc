// What the show driver needs of the machine beyond the classic calls: notes
// in the trace (the frame numbers and stage picks) and the key that the
// command line's frame and time limits type.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/raster/routine_table.h"

namespace talvenik::show_services {

// True when a trace is being written, so a note is worth making.
bool notes_wanted();
// "# text" in the trace.
void note(std::string_view text);
// The clock in milliseconds since the machine started.
std::int64_t clock_ms();
// Types a key (Escape) unless one is already waiting, as a user would to
// end the show.
void type_end_key();
// Runs a scene routine for a stage entry; a stage entry's golden shows it as
// one marker line (Trace::enter_routine).
void run_routine(const NamedRoutine& routine, const RoutineArgs& args);

}  // namespace talvenik::show_services
