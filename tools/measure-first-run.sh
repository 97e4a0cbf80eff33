#!/bin/sh
# tools/measure-first-run.sh [REF [ROUNDS]]: what a newcomer sees of a first
# `./run velmora` with the packages in place, at REF (HEAD~1 unless given)
# and at HEAD, side by side, by turns, ROUNDS times (1): the lines printed on
# the terminal before the window (a line rewritten in place counts once)
# and the seconds to the window, each in a fresh copy of the tree; then, in
# each copy, what a start in a Wayland session with X beside it (GNOME's
# default) prints on stderr. Runs on an Xvfb of its own; needs xdotool.
set -eu
cd "$(dirname "$0")/.."
ref="${1:-HEAD~1}"
rounds="${2:-1}"
work=$(mktemp -d)
server=""
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
display=70
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server=$!
while [ ! -S "/tmp/.X11-unix/X$display" ]; do
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
# A desktop session's own folder for the program (Qt warns without one).
mkdir -m 700 "$work/runtime"
session() { env DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" "$@"; }

# wait_window: the program's window id once it shows, or nothing when
# STILL_RUNNING (a PID) ends first.
wait_window() {
  while kill -0 "$1" 2>/dev/null; do
    window=$(session xdotool search --name 'Kelbrin' 2>/dev/null | head -n 1) || true
    [ -z "$window" ] || { echo "$window"; return 0; }
    sleep 0.2
  done
}
close_window() { kill "$(session xdotool getwindowpid "$1")"; }

first_run() {  # NAME COMMIT
  tree="$work/$1"
  rm -rf "$tree"
  mkdir "$tree"
  git archive "$2" | tar -x -C "$tree"
  start=$(date +%s.%N)
  session script -qec "$tree/run velmora" /dev/null < /dev/null > "$work/$1.out" 2>&1 &
  shown=$!
  window=$(wait_window "$shown")
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  lines=$(wc -l < "$work/$1.out")
  [ -z "$window" ] || close_window "$window"
  wait "$shown" 2>/dev/null || true
  printf '%-8s %s: %3d lines before the window, %5.1f s to it%s\n' "$1" "$(git rev-parse --short "$2")" \
    "$lines" "$seconds" "$([ -n "$window" ] || echo ' (no window)')"
}

for round in $(seq "$rounds"); do
  echo "round $round"
  first_run before "$ref"
  first_run after HEAD
done
echo "What each prints on the terminal (the last round):"
for name in before after; do
  echo "--- $name"
  sed -e 's/\r$//' -e 's/.*\r//' "$work/$name.out"
done
echo "stderr of a start with XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-9 DISPLAY=:$display:"
for name in before after; do
  (cd "$work/$name/workdir" && exec env -u QT_QPA_PLATFORM DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-9 ../build/velmora > /dev/null 2> "$work/$name.err") &
  started=$!
  window=$(wait_window "$started")
  [ -z "$window" ] || close_window "$window"
  wait "$started" 2>/dev/null || true
  echo "--- $name ($(wc -l < "$work/$name.err") lines)"
  cat "$work/$name.err"
done
