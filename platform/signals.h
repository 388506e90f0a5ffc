// Signals that end the program (SIGINT, SIGTERM, SIGHUP) and the terminal's
// resize signal. The handlers only set flags and write one byte to a pipe,
// so a wait that polls wake_fd() returns at once; the next wait of the
// machine then ends the program with ProgramExit{128 + signal}, unwinding
// through the displays' destructors (the terminal is restored there).
//
// When the program does not reach a wait within a second (a long drawing
// step), or a second signal arrives, the handler restores the terminal
// itself through the registered emergency hook and leaves with _exit. A
// crash (SIGSEGV, SIGABRT, ...) or an uncaught exception restores it too
// before the program dies as it would have.
#pragma once

namespace talvenik::signals {

// Installs the handlers (once; later calls do nothing) and ignores SIGPIPE,
// so a closed output shows up as a failing write.
void install();
// Puts the previous handlers back.
void uninstall();

// 128 + the signal number once an ending signal arrived, else 0.
int exit_status();
// True once after each SIGWINCH.
bool take_resize();

// Readable when a signal arrived since the last drain(); for poll().
int wake_fd();
void drain();

// Sleeps up to ms milliseconds, returning early when a signal arrives.
void sleep_ms(int ms);

// A function that restores the terminal using only async-signal-safe calls
// (write, tcsetattr); nullptr clears it.
void set_emergency_restore(void (*restore)());

// Forgets a received signal (tests).
void reset_for_tests();

}  // namespace talvenik::signals
