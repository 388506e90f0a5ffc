#!/usr/bin/env bash
# Runs the surface fuzz target for SECONDS, keeping its corpus in the build
# directory so later runs start where this one stopped.
set -euo pipefail
dir=${1:?build directory}
seconds=${2:-300}
bin="$dir/fuzz/fuzz_surface"
corpus="$dir/fuzz-corpus/surface"
artifacts="$dir/fuzz-artifacts"
log="$dir/fuzz.log"
mkdir -p "$corpus" "$artifacts"
if "$bin" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
     -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1; then
  grep -h "stat::number_of_executed_units\|stat::peak_rss_mb" "$log" || true
  echo "fuzz_surface: $seconds s clean (corpus $corpus)"
else
  tail -40 "$log"
  echo "fuzz_surface: failure; the input is in $artifacts, the log in $log"
  exit 1
fi
