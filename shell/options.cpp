/*
 * Turns the command line into a ProgramOptions value and builds the help text from the same table.
 * Each table row names an option, gives the kind of value it takes and holds a small function that
 * stores it. The parser finds the row, picks up the value, checks it against the row's kind and
 * then calls that function; after the last argument it tests the combinations that no single
 * option can judge. A failure leaves a message in *error and returns no options. The saver's
 * environment variable is applied by a separate function, which needs the parsed options because
 * explicit choices go before it.
 */
#include "shell/options.h"

#include <algorithm>
#include <charconv>

#include "platform/displays/displays.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/output_file.h"
#include "shell/catalogues.h"
#include "show/stage.h"

namespace talvenik {

namespace {

using Action = ProgramOptions::Action;

// Takes the whole text or nothing: from_chars stops at the first character it cannot use, so "12x"
// leaves end short of the text's end and gives no number. A leading minus is read; a leading plus
// or blank is refused, and so is a value too large for long long.
std::optional<long long> to_number(std::string_view s) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// An X window id: decimal, or hexadecimal after 0x, as window tools print
// them; X ids have 29 bits, and 0 is no window.
std::optional<std::uint64_t> window_id(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    // from_chars does not accept a 0x prefix even in base 16, so it is cut off here.
    text.remove_prefix(2);
    base = 16;
  }
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
  // "0x" alone leaves an empty text and is refused here. 0x1FFFFFFF is 29 one bits, the largest id
  // let through.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v == 0 || v > 0x1FFFFFFF)
    return std::nullopt;
  return v;
}

// Shared by --window-id and XSCREENSAVER_WINDOW. It parses before it writes, so a bad id leaves
// the options as they were. The name in from is kept because the clash message quotes it and
// apply_saver_environment decides by it.
bool saver_window(ProgramOptions& o, std::string_view text, const char* from, std::string* error) {
  const auto id = window_id(text);
  if (!id) {
    *error = quoted(text) + " is not a window id (decimal, or hexadecimal after 0x)";
    return false;
  }
  o.display.kind = "saver";
  o.display.saver_window = *id;
  o.saver_from = from;
  return true;
}

// A comma list of entry numbers of one stage table.
bool stage_pins(std::vector<int>& pins, const Stage& stage, std::string_view list, std::string* error) {
  // A repeated option starts its list afresh, so the last list given counts.
  pins.clear();
  const long long last = static_cast<long long>(stage.table.size()) - 1;
  while (true) {
    const auto comma = list.find(',');
    // Without a further comma, find gives npos and substr takes all that is left, so the last item
    // needs no case of its own. An empty item, as in "3,,5" or after a trailing comma, fails in
    // to_number.
    const std::string_view item = list.substr(0, comma);
    const auto n = to_number(item);
    if (!n) {
      *error = quoted(item) + " is not an entry number";
      return false;
    }
    if (*n < 0 || *n > last) {
      *error = "entry " + std::to_string(*n) + " is not in the table (0.." + std::to_string(last) + ")";
      return false;
    }
    pins.push_back(static_cast<int>(*n));
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}

// A12, B7, C23: a stage entry by its letter and number.
const StageEntry* stage_entry(std::string_view text) {
  // At least a letter and one more character, so text[1] below exists.
  if (text.size() < 2) return nullptr;
  for (const Stage& stage : {stage_a_table(), stage_b_table(), stage_c_table()}) {
    if (text[0] != stage.letter) continue;
    const auto n = to_number(text.substr(1));
    // The sign test keeps "A-0" out: to_number reads -0 as 0, which would pass the range test.
    if (!n || text[1] == '+' || text[1] == '-' || *n < 0 || *n >= stage.size()) return nullptr;
    return &stage.table[static_cast<std::size_t>(*n)];
  }
  return nullptr;
}

// NAME[:A,B,...] or a stage entry.
bool scene_call(SceneCall& call, std::string_view text, std::string* error) {
  const auto colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  // Clears what an earlier --scene left, so that arguments not given now are 0.
  call = {};
  // The assignment in the condition is meant: a null entry lets the search go on among the
  // routines. Text with a colon skips the stage tables, so "A3:1" is looked up as a routine called
  // A3.
  if (colon == std::string_view::npos && (call.entry = stage_entry(text))) return true;
  call.routine = find_scene(name);
  if (!call.routine) {
    *error = "unknown scene " + quoted(name) + " (--list shows them)";
    return false;
  }
  if (colon == std::string_view::npos) return true;
  std::string_view rest = text.substr(colon + 1);
  int count = 0;
  while (true) {
    const auto comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const auto n = to_number(item);
    // The scene routines take 16-bit Int parameters, so a wider number is refused here instead of
    // wrapping later.
    if (!n || *n < INT16_MIN || *n > INT16_MAX) {
      *error = quoted(item) + " is not a 16-bit integer argument";
      return false;
    }
    // Tested before the store, so args is not written beyond the routine's arity. Fewer arguments
    // than the arity are accepted. A routine without parameters refuses its first item.
    if (count == call.routine->arity) {
      *error = std::string(call.routine->name) + " takes " + std::to_string(call.routine->arity) + " argument" +
               (call.routine->arity == 1 ? "" : "s");
      return false;
    }
    call.args[static_cast<std::size_t>(count++)] = static_cast<int>(*n);
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

constexpr long long kMaxFrames = 1'000'000'000'000LL;

// --help's lines stay inside an 80-column terminal, short of its last
// column (where some terminals wrap at once).
constexpr std::size_t kHelpColumns = 79;

// The one-letter names, as most programs take them.
struct ShortName {
  char letter;
  std::string_view option;
};
// The parser turns the letter into the long name and then searches kOptions, so each name here
// needs a row there.
constexpr ShortName kShortNames[] = {{'h', "help"}, {'V', "version"}};

const char* display_help() {
  // Static because the table row keeps only the pointer from c_str(), which must stay valid as
  // long as the table is read.
  static const std::string text = std::string("where the show appears: ") + display_choices_help();
  return text.c_str();
}

// Not constexpr: the --display words come from the table of displays.
const OptionRow kOptions[] = {
    {"display", "KIND", ValueKind::Choice, 0, 0, display_choices(),
     display_help(),
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       // Records that the user chose a display, which the kind alone cannot tell from a default.
       // The clash test with saver mode and the environment variable's precedence both depend on
       // it.
       o.display_chosen = true;
       o.display.kind = v.text;
       return true;
     }},
    {"pixels", "MODE", ValueKind::Choice, 0, 0, "auto|symbols|sixel|kitty",
     "how the terminal draws the picture: auto (what the terminal says it can), symbols, sixel or kitty",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       // check_value has already limited the text to the four words of the row, so the last branch
       // can only be "auto".
       o.display.terminal_pixels = v.text == "symbols" ? TerminalPixels::Symbols
                                   : v.text == "sixel" ? TerminalPixels::Sixel
                                   : v.text == "kitty" ? TerminalPixels::Kitty
                                                       : TerminalPixels::Auto;
       return true;
     }},
    {"root", nullptr, ValueKind::None, 0, 0, nullptr,
     "screen-saver mode: the show at once on the root window (on the window XSCREENSAVER_WINDOW names, when set); keys are not read, SIGTERM ends it",
     [](ProgramOptions& o, const OptionValue&, std::string*) {
       o.display.kind = "saver";
       // Also drops the id of an earlier --window-id; apply_saver_environment may later put the
       // environment's window here.
       o.display.saver_window = 0;
       o.saver_from = "--root";
       return true;
     }},
    {"window-id", "ID", ValueKind::Text, 0, 0, nullptr, "screen-saver mode on the X window ID (decimal, or hexadecimal after 0x)",
     [](ProgramOptions& o, const OptionValue& v, std::string* e) { return saver_window(o, v.text, "--window-id", e); }},
    {"fullscreen", nullptr, ValueKind::None, 0, 0, nullptr, "start the window full screen (F11 or Alt+Enter toggles)",
     [](ProgramOptions& o, const OptionValue&, std::string*) { return o.display.fullscreen = true; }},
    {"scale", "N", ValueKind::Integer, 1, 9, nullptr, "window size: N times 640x480 (default: the largest that fits)",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       // The row's limits 1 to 9 were checked before this call, so the narrowing cast loses
       // nothing.
       o.display.scale = static_cast<int>(v.number);
       return true;
     }},
    {"fit", "HOW", ValueKind::Choice, 0, 0, "auto|whole|fill",
     "how the window and the saver scale the picture: whole (whole numbers,\n"
     "each pixel a square), fill (the largest 4:3 part of the screen, pixels\n"
     "of two widths spread evenly) or auto (fill full screen and in the saver)",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       o.display.fit = v.text == "whole" ? PictureFit::Whole : v.text == "fill" ? PictureFit::Fill : PictureFit::Auto;
       return true;
     }},
    {"seed", "N", ValueKind::Integer, 0, 4294967295LL, nullptr,
     "seed the generator with N, not the clock: the same show every time",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       // The row's upper limit is 2^32 - 1, so every accepted seed fits the cast.
       o.seed = static_cast<std::uint32_t>(v.number);
       return true;
     }},
    {"run", nullptr, ValueKind::None, 0, 0, nullptr, "skip the menu: the title, the Run screen, then the show",
     [](ProgramOptions& o, const OptionValue&, std::string*) { return o.run = true; }},
    {"speed", "N", ValueKind::Integer, 1, 10, nullptr, "speed 1 (slowest) to 10 (fastest), as on the speed page; 7 is normal",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       o.speed = static_cast<int>(v.number);
       return true;
     }},
    {"frames", "N", ValueKind::Integer, 0, kMaxFrames, nullptr, "end the show after N frames, as a key would",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       o.show.frames = v.number;
       return true;
     }},
    {"exit-after", "SECONDS", ValueKind::Integer, 0, kLatestKeyMs / 1000, nullptr,
     "end the show at its first key test after SECONDS, as a key would",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       // Seconds become milliseconds, 90 to 90000. The row's limit of kLatestKeyMs / 1000 keeps
       // the product at or below kLatestKeyMs.
       o.show.end_at_ms = v.number * 1000;
       return true;
     }},
    {"stage-a", "N,...", ValueKind::List, 0, 0, nullptr,
     "stage A entries to run in turn in place of the random picks (see --list)",
     [](ProgramOptions& o, const OptionValue& v, std::string* e) { return stage_pins(o.show.pins[0], stage_a_table(), v.text, e); }},
    {"stage-b", "N,...", ValueKind::List, 0, 0, nullptr, "the same for stage B",
     [](ProgramOptions& o, const OptionValue& v, std::string* e) { return stage_pins(o.show.pins[1], stage_b_table(), v.text, e); }},
    {"stage-c", "N,...", ValueKind::List, 0, 0, nullptr, "the same for stage C",
     [](ProgramOptions& o, const OptionValue& v, std::string* e) { return stage_pins(o.show.pins[2], stage_c_table(), v.text, e); }},
    {"no-delay", nullptr, ValueKind::None, 0, 0, nullptr, "let pauses take no time (a virtual clock)",
     [](ProgramOptions& o, const OptionValue&, std::string*) { return o.no_delay = true; }},
    {"keys", "KEY,...", ValueKind::List, 0, 0, nullptr,
     "type these keys ahead: return, up, down, left, right, space, esc, a letter, #CODE; @MS holds the keys after it until the clock reaches MS milliseconds",
     [](ProgramOptions& o, const OptionValue& v, std::string* e) {
       auto keys = parse_key_list(v.text, e);
       if (keys) o.keys = std::move(*keys);
       // Moving the list out leaves the optional engaged, so has_value still tells whether the
       // parse worked.
       return keys.has_value();
     }},
    {"trace", "FILE", ValueKind::File, 0, 0, nullptr, "write every classic call to FILE, one line each",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       o.trace_path = v.text;
       return true;
     }},
    {"screenshot", "FILE.png", ValueKind::WholeFile, 0, 0, nullptr,
     "save the screen as the show left it (before the goodbye) as a PNG; with --scene, the picture the routine drew",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       o.screenshot_path = v.text;
       return true;
     }},
    {"record", "FILE.gif", ValueKind::File, 0, 0, nullptr,
     "record what the display shows as an animated GIF, at the clock's pace (with --no-delay, the pace the show would have)",
     [](ProgramOptions& o, const OptionValue& v, std::string*) {
       o.record_path = v.text;
       return true;
     }},
    {"scene", "NAME[:A,...]", ValueKind::Text, 0, 0, nullptr,
     "run one scene routine once on a cleared screen with these integer arguments (missing ones are 0), then end; A12, B7, C23: one stage entry over a fresh frame; both from the drawing state the show starts in",
     [](ProgramOptions& o, const OptionValue& v, std::string* e) {
       // --scene, --list and --version share this one field, so the last of them on the command
       // line decides; only --help is remembered separately by the parser.
       o.action = Action::Scene;
       return scene_call(o.scene, v.text, e);
     }},
    {"backdrop", nullptr, ValueKind::None, 0, 0, nullptr,
     "with --scene NAME: start the routine on a fixed test picture instead of a cleared screen, to see what an effect does to a picture (--list names them)",
     [](ProgramOptions& o, const OptionValue&, std::string*) { return o.backdrop = true; }},
    {"list", nullptr, ValueKind::None, 0, 0, nullptr, "list the stage entries and the scene routines",
     [](ProgramOptions& o, const OptionValue&, std::string*) {
       o.action = Action::List;
       return true;
     }},
    {"help", nullptr, ValueKind::None, 0, 0, nullptr, "show this help",
     [](ProgramOptions& o, const OptionValue&, std::string*) {
       o.action = Action::Help;
       return true;
     }},
    {"version", nullptr, ValueKind::None, 0, 0, nullptr, "show the version",
     [](ProgramOptions& o, const OptionValue&, std::string*) {
       o.action = Action::Version;
       return true;
     }},
};

