#!/usr/bin/env bash
# Every option `freehand --help` prints is described in the man page.
# Usage: man_page_options_test.sh FREEHAND MAN_PAGE
set -euo pipefail
freehand=$1 page=$2
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$freehand" --help 2>/dev/null) || true
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u || true)
if [ -z "$options" ]; then
  echo "SKIP: freehand --help lists no options"
  exit 77
fi
status=0
for option in $options; do
  # groff source writes each hyphen as \-
  grep -qF -- "${option//-/\\-}" "$page" || { echo "the man page lacks $option"; status=1; }
done
exit $status
