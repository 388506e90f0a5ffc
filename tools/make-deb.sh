#!/usr/bin/env bash
# make deb: the Debian package, built by debhelper (debian/) from a copy of
# the sources in OUT, where the .deb is left; then lintian's view of it.
# A build dependency that is missing stops it first, with its name.
#   make-deb.sh OUT [JOBS]
set -euo pipefail
out=${1:?usage: make-deb.sh OUT [JOBS]}
jobs=${2:-$(nproc)}
cd "$(dirname "$0")/.."
for tool in dpkg-buildpackage:dpkg-dev dh:debhelper; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "make deb: the package build needs ${tool#*:} (tools/install-deps.sh deb installs it)" >&2; exit 1; }
done
if ! unmet=$(dpkg-checkbuilddeps 2>&1); then
  echo "make deb: the package build needs: ${unmet#*Unmet build dependencies: }" >&2
  echo "make deb: (tools/install-deps.sh deb installs them)" >&2
  exit 1
fi

version=$(dpkg-parsechangelog -S Version)
src=$out/talvenik-$version
rm -rf "$src" "$out"/talvenik_"$version"_*
mkdir -p "$src"
# The sources as the repository has them (tracked files and new ones not
# ignored), without any build.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' _ |
    tar -c --null -T - | tar -x -C "$src"
else
  tar -c --exclude=./build --exclude=./build-web --exclude=./gallery --exclude=./tests/web/node_modules . | tar -x -C "$src"
fi
(cd "$src" && dpkg-buildpackage -b -us -uc -j"$jobs") > "$out/build.log" 2>&1 ||
  { tail -30 "$out/build.log" >&2; echo "make deb: the package build failed (whole log in $out/build.log)" >&2; exit 1; }
rm -rf "$src"
deb=$(ls "$out"/talvenik_"$version"_*.deb)
echo "$deb"
if command -v lintian >/dev/null; then
  lintian --info "$deb" || true
fi
