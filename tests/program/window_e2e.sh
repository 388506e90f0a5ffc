#!/usr/bin/env bash
# The program in a real window (Xvfb), driven by keys pressed on the window:
# up and RETURN open the speed page, up picks 8, RETURN goes back, RETURN runs
# the show (its stages pinned to short entries), and a key during the show
# ends it with the goodbye, status 0. Then the window's other ways out: the
# window destroyed by another client (as closed: status 0), and the X server
# going away (one line of ours, status 1, --screenshot still written).
#   window_e2e.sh PROGRAM TRACE-FORM-CHECKER
set -u
prog=$1 check=$2
for tool in xvfb-run xdotool; do
  command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
if [ -z "${PROGRAM_E2E_INSIDE:-}" ]; then
  PROGRAM_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export SDL_RENDER_DRIVER=software
out=$(mktemp -d)
trace=$out/trace.txt
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The trace reaches its file at every pause: waits for a line to be there.
wait_for() {
  for _ in $(seq 200); do grep -qx -- "$1" "$trace" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

"$prog" --display window --scale 1 --seed 5 --stage-a 59 --stage-b 10 --stage-c 0 --trace "$trace" &
pid=$!
win=$(timeout 20 xdotool search --sync --name '^talvenik$' | head -1)
[ -n "$win" ] || fail "no window"
wait_for "delay 500" || fail "the title did not come"
sleep 0.7  # the menu is up and waiting for keys
xdotool key --window "$win" Up Return Up Return Return
wait_for "# frame 1" || fail "the show did not start"
xdotool key --window "$win" space
for _ in $(seq 600); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { kill -KILL $pid; fail "the program did not end after the key"; }
wait $pid
status=$?
[ $status = 0 ] || fail "status $status, want 0"

# The keys arrived in the classic form and took the paths they should.
keys=$(grep '^getch' "$trace" | cut -d' ' -f2 | tr '\n' ' ')
[ "$keys" = "0 72 13 0 72 13 13 " ] || fail "keys read: '$keys'"
grep -qx 'outtext "8"' "$trace" || fail "the speed page did not show 8"
grep -A1 '^# stage A 59 ' "$trace" | grep -qx 'delay 200' || fail "speed 8 should pause 200 ms between stages"
[ "$(tail -1 "$trace")" = closegraph ] || fail "the trace does not end with closegraph"
grep -B1 -x 'kbhit 1' "$trace" | grep -qx cleardevice || fail "the show did not end at its key test"
"$check" "$trace" || fail "the trace is not well formed"

# Waits (at most 30 s) for the program to end; sets status.
finish() {
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "$1: the program did not end"; }
  wait "$pid"
  status=$?
}

# Another client destroys the window: as if it had been closed.
trace=$out/closed.txt
"$prog" --display window --scale 1 --run --seed 5 --trace "$trace" 2> "$out/err" &
pid=$!
win=$(timeout 20 xdotool search --sync --name '^talvenik$' | head -1)
wait_for "delay 500" || fail "windowclose: the title did not come"
xdotool windowclose "$win"
finish windowclose
[ $status = 0 ] || fail "windowclose: status $status, want 0"
[ -s "$out/err" ] && fail "windowclose: said '$(cat "$out/err")'"

# The X server goes away in the middle of the show: our own line, status 1,
# and our exit path ran (the screenshot is there, the trace ends whole).
trace=$out/gone.txt
own_server=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 3> "$own_server" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$own_server" ] && break; sleep 0.1; done
DISPLAY=:$(head -1 "$own_server") "$prog" --display window --scale 1 --run --seed 5 --trace "$trace" \
  --screenshot "$out/shot.png" 2> "$out/err" &
pid=$!
wait_for "# frame 1" || fail "X server gone: the show did not start"
kill "$server"
finish "X server gone"
wait "$server" 2>/dev/null
[ $status = 1 ] || fail "X server gone: status $status, want 1"
[ "$(cat "$out/err")" = "talvenik: window: the connection to the X server was lost" ] ||
  fail "X server gone: said '$(cat "$out/err")'"
[ "$(head -c 4 "$out/shot.png" 2>/dev/null | tail -c 3)" = PNG ] || fail "X server gone: no screenshot"
[ "$(tail -c 1 "$trace" | od -An -c | tr -d ' ')" = '\n' ] || fail "X server gone: the trace ends inside a line"
rm -f "$own_server"

rm -rf "$out"
[ $failures -eq 0 ] && echo "program window end-to-end: all passed"
exit $((failures > 0))
