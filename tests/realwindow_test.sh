#!/usr/bin/env bash
# The real program on a real (virtual) X display: its window appears on the Introduction
# page, a click on the "Ray tracing" tab draws the bench and shows the final image in the
# status line (read through the accessibility bus, as a screen reader reads it), and
# File > Exit ends the process.
# Usage: realwindow_test.sh path/to/zoomlens
# With TEST_LANGUAGE set (de), the program runs in that language (LANGUAGE and LANG) and the
# texts checked are the translated ones given in TEST_TITLE, TEST_INTRODUCTION, TEST_STATUS,
# TEST_LENS1 (the accessible name of lens 1's position), TEST_STATUS_DESCRIPTION (the status
# line's accessible description) and TEST_EXIT_KEY (Exit's letter).
# Needs Xvfb, xdotool, ImageMagick's import, dbus-run-session, the AT-SPI bus and
# python3-pyatspi; exits 77 (skipped) without them.
set -euo pipefail

program="${1:?usage: $0 path/to/zoomlens}"

if [ "${2:-}" != "--on-display" ]; then
  for tool in Xvfb xdotool import dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed" >&2
      exit 77
    fi
  done
  if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed" >&2
    exit 77
  fi
  exec dbus-run-session -- "$(dirname "$0")/on_display.sh" -screen 1024x768x24 "$0" "$program" --on-display
fi

# From here on we run on a display of our own, with no window manager.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The accessibility bus, and Qt told to speak to it without a desktop asking.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's own python3, which python3-pyatspi installs into.
accessible() { /usr/bin/python3 "$(dirname "$0")/accessible_text.py" "$@"; }

if [ -n "${TEST_LANGUAGE:-}" ]; then
  export LANGUAGE="$TEST_LANGUAGE" LANG="${TEST_LANGUAGE}_$(echo "$TEST_LANGUAGE" | tr a-z A-Z).UTF-8"
fi
title_expected="${TEST_TITLE:-Zoom lens activity}"
introduction="${TEST_INTRODUCTION:-You are currently on the Introduction page.}"
expected="${TEST_STATUS:-Upright image at 1575.0 mm with magnification 1.125}"
lens1_name="${TEST_LENS1:-Lens 1 position}"
status_description="${TEST_STATUS_DESCRIPTION:-Final image}"
exit_key="${TEST_EXIT_KEY:-e}"

"$program" &
pid=$!
trap 'kill "$pid" "$bus" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title_expected" | head -n 1) ||
  fail "no window called \"$title_expected\" appeared"
[ -n "$window" ] || fail "no window called \"$title_expected\" appeared"

# Qt adds the application's display name to the title bar after an em dash.
title=$(xdotool getwindowname "$window")
case "$title" in
  "$title_expected" | "$title_expected — "*) ;;
  *) fail "unexpected window title: $title" ;;
esac
echo "window $window: \"$title\""

# The window is 723 wide; its client area of 522 rows lies under a menu bar.
geometry=$(xdotool getwindowgeometry --shell "$window")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
[ "$width" = 723 ] || fail "window width $width, expected 723"
[ "$height" -gt 522 ] || fail "window height $height, expected more than 522"
menu=$((height - 522))

# Red (255, 0, 0) pixels inside the bench picture, which lies at (21, 42) in the client
# area (panel at 16, 38; picture at 5, 4 in it), 679 x 237 on the Ray tracing page.
# Lens 1 is drawn in that red; nothing on the Introduction page there is.
red_in_bench() {
  import -window "$window" -crop "670x220+25+$((menu + 50))" +repage -depth 8 txt:- |
    grep -c '#FF0000 ' || true
}

sleep 0.5 # let the first paint reach the screen
for _ in $(seq 50); do
  accessible showing "$introduction" && break
  sleep 0.1
done
accessible showing "$introduction" || fail "the Introduction page is not shown at start-up"
before=$(red_in_bench)
[ "$before" -eq 0 ] || fail "$before red pixels in the bench area on the Introduction page"

# The "Ray tracing" tab is the second of four along the top, about 120 to 230 across.
xdotool mousemove --window "$window" 175 $((menu + 17)) click 1
after=0
for _ in $(seq 50); do
  after=$(red_in_bench)
  [ "$after" -gt 100 ] && break
  sleep 0.1
done
[ "$after" -gt 100 ] || fail "only $after red pixels in the bench area after clicking Ray tracing"
echo "red pixels in the bench area: $before before the click, $after after"

# The accessibility bus may lag behind the screen on a busy machine: ask again for a while.
status_line=
for _ in $(seq 50); do
  status_line=$(accessible status "$status_description") && [ "$status_line" = "$expected" ] && break
  sleep 0.1
done
[ -n "$status_line" ] || fail "no status line found on the accessibility bus"
[ "$status_line" = "$expected" ] || fail "status line reads \"$status_line\", expected \"$expected\""
echo "status line: $status_line"

# A screen reader hears each lens control's value, limits and step, as the window shows them.
lens1=
for _ in $(seq 50); do
  lens1=$(accessible value "$lens1_name") && break
  sleep 0.1
done
[ -n "$lens1" ] || fail "no \"$lens1_name\" value on the accessibility bus"
[ "$lens1" = "400 75 825 1" ] || fail "lens 1 position reads \"$lens1\", expected \"400 75 825 1\""
echo "lens 1 position (value minimum maximum step): $lens1"

# Without a window manager there is no Alt+F4; File > Exit closes the program instead.
xdotool mousemove --window "$window" 20 $((menu / 2)) click 1
sleep 0.5
xdotool key "$exit_key"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program was still running 10 s after File > Exit"
fi
status=0
wait "$pid" || status=$?
trap - EXIT
kill "$bus" 2>/dev/null || true
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
