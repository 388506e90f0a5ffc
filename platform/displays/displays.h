// The table of displays. A display is a unit of its own in a folder here
// (its code, its header, and a CMakeLists.txt naming the library it links
// privately) and one row below: the --display choices, its help and the
// choice of auto all read the rows. The program gives open_display to its
// machine.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/runtime/display.h"

namespace talvenik {

struct DisplayRow {
  const char* name;    // its --display word and DisplayOptions::kind
  DisplayOpener open;
  bool choosable;      // offered by --display (the saver window comes with --root and --window-id)
  // When auto tries it (in the table's order), what auto's help calls it,
  // and why auto passed it by; suits null: auto never tries it.
  bool (*suits)();
  const char* auto_as;
  const char* unsuited;
};

std::span<const DisplayRow> display_table();

// "auto|window|terminal|headless": the --display words.
const char* display_choices();
// "auto (a window in a graphical session, else this terminal), window,
// terminal or headless": what --help says of them.
const char* display_choices_help();

// The display options.kind names; auto tries the rows that suit, in order.
std::unique_ptr<Display> open_display(const DisplayOptions& options, std::string* error);

}  // namespace talvenik
