#!/usr/bin/env bash
# Builds the event-sequence fuzzer (clang libFuzzer, with ASan and UBSan) in
# build-fuzz and runs it for a bounded time over a copy of fuzz/corpus and
# fuzz/regressions. A crash or broken invariant fails; its input is left in
# build-fuzz/artifacts/. Prints the executions and coverage reached.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DFREEHAND_BUILD_FUZZ=ON \
  -DFREEHAND_BUILD_TESTS=OFF -DFREEHAND_BUILD_SHELL=OFF \
  -DFREEHAND_SANITIZE=address,undefined,fuzzer-no-link \
  -DCMAKE_CXX_FLAGS="-fsanitize-coverage-ignorelist=$PWD/fuzz/coverage_ignore.txt" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target event_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/*.bin "$work"/
cp fuzz/regressions/*.bin "$work"/ 2>/dev/null || true
mkdir -p build-fuzz/artifacts
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
build-fuzz/fuzz/event_fuzzer -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/artifacts/ "$work" >build-fuzz/fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 build-fuzz/fuzz.log
  echo "fuzzing failed (exit $status); input kept in build-fuzz/artifacts/" >&2
  exit "$status"
fi
grep -E '^#[0-9]+[[:space:]]+DONE' build-fuzz/fuzz.log
grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' build-fuzz/fuzz.log
