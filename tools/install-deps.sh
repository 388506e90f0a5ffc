#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
#   tools/install-deps.sh            the desktop build and its tests (make test)
#   tools/install-deps.sh run        building and running the program alone (make run)
#   tools/install-deps.sh deb        building its Debian package (make deb)
#   tools/install-deps.sh web        the web page's build (em++)
#   tools/install-deps.sh browser    the web page's tests (chromium; npm when there is none)
set -euo pipefail
# The program's own: what it links and what its build runs. debian/control's
# Build-Depends names the same.
run=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libchafa-dev libglib2.0-dev libx11-dev libpng-dev libgif-dev hershey-fonts-data
)
desktop=(
  "${run[@]}" clang libclang-rt-14-dev python3
  libgtest-dev libgmock-dev libbenchmark-dev liblzma-dev libcairo2-dev
  xvfb xauth xdotool tmux groff-base desktop-file-utils
  cmatrix  # what the terminal benchmark compares the show with
)
deb=("${run[@]}" debhelper dpkg-dev lintian)
web=(cmake ninja-build g++ hershey-fonts-data emscripten)
browser=(chromium)
want=()
for group in "${@:-desktop}"; do
  case "$group" in
    desktop) want+=("${desktop[@]}") ;;
    run) want+=("${run[@]}") ;;
    deb) want+=("${deb[@]}") ;;
    web) want+=("${web[@]}") ;;
    # A machine may have a node of its own (with its npm): Debian's npm only where none is.
    browser) want+=("${browser[@]}"); command -v npm >/dev/null || want+=(npm) ;;
    *) echo "install-deps.sh: unknown group '$group' (desktop, run, deb, web, browser)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
