// The machine the classic calls act on: the surface, the trace, the key queue,
// the clock, the generator and the display. The classic facade uses one
// current machine, as the classic API does; a test builds its own and makes
// it current with MachineScope.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/surface.h"
#include "platform/trace.h"

namespace talvenik {

// Thrown by exit() and by the clean shutdown paths (window closed, signals,
// a headless getch that no key can answer); main catches it, the machine's
// destructor restores the terminal, and the program ends with this status.
struct ProgramExit {
  int status;
};

// The generator: state = state * 22695477 + 1 (mod 2^32), rand = bits 16..30.
class Generator {
 public:
  void seed(std::uint32_t s) { state_ = s; }
  int next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 1;
};

struct MachineConfig {
  DisplayOptions display;         // which display initgraph opens
  bool virtual_clock = true;      // tests and --no-delay; false: real time
  std::vector<ScriptedKey> keys;  // typed-ahead keys (--keys)
};

class Machine {
 public:
  explicit Machine(MachineConfig config = {});
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  MachineConfig config;
  Surface surface;
  Trace trace;
  Generator rng;
  KeyQueue keys;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Display> display;
  int graph_result = 0;
  bool graphics_open = false;
  bool picture_changed = false;   // drawn on since the last present

  // Opening and closing the display (initgraph / closegraph).
  void open_graphics();
  void close_graphics();

  // The waits: each pumps display events into the key queue and presents
  // the picture when it changed.
  void delay(unsigned ms);
  int kbhit();
  int getch();
};

// The current machine of the classic calls.
Machine& machine();

// Makes a machine current for its lifetime, restoring the previous one.
class MachineScope {
 public:
  explicit MachineScope(Machine& m);
  ~MachineScope();
  MachineScope(const MachineScope&) = delete;
  MachineScope& operator=(const MachineScope&) = delete;

 private:
  Machine* previous_;
};

}  // namespace talvenik
