// The program from its command line to its exit status.
#pragma once

namespace talvenik {

// Parses the command line, runs what it asks for and gives the exit status:
// 0 after the show or "Exit Program", 1 when graphics cannot open (or the
// window's X server went away), 2 for bad input, 3 when headless input runs
// out, 4 when an output could not be written, 128 + N after signal N.
int program_main(int argc, const char* const* argv);

}  // namespace talvenik
