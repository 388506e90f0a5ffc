#!/usr/bin/env bash
# Runs a fuzz target (fuzz_surface by default) for SECONDS, keeping its
# corpus in the build directory so later runs start where this one stopped.
#   run-fuzz.sh DIR SECONDS [TARGET [MAX_LEN [LIBFUZZER_FLAGS...]]]
set -euo pipefail
dir=${1:?build directory}
seconds=${2:-300}
target=${3:-fuzz_surface}
max_len=${4:-4096}
shift $(( $# < 4 ? $# : 4 ))
bin="$dir/fuzz/$target"
corpus="$dir/fuzz-corpus/${target#fuzz_}"
artifacts="$dir/fuzz-artifacts/${target#fuzz_}"
log="$dir/$target.log"
mkdir -p "$corpus" "$artifacts"
if "$bin" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
     -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" >"$log" 2>&1; then
  grep -h "stat::number_of_executed_units\|stat::peak_rss_mb" "$log" || true
  echo "$target: $seconds s clean (corpus $corpus)"
else
  tail -40 "$log"
  echo "$target: failure; the input is in $artifacts, the log in $log"
  exit 1
fi
