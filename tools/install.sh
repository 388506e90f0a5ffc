#!/usr/bin/env bash
# make install and make uninstall, on top of the build's install rules.
# install runs cmake --install and notes every file it put there and every
# directory it made in a manifest in the build directory; uninstall removes
# exactly those (a directory only when it is empty again), then the manifest.
#   install.sh install|uninstall BUILD
# From the environment: DESTDIR (staging root, default none) and PREFIX
# (default /usr/local).
set -euo pipefail
action=${1:-} build=${2:-}
dest=${DESTDIR:-}
prefix=${PREFIX:-/usr/local}
manifest=$build/install-manifest${dest:+-$(printf %s "$dest" | tr -c 'A-Za-z0-9' '_')}.txt

note() { grep -qxF -- "$1" "$manifest" 2>/dev/null || printf '%s\n' "$1" >> "$manifest"; }

# The paths the rules install, learned by installing into a scratch root.
planned() {
  local scratch
  scratch=$(mktemp -d)
  if ! DESTDIR="$scratch" cmake --install "$build" --prefix "$prefix" >/dev/null; then
    rm -rf "$scratch"
    echo "install.sh: cmake --install $build failed (build first: make program)" >&2
    exit 1
  fi
  (cd "$scratch" && find . -mindepth 1 ! -type d | sed 's/^\.//' | sort)
  rm -rf "$scratch"
}

case $action in
  install)
    paths=$(planned)
    # The directories that are not there yet, outermost first, are ours.
    while read -r path; do
      made=() d=$(dirname "$dest$path")
      while [ ! -d "$d" ]; do made=("$d" ${made[@]+"${made[@]}"}); d=$(dirname "$d"); done
      for d in ${made[@]+"${made[@]}"}; do mkdir "$d" && note "dir $d"; done
    done <<< "$paths"
    DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >/dev/null
    while read -r path; do
      note "file $dest$path"
      echo "installed $dest$path"
    done <<< "$paths"
    ;;
  uninstall)
    if [ ! -f "$manifest" ]; then
      echo "make uninstall: nothing was installed from $build${dest:+ into $dest}; nothing removed"
      exit 0
    fi
    removed=0
    while read -r kind path; do
      case $kind in
        file) [ -e "$path" ] || [ -L "$path" ] || continue
              rm -f "$path" && echo "removed $path" && removed=$((removed + 1)) ;;
        dir) rmdir "$path" 2>/dev/null && echo "removed $path/" || true ;;
      esac
    done < <(tac "$manifest")
    [ $removed -gt 0 ] || echo "make uninstall: the files installed from $build are gone already; nothing removed"
    rm -f "$manifest"
    ;;
  *)
    echo "usage: install.sh install|uninstall BUILD" >&2
    exit 2
    ;;
esac
