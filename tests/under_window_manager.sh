#!/usr/bin/env bash
# Runs the main window's tests that need a window manager (its frame
# placement, help mode against another program): a virtual X display of
# 1280 x 1024 of its own with openbox on it, both stopped however the run
# ends. Skipped (77) where Xvfb or openbox is not installed, unless
# TONALITH_REQUIRE_WINDOW_MANAGER=1 (CI) asks for the run.
# Arguments: the app_tests program, then the test filter.
set -euo pipefail
tests=$1
filter=$2

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed"
    [ "${TONALITH_REQUIRE_WINDOW_MANAGER:-}" = 1 ] && exit 1
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop() {
  for pid in $wm_pid $xvfb_pid; do
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display number itself and writes it to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb gave no display" >&2; exit 1; }
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY

# Xvfb names its display before every client is let in: under load a client
# may still be turned away at first, so the display is asked until it answers.
for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb ended" >&2; exit 1; }
  sleep 0.1
done

# A home of its own, so that no configuration of the user's reaches openbox.
# The window manager is ready once it names its check window on the root; one
# that could not open the display yet is started again.
for attempt in 1 2 3; do
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$wm_pid" 2>/dev/null; then
    break
  fi
  [ "$attempt" = 3 ] && { cat "$work/openbox.log" >&2; echo "FAIL: openbox did not start" >&2; exit 1; }
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { echo "FAIL: openbox did not take the display" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$tests" --gtest_filter="$filter"
