// The command line: one table of options, from which the parser and --help
// are made (and any other listing of the options that joins them).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/display.h"
#include "platform/runtime/keyboard.h"
#include "platform/raster/routine_table.h"
#include "show/show.h"
#include "show/stage.h"

namespace talvenik {

// What --scene runs: one scene-library routine with its integer arguments,
// or one stage entry over a fresh frame.
struct SceneCall {
  const NamedRoutine* routine = nullptr;
  RoutineArgs args{};
  const StageEntry* entry = nullptr;
};

struct ProgramOptions {
  enum class Action { Show, Scene, List, Help, Version };
  Action action = Action::Show;
  DisplayOptions display{.kind = "auto"};
  std::optional<std::uint32_t> seed;  // srand(seed) in place of randomize
  bool run = false;                   // skip the menu
  std::optional<int> speed;           // as if chosen on the speed page
  bool no_delay = false;              // virtual clock
  std::vector<ScriptedKey> keys;
  std::string trace_path;
  std::string screenshot_path;
  std::string record_path;            // --record: the GIF
  bool display_chosen = false;        // --display was given
  // Screen-saver mode (display.kind Saver): where its window came from, for
  // messages: "--root", "--window-id" or "XSCREENSAVER_WINDOW".
  std::string saver_from;
  ShowOptions show;
  SceneCall scene;
  bool backdrop = false;  // --scene NAME over the fixed test picture
};

// What an option's value is, for the parser and for listings of the options.
// File: an output written as it goes; WholeFile: an output that appears
// whole when done (see OutputMode). Both are checked before anything opens,
// and no two outputs may be the same file.
enum class ValueKind { None, Integer, Choice, List, File, WholeFile, Text };

struct OptionValue {
  std::string_view text;
  long long number = 0;  // ValueKind::Integer, already range-checked
};

struct OptionRow {
  const char* name;     // without the leading "--"
  const char* value;    // the value's name in listings; nullptr for a flag
  ValueKind kind;
  long long min, max;   // ValueKind::Integer: the allowed range
  const char* choices;  // ValueKind::Choice: the words, '|' between them
  const char* help;     // one paragraph; --help wraps it
  // Stores the value; false (with *error set) when the value is not usable.
  bool (*apply)(ProgramOptions& o, const OptionValue& v, std::string* error);
};

std::span<const OptionRow> option_table();

// The option's one-letter name (-h for --help), or 0.
char short_name(const OptionRow& row);

// The options a screen-saver daemon's settings dialogue offers, each an
// integer option of the table shown as a slider over its whole range.
struct SaverSetting {
  const char* option;  // a row of the table
  const char* label;
  const char* low_label;
  const char* high_label;
  long long initial;  // what the program does without the option
};
std::span<const SaverSetting> saver_settings();

// Parses argv[1..argc-1]. On bad input gives nothing and sets *error to one
// line (without the program name).
std::optional<ProgramOptions> parse_command_line(int argc, const char* const* argv, std::string* error);

// XSCREENSAVER_WINDOW (nullptr or empty: not set), as a screen-saver daemon
// sets it for the program it starts: it names the saver window under
// --root, and starts screen-saver mode when neither --root, --window-id nor
// --display was given. False (with *error set) when it is no window id.
bool apply_saver_environment(ProgramOptions& o, const char* xscreensaver_window, std::string* error);

// The --help text, made from the table.
std::string help_text();

inline constexpr const char* kVersion = "talvenik 1.1";

}  // namespace talvenik