// Compares the word with each whole part between the bars. In "auto|symbols|sixel|kitty" the word
// "sixel" matches the third part, while "six" or "sixel|kitty" matches none.
bool is_choice(const char* choices, std::string_view word) {
  std::string_view rest = choices;
  while (true) {
    const auto bar = rest.find('|');
    if (rest.substr(0, bar) == word) return true;
    if (bar == std::string_view::npos) return false;
    rest.remove_prefix(bar + 1);
  }
}

// Checks a value against the option's kind; fills in the number.
bool check_value(const OptionRow& opt, OptionValue& v, std::string* error) {
  switch (opt.kind) {
    case ValueKind::Integer: {
      const auto n = to_number(v.text);
      if (!n) {
        *error = quoted(v.text) + " is not a whole number";
        return false;
      }
      // Both limits are themselves allowed: --speed takes 1 and 10 and refuses 0 and 11.
      if (*n < opt.min || *n > opt.max) {
        *error = std::to_string(*n) + " is out of range (" + std::to_string(opt.min) + ".." +
                 std::to_string(opt.max) + ")";
        return false;
      }
      // Only integer options fill in number; the functions of other rows must read text.
      v.number = *n;
      return true;
    }
    case ValueKind::Choice:
      if (is_choice(opt.choices, v.text)) return true;
      *error = quoted(v.text) + " is not one of " + opt.choices;
      return false;
    case ValueKind::File:
      // Checked during parsing, so a refused path ends the program's start with a message instead
      // of surfacing when the output is written.
      return check_output_path(std::string(v.text), OutputMode::Stream, error);
    case ValueKind::WholeFile:
      return check_output_path(std::string(v.text), OutputMode::Whole, error);
    default:
      // Text and List values are parsed by their rows' own functions, and None has no value to
      // check.
      return true;
  }
}

}  // namespace

