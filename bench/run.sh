#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, build-bench/), runs
# them all and prints one table. The full output goes to build-bench/bench.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# ffmpeg is only the animated PNG's yardstick and potrace only the smooth
# curves' one: never dependencies of the program.
scripts/deps.sh "${BUILD_PACKAGES[@]}" libbenchmark-dev xvfb ffmpeg potrace

build=build-bench
log=$build/bench.log
mkdir -p "$build"
: >"$log"
jobs=$(nproc)
((jobs > 2)) && jobs=2  # the machines are shared

echo "building in $build ..." >&2
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFREEHAND_BUILD_BENCH=ON \
         -DFREEHAND_BUILD_TESTS=OFF &&
       cmake --build "$build" -j"$jobs" --target freehand replay_bench mouse_move_bench playback_bench \
         encode_bench journal_bench anim_bench curves_bench smooth_bench startup_bench bare_window; } >>"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "bench/run.sh: the build failed; see $log" >&2
  exit 1
fi

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
for b in replay_bench mouse_move_bench playback_bench encode_bench journal_bench anim_bench curves_bench smooth_bench; do
  echo "running $b ..." >&2
  "$build/bench/$b" --benchmark_color=false >>"$rows" 2>>"$log" ||
    echo "| $b | failed (see $log) | | | | no |" >>"$rows"
done
echo "running start-up ..." >&2
bench/startup.sh "$build/bench/startup_bench" "$build/app/freehand" "$build/bench/bare_window" >>"$rows" 2>>"$log" ||
  echo "| start-up | failed (see $log) | | | | no |" >>"$rows"

echo
echo "| figure | ours | reference | ratio | goal | met? |"
echo "| --- | --- | --- | --- | --- | --- |"
cat "$rows"
