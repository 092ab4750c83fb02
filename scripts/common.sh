# Shared by scripts/run, scripts/test, scripts/bench and scripts/package: install what is
# missing, configure, build.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"

# What building and running the program needs, all from Debian 12: the compiler, CMake, Qt
# with its Linguist tools and its own catalogues, and the fonts.
RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 libfontconfig-dev
)
# What the tests add: GoogleTest, the virtual X display and what drives and reads the real
# window, the fuzzers' clang, the desktop-file and AppStream validators and man (the checks
# of the installed tree). scripts/test also builds and tests the Debian package.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool xclip imagemagick
  dbus at-spi2-core python3-pyatspi python3
  clang libclang-rt-14-dev
  desktop-file-utils appstream man-db
  fonts-liberation
)
# What the benchmarks add.
BENCH_PACKAGES=(libbenchmark-dev python3)
# What building the browser edition adds (scripts/web): Debian's emscripten (em++ with
# embind), node for the catalogues' conversion and the local server, and fonttools with brotli
# for the page's WOFF2 fonts.
WEB_PACKAGES=(cmake ninja-build emscripten nodejs python3 python3-fonttools python3-brotli fonts-liberation2)
# npm (where node came without it) installs the minifier the build of the page uses, from
# package-lock.json.
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)
# What the browser edition's tests add: Debian's chromium, which Playwright drives.
WEB_TEST_PACKAGES=(chromium)
# What building the Debian package adds: Debian's build tools, the rest of its Build-Depends
# (debian/control) and lintian.
PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper fakeroot lintian fonts-liberation2)

# ensure_packages PACKAGE...: installs those of the packages that are missing (as root), or
# prints the apt-get line that does.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

configure_and_build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
