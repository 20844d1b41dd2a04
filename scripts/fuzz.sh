#!/usr/bin/env bash
# Bounded fuzz stage. Builds the fuzzers without sanitizers in build-fuzz and
# runs each for its share of FUZZ_SECONDS (default 60, split evenly) over a
# copy of its corpus and the kept findings; then builds them with ASan and
# UBSan in build-fuzz-asan and replays everything the plain runs grew through
# them once. A crash, broken invariant or sanitizer report fails; its input is
# left in build-fuzz/artifacts/. Prints each target's executions and rate.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
jobs="$(nproc)"
ignore="-fsanitize-coverage-ignorelist=$PWD/fuzz/coverage_ignore.txt"

# target, seed folders (event scripts, drawing files or journals)
targets=(record_fuzzer pixel_fuzzer drawing_file_fuzzer journal_fuzzer curve_fit_fuzzer)
declare -A seeds=(
  [record_fuzzer]="fuzz/corpus fuzz/regressions"
  [pixel_fuzzer]="fuzz/corpus fuzz/regressions"
  [drawing_file_fuzzer]="fuzz/drawing_corpus fuzz/drawing_regressions"
  [journal_fuzzer]="fuzz/journal_corpus fuzz/journal_regressions"
  [curve_fit_fuzzer]="fuzz/drawing_corpus fuzz/curve_regressions"
)
share=$(( seconds / ${#targets[@]} ))
(( share > 0 )) || share=1

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DFREEHAND_BUILD_FUZZ=ON \
  -DFREEHAND_BUILD_TESTS=OFF -DFREEHAND_BUILD_SHELL=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFREEHAND_SANITIZE=fuzzer-no-link -DCMAKE_CXX_FLAGS="$ignore" >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/artifacts

# Every drawing input, wrapped in the header of an unnamed, differing journal,
# also seeds the journal target.
wrap_drawings() {  # drawing folder, journal folder
  local f
  for f in "$1"/*; do
    [ -f "$f" ] || continue
    { printf 'FHJOURNL\001\000\001\000\000'; cat "$f"; } >"$2/wrapped-$(basename "$f")"
  done
}

fail() {  # log, status
  tail -n 60 "$1"
  echo "fuzzing failed (exit $2); input kept in build-fuzz/artifacts/" >&2
  exit "$2"
}

for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  for d in ${seeds[$t]}; do
    if [ -d "$d" ]; then find "$d" -maxdepth 1 -type f -exec cp {} "$work/$t"/ \;; fi
  done
  if [ "$t" = journal_fuzzer ]; then wrap_drawings fuzz/drawing_corpus "$work/$t"; fi
  log="build-fuzz/$t.log"
  status=0
  build-fuzz/fuzz/"$t" -max_total_time="$share" -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/ "$work/$t" >"$log" 2>&1 || status=$?
  (( status == 0 )) || fail "$log" "$status"
  echo "$t: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1)"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$log" | sed "s/^/$t: /"
done

# The same targets under the sanitizers, over everything the plain runs grew.
cmake -S . -B build-fuzz-asan -DCMAKE_CXX_COMPILER=clang++ -DFREEHAND_BUILD_FUZZ=ON \
  -DFREEHAND_BUILD_TESTS=OFF -DFREEHAND_BUILD_SHELL=OFF \
  -DFREEHAND_SANITIZE=address,undefined,fuzzer-no-link -DCMAKE_CXX_FLAGS="$ignore" >/dev/null
cmake --build build-fuzz-asan -j"$jobs" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in "${targets[@]}"; do
  log="build-fuzz/$t.asan.log"
  status=0
  build-fuzz-asan/fuzz/"$t" -runs=0 -timeout=30 -artifact_prefix=build-fuzz/artifacts/ \
    "$work/$t" >"$log" 2>&1 || status=$?
  (( status == 0 )) || fail "$log" "$status"
  echo "$t under the sanitizers: $(find "$work/$t" -type f | wc -l) inputs replayed"
done
