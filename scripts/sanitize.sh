#!/usr/bin/env bash
# Builds the tests with clang's AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan and runs them (not the end-to-end ones), with leak checking at
# exit; then one random session of real input against the sanitized program
# (about a minute). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DFREEHAND_SANITIZE=address,undefined >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E e2e
FREEHAND_RANDOM_SECONDS=60 ctest --test-dir build-asan --output-on-failure -R '^e2e\.RandomSession\.'
