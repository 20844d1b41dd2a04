#!/usr/bin/env bash
# Makes the README's screenshot (docs/screenshot.png, or the path given): builds
# the program and the screenshot maker, which draws on the real window in a
# private Xvfb with xdotool and saves it with ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs/screenshot.png}")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build-test -DFREEHAND_BUILD_SHELL=ON -DFREEHAND_BUILD_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)" --target freehand_screenshot
build-test/tests/e2e/freehand_screenshot "$out"
echo "saved $out"
