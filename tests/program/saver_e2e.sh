#!/usr/bin/env bash
# Screen-saver mode in a real X server (Xvfb). saver_host plays the daemon:
# it makes a plain window, and the program is given its id (--window-id, then
# XSCREENSAVER_WINDOW). The window then shows the frame filling the largest
# 4:3 rectangle that fits (or at whole-number scales with --fit whole),
# black around it, and follows the window's size, up to 32767 x 32767
# (the picture then at its largest, 5760 x 4320); keys and clicks sent to
# the window do not end the show; SIGTERM ends it promptly by SIGTERM
# itself, also while the X server is stopped; the window's destruction ends
# it with status 0. --root draws on the root window. An id that is no window
# to draw on (none at all, a pixmap, an input-only window, no number) gets
# one line and status 2.
# The first frame is the --run show's first frame of the same seed.
#   saver_e2e.sh PROGRAM SAVER_HOST
set -u
prog=$1 host=$2
. "$(dirname "$0")/../support/in_xvfb.sh"
in_xvfb 1600x1200x24 "$0" "$@"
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
# host's) holds that frame, which --screenshot saved, at the given place.
still() {  # still WHAT WxH whole|fill ARGS...
  local what=$1 size=$2 fit=$3 seen status
  shift 3
  rm -f "$out/frame.png"
  timeout 60 env ${SAVER_ENV:+XSCREENSAVER_WINDOW=$SAVER_ENV} "$prog" --seed 3 --frames 1 "${pins[@]}" --screenshot "$out/frame.png" "$@" 2> "$out/still.err"
  status=$?
  [ $status = 0 ] || fail "$what: status $status, want 0 ($(cat "$out/still.err"))"
  seen=$("$host" compare "${SAVER_TARGET:-$win}" "$out/frame.png" "$fit")
  [ "$seen" = "picture $size" ] || fail "$what: $seen, want the frame as a $size picture"
}

