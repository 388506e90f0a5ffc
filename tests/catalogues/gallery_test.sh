#!/usr/bin/env bash
# The gallery script against the built program: a picture of every routine
# and every stage entry that --list names, and an index page that
# shows each one.
set -euo pipefail
script=${1:?make-gallery.sh}
bin=${2:?talvenik}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$script" "$bin" "$out"
# What --list names: the routines of every library, the entries of every stage.
expected=$("$bin" --list | awk '
  /^stage [ABC]: /          { dir = "stage_" tolower(substr($2, 1, 1)); next }
  /^scene library [a-z]+: / { dir = "scenes_" $3; sub(/:$/, "", dir); next }
  /^ +[0-9]+ /              { print dir "/" $1 "_" $2; next }
  /^  [a-zA-Z]/             { name = $1; sub(/:.*/, "", name); print dir "/" name }')
count=0
for file in $expected; do
  count=$((count + 1))
  [ -s "$out/$file.png" ] || { echo "no picture $file.png" >&2; exit 1; }
  [ "$(head -c 8 "$out/$file.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "$file.png is no PNG" >&2; exit 1; }
  grep -q "<img src=\"$file.png\"" "$out/index.html" || { echo "the index misses $file" >&2; exit 1; }
done
[ "$count" -gt 0 ] || { echo "--list names nothing" >&2; exit 1; }
[ "$(grep -c '<img ' "$out/index.html")" -eq "$count" ] || { echo "the index shows other than the $count pictures" >&2; exit 1; }
echo "gallery: $count pictures"
