#!/usr/bin/env bash
# The window display in a real X server (Xvfb): the test card arrives scaled
# and letterboxed (in the window's own pixels and through a texture), keys arrive in the classic form (F11 never does), closing
# the window ends the program with status 0, SIGINT/SIGTERM with 130/143.
#   window_e2e.sh DRIVER XTOOL [unused]
set -u
driver=$1 xtool=$2
. "$(dirname "$0")/../support/in_xvfb.sh"
in_xvfb 1600x1200x24 "$0" "$@"
export SDL_RENDER_DRIVER=software
out=${WINDOW_E2E_OUT:-$PWD/window_e2e}
mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts the driver; sets pid and win once its card is up.
start() {
  rm -f "$out/log"
  "$driver" --display window "$@" --log "$out/log" &
  pid=$!
  for _ in $(seq 300); do grep -q '^ready' "$out/log" 2>/dev/null && break; sleep 0.1; done
  win=$(xdotool search --sync --name '^talvenik$' | head -1)
}
# Waits (up to 15 s) until the screen pixel (x, y) has the colour c.
wait_for_pixel() {
  for _ in $(seq 150); do [ "$(pixel "$1" "$2")" = "$3" ] && return; sleep 0.1; done
}
finish() {  # waits for the driver (at most 30 s); sets status
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the driver did not end"; }
  wait "$pid"; status=$?
}
wait_for_log() {
  for _ in $(seq 150); do grep -q "$1" "$out/log" && return 0; sleep 0.1; done
  return 1
}
keys_seen() { grep '^key' "$out/log" | cut -d' ' -f2 | tr '\n' ' '; }

# The colour at screen pixel (x, y) as RRGGBB.
pixel() { "$xtool" pixels "$1" "$2"; }
ega=(000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA 555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF)

# Checks the 16 blocks of the card drawn at (ox, oy) with the given scale,
# at each block's centre and on both sides of its left edge.
check_card() {
  local ox=$1 oy=$2 s=$3 i bx by
  for i in $(seq 0 15); do
    bx=$(( (i % 4) * 160 )) by=$(( (i / 4) * 120 ))
    [ "$(pixel $((ox + (bx + 80) * s)) $((oy + (by + 60) * s)))" = "${ega[$i]}" ] ||
      fail "block $i centre at scale $s: $(pixel $((ox + (bx + 80) * s)) $((oy + (by + 60) * s)))"
    if [ $((i % 4)) -ne 0 ]; then
      [ "$(pixel $((ox + bx * s)) $((oy + by * s + 5)))" = "${ega[$i]}" ] || fail "block $i left edge at scale $s"
      [ "$(pixel $((ox + bx * s - 1)) $((oy + by * s + 5)))" = "${ega[$((i - 1))]}" ] ||
        fail "block $((i - 1)) right edge at scale $s"
    fi
  done
}

# 1 to 3, each way the window can put the picture up: its own pixels (the
# one it picks here, without a GPU) and a texture the renderer scales.
for way in surface texture; do
  [ $way = surface ] || { "$xtool" close "$win"; finish; }
  # 1. Scale 2: a 1280 x 960 window, every picture pixel a 2 x 2 square.
  start --scale 2 --window-present $way
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 960 ] || fail "$way: window is ${WIDTH}x${HEIGHT}, want 1280x960"
  wait_for_pixel $((X + 1279)) $((Y + 959)) FFFFFF
  check_card "$X" "$Y" 2
  "$xtool" ppm "$out/window_scale2_$way.ppm"

  # 2. Keys: the arrow as 0 then its scan code, RETURN 13, text, Escape 27;
  #    F11 and Alt+Enter switch fullscreen and are not keys.
  xdotool key --window "$win" Down Return a F11 alt+Return Escape Up
  wait_for_log '^key 72' || fail "$way: keys did not all arrive"
  [ "$(keys_seen)" = "0 80 13 97 27 0 72 " ] || fail "$way: keys: got '$(keys_seen)'"

  # 3. A window resized to 1000 x 700 shows the card once, centred, black bars.
  xdotool windowsize --sync "$win" 1000 700
  eval "$(xdotool getwindowgeometry --shell "$win")"
  ox=$((X + (WIDTH - 640) / 2)) oy=$((Y + (HEIGHT - 480) / 2))
  wait_for_pixel $((ox + 639)) $((oy + 479)) FFFFFF
  check_card "$ox" "$oy" 1
  [ "$(pixel $((ox - 3)) $((oy + 200)))" = 000000 ] || fail "$way: no black bar left of the picture"
  "$xtool" ppm "$out/window_resized_$way.ppm"
done

# 4. Closing the window ends the program at once, status 0.
"$xtool" close "$win"
finish
[ "$status" = 0 ] || fail "closing the window: status $status, want 0"

# 5. Signals in the middle of delays: SIGINT 130, SIGTERM 143.
for sig in INT:130 TERM:143; do
  start --scale 1 --mode delays
  kill -"${sig%%:*}" "$pid"
  finish
  [ "$status" = "${sig##*:}" ] || fail "SIG${sig%%:*}: status $status, want ${sig##*:}"
  grep -q "^exit ${sig##*:}" "$out/log" || fail "SIG${sig%%:*}: the driver did not end cleanly"
done

[ $failures -eq 0 ] && echo "window end-to-end: all passed"
exit $((failures > 0))