# The running show, started in the background through the host (which
# tells how it ended), its frames seen in its trace; $pid is the program's.
start() {
  rm -f "$out/trace" "$out/ended" "$out/pid"
  env ${SAVER_ENV:+XSCREENSAVER_WINDOW=$SAVER_ENV} "$host" run "$out/ended" "$prog" --seed 4 "${pins[@]}" \
    --trace "$out/trace" "$@" > "$out/pid" &
  runner=$!
  pid=
  for _ in $(seq 100); do pid=$(cat "$out/pid" 2>/dev/null) && [ -n "$pid" ] && break; sleep 0.05; done
}
wait_frame() {  # up to 30 s for frame $1
  for _ in $(seq 300); do grep -qx "# frame $1" "$out/trace" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
wait_picture() {  # up to 15 s until window $1 shows a moving picture of size $2 placed as $3 says
  local seen=
  for _ in $(seq 150); do
    seen=$("$host" scaled "$1" "$3")
    [ "$seen" = "picture $2" ] && return 0
    sleep 0.1
  done
  fail "window $1 shows '$seen', want a $2 picture"
}
# Waits for the show to end; sets ended ("signal N" or "status N").
finish() {
  wait "$runner"
  ended=$(cat "$out/ended" 2>/dev/null)
}
# Sends SIGTERM; sets ended, and ms to the milliseconds until the end.
terminate() {
  local t0 t1
  t0=$(date +%s%N)
  kill -TERM "$pid"
  finish
  t1=$(date +%s%N)
  ms=$(((t1 - t0) / 1000000))
}
# SIGTERM ends the show by SIGTERM within term_limit ms. The program itself
# takes some 10-35 ms; the limit catches an ending that waits on something
# (the X server, a present), not the pace of a loaded machine, which took
# over 100 ms with both suites running at once. The best of three tries
# counts. Each try starts the show with these arguments.
term_limit=500
prompt_end() {  # prompt_end WHAT ARGS...
  local what=$1 best=
  shift
  for try in 1 2 3; do
    start "$@"
    wait_frame 1 || fail "$what: the show did not start"
    [ -z "${before_term:-}" ] || $before_term
    terminate
    [ -z "${after_term:-}" ] || $after_term
    [ "$ended" = "signal 15" ] || fail "$what, SIGTERM: ended with $ended, want by signal 15"
    { [ -z "$best" ] || [ "$ms" -lt "$best" ]; } && best=$ms
    [ "$best" -le "$term_limit" ] && break
  done
  [ "$best" -le "$term_limit" ] || fail "$what: SIGTERM took $best ms to end the show, want at most $term_limit"
  echo "$what: SIGTERM ended the show in $best ms"
}

# 1. --root, while no other window covers the root window (1600 x 1200;
#    the server keeps what it drew when the last client leaves, as it never
#    resets).
SAVER_TARGET=root still "--root" 1600x1200 fill --root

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

# 3. The frame filling 1000 x 700, 1366 x 768 (the 4:3 part: 1024 x 768)
#    and 1300 x 1000, the id coming from the environment; at whole-number
#    scales with --fit whole.
still "--window-id" 933x700 fill --window-id "$win"
"$host" shot "$win" "$out/saver_window.png"
"$host" resize "$win" 1366 768
still "1366 x 768" 1024x768 fill --window-id "$win"
"$host" resize "$win" 1300 1000
SAVER_ENV=$win still "XSCREENSAVER_WINDOW" 1300x975 fill
still "--fit whole" 1280x960 whole --window-id "$win" --fit whole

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

# 5. The running show follows the window's size, up to the largest an X
#    window can be (the picture then 5760 x 4320 in the middle: the part of
#    it on the screen is checked, the window moved to bring it there), and
#    keys and clicks do not end it.
start --window-id "$win"
wait_frame 1 || fail "the show did not start"
wait_picture "$win" 1300x975 fill
"$host" resize "$win" 1000 700
wait_picture "$win" 933x700 fill
"$host" resize "$win" 32767 32767
"$host" move "$win" -13500 -14220
wait_picture "$win" 5760x4320 fill
kill -0 "$pid" 2>/dev/null || fail "a 32767 x 32767 window ended the show"
peak=$(awk '/^VmHWM/ { print int($2 / 1024) }' /proc/"$pid"/status 2>/dev/null)
[ "${peak:-0}" -le 400 ] || fail "a 32767 x 32767 window: $peak MiB resident, want at most 400"
"$host" move "$win" 0 0
"$host" resize "$win" 1000 700
wait_picture "$win" 933x700 fill
xdotool key --window "$win" space Escape Return q 2>/dev/null
xdotool mousemove --window "$win" 10 10 click 1 2>/dev/null
wait_frame 3 || fail "the show did not go on after keys and a click"
kill -0 "$pid" 2>/dev/null || fail "keys or the mouse ended the show"
terminate

# 6. SIGTERM ends it by SIGTERM within term_limit ms; the same with the window
#    from the environment.
prompt_end "--window-id" --window-id "$win"
SAVER_ENV=$win prompt_end "XSCREENSAVER_WINDOW"

# 7. The daemon destroys its window: the show ends, status 0.
start --window-id "$win"
wait_frame 1 || fail "the show did not start for the window to go"
"$host" destroy "$win"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the show went on without its window"; }
finish
[ "$ended" = "status 0" ] || fail "the window destroyed: ended with $ended, want status 0"

# 8. An X server that is stopped (hung) when SIGTERM comes: the show still
#    ends by SIGTERM within term_limit ms, its trace whole and its screenshot
#    written.
own_xvfb -screen 0 1366x768x24 || fail "X server stopped: no X server of its own would start"
server=$own_server
stop_server() { kill -STOP "$server"; }
go_on_server() { kill -CONT "$server"; }
rm -f "$out/hung.png"
DISPLAY=$own_display before_term=stop_server after_term=go_on_server \
  prompt_end "the X server stopped" --root --screenshot "$out/hung.png"
[ "$(head -c 4 "$out/hung.png" 2>/dev/null | tail -c 3)" = PNG ] || fail "X server stopped: no screenshot"
[ "$(tail -c 1 "$out/trace" | od -An -c | tr -d ' ')" = '\n' ] || fail "X server stopped: the trace ends inside a line"
kill "$server"
wait "$server" 2>/dev/null

[ $failures -eq 0 ] && echo "saver end-to-end: all passed"
exit $((failures > 0))
