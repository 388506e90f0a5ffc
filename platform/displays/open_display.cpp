/*
 * Turns a display word into an open display by walking one constant table, whose rows differ
 * between the Emscripten build and the others. An exact name opens its row directly, even one that
 * is not choosable, while "auto" tries the rows with a suits test until one opens. The choice and
 * help texts are built from the same rows, so they follow changes to the table.
 */
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/displays/displays.h"
#include "platform/runtime/messages.h"

#ifdef __EMSCRIPTEN__
#include "platform/displays/web/web_display.h"
#else
#include "platform/displays/saver/saver_display.h"
#include "platform/displays/terminal/terminal_display.h"
#include "platform/displays/window/window_display.h"
#endif

namespace talvenik {

namespace {

#ifdef __EMSCRIPTEN__
bool always() { return true; }

constexpr DisplayRow kDisplays[] = {
    {"page", open_page_display, false, always, "the page", ""},
    {"headless", open_page_headless_display, true, nullptr, nullptr, nullptr},
};
#else
bool graphical_session() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as unset.
  return (x && *x) || (w && *w);
}

bool stdout_is_terminal() { return ::isatty(STDOUT_FILENO); }

std::unique_ptr<Display> open_headless(const DisplayOptions&, std::string*) { return open_headless_display(); }

// Row order is auto's preference: with DISPLAY set and a terminal on standard output, the window
// is tried first and the terminal only if that fails to open.
constexpr DisplayRow kDisplays[] = {
    {"window", open_window_display, true, graphical_session, "a window in a graphical session",
     "no graphical session (DISPLAY, WAYLAND_DISPLAY)"},
    {"terminal", open_stdio_terminal_display, true, stdout_is_terminal, "this terminal",
     "standard output is not a terminal"},
    {"headless", open_headless, true, nullptr, nullptr, nullptr},
    {"saver", open_saver_display, false, nullptr, nullptr, nullptr},
};
#endif

// The choosable names after "auto", each with its separator before it.
template <class Separator>
std::string join_choices(std::string text, Separator separator) {
  // Counted before joining so that the separator can recognise the last name: with three choosable
  // rows, at runs from 0 to 2 and the help puts " or " before number 2.
  std::size_t count = 0, at = 0;
  for (const DisplayRow& row : kDisplays) count += row.choosable;
  for (const DisplayRow& row : kDisplays) {
    if (!row.choosable) continue;
    text += separator(at++, count);
    text += row.name;
  }
  return text;
}

// Auto: the rows that suit, in order, until one opens. When none does, one
// line: why each was passed by, or why it failed.
std::unique_ptr<Display> open_auto(const DisplayOptions& options, std::string* error) {
  std::string failed, passed;
  for (const DisplayRow& row : kDisplays) {
    if (!row.suits) continue;
    if (!row.suits()) {
      passed += (passed.empty() ? "" : " and ") + std::string(row.unsuited);
      continue;
    }
    std::string why;
    if (auto d = row.open(options, &why)) return d;
    failed += (failed.empty() ? "" : ", and ") + why;
  }
  // With no graphical session and output redirected, failed is empty and the line is "no display:
  // " plus both reasons; once a row has failed to open, its own message leads instead.
  if (error) *error = failed.empty() ? "no display: " + passed : passed.empty() ? failed : failed + ", and " + passed;
  return nullptr;
}

}  // namespace

std::span<const DisplayRow> display_table() { return kDisplays; }

const char* display_choices() {
  // Static, so the pointer handed out stays valid after the return.
  static const std::string text =
      join_choices("auto", [](std::size_t, std::size_t) { return "|"; });
  return text.c_str();
}

const char* display_choices_help() {
  static const std::string text = [] {
    std::string auto_as;
    for (const DisplayRow& row : kDisplays)
      if (row.suits) auto_as += (auto_as.empty() ? "" : ", else ") + std::string(row.auto_as);
    return join_choices("auto (" + auto_as + ")", [](std::size_t at, std::size_t count) {
      return at + 1 == count ? " or " : ", ";
    });
  }();
  return text.c_str();
}

std::unique_ptr<Display> open_display(const DisplayOptions& options, std::string* error) {
  if (options.kind == "auto") return open_auto(options, error);
  for (const DisplayRow& row : kDisplays)
    if (options.kind == row.name) return row.open(options, error);
  if (error) *error = "no display called " + quoted(options.kind) + " in this build";
  return nullptr;
}

}  // namespace talvenik
