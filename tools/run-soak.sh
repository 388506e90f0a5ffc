#!/usr/bin/env bash
# Runs the soak in the sanitizer build DIR: SEEDS shows of FRAMES frames,
# shared out among JOBS processes side by side, each over its own run of seeds.
#   run-soak.sh DIR [SEEDS [FRAMES [JOBS]]]
# Each process prints its resident memory and pace every 1,000 frames to its
# log and fails on growth over 1 MiB from frame 1,000 on, on a frame running
# over a minute, or on any sanitizer finding. Prints each process's summary
# and the totals.
set -euo pipefail
dir=${1:?build directory}
seeds=${2:-50}
frames=${3:-2000}
jobs=${4:-1}
bin="$dir/soak/talvenik_soak"
logs="$dir/soak-logs"
mkdir -p "$logs"
rm -f "$logs"/job-*.log
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
per=$(( (seeds + jobs - 1) / jobs ))
start=$(date +%s)
pids=()
for ((k = 0; k < jobs; k++)); do
  first=$(( 1 + k * per ))
  count=$(( seeds - k * per < per ? seeds - k * per : per ))
  (( count > 0 )) || break
  "$bin" "$first" "$count" "$frames" >"$logs/job-$k.log" 2>&1 &
  pids+=($!)
done
status=0
for k in "${!pids[@]}"; do
  if ! wait "${pids[$k]}"; then
    status=1
    echo "== soak process $k failed; the end of its log ($logs/job-$k.log):"
    tail -30 "$logs/job-$k.log"
  fi
done
grep -h "^talvenik_soak:" "$logs"/job-*.log || true
total=$(sed -n 's/^talvenik_soak:.*, \([0-9]*\) frames in.*/\1/p' "$logs"/job-*.log | awk '{ t += $1 } END { print t + 0 }')
echo "soak: ${total:-0} frames of $seeds seeds in $(( $(date +%s) - start )) s in $jobs processes; logs in $logs"
[ "$status" = 0 ] && echo "soak: clean" || echo "soak: FAILED"
exit $status
