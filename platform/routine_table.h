// A named routine that takes a few integer arguments: the rows of the scene
// catalogues that --scene, --list, the gallery and the golden traces read.
// A row is made from the member function itself, so its arity cannot drift
// from the routine's signature.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace talvenik {

struct NamedRoutine {
  const char* name;
  int arity;                                   // integer arguments it takes, 0..4
  void (*run)(const std::array<int, 4>& args); // missing arguments are 0
  // Where the gallery and the golden traces call it (its first `arity`
  // values): a place that shows the whole shape.
  std::array<int, 4> sample;
};

namespace routine_detail {

template <class F>
struct member;
template <class Lib, class... P>
struct member<void (Lib::*)(P...)> {
  using library = Lib;
  static constexpr int arity = sizeof...(P);
};

template <auto Instance, auto Fn, std::size_t... I>
void call(const std::array<int, 4>& a, std::index_sequence<I...>) {
  (Instance().*Fn)(a[I]...);
}

}  // namespace routine_detail

// The catalogue row of routine Fn of the library that Instance() returns.
template <auto Instance, auto Fn>
constexpr NamedRoutine routine_row(const char* name, std::array<int, 4> sample = {100, 150, 120, 200}) {
  using M = routine_detail::member<decltype(Fn)>;
  static_assert(M::arity <= 4, "a catalogued routine takes at most four integer arguments");
  return {name, M::arity,
          [](const std::array<int, 4>& a) {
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
