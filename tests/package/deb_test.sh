#!/usr/bin/env bash
# The Debian package as a user gets it: make deb leaves one .deb, lintian
# finds no error in it, it holds the stripped program in /usr/games, the
# compressed manual page, the desktop entry, the icons and the saver
# settings, its dependencies name the libraries the program links, and the
# program in it runs. With DEB_TEST_INSTALL=1 (as root) it is also installed
# with dpkg -i, run, and removed with dpkg -r, which must leave none of its
# files. debian/control's build dependencies are the ones make run installs.
#   deb_test.sh SOURCE [JOBS]
set -u
src=$1 jobs=${2:-2}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The two lists of what building the program needs agree.
wanted=$(sed -n '/^run=(/,/^)/p' "$src/tools/install-deps.sh" | sed '1d;$d' | tr ' ' '\n' | grep . | sort | tr '\n' ' ')
declared=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$src/debian/control" | sed '$d; s/^Build-Depends://' | tr ',' '\n' |
  sed 's/(.*)//; s/ //g' | grep . | grep -v '^debhelper-compat$' | sort | tr '\n' ' ')
# g++ is build-essential's, which a package build has without naming it.
[ "$declared" = "$(echo "$wanted" | tr ' ' '\n' | grep -vx 'g++' | grep . | tr '\n' ' ')" ] ||
  fail "debian/control builds with '$declared', install-deps.sh run installs '$wanted'"

env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make --no-print-directory -s -C "$src" BUILD="$out" JOBS="$jobs" deb \
  > "$out/said" 2>&1 || { cat "$out/said"; fail "make deb failed"; exit 1; }
debs=("$out"/deb/*.deb)
[ ${#debs[@]} = 1 ] || fail "make deb left ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}
grep '^E: ' "$out/said" && fail "lintian finds errors"
grep '^W: ' "$out/said"  # left for the reader; the note lists why each is kept

[ "$(dpkg-deb -f "$deb" Package Section)" = "$(printf 'Package: talvenik\nSection: games')" ] ||
  fail "package: $(dpkg-deb -f "$deb" Package Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libchafa0 libx11-6 libpng16-16 libgif7; do
  case $depends in *"$lib "*|*"$lib,"*|*"$lib") ;; *) fail "Depends lacks $lib: $depends" ;; esac
done
root=$out/root
dpkg-deb -x "$deb" "$root"
for f in usr/games/talvenik usr/share/man/man6/talvenik.6.gz usr/share/applications/talvenik.desktop \
         usr/share/icons/hicolor/48x48/apps/talvenik.png usr/share/xscreensaver/config/talvenik.xml \
         usr/share/doc/talvenik/copyright usr/share/doc/talvenik/changelog.gz; do
  [ -f "$root/$f" ] || fail "the package has no /$f"
done
readelf -S "$root/usr/games/talvenik" | grep -q '\.symtab' && fail "the program is not stripped"
[ "$("$root/usr/games/talvenik" --version)" = "talvenik 1.1" ] || fail "the packaged program does not run"
"$root/usr/games/talvenik" --display headless --no-delay --seed 3 --run --frames 2 > /dev/null ||
  fail "the packaged program's show fails"

if [ "${DEB_TEST_INSTALL:-}" = 1 ]; then
  dpkg -i "$deb" > /dev/null || fail "dpkg -i failed"
  [ "$(/usr/games/talvenik --version)" = "talvenik 1.1" ] || fail "the installed program does not run"
  dpkg -L talvenik > "$out/files"
  dpkg -r talvenik > /dev/null || fail "dpkg -r failed"
  while read -r f; do
    [ -d "$f" ] || [ ! -e "$f" ] || fail "dpkg -r left $f"
  done < "$out/files"
fi

[ $failures -eq 0 ] && echo "the Debian package: all passed"
exit $((failures > 0))
