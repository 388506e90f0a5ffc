#include "platform/runtime/show_services.h"

#include "platform/runtime/machine.h"

namespace talvenik::show_services {

bool notes_wanted() { return machine().trace.active(); }

void note(std::string_view text) { machine().trace.comment(text); }

std::int64_t clock_ms() { return machine().clock->now_ms(); }

void type_end_key() {
  if (machine().keys.empty()) machine().keys.push(Key{kKeyEscape, false});
}

}  // namespace talvenik::show_services
