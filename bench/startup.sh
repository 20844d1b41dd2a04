#!/usr/bin/env bash
# Start-up and memory of whole processes under a private Xvfb: bench/startup_bench
# launches the program and the bare window in turns and times each from
# fork/exec to its exit right after the first paint. Prints rows of the table.
#   bench/startup.sh STARTUP_BENCH PROGRAM BARE_WINDOW [ROUNDS]
set -euo pipefail
runner=$1 program=$2 bare=$3 rounds=${4:-9}
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

"$runner" "$program" "$bare" "$rounds" --benchmark_color=false
