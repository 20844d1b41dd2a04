#!/usr/bin/env bash
# Brings translations/*.ts up to the texts of the code: every source folder is
# read, FH_TR and FH_TR_N marks included. Translate what it marks unfinished;
# the build stops on an unfinished or obsolete entry.
#   scripts/update_translations.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
"$lupdate" -locations none -extensions cpp,h $(scripts/translation_sources.sh) \
  -tr-function-alias QT_TRANSLATE_NOOP+=FH_TR,QT_TRANSLATE_N_NOOP3+=FH_TR_N -ts translations/*.ts
