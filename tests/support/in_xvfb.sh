# Sourced by the scripts that need a real X server. in_xvfb SCREEN "$0" "$@"
# runs the script again inside a fresh Xvfb (xvfb-run) with that screen
# ("1600x1200x24", and any further server options), once; without xvfb-run
# or xdotool the script is skipped (status 77).
#
# Every server here runs with -noreset. Without it a server resets each time
# its last client leaves, and drops a client that reaches it while it does:
# a busy machine's server, slow to reset, refused a show that started just
# after the check that it was up, whose client had left.
in_xvfb() {
  local screen=$1
  shift
  for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  [ -n "${TALVENIK_IN_XVFB:-}" ] && return 0
  # -n: where -a starts looking for a free server, apart from other tests'
  TALVENIK_IN_XVFB=1 exec xvfb-run -a -n $((200 + $$ % 700)) -s "-screen 0 $screen -noreset" "$@"
}

# Starts an X server of the script's own beside the one it runs in, with
# the given screen options: at a display number of its own (from
# 301 + $$ % 600 up, past any whose lock is taken), named outright so that
# the server refuses a number another server holds (-displayfd's choice of
# the lowest free number can race another new server to the same one). It
# counts once it holds the lock and a client reaches it. Sets own_display
# (":N") and own_server (its pid); status 1 when none would start.
own_xvfb() {  # own_xvfb SERVER-OPTIONS...
  local n=$((300 + $$ % 600)) lock
  own_display= own_server=
  for _ in $(seq 20); do
    n=$((n + 1))
    lock=/tmp/.X$n-lock
    [ -e "$lock" ] && continue
    Xvfb ":$n" -noreset "$@" 2>/dev/null &
    own_server=$!
    for _ in $(seq 100); do
      kill -0 "$own_server" 2>/dev/null || break
      if [ "$(tr -d ' \n' 2>/dev/null < "$lock")" = "$own_server" ] &&
        DISPLAY=":$n" xdotool getdisplaygeometry > /dev/null 2>&1; then
        own_display=:$n
        return 0
      fi
      sleep 0.1
    done
    kill "$own_server" 2>/dev/null
    wait "$own_server" 2>/dev/null
  done
  own_server=
  return 1
}
