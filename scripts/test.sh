#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite,
# the suite again under the address and undefined-behaviour sanitizers, and a
# bounded fuzz stage (every fuzzer for its share of a minute, then what they
# grew replayed under the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build-test -DFREEHAND_BUILD_SHELL=ON -DFREEHAND_BUILD_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)" | tee build-test/ctest.log
scripts/sanitize.sh | tee build-test/sanitize.log
scripts/fuzz.sh

# Every stage above stops the script on a failure, so all counted tests passed.
total=$(grep -hoE 'tests failed out of [0-9]+' build-test/ctest.log build-test/sanitize.log |
  awk '{ n += $NF } END { print n + 0 }')
echo "all stages: ${total} passed, 0 failed"
