#!/usr/bin/env bash
# The gallery script against the built program: a picture of every routine
# --list names in scene library one, and an index page that shows each one.
set -euo pipefail
script=${1:?make-gallery.sh}
bin=${2:?talvenik}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$script" "$bin" "$out"
names=$("$bin" --list | awk '/^scene library one:/ { on = 1; next } on && /^[^ ]/ { on = 0 } on && NF { sub(/:.*/, "", $1); print $1 }')
count=0
for name in $names; do
  count=$((count + 1))
  [ -s "$out/$name.png" ] || { echo "no picture of $name" >&2; exit 1; }
  [ "$(head -c 8 "$out/$name.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "$name.png is no PNG" >&2; exit 1; }
  grep -q "<img src=\"$name.png\"" "$out/index.html" || { echo "index misses $name" >&2; exit 1; }
done
[ "$count" -eq 41 ] || { echo "--list names $count routines of library one, not 41" >&2; exit 1; }
[ "$(grep -c '<img ' "$out/index.html")" -eq 41 ]
echo "gallery: $count pictures"
