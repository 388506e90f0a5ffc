/*
 * Passes the command line to program_main and returns its result.
 */
#include "shell/program.h"

int main(int argc, char** argv) { return talvenik::program_main(argc, argv); }