std::span<const OptionRow> option_table() { return kOptions; }

char short_name(const OptionRow& row) {
  for (const ShortName& s : kShortNames)
    if (s.option == row.name) return s.letter;
  // 0 tells help_name that the option has no letter.
  return 0;
}

std::span<const SaverSetting> saver_settings() {
  // Static so that the returned span stays valid. The 7 agrees with the normal speed in the
  // --speed help.
  static constexpr SaverSetting kSettings[] = {{"speed", "Speed", "Slow", "Fast", 7}};
  return kSettings;
}

// Stops at the first bad argument; what was already stored in o is dropped with it. An option
// given twice takes its later value. On success *error is left untouched.
std::optional<ProgramOptions> parse_command_line(int argc, const char* const* argv, std::string* error) {
  ProgramOptions o;
  bool help = false;
  std::vector<std::pair<const OptionRow*, std::string>> outputs;  // each output's file, the last one given
  for (int a = 1; a < argc; ++a) {
    std::string_view arg = argv[a];
    // One dash works too (-root), as screen-saver daemons write options.
    const std::size_t dashes = arg.starts_with("--") ? 2 : arg.starts_with("-") ? 1 : 0;
    // Refuses plain words, a bare "-" or "--", and anything with three dashes.
    if (dashes == 0 || arg.size() == dashes || arg[dashes] == '-') {
      *error = "unexpected argument " + quoted(arg) + " (see --help)";
      return std::nullopt;
    }
    arg.remove_prefix(dashes);
    const auto eq = arg.find('=');
    std::string_view name = arg.substr(0, eq);
    // Only a single dash opens the one-letter names: -h becomes help, while --h keeps the name h
    // and is reported as unknown.
    if (dashes == 1 && name.size() == 1) {
      for (const ShortName& s : kShortNames)
        if (name[0] == s.letter) name = s.option;
    }
    const OptionRow* opt = nullptr;
    for (const OptionRow& s : kOptions)
      if (name == s.name) opt = &s;
    if (!opt) {
      *error = "unknown option " + quoted(std::string(dashes, '-').append(name)) + " (see --help)";
      return std::nullopt;
    }
    // Built after a letter has been expanded, so a message about -V=1 speaks of --version.
    const std::string where = std::string("--").append(name).append(": ");
    OptionValue value;
    if (opt->kind == ValueKind::None) {
      // Even an empty value, as in --run=, is refused for an option that takes none.
      if (eq != std::string_view::npos) {
        *error = where + "takes no value";
        return std::nullopt;
      }
    } else if (eq != std::string_view::npos) {
      // The split is at the first equals sign, so --trace=a=b names the file a=b. An empty value
      // goes on to the checks below.
      value.text = arg.substr(eq + 1);
    } else if (a + 1 < argc && !std::string_view(argv[a + 1]).starts_with("--")) {
      // Steps over the value so the loop does not read it as an option. A single dash may start a
      // value, so "--scale -3" reaches the range check and gets its message; a value starting with
      // two dashes must be written with an equals sign.
      value.text = argv[++a];
    } else {
      *error = where + "needs a value (" + opt->value + ")";
      return std::nullopt;
    }
    std::string why;
    // The order matters: check_value fills value.number, which the row's function reads, and the
    // function is not called when the check fails. Whichever of the two fails writes why.
    if (!check_value(*opt, value, &why) || !opt->apply(o, value, &why)) {
      *error = where + why;
      return std::nullopt;
    }
    if (opt->kind == ValueKind::File || opt->kind == ValueKind::WholeFile) {
      // Only the last file of a repeated option is written to. Without this, "--trace a --trace b
      // --record a" would be refused for a clash over a, which the trace no longer uses.
      std::erase_if(outputs, [&](const auto& given) { return given.first == opt; });
      outputs.emplace_back(opt, value.text);
    }
    // Kept apart from the action because a later --list or --scene would overwrite it. Arguments
    // after --help are still parsed and can still fail.
    help = help || o.action == Action::Help;
  }
  // Returns before the combination tests, so "--help --backdrop" shows the help and no error.
  if (help) {
    o.action = Action::Help;
    return o;
  }
  // Tested after the loop so that the two options may come in either order. A stage entry such as
  // A12 sets entry and leaves routine null, so it is refused here too.
  if (o.backdrop && !o.scene.routine) {
    *error = "--backdrop: only with --scene NAME of a scene routine";
    return std::nullopt;
  }
  // Two outputs in one file would interleave (a PNG and then trace text).
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    // Looks at each pair once: with three outputs (1,0), (2,0) and (2,1). The two always belong to
    // different options, since a repeated one was replaced above.
    for (std::size_t j = 0; j < i; ++j) {
      if (!same_output_file(outputs[i].second, outputs[j].second)) continue;
      *error = std::string("--") + outputs[i].first->name + ": " + quoted(outputs[i].second) + " is also the --" +
               outputs[j].first->name + " file";
      return std::nullopt;
    }
  }
  // At this point saver_from can only come from --root or --window-id, and the message names
  // whichever came last.
  if (o.display_chosen && !o.saver_from.empty()) {
    *error = "--display cannot be used with " + o.saver_from + " (the saver window is the display)";
    return std::nullopt;
  }
  return o;
}

