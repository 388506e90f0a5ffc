# Sourced by the scripts that need a real X server. in_xvfb SCREEN "$0" "$@"
# runs the script again inside a fresh Xvfb (xvfb-run) with that screen
# ("1600x1200x24", and any further server options), once; without xvfb-run
# or xdotool the script is skipped (status 77).
in_xvfb() {
  local screen=$1
  shift
  for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  [ -n "${TALVENIK_IN_XVFB:-}" ] && return 0
  # -n: where -a starts looking for a free server, apart from other tests'
  TALVENIK_IN_XVFB=1 exec xvfb-run -a -n $((200 + $$ % 700)) -s "-screen 0 $screen" "$@"
}
