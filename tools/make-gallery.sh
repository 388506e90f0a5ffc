#!/usr/bin/env bash
# The gallery: a PNG of every scene routine and every stage entry that
# --list names, each run once with a fixed seed from the drawing state the
# show starts in (routines on a cleared screen with their sample arguments,
# stage entries over a fresh frame), and an index page showing them by
# section with their names.
#   tools/make-gallery.sh BIN OUTDIR
set -euo pipefail
bin=${1:?usage: make-gallery.sh BIN OUTDIR}
out=${2:?usage: make-gallery.sh BIN OUTDIR}
seed=1

# One line per picture: SECTION FILE CALL NAME OVER NOTE, split by the unit
# separator (a tab would fold the empty fields), where FILE has no .png yet.
# A routine with arguments is called with its sample arguments; an effect
# (OVER is "--backdrop") runs over the fixed test picture; NOTE is what
# --list gives after " -- ": what a picture cannot show by itself.
pictures() {
  "$bin" --list | awk -v OFS='\037' '
    { note = ""; if ((at = index($0, "  -- ")) > 0) { note = substr($0, at + 5); $0 = substr($0, 1, at - 1) } }
    /^stage [ABC]: /          { letter = substr($2, 1, 1); section = "stage " letter; dir = "stage_" tolower(letter); next }
    /^scene library [a-z]+: / { section = $1 " " $2 " " $3; sub(/:$/, "", section); dir = "scenes_" $3; sub(/:$/, "", dir); next }
    /^[^ ]/                   { section = ""; next }
    section == ""             { next }
    /^ +[0-9]+ /              { print section, dir "/" $1 "_" $2, letter $1, $2, "", note; next }
    NF                        { name = $1; sub(/:.*/, "", name); call = name
                                if (match($0, /e\.g\. [^)]+/)) call = substr($0, RSTART + 5, RLENGTH - 5)
                                print section, dir "/" name, call, name, ($0 ~ /over --backdrop/ ? "--backdrop" : ""), note }'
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
  IFS=$'\037' read -r sec file call name over note <<<"$row"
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
    remark=$(html_escape <<<"$note")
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
<p>${#rows[@]} pictures, seed $seed: from the drawing state the show starts in (green, triplex size 1): each scene routine once on a cleared screen (an effect over the fixed test picture of --backdrop), each stage entry over a fresh frame.</p>
HTML
  printf '%s\n' "${body[@]}"
  printf '</body>\n</html>\n'
} >"$out/index.html"

echo "make-gallery: ${#rows[@]} pictures, $failed failed; $out/index.html"
[ "$failed" -eq 0 ]
