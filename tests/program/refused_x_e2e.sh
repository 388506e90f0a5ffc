#!/usr/bin/env bash
# An X server that refuses the program (it wants a cookie the program has
# not got): the window and the saver each end with status 1 and one line of
# ours on standard error saying why, with Xlib's reason in it, and none of
# the libraries' own lines (Xlib's, SDL's, libwayland's about
# XDG_RUNTIME_DIR); the window's "Press any key to halt:" ends its line.
#   refused_x_e2e.sh PROGRAM
set -u
prog=$1
for tool in Xvfb xauth; do
  command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
out=${REFUSED_X_OUT:-$PWD/refused_x_e2e}
rm -rf "$out" && mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The server reads every cookie of its -auth file; the program gets none.
xauth -q -f "$out/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2> /dev/null
Xvfb -displayfd 3 -auth "$out/server.auth" -screen 0 800x600x24 3> "$out/display" 2> "$out/xvfb.err" &
server=$!
trap 'kill $server 2>/dev/null' EXIT
for _ in $(seq 100); do
  [ -s "$out/display" ] && break
  sleep 0.1
done
[ -s "$out/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$out/xvfb.err")"; exit 1; }
display=:$(tr -d '\n' < "$out/display")

refused() {  # refused WHAT ARGS...
  local what=$1 status
  shift
  env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u XSCREENSAVER_WINDOW \
    DISPLAY="$display" XAUTHORITY="$out/none" timeout 30 "$prog" "$@" < /dev/null > "$out/out" 2> "$out/err"
  status=$?
  [ $status = 1 ] || fail "$what: status $status, want 1"
  [ "$(wc -l < "$out/err")" = 1 ] && grep -q "^talvenik: .*cannot reach the X server (DISPLAY $display): Authorization required" "$out/err" ||
    fail "$what: stderr '$(cat "$out/err")', want one line of ours with Xlib's reason"
}

refused "saver" --root
refused "window" --display window --keys return
printf 'Graphics error: no display could be opened\nPress any key to halt:\n' | cmp -s - "$out/out" ||
  fail "window: stdout '$(cat "$out/out")', want the report with its prompt's line ended"

[ $failures = 0 ] && echo "refused X server: one line of ours each" || exit 1