// Call it with the options the parser returned. The variable counts in two cases: with --root,
// where its window replaces the root window, and when neither --display nor a saver option was
// given. An explicit --window-id or --display wins over it, and an unset or empty variable changes
// nothing.
bool apply_saver_environment(ProgramOptions& o, const char* xscreensaver_window, std::string* error) {
  if (!xscreensaver_window || !*xscreensaver_window) return true;
  const bool root = o.saver_from == "--root";
  // Leaves before the text is parsed, so a malformed id is no error when the variable would not be
  // used.
  if (!root && !(o.saver_from.empty() && !o.display_chosen)) return true;
  if (saver_window(o, xscreensaver_window, "XSCREENSAVER_WINDOW", error)) return true;
  *error = "XSCREENSAVER_WINDOW: " + *error;
  return false;
}

namespace {

// Lines of at most width characters, broken at spaces (a word longer than
// the width stands alone), each after indent spaces.
void wrap(std::string& out, std::string_view text, std::size_t indent, std::size_t width) {
  std::string line;
  auto flush = [&] {
    out.append(indent, ' ').append(line).append("\n");
    line.clear();
  };
  while (!text.empty()) {
    // A newline counts as a blank, so the breaks inside the --fit help are reflowed to the width
    // at hand.
    const auto space = text.find_first_of(" \n");
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    // Two separators in a row give an empty word, which is dropped so that blanks do not pile up.
    if (word.empty()) continue;
    // The 1 is the blank between the words. At width 10, "abcd" and "efghi" fill the line exactly,
    // 4 + 1 + 5; one letter more would start a new line.
    if (!line.empty() && line.size() + 1 + word.size() > width) flush();
    if (!line.empty()) line += ' ';
    line.append(word);
  }
  // Writes the last, unfinished line; an empty text writes no line at all.
  if (!line.empty()) flush();
}

// "-h, --help" or "    --seed N": the one-letter names line up in front.
std::string help_name(const OptionRow& row) {
  const char letter = short_name(row);
  // Both prefixes are six characters long, which keeps the long names in one column.
  std::string name = letter ? std::string("-") + letter + ", --" : std::string("    --");
  name += row.name;
  // Rows whose option takes no value have a null here.
  if (row.value) name.append(" ").append(row.value);
  return name;
}

}  // namespace

