#!/usr/bin/env bash
# Fails when a layer includes what it may not. Each layer includes only itself
# and the layers below it, by layer path:
#   text      nothing of ours (marked texts; every layer may include it)
#   gfx       nothing of ours
#   stroke    gfx
#   toolkit   gfx
#   controls  gfx, toolkit
#   picture   gfx, stroke (pictures of the record, no Qt)
#   window    gfx, stroke, toolkit, controls, picture
#   disk      gfx, stroke (storage with POSIX calls, no Qt)
#   shell     any layer above, and Qt
# Only shell includes Qt (app, tests, bench and fuzz are consumers and are not
# checked). An include that climbs out of its folder ("../") fails too.
#
#   scripts/check_layers.sh [ROOT]     checks the tree at ROOT (default: this checkout)
#   scripts/check_layers.sh --self-test
set -euo pipefail

declare -A ALLOWED=(
  [text]="text"
  [gfx]="gfx text"
  [stroke]="stroke gfx text"
  [toolkit]="toolkit gfx text"
  [controls]="controls gfx toolkit text"
  [picture]="picture gfx stroke text"
  [window]="window gfx stroke toolkit controls picture text"
  [disk]="disk gfx stroke text"
  [shell]="shell gfx stroke toolkit controls picture window disk text"
)
LAYERS="text gfx stroke toolkit controls picture window disk shell app"

# Prints one line per forbidden include under ROOT; returns 1 if there is any.
check() {
  local root="$1" found=0 layer file line target first
  for layer in "${!ALLOWED[@]}"; do
    [ -d "$root/$layer" ] || continue
    while IFS= read -r hit; do
      file="${hit%%:*}"
      line="${hit#*:}"
      line="${line%%:*}"
      target="$(sed -E 's/^[0-9]+:\s*#\s*include\s*[<"]([^>"]*)[>"].*/\1/' <<<"${hit#*:}")"
      first="${target%%/*}"
      if [[ "$target" == *..* ]]; then
        echo "$file:$line: $layer includes $target outside its layer path"
        found=1
      elif [[ " $LAYERS " == *" $first "* && "$target" == */* ]]; then
        if [[ " ${ALLOWED[$layer]} " != *" $first "* ]]; then
          echo "$file:$line: $layer may not include $target"
          found=1
        fi
      elif [[ "$layer" != shell && "$hit" =~ \<(Q[A-Za-z]|q[a-z_]+\.h\>) ]]; then
        echo "$file:$line: $layer may not include Qt ($target); only shell does"
        found=1
      fi
    done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.in' \
               '^\s*#\s*include\s*[<"]' "$root/$layer" | sed "s|^$root/||" || true)
  done
  return "$found"
}

# A tree with one fault of each kind must fail with exactly those, and the same
# tree without them must pass.
self_test() {
  local tmp
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp"/{text,gfx,stroke,toolkit,controls,picture,window,disk,shell}
  printf '#include <vector>\n#include "gfx/color.h"\n' >"$tmp/gfx/ok.h"
  printf '#include "gfx/canvas.h"\n#include "text/message.h"\n' >"$tmp/stroke/ok.h"
  printf '#include "controls/x.h"\n#include "stroke/y.h"\n' >"$tmp/window/ok.cpp"
  printf '#include <QWidget>\n#include "window/unit1.h"\n#include "disk/atomic_write.h"\n' >"$tmp/shell/ok.cpp"
  printf '#include <fcntl.h>\n#include "stroke/journal_file.h"\n' >"$tmp/disk/ok.cpp"
  printf '#include <zlib.h>\n#include "stroke/stroke_store.h"\n' >"$tmp/picture/ok.cpp"
  printf '#include "picture/drawing_svg.h"\n' >"$tmp/window/ok.h"
  if ! check "$tmp" >/dev/null; then
    echo "self-test: a clean tree was refused" >&2
    return 1
  fi
  printf '#include "toolkit/form.h"\n' >"$tmp/gfx/bad.h"          # gfx includes a layer above
  printf '#include <stroke/store.h>\n' >"$tmp/toolkit/bad.h"       # toolkit includes a sibling
  printf '#include "window/unit1.h"\n' >"$tmp/controls/bad.cpp"   # controls includes its user
  printf '#include <QImage>\n' >"$tmp/window/bad.cpp"             # Qt outside shell
  printf '#include <qglobal.h>\n' >"$tmp/stroke/bad.cpp"          # Qt outside shell
  printf '#include "../window/unit1.h"\n' >"$tmp/controls/bad.h"  # climbing out
  printf '#include <QSaveFile>\n' >"$tmp/disk/bad.cpp"            # Qt in the storage layer
  printf '#include "window/unit1.h"\n' >"$tmp/disk/bad.h"          # storage includes a layer beside it
  printf '#include "window/drawing_board.h"\n' >"$tmp/picture/bad.h"  # pictures include their user
  printf '#include "toolkit/form.h"\n' >"$tmp/picture/bad.cpp"      # pictures include a column beside them
  printf '#include <QPainterPath>\n' >"$tmp/picture/bad2.cpp"       # Qt in the pictures
  printf '#include "gfx/color.h"\n' >"$tmp/text/bad.h"              # the texts' leaf includes a layer
  local out
  out="$(check "$tmp" || true)"
  local count
  count="$(grep -c . <<<"$out" || true)"
  if [ "$count" -ne 12 ]; then
    printf 'self-test: expected 12 faults, found %s:\n%s\n' "$count" "$out" >&2
    return 1
  fi
  echo "layer check self-test: passed"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
if check "$root"; then
  echo "layers: every include is allowed"
else
  echo "layers: forbidden includes above" >&2
  exit 1
fi
