// How the show ends with a status from anywhere below main.
#pragma once

namespace talvenik {

// Thrown by exit() and by the clean shutdown paths (window closed, signals,
// a headless getch that no key can answer); main catches it, the machine's
// destructor restores the terminal, and the program ends with this status.
struct ProgramExit {
  int status;
};

}  // namespace talvenik
