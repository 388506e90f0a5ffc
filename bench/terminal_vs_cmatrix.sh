#!/usr/bin/env bash
# The animating show in a terminal against cmatrix (Debian's terminal
# animation), side by side in tmux panes of the same size: the CPU each
# process uses and the bytes each sends to its pane a second, measured over
# the same stretch after a warm-up. The goal: the show costs no more than
# cmatrix on either count.
#   bench/terminal_vs_cmatrix.sh PROGRAM [SECONDS] [COLSxROWS]
set -euo pipefail
program=${1:?the talvenik program}
seconds=${2:-20}
size=${3:-200x60}
warmup=5  # past the title and the Run screen
for tool in tmux cmatrix; do
  command -v $tool >/dev/null || { echo "terminal_vs_cmatrix: $tool missing, skipped"; exit 0; }
done
out=$(mktemp -d)
sock="talvenik-bench-$$"
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Both in panes of their own at the same time (the same load on the
# machine for each), sampled over the same stretch.
start() {  # NAME COMMAND
  tmux -L "$sock-$1" -f /dev/null new-session -d -x "${size%x*}" -y "${size#*x}" "exec $2"
  : > "$out/$1.bytes"
  tmux -L "$sock-$1" pipe-pane -o "cat >> '$out/$1.bytes'"
  tmux -L "$sock-$1" display -p '#{pane_pid}' > "$out/$1.pid"
}
sample() {  # NAME: cpu ticks and bytes so far
  echo "$(cpu_ticks "$(cat "$out/$1.pid")") $(stat -c %s "$out/$1.bytes")"
}
trap 'for n in show cmatrix; do tmux -L "$sock-$n" kill-server 2>/dev/null; done; rm -rf "$out"' EXIT
start show "$program --display terminal --run --seed 3"
start cmatrix cmatrix
sleep "$warmup"
read -r sc0 sb0 <<< "$(sample show)"; read -r mc0 mb0 <<< "$(sample cmatrix)"; t0=$(date +%s.%N)
sleep "$seconds"
read -r sc1 sb1 <<< "$(sample show)"; read -r mc1 mb1 <<< "$(sample cmatrix)"; t1=$(date +%s.%N)
rate() { awk -v v="$1" -v t0="$t0" -v t1="$t1" -v d="$2" 'BEGIN { printf "%.4f", v / d / (t1 - t0) }'; }
show_cpu=$(rate $((sc1 - sc0)) "$ticks"); show_bytes=$(rate $((sb1 - sb0)) 1)
matrix_cpu=$(rate $((mc1 - mc0)) "$ticks"); matrix_bytes=$(rate $((mb1 - mb0)) 1)
echo "terminal, $size panes side by side, ${seconds} s after ${warmup} s:"
printf '  %-10s %8s %12s\n' "" "CPU" "bytes/s"
printf '  %-10s %8.3f %12.0f\n' talvenik "$show_cpu" "$show_bytes" cmatrix "$matrix_cpu" "$matrix_bytes"
awk -v sc="$show_cpu" -v mc="$matrix_cpu" -v sb="$show_bytes" -v mb="$matrix_bytes" 'BEGIN {
  printf "  talvenik / cmatrix: CPU %.2f, bytes %.2f (goal: at most 1 each)\n", sc / mc, sb / mb }'
