#!/usr/bin/env bash
# Runs every benchmark binary of a build; those that need a window get a virtual X server.
set -euo pipefail
dir=${1:?build directory}
status=0
for b in "$dir"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$b" || status=1
  else
    "$b" || status=1
  fi
done
exit $status
