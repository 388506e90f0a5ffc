// A named routine that takes a few integer arguments: the rows of the scene
// catalogues that --scene, --list, the gallery and the golden traces read,
// and the routines that stage rows wrap.
// A row is made from the member function itself, so its arity cannot drift
// from the routine's signature.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace talvenik {

// A routine's integer arguments: at most six (the factor scene's x, y, x1,
// y1, x2, y2), the missing ones 0.
using RoutineArgs = std::array<int, 6>;

struct NamedRoutine {
  const char* name;
  int arity;                          // integer arguments it takes
  void (*run)(const RoutineArgs& args);
  // Where the gallery and the golden traces call it (its first `arity`
  // values): a place that shows the whole shape.
  RoutineArgs sample;
  // An effect works on the picture it finds (reads it back, moves or wipes
  // it): on a cleared screen it shows next to nothing, so the gallery runs
  // it over the fixed test picture (--backdrop).
  bool effect = false;
  // What its picture in the gallery cannot show by itself (--list prints it).
  const char* note = nullptr;
};

// The same row, marked as an effect.
constexpr NamedRoutine as_effect(NamedRoutine row) {
  row.effect = true;
  return row;
}

// The same row with its gallery note.
constexpr NamedRoutine noted(NamedRoutine row, const char* note) {
  row.note = note;
  return row;
}

// The gallery note of the routines of both libraries that leave the screen black.
inline constexpr const char kErasesAllItDraws[] = "erases all it draws: the screen ends black";

namespace routine_detail {

template <class F>
struct member;
template <class Lib, class... P>
struct member<void (Lib::*)(P...)> {
  using library = Lib;
  static constexpr int arity = sizeof...(P);
};

template <auto Instance, auto Fn, std::size_t... I>
void call(const RoutineArgs& a, std::index_sequence<I...>) {
  (Instance().*Fn)(a[I]...);
}

}  // namespace routine_detail

// The catalogue row of routine Fn of the library that Instance() returns.
template <auto Instance, auto Fn>
constexpr NamedRoutine routine_row(const char* name, RoutineArgs sample = {100, 150, 120, 200}) {
  using M = routine_detail::member<decltype(Fn)>;
  static_assert(M::arity <= std::tuple_size_v<RoutineArgs>, "too many arguments for a catalogue row");
  return {name, M::arity,
          [](const RoutineArgs& a) {
            routine_detail::call<Instance, Fn>(a, std::make_index_sequence<M::arity>{});
          },
          sample};
}

}  // namespace talvenik

// One catalogue row: the routine `name` of the library that instance()
// returns, with its sample arguments if it takes any.
#define TALVENIK_ROUTINE(instance, name, ...)                                                        \
  ::talvenik::routine_row<instance, &std::remove_reference_t<decltype(instance())>::name>(#name       \
                                                                                  __VA_OPT__(, {__VA_ARGS__}))
