#!/usr/bin/env bash
# The Debian package on its own: unpacked into a scratch root (never installed), it holds
# every file the program needs, and the unpacked program, started on a virtual X display,
# shows its window, opens the help with F1, and with LANGUAGE=de shows the German title and
# the German help. It finds its help and catalogues beside itself in the scratch root
# (root/usr/bin/zoomlens -> root/usr/share/zoomlens): no build tree is involved.
# Usage: package_test.sh path/to/zoomlens_VERSION_ARCH.deb
# Needs dpkg-deb, Xvfb, xdotool, dbus-run-session, the AT-SPI bus and python3-pyatspi.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "${2:-}" != "--on-display" ]; then
  deb="${1:?usage: $0 path/to/zoomlens.deb}"
  [ -f "$deb" ] || fail "no package $deb"
  for tool in dpkg-deb Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

  root=$(mktemp -d "${TMPDIR:-/tmp}/zoomlens-root.XXXXXX")
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$deb" "$root"
  for file in \
      usr/bin/zoomlens \
      usr/share/zoomlens/quolt.hlp \
      usr/share/zoomlens/de/quolt.hlp \
      usr/share/zoomlens/fr/quolt.hlp \
      usr/share/zoomlens/es/quolt.hlp \
      usr/share/zoomlens/figures/bench-parts.png \
      usr/share/zoomlens/figures/de/bench-parts@2x.png \
      usr/share/zoomlens/worksheet.hlp \
      usr/share/zoomlens/de/worksheet.hlp \
      usr/share/zoomlens/fr/worksheet.hlp \
      usr/share/zoomlens/es/worksheet.hlp \
      usr/share/zoomlens/key.hlp \
      usr/share/zoomlens/de/key.hlp \
      usr/share/zoomlens/fr/key.hlp \
      usr/share/zoomlens/es/key.hlp \
      usr/share/zoomlens/translations/zoomlens_de.qm \
      usr/share/zoomlens/translations/zoomlens_fr.qm \
      usr/share/zoomlens/translations/zoomlens_es.qm \
      usr/share/applications/zoomlens.desktop \
      usr/share/icons/hicolor/scalable/apps/zoomlens.svg \
      usr/share/metainfo/zoomlens.metainfo.xml \
      usr/share/man/man1/zoomlens.1.gz \
      usr/share/doc/zoomlens/copyright; do
    [ -f "$root/$file" ] || fail "not in the package: $file"
  done
  echo "package contents: every file in its place"
  # From a folder that is neither the source nor the build tree.
  status=0
  (cd "$root" && dbus-run-session -- "$here/on_display.sh" -screen 1024x768x24 \
    "$here/package_test.sh" "$root" --on-display) || status=$?
  [ "$status" -eq 0 ] && echo "PASS"
  exit "$status"
fi

# From here on we run on a display of our own, with no window manager.
root="$1"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LC_MESSAGES LANGUAGE
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8

# The accessibility bus, and Qt told to speak to it without a desktop asking: the help's text
# is read through it, as a screen reader reads it.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus=$!
pid=
trap 'kill $pid "$bus" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
accessible() { /usr/bin/python3 "$here/accessible_text.py" "$@"; }

# check LANGUAGE TITLE HELP_TITLE HELP_HEADING: the unpacked program started with LANGUAGE
# shows a window called TITLE; F1 opens a window called HELP_TITLE whose text begins with
# HELP_HEADING, the first heading of the help document in that language.
check() {
  local language="$1" title="$2" help_title="$3" heading="$4" window help text=
  LANGUAGE="$language" "$root/usr/bin/zoomlens" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title" | head -n 1) || true
  [ -n "$window" ] || fail "LANGUAGE=$language: no window called \"$title\" appeared"
  echo "LANGUAGE=$language: window \"$(xdotool getwindowname "$window")\""

  xdotool windowfocus --sync "$window"
  xdotool key F1
  help=$(timeout 20 xdotool search --sync --onlyvisible --name "^$help_title" | head -n 1) || true
  [ -n "$help" ] || fail "LANGUAGE=$language: F1 opened no window called \"$help_title\""
  # The accessibility bus may lag behind the screen on a busy machine: ask again for a while.
  for _ in $(seq 50); do
    text=$(accessible text "$help_title") && [[ "$text" == "$heading"* ]] && break
    sleep 0.1
  done
  [[ "$text" == "$heading"* ]] ||
    fail "LANGUAGE=$language: the help begins \"${text:0:80}\", expected \"$heading\""
  echo "LANGUAGE=$language: help \"$(xdotool getwindowname "$help")\" begins \"$heading\""

  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

check "" "Zoom lens activity" "Help" "Ray tracing and zoom lens simulation"
check de "Lernprogramm Zoomobjektiv" "Hilfe" "Simulation von Strahlengängen und Zoomobjektiven"
