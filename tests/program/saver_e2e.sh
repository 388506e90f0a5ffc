#!/usr/bin/env bash
# Screen-saver mode in a real X server (Xvfb). saver_host plays the daemon:
# it makes a plain window, and the program is given its id (--window-id, then
# XSCREENSAVER_WINDOW). The window then shows the frame at the largest
# integer scale that fits, black around it, and follows the window's size;
# keys and clicks sent to the window do not end the show; SIGTERM ends it
# within 100 ms with status 0, and so does the window's destruction. --root draws on the root window. An id that
# is no window to draw on (none at all, a pixmap, an input-only window, no
# number) gets one line and status 2. The first frame is the --run show's
# first frame of the same seed.
#   saver_e2e.sh PROGRAM SAVER_HOST
set -u
prog=$1 host=$2
for tool in xvfb-run xdotool; do
  command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
if [ -z "${SAVER_E2E_INSIDE:-}" ]; then
  SAVER_E2E_INSIDE=1 exec xvfb-run -a -n $((700 + $$ % 300)) -s "-screen 0 1600x1200x24 -noreset" "$0" "$@"
fi
unset XSCREENSAVER_WINDOW
out=${SAVER_E2E_OUT:-$PWD/saver_e2e}
rm -rf "$out" && mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Short stage entries: a frame takes about a second at the normal speed.
pins=(--stage-a 59 --stage-b 10 --stage-c 0)
# The program runs as env ${SAVER_ENV:+XSCREENSAVER_WINDOW=$SAVER_ENV} PROGRAM:
# with XSCREENSAVER_WINDOW when SAVER_ENV is set, and $! its own id.
talvenik() { env ${SAVER_ENV:+XSCREENSAVER_WINDOW=$SAVER_ENV} "$prog" "$@"; }

# An id that is no window to draw on: one line, status 2, nothing started.
bad() {  # bad WHAT EXPECTED-TEXT ARGS...
  local what=$1 want=$2
  shift 2
  talvenik "$@" --trace "$out/bad.trace" > "$out/bad.out" 2> "$out/bad.err"
  local status=$?
  [ $status = 2 ] || fail "$what: status $status, want 2"
  [ "$(wc -l < "$out/bad.err")" = 1 ] && grep -q -- "$want" "$out/bad.err" ||
    fail "$what: stderr '$(cat "$out/bad.err")', want one line with '$want'"
  [ ! -e "$out/bad.trace" ] || fail "$what: the program started (it wrote its trace)"
}

# One frame, then the end (no goodbye): the window ($SAVER_TARGET, else the
# host's) holds that frame, which --screenshot saved, at the given scale.
still() {  # still WHAT SCALE ARGS...
  local what=$1 scale=$2 seen status
  shift 2
  rm -f "$out/frame.png"
  timeout 60 env ${SAVER_ENV:+XSCREENSAVER_WINDOW=$SAVER_ENV} "$prog" --seed 3 --frames 1 "${pins[@]}" --screenshot "$out/frame.png" "$@" 2> "$out/still.err"
  status=$?
  [ $status = 0 ] || fail "$what: status $status, want 0 ($(cat "$out/still.err"))"
  seen=$("$host" compare "${SAVER_TARGET:-$win}" "$out/frame.png")
  [ "$seen" = "scale $scale" ] || fail "$what: $seen, want the frame at scale $scale"
}

