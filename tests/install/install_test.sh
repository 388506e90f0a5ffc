#!/usr/bin/env bash
# make install DESTDIR=... puts the program, the manual page, the desktop
# entry, the icons and the screen-saver settings where they belong (PREFIX
# honoured); make uninstall then removes exactly those and the directories
# install made, and leaves what was there before; with nothing installed it
# says so and removes nothing. A configuration that lacks a library the
# program links names the Debian package to install.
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

icons="./usr/local/share/icons ./usr/local/share/icons/hicolor"
for n in 128 16 22 24 256 32 48 64; do
  icons="$icons ./usr/local/share/icons/hicolor/${n}x$n ./usr/local/share/icons/hicolor/${n}x$n/apps"
  icons="$icons ./usr/local/share/icons/hicolor/${n}x$n/apps/talvenik.png"
done

# Default PREFIX, into an empty staging directory.
mk install DESTDIR="$root" || fail "make install failed"
want=$(printf '%s\n' ./usr ./usr/local ./usr/local/bin ./usr/local/bin/talvenik ./usr/local/share \
  ./usr/local/share/applications ./usr/local/share/applications/talvenik.desktop $icons ./usr/local/share/man \
  ./usr/local/share/man/man6 ./usr/local/share/man/man6/talvenik.6 ./usr/share ./usr/share/xscreensaver \
  ./usr/share/xscreensaver/config ./usr/share/xscreensaver/config/talvenik.xml | sort | tr '\n' ' ')
[ "$(listing "$root")" = "$want" ] || fail "installed: $(listing "$root")"
[ "$("$root/usr/local/bin/talvenik" --version)" = "talvenik 1.1" ] || fail "the installed program does not run"
[ -x "$root/usr/local/bin/talvenik" ] && [ ! -x "$root/usr/local/share/man/man6/talvenik.6" ] || fail "modes"
[ "$(head -c 4 "$root/usr/local/share/icons/hicolor/48x48/apps/talvenik.png" | tail -c 3)" = PNG ] ||
  fail "the 48x48 icon is no PNG"
mk uninstall DESTDIR="$root" || fail "make uninstall failed"
[ -z "$(listing "$root")" ] || fail "left after uninstall: $(listing "$root")"
[ -d "$root" ] || fail "uninstall removed the staging directory, which was there before"

# PREFIX=/opt/tv, where a bin directory with a file of its own is there
# already: it and its file stay.
mkdir -p "$root/opt/tv/bin" && touch "$root/opt/tv/bin/other"
mk install DESTDIR="$root" PREFIX=/opt/tv || fail "make install PREFIX=/opt/tv failed"
for f in bin/talvenik share/man/man6/talvenik.6 share/applications/talvenik.desktop \
         share/icons/hicolor/256x256/apps/talvenik.png; do
  [ -f "$root/opt/tv/$f" ] || fail "PREFIX=/opt/tv: no $f"
done
[ "$(cd "$root" && find usr -type f)" = usr/share/xscreensaver/config/talvenik.xml ] ||
  fail "PREFIX=/opt/tv: under /usr: $(cd "$root" && find usr -type f | tr '\n' ' ')"
mk uninstall DESTDIR="$root" PREFIX=/opt/tv || fail "make uninstall PREFIX=/opt/tv failed"
[ "$(listing "$root")" = "./opt ./opt/tv ./opt/tv/bin ./opt/tv/bin/other " ] ||
  fail "PREFIX=/opt/tv: left after uninstall: $(listing "$root")"

# Nothing installed from this build: uninstall says so and leaves a file of
# the same name, put there by someone else, alone.
mkdir -p "$root/usr/local/bin" && touch "$root/usr/local/bin/talvenik"
said=$(env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make --no-print-directory -s -C "$src" RELEASE="$build" \
  uninstall DESTDIR="$root" 2>&1) || fail "make uninstall with nothing installed failed"
case $said in *"nothing was installed"*"nothing removed"*) ;; *) fail "make uninstall, nothing installed: '$said'" ;; esac
[ -f "$root/usr/local/bin/talvenik" ] || fail "make uninstall with nothing installed removed a file"

# No SDL2 to be found: the configuration stops with the package's name.
said=$(PKG_CONFIG_LIBDIR="$root/none" cmake -G Ninja -S "$src" -B "$root/unconfigured" 2>&1)
[ $? -ne 0 ] || fail "configured without SDL2"
case $said in *"talvenik: the build needs libsdl2-dev"*) ;; *) fail "configured without SDL2: $(echo "$said" | tail -5)" ;; esac

[ $failures -eq 0 ] && echo "install and uninstall: all passed"
exit $((failures > 0))
