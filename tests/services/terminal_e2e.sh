#!/usr/bin/env bash
# The terminal display in a real terminal (a tmux pane): the test card shows
# in its colours in the middle of the pane, also after the pane shrinks and
# after another program clears the screen; after resizes nothing of the
# picture stays behind on the normal screen; keys arrive in the classic
# form; and the terminal settings after the program equal those before it,
# whether it ended by a key, SIGINT (Ctrl+C), SIGTERM or SIGHUP, a crash, or
# any other signal whose default action ends it.
#   terminal_e2e.sh DRIVER [unused] PANE_PICTURE
set -u
driver=$1 picture=$3
for tool in tmux python3; do
  command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
out=${TERMINAL_E2E_OUT:-$PWD/terminal_e2e}
mkdir -p "$out"
run=0
tm() { tmux -L "talvenik-e2e-$$-$run" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the driver in a fresh pane (PANE columns x rows, 100x40 if unset),
# between two `stty -a`; PREFIX (say, env -u DISPLAY) goes before the
# driver's command.
start() {
  rm -f "$out"/log "$out"/status "$out"/before "$out"/after
  tm kill-server 2>/dev/null
  run=$((run + 1))
  local size=${PANE:-100x40}
  tm new-session -d -x "${size%x*}" -y "${size#*x}" \
    "stty -a > '$out/before'; ${PREFIX:-} '$driver' --display terminal $* --log '$out/log'; echo \$? > '$out/status'; stty -a > '$out/after'; sleep 600"
  for _ in $(seq 300); do grep -q '^ready' "$out/log" 2>/dev/null && break; sleep 0.1; done
  pid=$(sed -n 's/^ready //p' "$out/log")
}
# Waits for the driver's end; checks its status and the restored settings.
finish() {
  local want=$1 what=$2
  for _ in $(seq 300); do [ -s "$out/status" ] && [ -s "$out/after" ] && break; sleep 0.1; done
  [ "$(cat "$out/status" 2>/dev/null)" = "$want" ] ||
    fail "$what: status '$(cat "$out/status" 2>/dev/null)', want $want"
  # The first line holds the pane size, which a test may change on purpose.
  diff <(tail -n +2 "$out/before") <(tail -n +2 "$out/after") >/dev/null ||
    fail "$what: terminal settings changed: $(diff "$out/before" "$out/after")"
}
capture() { tm capture-pane -p -e -N > "$out/pane.txt"; }
row_colours() { python3 "$picture" colours "$1" < "$out/pane.txt"; }
keys_seen() { grep '^key' "$out/log" | cut -d' ' -f2 | tr '\n' ' '; }
# Waits (up to 15 s) until the driver has logged N keys, so that a loaded
# machine cannot run the next keys' bytes into a lone Escape.
wait_for_keys() {
  for _ in $(seq 150); do [ "$(grep -c '^key' "$out/log" 2>/dev/null)" -ge "$1" ] && return; sleep 0.1; done
}

# Checks pane rows for their colours ("ROW:C C C C" ...), capturing again
# for up to 5 s while the picture is not there yet.
expect_rows() {
  local what=$1 r ok
  shift
  for _ in $(seq 150); do
    capture
    ok=1
    for r in "$@"; do [ "$(row_colours "${r%%:*}")" = "${r#*:}" ] || ok=0; done
    [ $ok = 1 ] && return
    sleep 0.1
  done
  for r in "$@"; do
    [ "$(row_colours "${r%%:*}")" = "${r#*:}" ] ||
      fail "$what row ${r%%:*}: colours '$(row_colours "${r%%:*}")', want '${r#*:}'"
  done
}

# Checks that the picture stands in the middle of a COLS x ROWS pane: the
# margins left and right, and above and below, differ by one cell at most.
expect_centred() {
  local what=$1 cols=$2 rows=$3 top bottom left right
  for _ in $(seq 50); do
    capture
    read -r top bottom left right <<< "$(python3 "$picture" extent < "$out/pane.txt")"
    [ "$top" != none ] && [ $(( left - (cols - 1 - right) )) -ge -1 ] && [ $(( left - (cols - 1 - right) )) -le 1 ] &&
      [ $(( top - (rows - 1 - bottom) )) -ge -1 ] && [ $(( top - (rows - 1 - bottom) )) -le 1 ] && return
    sleep 0.1
  done
  fail "$what: the picture spans rows $top..$bottom, columns $left..$right of $cols x $rows"
}
nothing_left() {
  capture
  grep -q '▀\|▄\|█\|▌\|▐' "$out/pane.txt" && fail "$1: the picture is still on the screen after the end"
}

# 1. The card: four rows of four colours.
start
expect_rows "pane" "3:0 1 2 3" "13:4 5 6 7" "23:8 9 10 11" "33:12 13 14 15"
python3 "$picture" ppm "$out/pane.ppm" < "$out/pane.txt"

# 2. A smaller pane still shows the whole card, scaled down, in its middle
#    (the black margins at the left count as colour 0); so does a tall one.
tm resize-window -x 60 -y 20
expect_rows "small pane" "1:0 1 2 3" "18:0 12 13 14 15"
expect_centred "small pane" 60 20
tm resize-window -x 60 -y 40
expect_centred "tall pane" 60 40
tm resize-window -x 60 -y 20
expect_centred "small pane again" 60 20

# 2b. Another program clears the screen (as `clear` typed in a shell sharing
#     the terminal would): the picture comes back by itself within seconds.
#     tmux takes the clear in its own time, so the pane is looked at until
#     it shows it (the resize's picture is settled first, so that no late
#     repaint can come after the clear).
printf '\033[H\033[2J' > "$(tm display -p '#{pane_tty}')"
cleared=no
for _ in $(seq 30); do
  capture
  case "$(row_colours 1)" in "" | 0) cleared=yes; break ;; esac
  sleep 0.1