# The running show: started in the background, its frames seen in its trace.
start() {
  rm -f "$out/trace"
  env ${SAVER_ENV:+XSCREENSAVER_WINDOW=$SAVER_ENV} "$prog" --seed 4 "${pins[@]}" --trace "$out/trace" "$@" &
  pid=$!
}
wait_frame() {  # up to 30 s for frame $1
  for _ in $(seq 300); do grep -qx "# frame $1" "$out/trace" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
wait_scale() {  # up to 15 s until the window shows a picture at scale $1
  local seen=
  for _ in $(seq 150); do
    seen=$("$host" scaled "$win")
    [ "$seen" = "scale $1" ] && return 0
    sleep 0.1
  done
  fail "the window shows '$seen', want a picture at scale $1"
}
# Sends SIGTERM; sets status, and ms to the milliseconds until the end.
terminate() {
  local t0 t1
  t0=$(date +%s%N)
  kill -TERM "$pid"
  wait "$pid"
  status=$?
  t1=$(date +%s%N)
  ms=$(((t1 - t0) / 1000000))
}

# 1. --root, while no other window covers the root window (1600 x 1200;
#    -noreset keeps what it drew when the last client leaves).
SAVER_TARGET=root still "--root" 2 --root

"$host" window 1000 700 > "$out/ids" &
host_pid=$!
trap 'kill $host_pid 2>/dev/null' EXIT
for _ in $(seq 100); do [ "$(wc -l < "$out/ids")" = 3 ] && break; sleep 0.1; done
id() { awk -v k="$1" '$1 == k { print $2 }' "$out/ids"; }
win=$(id window)
[ -n "$win" ] || { echo "FAIL: saver_host made no window"; exit 1; }

# 2. Ids of nothing to draw on.
bad "a pixmap" "--window-id: $(id pixmap) is not a window" --window-id "$(id pixmap)"
bad "an unused id" "--window-id: 0x1ffffff is not a window" --window-id 0x1ffffff
bad "an input-only window" "takes input only" --window-id "$(id input-only)"
bad "no number" "'12x' is not a window id" --window-id 12x
SAVER_ENV=$(id pixmap) bad "XSCREENSAVER_WINDOW with a pixmap" "XSCREENSAVER_WINDOW: $(id pixmap) is not a window"

# 3. The frame at scale 1 in 1000 x 700; at scale 2 in 1300 x 1000, the id
#    coming from the environment.
still "--window-id" 1 --window-id "$win"
"$host" shot "$win" "$out/saver_window.png"
"$host" resize "$win" 1300 1000
SAVER_ENV=$win still "XSCREENSAVER_WINDOW" 2

# 4. The saver starts its show where the Run screen leaves it: its first
#    frame, nothing pinned, is the --run show's first frame, pixel for pixel
#    (the captions, labels and tables in the text style the menu path sets).
for seed in 1 2 3 4 5 6; do
  "$prog" --display headless --run --no-delay --seed $seed --frames 1 --screenshot "$out/run.png" 2> "$out/run.err" ||
    fail "--run, seed $seed: $(cat "$out/run.err")"
  rm -f "$out/frame.png"
  timeout 60 "$prog" --window-id "$win" --no-delay --seed $seed --frames 1 --screenshot "$out/frame.png" 2> "$out/still.err" ||
    fail "the saver, seed $seed: $(cat "$out/still.err")"
  cmp -s "$out/run.png" "$out/frame.png" || fail "seed $seed: the saver's first frame is not --run's"
done

# 5. The running show follows the window's size, and keys and clicks do not
#    end it.
start --window-id "$win"
wait_frame 1 || fail "the show did not start"
wait_scale 2
"$host" resize "$win" 1000 700
wait_scale 1
xdotool key --window "$win" space Escape Return q 2>/dev/null
xdotool mousemove --window "$win" 10 10 click 1 2>/dev/null
wait_frame 3 || fail "the show did not go on after keys and a click"
kill -0 "$pid" 2>/dev/null || fail "keys or the mouse ended the show"

# 6. SIGTERM ends it within 100 ms, status 0. A loaded machine may not run
#    the program at once: the best of three tries counts.
best=
for try in 1 2 3; do
  [ "$try" = 1 ] || { start --window-id "$win"; wait_frame 1; }
  terminate
  [ "$status" = 0 ] || fail "SIGTERM: status $status, want 0"
  { [ -z "$best" ] || [ "$ms" -lt "$best" ]; } && best=$ms
  [ "$best" -le 100 ] && break
done
[ "$best" -le 100 ] || fail "SIGTERM: the show took $best ms to end, want at most 100"
echo "SIGTERM ended the show in $best ms"

# 7. The same with the window from the environment.
SAVER_ENV=$win start
wait_frame 1 || fail "XSCREENSAVER_WINDOW: the show did not start"
wait_scale 1
terminate
[ "$status" = 0 ] || fail "XSCREENSAVER_WINDOW, SIGTERM: status $status, want 0"

# 8. The daemon destroys its window: the show ends, status 0.
start --window-id "$win"
wait_frame 1 || fail "the show did not start for the window to go"
"$host" destroy "$win"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the show went on without its window"; }
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "the window destroyed: status $status, want 0"

[ $failures -eq 0 ] && echo "saver end-to-end: all passed"
exit $((failures > 0))
