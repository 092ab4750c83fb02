#!/usr/bin/env bash
# The real program zoomed on a real (virtual) X display, twice:
#  - on a 200 % screen (QT_SCALE_FACTOR=2): the window is twice its size and the bench is
#    drawn at device resolution, its lens glyphs two device pixels wide, not one pixel
#    doubled by scaling;
#  - on a 100 % screen, View > Zoom in twice from the keyboard (Ctrl++): the window grows to
#    150 %, and Ctrl+0 brings it back to its own size.
# Usage: zoomwindow_test.sh path/to/zoomlens
# Needs Xvfb, xdotool and ImageMagick's import; exits 77 (skipped) without them.
set -euo pipefail

program="${1:?usage: $0 path/to/zoomlens}"

if [ "${2:-}" != "--on-display" ]; then
  for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed" >&2
      exit 77
    fi
  done
  exec "$(dirname "$0")/on_display.sh" -screen 1920x1200x24 "$0" "$program" --on-display
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true' EXIT

# Starts the program with the given environment and waits for its window.
start() {
  env "$@" "$program" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Zoom lens activity" | head -n 1) ||
    fail "no window appeared"
  sleep 0.5
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

size() {
  xdotool getwindowgeometry --shell "$window" | sed -n "s/^$1=//p"
}

# Waits up to 5 s for the window to be `$1` pixels wide (a busy machine may be slow to resize).
wait_width() {
  for _ in $(seq 50); do
    [ "$(size WIDTH)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Rows of the bench's first red lens glyph: the run of red pixels across the glyph's left
# edge at the bench's middle row, in device pixels.
red_run() {
  local y=$1 x0=$2 width=$3
  import -window "$window" -crop "${width}x1+${x0}+${y}" +repage -depth 8 txt:- |
    grep -c '#FF0000 ' || true
}

# --- A 200 % screen ---
start QT_SCALE_FACTOR=2
wait_width 1446 || fail "window $(size WIDTH) device pixels wide at 200 %, expected 1446"
menu=$(( $(size HEIGHT) - 1044 ))
# The Ray tracing tab, about 175 logical pixels across.
xdotool mousemove --window "$window" 350 $((menu + 34)) click 1
sleep 1
# The bench's middle row: logical (21 + 0, 42 + 118) in the client area, times 2. Lens 1's
# glyph crosses it twice (its left and right faces) with a two-device-pixel pen.
row=$((menu + 2 * (42 + 118)))
run=0
for _ in $(seq 50); do
  run=$(red_run "$row" 42 1350)
  [ "$run" -ge 4 ] && break
  sleep 0.1
done
[ "$run" -ge 4 ] || fail "only $run red device pixels where lens 1 crosses the bench's middle row at 200 %"
echo "200 % screen: window 1446 wide, $run red device pixels across lens 1 on the middle row"
stop

# --- Ctrl++ on a 100 % screen ---
start
wait_width 723 || fail "window $(size WIDTH) wide at 100 %, expected 723"
# A click on the Ray tracing tab gives the window the keyboard (there is no window manager).
xdotool mousemove --window "$window" 175 $(( $(size HEIGHT) - 522 + 17 )) click 1
sleep 0.5
xdotool key ctrl+plus
sleep 0.3
xdotool key ctrl+plus
sleep 1
wait_width 1085 || fail "window $(size WIDTH) wide after Ctrl++ twice, expected 1085 (150 %)"
xdotool key ctrl+0
sleep 1
wait_width 723 || fail "window $(size WIDTH) wide after Ctrl+0, expected 723"
echo "Ctrl++ twice: 1085 wide; Ctrl+0: 723 wide"
stop
echo "PASS"
