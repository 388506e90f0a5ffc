// A stage table: one row per pick, in table order. A row either names the
// entry's own function (ENTRY(fn)) or, for an entry that wraps a scene
// routine, gives the routine, the frame values it is called with and the
// calls before and after it as data (wraps(...)). Either way the row draws
// one display on the frame state and returns.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/raster/routine_table.h"
#include "platform/runtime/show_services.h"
#include "show/frame_state.h"

namespace talvenik {

// The entry of the picks that draw nothing on purpose (in stage A and stage C).
void nothing(FrameState& f);

// The frame values a wrapped routine is called with, in order.
struct FrameArgs {
  std::array<Int FrameState::*, std::tuple_size_v<RoutineArgs>> field{};
  int count = 0;
  constexpr FrameArgs() = default;
  constexpr FrameArgs(std::initializer_list<Int FrameState::*> fields) {
    for (Int FrameState::*p : fields) field[static_cast<std::size_t>(count++)] = p;
  }
};

inline constexpr FrameArgs kXY{&FrameState::x, &FrameState::y};
inline constexpr FrameArgs kXYX2Y2{&FrameState::x, &FrameState::y, &FrameState::x2, &FrameState::y2};
inline constexpr FrameArgs kXYX1Y1X2Y2{&FrameState::x,  &FrameState::y,  &FrameState::x1,
                                       &FrameState::y1, &FrameState::x2, &FrameState::y2};

// A scene routine and the frame values it takes.
struct RoutineCall {
  NamedRoutine routine{};
  FrameArgs args{};
};

// One call of a wrapping row.
struct Step {
  enum Kind : std::uint8_t {
    kColour,        // setcolor(value)
    kAxes,          // lines_draw(): the chart axes in the current colour
    kAxesIn,        // setcolor(value), then the axes (0 erases them)
    kAxesInRandom,  // c = random(value); setcolor(c + 1), then the axes
    kAxesInDot,     // setcolor(c + 1), then the axes: black after a last dot in 15
    kPause,         // delay(value)
    kLineStyle,     // setlinestyle(0, 1, value)
    kTextStyle,     // settextstyle(1, 0, 1)
    kText,          // outtext(text) at the current position
    kClear,         // cleardevice()
    kBackground,    // setbkcolor(value)
    kRoutine,       // the routine of `call`
  } kind = kColour;
  int value = 0;
  const char* text = nullptr;
  RoutineCall call{};
};

namespace steps {
constexpr Step colour(int c) { return {Step::kColour, c}; }
constexpr Step axes() { return {Step::kAxes}; }
constexpr Step axes_in(int c) { return {Step::kAxesIn, c}; }
constexpr Step axes_in_random(int n) { return {Step::kAxesInRandom, n}; }
constexpr Step axes_in_dot() { return {Step::kAxesInDot}; }
constexpr Step pause(int ms) { return {Step::kPause, ms}; }
constexpr Step line_style(int thickness) { return {Step::kLineStyle, thickness}; }
constexpr Step text_style() { return {Step::kTextStyle}; }
constexpr Step text(const char* s) { return {Step::kText, 0, s}; }
constexpr Step clear() { return {Step::kClear}; }
constexpr Step background(int c) { return {Step::kBackground, c}; }
constexpr Step routine(RoutineCall call) { return {Step::kRoutine, 0, nullptr, call}; }
}  // namespace steps

// The calls of a wrapping row, in order.
struct Steps {
  static constexpr int kMost = 8;
  std::array<Step, kMost> step{};
  int count = 0;
  constexpr Steps() = default;
  constexpr Steps(std::initializer_list<Step> list) {
    for (const Step& s : list) add(s);
  }
  constexpr void add(const Step& s) {
    if (count == kMost) throw "too many steps in a stage row";
    step[static_cast<std::size_t>(count++)] = s;
  }
};

struct StageEntry {
  const char* name;
  void (*fn)(FrameState& f) = nullptr;  // the entry's own function, or none for a wrapping row
  Steps steps{};                        // a wrapping row's calls
  // What its picture in the gallery cannot show by itself.
  const char* note = nullptr;

  void run(FrameState& f) const;
};

// A row that wraps routine `call` between the calls `before` and `after`,
// named after the routine.
constexpr StageEntry wraps(RoutineCall call, Steps before = {}, Steps after = {}, const char* note = nullptr) {
  if (call.args.count != call.routine.arity) throw "a wrapped routine's frame values do not match its arguments";
  Steps all = before;
  all.add(steps::routine(call));
  for (int n = 0; n < after.count; ++n) all.add(after.step[static_cast<std::size_t>(n)]);
  return {call.routine.name, nullptr, all, note};
}

// The same row under another name (an entry of two routines).
constexpr StageEntry named(const char* name, StageEntry row) {
  row.name = name;
  return row;
}

struct Stage {
  char letter;                       // 'A', 'B', 'C'
  std::span<const StageEntry> table; // indexed by the pick
  int size() const { return static_cast<int>(table.size()); }
};

// The three tables, in the order the show runs them.
Stage stage_a_table();
Stage stage_b_table();
Stage stage_c_table();

}  // namespace talvenik

// A row for the entry function fn, named after it, with its gallery note if any.
#define ENTRY(fn, ...) ::talvenik::StageEntry{#fn, fn, {} __VA_OPT__(, __VA_ARGS__)}
// Routine `name` of the library that lib() returns, with the frame values it
// takes (kXY, ...) if any.
#define ROUTINE(lib, name, ...) ::talvenik::RoutineCall{TALVENIK_ROUTINE(lib, name), __VA_ARGS__}
// An entry function's call of routine `name` of lib() with the values given.
#define CALL_ROUTINE(lib, name, ...) ::talvenik::show_services::run_routine(TALVENIK_ROUTINE(lib, name), {__VA_ARGS__})
