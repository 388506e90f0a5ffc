#!/usr/bin/env bash
# make install DESTDIR=... puts the program, the manual page, the desktop
# entry and the screen-saver settings where they belong (PREFIX honoured);
# make uninstall then removes exactly those and the directories install
# made, and leaves what was there before.
#   install_test.sh SOURCE BUILD
set -u
src=$1 build=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# A make of our own, not a part of the make that runs the tests.
mk() { env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make --no-print-directory -s -C "$src" RELEASE="$build" "$@" >/dev/null; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

listing() { (cd "$1" && find . -mindepth 1 | sort | tr '\n' ' '); }

# Default PREFIX, into an empty staging directory.
mk install DESTDIR="$root" || fail "make install failed"
want="./usr ./usr/local ./usr/local/bin ./usr/local/bin/talvenik ./usr/local/share ./usr/local/share/applications \
./usr/local/share/applications/talvenik.desktop ./usr/local/share/man ./usr/local/share/man/man6 \
./usr/local/share/man/man6/talvenik.6 ./usr/share ./usr/share/xscreensaver ./usr/share/xscreensaver/config \
./usr/share/xscreensaver/config/talvenik.xml "
[ "$(listing "$root")" = "$want" ] || fail "installed: $(listing "$root")"
[ "$("$root/usr/local/bin/talvenik" --version)" = "talvenik 1.1" ] || fail "the installed program does not run"
[ -x "$root/usr/local/bin/talvenik" ] && [ ! -x "$root/usr/local/share/man/man6/talvenik.6" ] || fail "modes"
mk uninstall DESTDIR="$root" || fail "make uninstall failed"
[ -z "$(listing "$root")" ] || fail "left after uninstall: $(listing "$root")"
[ -d "$root" ] || fail "uninstall removed the staging directory, which was there before"

# PREFIX=/opt/tv, where a bin directory with a file of its own is there
# already: it and its file stay.
mkdir -p "$root/opt/tv/bin" && touch "$root/opt/tv/bin/other"
mk install DESTDIR="$root" PREFIX=/opt/tv SAVERDIR=/opt/tv/savers || fail "make install PREFIX=/opt/tv failed"
for f in bin/talvenik share/man/man6/talvenik.6 share/applications/talvenik.desktop savers/talvenik.xml; do
  [ -f "$root/opt/tv/$f" ] || fail "PREFIX=/opt/tv: no $f"
done
[ ! -e "$root/usr" ] || fail "PREFIX=/opt/tv installed under /usr"
mk uninstall DESTDIR="$root" PREFIX=/opt/tv SAVERDIR=/opt/tv/savers || fail "make uninstall PREFIX=/opt/tv failed"
[ "$(listing "$root")" = "./opt ./opt/tv ./opt/tv/bin ./opt/tv/bin/other " ] ||
  fail "PREFIX=/opt/tv: left after uninstall: $(listing "$root")"

[ $failures -eq 0 ] && echo "install and uninstall: all passed"
exit $((failures > 0))
