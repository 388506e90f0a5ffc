// The program from its command line to its exit status.
#pragma once

namespace talvenik {

// Parses the command line, runs what it asks for and gives the exit status:
// 0 after the show or "Exit Program", 1 when graphics cannot open, 2 for bad
// input, 3 when headless input runs out, 130/143 on signals.
int program_main(int argc, const char* const* argv);

}  // namespace talvenik