done
[ $cleared = yes ] || fail "the clear did not reach the pane: row 1 shows '$(row_colours 1)'"
expect_rows "after a clear" "1:0 1 2 3" "18:0 12 13 14 15"

# 3. Keys, a lone Escape among them; 'q' ends the driver with status 0 and
#    leaves the alternate screen.
tm send-keys Down Enter a
wait_for_keys 4
sleep 0.2
tm send-keys Escape
wait_for_keys 5
tm send-keys Left F1 q
finish 0 "q"
[ "$(keys_seen)" = "0 80 13 97 27 0 75 0 59 113 " ] || fail "keys: got '$(keys_seen)'"
nothing_left "q"

# 3b. Resizes during the show (tmux reflows lines that wrapped when the
#     screen is left at another width): growing, and shrinking then growing.
for sizes in 80x24:120x40 120x40:60x20:120x40; do
  IFS=: read -r first rest <<< "$sizes"
  PANE=$first start
  for size in ${rest//:/ }; do
    tm resize-window -x "${size%x*}" -y "${size#*x}"
    expect_centred "resized to $size" "${size%x*}" "${size#*x}"
  done
  tm send-keys q
  finish 0 "q after resizes $sizes"
  nothing_left "resizes $sizes"
done

# 4. Signals in the middle of delays, and in a long stretch without a wait
#    (the signal handler itself puts the terminal back, a second later);
#    a crash and an uncaught exception (both abort: 134).
start --mode delays
tm send-keys C-c
finish 130 "Ctrl+C"
for run_sig in delays:TERM:143 delays:HUP:129 busy:TERM:143; do
  IFS=: read -r mode sig want <<< "$run_sig"
  start --mode "$mode"
  kill -"$sig" "$pid"
  finish "$want" "SIG$sig in $mode"
done
for mode in crash throw; do
  start --mode $mode
  finish 134 "$mode"
done
# The other signals whose default action ends the process are one family
# (signals_test.cpp raises each of them): here SIGXFSZ, met for real at a
# file size limit. The terminal is back, then the signal ends the driver.
PREFIX="prlimit --fsize=4096 --core=0" start --mode fill
finish 153 "SIGXFSZ at the file size limit"
nothing_left "SIGXFSZ"

# 5. A display that cannot open: the failure report waits for a key in text
#    mode; a key, or Ctrl+C there, leaves the settings as they were.
for key_want in x:1 C-c:130; do
  PREFIX="env -u DISPLAY -u WAYLAND_DISPLAY" start --display window --mode halt
  tm send-keys "${key_want%%:*}"
  finish "${key_want##*:}" "${key_want%%:*} at the failure report"
done

# 6. No keyboard (standard input not a terminal): getch ends the run with
#    status 3 and its message stays readable on the normal screen.
start --no-keyboard
finish 3 "getch without a keyboard"
capture
grep -q "can never come" "$out/pane.txt" || fail "no keyboard: the message is not on the screen after the end"

[ $failures -eq 0 ] && echo "terminal end-to-end: all passed"
exit $((failures > 0))
