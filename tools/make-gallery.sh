#!/usr/bin/env bash
# The gallery: a PNG of every scene routine and every built stage entry that
# --list names, each run once with a fixed seed (routines on a cleared screen
# with their sample arguments, stage entries over a fresh frame), and an
# index page showing them by section with their names.
#   tools/make-gallery.sh BIN OUTDIR
set -euo pipefail
bin=${1:?usage: make-gallery.sh BIN OUTDIR}
out=${2:?usage: make-gallery.sh BIN OUTDIR}
seed=1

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
    atom_ellipse | black_hole | moving_dotted | rising_dots | atom_draw | wiggle_star | xy_circles | xy2_circles)
      echo "erases all it draws: the screen ends black" ;;
    circle_matrix)
      echo "moves its links in the colour an earlier routine left in c1: black in a fresh run, so here only the marks of their erasing show on the grid" ;;
    follow_line) echo "drawn in the caller's colour, white here" ;;
    seven_circles) echo "erases all it draws: the screen ends black" ;;
    dancing_stars) echo "the caption in the caller's colour, white here; each star is erased" ;;
    snow_flakes) echo "the caption in the caller's colour, white here; the flickering burst is erased" ;;
    three_circles) echo "the guide line in the caller's colour, white here" ;;
    ir_graph) echo "its first trace's spread starts from the c4 an earlier routine left: 0 in a fresh run" ;;
  esac
}

# The same for stage entries, by their call (A30).
stage_note() {
  case $1 in
    A0 | A30 | A31) echo "erases all its rings: only their black trails through the frame show" ;;
    A25 | A26) echo "draws nothing: it sets the next frame's dots" ;;
    A59) echo "draws nothing" ;;
    A62) echo "its first bar starts from the cz an earlier entry left: 0 over a fresh frame" ;;
    A67) echo "its first segment runs to the point an earlier entry left: (0, 0) over a fresh frame" ;;
  esac
}

# One line per picture: "SECTION<TAB>FILE<TAB>CALL<TAB>NAME<TAB>OVER", where
# FILE has no .png yet. Stage entries not yet built are left out; a routine
# with arguments is called with its sample arguments; an effect (OVER is
# "--backdrop") runs over the fixed test picture.
pictures() {
  "$bin" --list | awk -v OFS='\t' '
    /^stage [ABC]: /          { letter = substr($2, 1, 1); section = "stage " letter; dir = "stage_" tolower(letter); next }
    /^scene library [a-z]+: / { section = $1 " " $2 " " $3; sub(/:$/, "", section); dir = "scenes_" $3; sub(/:$/, "", dir); next }
    /^[^ ]/                   { section = ""; next }
    section == ""             { next }
    /^ +[0-9]+ /              { if ($0 !~ /not yet built/) print section, dir "/" $1 "_" $2, letter $1, $2, ""; next }
    NF                        { name = $1; sub(/:.*/, "", name); call = name
                                if (match($0, /e\.g\. [^)]+/)) call = substr($0, RSTART + 5, RLENGTH - 5)
                                print section, dir "/" name, call, name, ($0 ~ /over --backdrop/ ? "--backdrop" : "") }'
}

html_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }

mkdir -p "$out"
mapfile -t rows < <(pictures)
if [ "${#rows[@]}" -eq 0 ]; then
  echo "make-gallery: $bin --list names nothing to picture" >&2
  exit 1
fi

failed=0
body=()
section=""
for row in "${rows[@]}"; do
  IFS=$'\t' read -r sec file call name over <<<"$row"
  if [ "$sec" != "$section" ]; then
    [ -n "$section" ] && body+=("</main>")
    section=$sec
    body+=("<h2>$(html_escape <<<"$sec")</h2>" "<main>")
  fi
  png=$out/$file.png
  mkdir -p "$(dirname "$png")"
  rm -f "$png"
  if "$bin" --display headless --no-delay --seed "$seed" --scene "$call" ${over:+"$over"} --screenshot "$png" \
      >"$out/$file.log" 2>&1 && [ -s "$png" ]; then
    rm -f "$out/$file.log"
    caption=$(html_escape <<<"$call")
    [[ $call == "$name" || $call == "$name":* ]] || caption="$caption $(html_escape <<<"$name")"
    remark=""
    [[ $sec == scene* ]] && remark=$(note "$name" | html_escape)
    [[ $sec == "stage A" ]] && remark=$(stage_note "$call" | html_escape)
    [ -n "$over" ] && remark="an effect, shown over the fixed test picture ($over)${remark:+; $remark}"
    [ -n "$remark" ] && caption="$caption<br><small>$remark</small>"
    body+=("<figure><img src=\"$file.png\" width=\"640\" height=\"480\" alt=\"$name\"><figcaption>$caption</figcaption></figure>")
  else
    echo "make-gallery: $call failed (see $out/$file.log)" >&2
    body+=("<figure class=\"failed\"><figcaption>$(html_escape <<<"$call"): failed, see $file.log</figcaption></figure>")
    failed=$((failed + 1))
  fi
done
body+=("</main>")

{
  cat <<HTML
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>talvenik: gallery</title>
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
<h1>talvenik: gallery</h1>
<p>${#rows[@]} pictures, seed $seed: each scene routine once on a cleared screen (an effect over the fixed test picture of --backdrop), each stage entry over a fresh frame.</p>
HTML
  printf '%s\n' "${body[@]}"
  printf '</body>\n</html>\n'
} >"$out/index.html"

echo "make-gallery: ${#rows[@]} pictures, $failed failed; $out/index.html"
[ "$failed" -eq 0 ]
