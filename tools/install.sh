#!/usr/bin/env bash
# make install and make uninstall. install puts the program, its manual
# page, its desktop entry and its screen-saver settings in place and notes
# every file and every directory it made in a manifest in the build
# directory; uninstall removes exactly those (a directory only when it is
# empty again), then the manifest.
#   install.sh install|uninstall BUILD
# From the environment: DESTDIR (staging root, default none), PREFIX
# (default /usr/local), SAVERDIR (where screen-saver daemons read settings,
# default /usr/share/xscreensaver/config).
set -euo pipefail
action=$1 build=$2
dest=${DESTDIR:-}
prefix=${PREFIX:-/usr/local}
saverdir=${SAVERDIR:-/usr/share/xscreensaver/config}
manifest=$build/install-manifest${dest:+-$(printf %s "$dest" | tr -c 'A-Za-z0-9' '_')}.txt

# source, mode, where
files=(
  "$build/talvenik" 755 "$dest$prefix/bin/talvenik"
  "$build/man/talvenik.6" 644 "$dest$prefix/share/man/man6/talvenik.6"
  "$build/share/talvenik.desktop" 644 "$dest$prefix/share/applications/talvenik.desktop"
  "$build/share/talvenik.xml" 644 "$dest$saverdir/talvenik.xml"
)

note() { grep -qxF -- "$1" "$manifest" 2>/dev/null || printf '%s\n' "$1" >> "$manifest"; }

place() {  # SOURCE MODE TARGET, making the directories that are missing
  local made=() d
  d=$(dirname "$3")
  while [ ! -d "$d" ]; do made=("$d" ${made[@]+"${made[@]}"}); d=$(dirname "$d"); done
  for d in ${made[@]+"${made[@]}"}; do
    mkdir "$d"
    note "dir $d"
  done
  install -m "$2" "$1" "$3"
  note "file $3"
  echo "installed $3"
}

case $action in
  install)
    for ((i = 0; i < ${#files[@]}; i += 3)); do
      [ -f "${files[i]}" ] || { echo "install.sh: ${files[i]} is missing (build first)" >&2; exit 1; }
    done
    for ((i = 0; i < ${#files[@]}; i += 3)); do place "${files[i]}" "${files[i + 1]}" "${files[i + 2]}"; done
    ;;
  uninstall)
    if [ ! -f "$manifest" ]; then
      # Installed from elsewhere: the files alone, no directory.
      for ((i = 2; i < ${#files[@]}; i += 3)); do rm -f "${files[i]}" && echo "removed ${files[i]}"; done
      exit 0
    fi
    tac "$manifest" | while read -r kind path; do
      case $kind in
        file) rm -f "$path" && echo "removed $path" ;;
        dir) rmdir "$path" 2>/dev/null && echo "removed $path/" || true ;;
      esac
    done
    rm -f "$manifest"
    ;;
  *)
    echo "usage: install.sh install|uninstall BUILD" >&2
    exit 2
    ;;
esac
