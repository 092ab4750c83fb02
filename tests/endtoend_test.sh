#!/usr/bin/env bash
# The real program driven as a person drives it, with the keyboard and the mouse on a virtual
# X display: on Ray tracing a new focal length for lens 1 and a drag of lens 1 along the
# bench; then a varifocal run and a zoom run, each read back through Edit > Copy data from
# the X clipboard and checked against a paraxial trace done here in python3; then File > Exit.
# Usage: endtoend_test.sh path/to/zoomlens
# Needs Xvfb, xdotool, xclip and python3; exits 77 (skipped) without them.
set -euo pipefail

program="${1:?usage: $0 path/to/zoomlens}"

if [ "${2:-}" != "--on-display" ]; then
  for tool in Xvfb xdotool xclip python3; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed" >&2
      exit 77
    fi
  done
  exec "$(dirname "$0")/on_display.sh" -screen 1024x768x24 "$0" "$program" --on-display
fi

# From here on we run on a display of our own, with no window manager.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# A full stop as the decimal separator in the exported numbers.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$program" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Zoom lens activity" | head -n 1) ||
  fail "no window called \"Zoom lens activity\" appeared"
[ -n "$window" ] || fail "no window called \"Zoom lens activity\" appeared"
# Without a window manager nobody gives the window the keyboard; we do.
xdotool windowfocus --sync "$window"

# The client area (723 x 522) lies under the menu bar; positions below are client ones.
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
menu=$((height - 522))
at() { # at X Y: move the mouse to client position X, Y
  xdotool mousemove --window "$window" "$1" $(($2 + menu))
}
click() { # click X Y
  at "$1" "$2"
  xdotool click 1
}
key() {
  xdotool key --delay 40 "$@"
}
settle() {
  sleep "${1:-0.3}"
}

# Copy data, then the clipboard as the program serves it; waits until it has $1 lines.
copy_data() {
  local lines="$1" text
  printf 'stale' | xclip -selection clipboard -i
  key alt+e Return # the Edit menu opens on its first item, Copy data
  for _ in $(seq 50); do
    xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null || true
    text=$(tr -cd '\n' <"$work/clipboard" | wc -c)
    [ "$text" -ge "$lines" ] && return 0
    sleep 0.1
  done
  fail "the clipboard did not get $lines lines: $(od -c "$work/clipboard" | head -n 5)"
}

# --- Ray tracing: f1 := 150, lens 1 dragged from 400 mm to column 100 of the bench ---

sleep 0.5
click 175 17 # the "Ray tracing" tab, second of four along the top
settle
# f1's text: the lens panel (24, 356) + lens 1's panel (92, 4) + its focal length (4, 32).
click 140 405
key ctrl+a
xdotool type --delay 40 "150"
key Tab
settle
# The bench picture starts at (21, 42): the bench panel (16, 38) + the picture (5, 4). On
# this page it is 679 wide; lens 1 at 400 mm is drawn in column 20 + 659 x 400 / 3000 = 108.
at $((21 + 108)) 150
xdotool mousedown 1
at $((21 + 104)) 160
at $((21 + 100)) 170
xdotool mouseup 1
settle

# --- Varifocal lens: Start, lens 2 three steps up, Copy data ---

key alt+v
settle
click 566 412 # Start: bench panel (16, 38) + varifocal Start panel (424, 92) + button (8, 268), 237 x 29
settle
click 235 433 # p2's text: lens panel (24, 356) + lens 2's panel (192, 4) + its position (4, 60)
key Up Up Up
settle
copy_data 3
cp "$work/clipboard" "$work/varifocal"

# --- Zoom lens: Start, lens 2 three steps up, Copy data ---

key alt+z
settle
click 566 426 # Start: zoom Start panel (440, 92) + button (8, 320), 237 x 29
settle
click 235 433
key Up Up Up
settle 0.5
copy_data 3
cp "$work/clipboard" "$work/zoom"

kill -0 "$pid" 2>/dev/null || fail "the program ended early"

# --- The expected data, from a paraxial trace of our own ---

python3 - "$work/varifocal" "$work/zoom" <<'EOF' || fail "the copied data is not what the lenses give"
import sys

ONE_DEGREE = 3.1415926 / 180.0


def trace(lenses):
    """Rays 1 and 3 from the object tip (0, 25) through thin lenses [(x, f)...]; their
    crossing after the last lens: (position, magnification), or None if there is none."""
    ends = []
    for slope in (ONE_DEGREE, -ONE_DEGREE):
        x, y = 0.0, 25.0
        for lx, f in lenses:
            y = y + (lx - x) * slope
            x = lx
            slope = slope - y / f
        ends.append((x, y, slope))
    (xa, ya, sa), (xb, yb, sb) = ends
    if sa == sb:
        return None
    xc = xa + (yb - ya) / (sa - sb)
    if xc < xa:
        return None
    return xc, (ya + (xc - xa) * sa) / 25.0


