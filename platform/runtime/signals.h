// Signals, in three families, each of which leaves the terminal as it was:
//
// - SIGINT, SIGTERM and SIGHUP end the program through its own exit path.
//   The handlers only set flags and write one byte to a pipe, so a wait that
//   polls wake_fd() returns at once; the next wait of the machine then ends
//   the program with ProgramExit{128 + signal}, unwinding through the
//   displays' destructors (the terminal is restored there). When the program
//   does not reach a wait within a second (a long drawing step), or a second
//   signal arrives, the handler restores the terminal itself through the
//   registered emergency hook and leaves with _exit. In screen-saver mode
//   the show ends by SIGTERM itself after its exit path (set_saver_ending).
// - Every other signal whose default action ends the process (a crash, and
//   SIGQUIT, SIGUSR1, SIGXFSZ, SIGPWR, the real-time signals, an alarm we did
//   not set, ...) restores the terminal through the hook, then takes the
//   action that was in force before (the default, or a sanitizer's report),
//   so the status still names the signal. One that was ignored when the
//   program started stays ignored. An uncaught exception restores too.
//   Where the handler restores the terminal itself, it then writes the
//   program's lines held while the show covered it (hold_reports).
// - SIGTSTP (Ctrl+Z, kill -TSTP) gives the terminal back and stops; after
//   SIGCONT the display takes it back and draws the whole picture again.
//   With a terminal to give back, the display carries the stop out at its
//   next pump (take_stop, stop_now), or the handler does after a second.
#pragma once

namespace talvenik::signals {

// Installs the handlers (once; later calls do nothing) and ignores SIGPIPE,
// so a closed output shows up as a failing write.
void install();
// Puts the previous handlers back.
void uninstall();
// Only ignores SIGPIPE (the program's outputs, before any display opens).
void ignore_broken_pipes();

// 128 + the signal number once an ending signal arrived, else 0.
int exit_status();
// True once after each SIGWINCH.
bool take_resize();

// True once after a SIGTSTP that the display is to carry out: it gives the
// terminal back, calls stop_now(), then takes the terminal back.
bool take_stop();
// Stops the process as SIGTSTP's default action does; returns once it is
// continued (at once where the system does not stop it: an orphaned
// process group).
void stop_now();
// True once after each SIGCONT (and after a stop the handler carried out):
// the terminal may have been changed meanwhile.
bool take_continued();

// Readable when a signal arrived since the last drain(); for poll().
int wake_fd();
void drain();

// Sleeps up to ms milliseconds, returning early when a signal arrives.
void sleep_ms(int ms);

// A function that restores the terminal using only async-signal-safe calls
// (write, tcsetattr); nullptr clears it.
void set_emergency_restore(void (*restore)());

// Screen-saver mode, on the saver's X connection (-1: no longer): an ending
// signal shuts the connection down at once, so that no X call keeps the
// program waiting on a server that is stopped or hung, and SIGTERM's
// forced end (the grace second, a second signal) is by SIGTERM itself, as a
// daemon expects of the show it ends.
void set_saver_ending(int connection_fd);
// Ends the process by sig with its default action (after the exit path).
[[noreturn]] void end_by_signal(int sig);

// Forgets a received signal (tests).
void reset_for_tests();

}  // namespace talvenik::signals
