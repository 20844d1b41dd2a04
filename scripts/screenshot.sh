#!/usr/bin/env bash
# Makes the README's screenshots: builds the program and the screenshot maker,
# which draws on the real window in a private Xvfb with xdotool and saves it
# with ImageMagick's import. In English (docs/screenshot.png, or the path
# given), or with "de" after the path, in German (docs/screenshot-de.png).
# "smooth" or "exact" instead makes the board alone at QT_SCALE_FACTOR=2, in
# that view (docs/screenshot-smooth.png, docs/screenshot-exact-2x.png).
#   scripts/screenshot.sh [OUT.png [de|smooth|exact]]
set -euo pipefail
cd "$(dirname "$0")/.."
language="${2:-}"
case "$language" in
  "") default=docs/screenshot.png; title="freehand drawing"; key=alt+p
      export LC_ALL=C.UTF-8 LANGUAGE= ;;
  de) default=docs/screenshot-de.png; title="freehand-Zeichnung"; key=alt+s  # the Pen menu is "&Stift"
      unset LC_ALL LC_MESSAGES; export LANG=de_DE.UTF-8 LANGUAGE=de ;;
  smooth|exact) default=docs/screenshot-$language.png; title=--board; key=$language
      [[ $language == exact ]] && default=docs/screenshot-exact-2x.png
      # The view chosen is remembered: in settings of its own, never the user's.
      config=$(mktemp -d); trap 'rm -rf "$config"' EXIT
      export LC_ALL=C.UTF-8 LANGUAGE= QT_SCALE_FACTOR=2 XDG_CONFIG_HOME=$config ;;
  *) echo "usage: $0 [OUT.png [de|smooth|exact]]" >&2; exit 2 ;;
esac
out="$(realpath -m "${1:-$default}")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build-test -DFREEHAND_BUILD_SHELL=ON -DFREEHAND_BUILD_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)" --target freehand_screenshot
build-test/tests/e2e/freehand_screenshot "$out" "$title" "$key"
echo "saved $out"
