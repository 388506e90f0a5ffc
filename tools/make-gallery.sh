#!/usr/bin/env bash
# The scene gallery: a PNG of every routine of scene library one, each run
# once on a cleared screen with a fixed seed (and fixed arguments where it
# takes some), and an index page showing them with their names.
#   tools/make-gallery.sh BIN OUTDIR
set -euo pipefail
bin=${1:?usage: make-gallery.sh BIN OUTDIR}
out=${2:?usage: make-gallery.sh BIN OUTDIR}
seed=1

# Arguments for the routines that take them: somewhere in the middle of the
# screen, so the picture shows the whole shape.
arguments() {
  case $1 in
    draw_triangle | draw_star) echo 280,200 ;;
    focal_disp) echo 300,250 ;;
    *) # any other routine with arguments: the middle of the plot area
      local n=$2 list=300,220,100,100
      cut -d, -f1-"$n" <<<"$list" ;;
  esac
}

# What a picture cannot show by itself: routines that draw in the colour
# their caller set, start from what earlier routines left, or leave nothing
# on the screen when they end.
note() {
  case $1 in
    abs_circles | abs_straight)
      echo "drawn in the caller's colour, white here; the show sets light grey first, and the fills stop only at light grey, so here they flood the screen" ;;
    high_conc | draw_triangle | draw_star) echo "outlines in the caller's colour, white here" ;;
    drop_circle | quick_numbers | black_shape | inout_part | spray_circle)
      echo "erases all it draws: the screen ends black" ;;
    crazy_lines1 | crazy_lines2)
      echo "bounces the line earlier routines left, by the steps they left: all 0 in a fresh run, so here it stays one point at (0, 0)" ;;
    date_func) echo "the date and time of the run" ;;
  esac
}

# The routines of the library one section of --list: "  name" or "  name:A,B".
routines() {
  "$bin" --list | awk '
    /^scene library one:/ { inside = 1; next }
    inside && /^[^ ]/    { inside = 0 }
    inside && NF         { print $1 }'
}

html_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }

mkdir -p "$out"
mapfile -t entries < <(routines)
if [ "${#entries[@]}" -eq 0 ]; then
  echo "make-gallery: $bin --list names no routine of scene library one" >&2
  exit 1
fi

failed=0
cards=()
for entry in "${entries[@]}"; do
  name=${entry%%:*}
  call=$name
  if [[ $entry == *:* ]]; then
    params=${entry#*:}
    call=$name:$(arguments "$name" $(($(tr -cd , <<<"$params" | wc -c) + 1)))
  fi
  png=$out/$name.png
  rm -f "$png"
  if "$bin" --display headless --no-delay --seed "$seed" --scene "$call" --screenshot "$png" \
      >"$out/$name.log" 2>&1 && [ -s "$png" ]; then
    rm -f "$out/$name.log"
    caption=$(html_escape <<<"$call")
    remark=$(note "$name" | html_escape)
    [ -n "$remark" ] && caption="$caption<br><small>$remark</small>"
    cards+=("<figure><img src=\"$name.png\" width=\"640\" height=\"480\" alt=\"$name\"><figcaption>$caption</figcaption></figure>")
  else
    echo "make-gallery: $call failed (see $out/$name.log)" >&2
    cards+=("<figure class=\"failed\"><figcaption>$(html_escape <<<"$call"): failed, see $name.log</figcaption></figure>")
    failed=$((failed + 1))
  fi
done

{
  cat <<EOF
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>talvenik: scene library one</title>
<style>
  body { background: #202020; color: #e0e0e0; font-family: sans-serif; margin: 1em; }
  main { display: flex; flex-wrap: wrap; gap: 1em; }
  figure { margin: 0; }
  img { display: block; image-rendering: pixelated; border: 1px solid #505050; }
  figcaption { font-family: monospace; padding: 0.3em 0; max-width: 640px; }
  small { font-family: sans-serif; color: #a0a0a0; }
  .failed figcaption { color: #ff6060; }
</style>
</head>
<body>
<h1>Scene library one</h1>
<p>${#entries[@]} routines, each run once on a cleared screen with seed $seed.</p>
<main>
EOF
  printf '%s\n' "${cards[@]}"
  cat <<EOF
</main>
</body>
</html>
EOF
} >"$out/index.html"

echo "make-gallery: ${#entries[@]} routines, $failed failed; $out/index.html"
[ "$failed" -eq 0 ]
