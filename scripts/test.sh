#!/usr/bin/env bash
# Checks the layering, installs what is missing, builds everything and runs
# every test: the suite, the suite again under the address and
# undefined-behaviour sanitizers, a bounded fuzz stage (every fuzzer for its
# share of a minute, then what they grew replayed under the sanitizers), and
# the Debian package built, checked, installed, run and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage's wall time, printed at the end so slow stages show.
times=()
stage() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  times+=("$(printf '%-12s %5d s' "$name" $((SECONDS - start)))")
}
suite() {
  ctest --test-dir build-test --output-on-failure -j"$(nproc)" | tee build-test/ctest.log
}
sanitizers() { scripts/sanitize.sh | tee build-test/sanitize.log; }

stage layers bash -c 'scripts/check_layers.sh --self-test && scripts/check_layers.sh'
source scripts/packages.sh
stage packages scripts/deps.sh "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build-test -DFREEHAND_BUILD_SHELL=ON -DFREEHAND_BUILD_TESTS=ON >/dev/null
stage build cmake --build build-test -j"$(nproc)"
stage suite suite
stage sanitizers sanitizers
stage fuzz scripts/fuzz.sh
stage package scripts/package_test.sh

# Every stage above stops the script on a failure, so all counted tests passed.
total=$(grep -hoE 'tests failed out of [0-9]+' build-test/ctest.log build-test/sanitize.log |
  awk '{ n += $NF } END { print n + 0 }')
printf 'stage times:\n'
printf '  %s\n' "${times[@]}"
printf '  %-12s %5d s\n' total "$SECONDS"
echo "all stages: ${total} passed, 0 failed"