std::string help_text() {
  std::string out = "usage: talvenik [OPTION]...\n";
  wrap(out,
       "The VELTROSIC GRAPHING PROGRAM: a title, a menu, then an endless show of charts, tables and effects "
       "until a key is pressed.",
       0, kHelpColumns);
  out += "\n";
  std::size_t names = 0;
  for (const OptionRow& row : kOptions) names = std::max(names, help_name(row).size());
  // Two blanks before the name and at least two after it. The longest name is "    --screenshot
  // FILE.png" with 25 characters, so indent is 29 and the descriptions get 79 - 29 = 50 columns.
  const std::size_t indent = 2 + names + 2;
  for (const OptionRow& row : kOptions) {
    // The description starts beside the name and goes on under its start.
    std::string lines;
    wrap(lines, row.help, indent, kHelpColumns - indent);
    const std::string name = help_name(row);
    // The first wrapped line carries indent blanks, which are cut off and replaced by the name
    // padded to the same width: for "-h, --help", 2 + 10 + 17 = 29. A row's help must hold at
    // least one word, or lines would be empty and substr would throw.
    out.append("  ").append(name).append(indent - 2 - name.size(), ' ').append(lines.substr(indent));
  }
  out += "\n";
  wrap(out, "In the menu the arrows move the bar and RETURN chooses; any key ends the show.", 0, kHelpColumns);
  wrap(out, "XSCREENSAVER_WINDOW in the environment starts screen-saver mode on that window.", 0, kHelpColumns);
  wrap(out, "An option may start with one dash (-root), as screen-saver daemons write them.", 0, kHelpColumns);
  return out;
}

}  // namespace talvenik
