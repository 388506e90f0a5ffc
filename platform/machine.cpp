/*
 * Sets up a machine's clock and opens and closes its display, while one global pointer, moved by
 * scopes, decides which machine the free function returns.
 */
#include "platform/machine.h"

#include <cstdio>
#include <ctime>

namespace talvenik {

namespace {
Machine* g_current = nullptr;
}

Machine::Machine(MachineConfig cfg) : config(std::move(cfg)) {
  clock = config.virtual_clock ? make_virtual_clock(std::time(nullptr)) : make_real_clock();
}

Machine::~Machine() {
  close_graphics();
  trace.close();
}

Machine& machine() {
  // Built on the first call, even inside a scope, and kept until the program ends.
  static Machine fallback;
  return g_current ? *g_current : fallback;
}

// Scopes must end in reverse order of their start, or the pointer goes back to the wrong machine.
MachineScope::MachineScope(Machine& m) : previous_(g_current) { g_current = &m; }
MachineScope::~MachineScope() { g_current = previous_; }

void Machine::open_graphics() {
  std::string error;
  display = open_display(config.display, &error);
  graphics_open = display != nullptr;
  graph_result = graphics_open ? 0 : -3;
  surface.reset();
  picture_changed = true;
}

// May run twice: the destructor calls it again after an explicit close.
void Machine::close_graphics() {
  display.reset();
  graphics_open = false;
}

// TODO(services): deadline pacing across delays, presenting, signals.
void Machine::delay(unsigned ms) {
  trace.flush();
  clock->sleep_until(clock->now_ms() + ms);
}

int Machine::kbhit() { return keys.empty() ? 0 : 1; }

int Machine::getch() {
  if (keys.empty()) {
    std::fputs("talvenik: waiting for a key that can never come (no display keyboard, no --keys left)\n",
               stderr);
    throw ProgramExit{3};
  }
  return keys.pop();
}

}  // namespace talvenik