def four(v):
    """Four significant digits: the 18-digit expansion rounded with halves away from zero,
    trailing zeros dropped; fixed for decimal exponents -3..4 (0.dddd x 10^e), else d.dddEn."""
    if v == 0:
        return "0"
    mantissa, exponent = ("%.17e" % abs(v)).split("e")
    digits = mantissa.replace(".", "")
    e = int(exponent) + 1
    d = [int(c) for c in digits[:4]]
    if int(digits[4]) >= 5:
        i = 3
        while i >= 0 and d[i] == 9:
            d[i] = 0
            i -= 1
        if i < 0:
            d, e = [1, 0, 0, 0], e + 1
        else:
            d[i] += 1
    t = "".join(map(str, d)).rstrip("0")
    sign = "-" if v < 0 else ""
    if -3 <= e <= 4:
        if e <= 0:
            return sign + "0." + "0" * -e + t
        whole = (t + "0" * e)[:e]
        return sign + whole + ("." + t[e:] if len(t) > e else "")
    return sign + t[0] + ("." + t[1:] if len(t) > 1 else "") + "E" + str(e - 1)


def unit(v):
    """One in the fourth significant digit of v."""
    return 10.0 ** (int(("%.3e" % abs(v)).split("e")[1]) - 3)


def fields(path, count):
    data = open(path, "rb").read()
    assert data.endswith(b"\r\n"), "the text does not end with CR LF: %r" % data
    lines = data[:-2].split(b"\r\n")
    for line in lines:
        assert b"\r" not in line and b"\n" not in line, "a bare CR or LF: %r" % data
        assert line.count(b"\t") == count - 1, "not %d tab-separated fields: %r" % (count, line)
    return data, [line.decode().split("\t") for line in lines]


# Lens 1 at 150 mm focal length, dragged to column 100: 3000 x (100 - 20) / 659 mm.
f1, f2, f3 = 150.0, 450.0, 200.0
p1 = round(3000 * (100 - 20) / 659)
p3 = 1200.0
# Start puts lens 2's grid at its lower limit p1 + 75 rounded up to 25; lens 2 stands at
# 900 mm, on the grid, so Start records nothing, and three steps take it to 975 mm.
expected = b""
for p2 in (925.0, 950.0, 975.0):
    image = trace([(p1, f1), (p2, f2), (p3, f3)])
    assert image is not None, "no real final image for lens 2 at %g" % p2
    expected += ("%s\t%s\t%s\r\n" % (four(p2), four(image[1]), four(image[0]))).encode()
actual = open(sys.argv[1], "rb").read()
if actual != expected:
    sys.exit("varifocal data\n%r\nexpected\n%r" % (actual, expected))
print("varifocal data as traced: %d lines" % expected.count(b"\r\n"))

# The zoom run starts from lens 2 at 975 mm: the required image position is the final image
# there. Lens 3 then goes where the program's search puts it; each point must lie within
# 0.5 % of the required position, and its magnification must be that of lens 3 within half
# a millimetre of the position exported (the search traces lens 3 at fractional positions).
required = trace([(p1, f1), (975.0, f2), (p3, f3)])[0]
_, rows = fields(sys.argv[2], 4)
assert [r[0] for r in rows] == ["1000", "1025", "1050"], "lens 2 positions %r" % rows
for p2_text, m_text, pi_text, p3_text in rows:
    for text in (m_text, pi_text):
        assert four(float(text)) == text, "%r is not a four-digit number" % text
    p2, m, pi, lens3 = float(p2_text), float(m_text), float(pi_text), int(p3_text)
    assert str(lens3) == p3_text and p2 + 75 <= lens3 <= 2000, "lens 3 at %r" % p3_text
    assert abs(pi - required) < 0.005 * abs(pi) + unit(pi) / 2, \
        "image at %s, required %.1f" % (pi_text, required)
    ends = [trace([(p1, f1), (p2, f2), (lens3 + d, f3)]) for d in (-0.5, 0.5)]
    assert None not in ends, "no real final image near lens 3 at %d" % lens3
    low, high = sorted(e[1] for e in ends)
    assert low - unit(m) / 2 <= m <= high + unit(m) / 2, \
        "magnification %s, traced %.5f to %.5f for lens 3 at %d" % (m_text, low, high, lens3)
print("zoom data within 0.5 %% of %.1f mm: %s" % (required, "; ".join(" ".join(r) for r in rows)))
EOF

# --- File > Exit, the only way out without a window manager ---

key alt+f e
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program was still running 10 s after File > Exit"
fi
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
