#!/usr/bin/env bash
# The program in a real window (Xvfb), driven by keys pressed on the window:
# up and RETURN open the speed page, up picks 8, RETURN goes back, RETURN runs
# the show (its stages pinned to short entries), and a key during the show
# ends it with the goodbye, status 0. Then the window's other ways out: the
# window destroyed by another client (as closed: status 0), and the X server
# going away (one line of ours, status 1, --screenshot still written). And
# the window's sizes, set by another client (saver_host): the picture at
# whole-number scales, or filling the largest 4:3 rectangle with --fit
# fill, and a window made 32767 x 32767 set back to 8192 a side, the show
# going on with the picture at its largest (5760 x 4320).
#   window_e2e.sh PROGRAM TRACE-FORM-CHECKER X-CLIENT
set -u
prog=$1 check=$2 xclient=$3
. "$(dirname "$0")/../support/in_xvfb.sh"
in_xvfb 1280x1024x24 "$0" "$@"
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
own_xvfb -screen 0 800x600x24 || fail "X server gone: no X server of its own would start"
server=$own_server
DISPLAY=$own_display "$prog" --display window --scale 1 --run --seed 5 --trace "$trace" \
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

# Window sizes. Waits (15 s at most) until the window shows a moving
# picture of size $1 placed as $2 says (whole, fill).
wait_picture() {
  local seen=
  for _ in $(seq 150); do
    seen=$("$xclient" scaled "$win" "$2" 2>&1)
    [ "$seen" = "picture $1" ] && return 0
    sleep 0.1
  done
  fail "the window shows '$seen', want a $1 picture"
}
for fit in whole fill; do
  trace=$out/sizes-$fit.txt
  "$prog" --display window --scale 1 --fit $fit --run --seed 5 --stage-a 59 --stage-b 10 --stage-c 0 --trace "$trace" &
  pid=$!
  win=$(timeout 20 xdotool search --sync --name '^talvenik$' | head -1)
  wait_for "# frame 1" || fail "sizes, $fit: the show did not start"
  "$xclient" move "$win" 0 0
  "$xclient" resize "$win" 1366 768
  if [ $fit = whole ]; then wait_picture 640x480 whole; else wait_picture 1024x768 fill; fi
  "$xclient" resize "$win" 32767 32767
  size=
  for _ in $(seq 100); do
    size=$("$xclient" size "$win")
    [ "$size" = 8192x8192 ] && break
    sleep 0.1
  done
  [ "$size" = 8192x8192 ] || fail "sizes, $fit: a 32767 x 32767 window is $size, want 8192x8192"
  "$xclient" move "$win" -1200 -1900  # the picture's top-left part on the screen
  wait_picture 5760x4320 $fit
  kill -0 $pid 2>/dev/null || fail "sizes, $fit: the program ended at 32767 x 32767"
  "$xclient" move "$win" 0 0
  "$xclient" resize "$win" 1000 700
  if [ $fit = whole ]; then wait_picture 640x480 whole; else wait_picture 933x700 fill; fi
  kill -TERM $pid
  finish "sizes, $fit"
  [ $status = 143 ] || fail "sizes, $fit: status $status after SIGTERM, want 143"
done

rm -rf "$out"
[ $failures -eq 0 ] && echo "program window end-to-end: all passed"
exit $((failures > 0))
