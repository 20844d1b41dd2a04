#!/usr/bin/env bash
# Builds freehand (installing what is missing) and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
cmake -S . -B build -DFREEHAND_BUILD_SHELL=ON -DFREEHAND_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target freehand
exec build/app/freehand "$@"
