#!/usr/bin/env bash
# Checks the layering. It is stated once, in LAYERING below, and
# docs/architecture.md and the README's layout table say it in the same words.
# Each layer is a folder and one CMake library, and uses (includes and links)
# only the layers in its second column; "-": none of ours.
#
# It fails when a layer
#   - includes a layer it may not use, includes Qt (any layer but shell), or
#     includes by a path that climbs out of its folder ("../");
#   - links (target_link_libraries in its CMakeLists.txt) a layer it may not use;
#   - includes a layer it does not link, or links a layer it includes nothing of:
#     the links of our own libraries are exactly the layers its code includes.
# Tests, benchmarks and fuzz targets are consumers and are not checked.
#
#   scripts/check_layers.sh [ROOT]     checks the tree at ROOT (default: this checkout)
#   scripts/check_layers.sh --self-test
set -euo pipefail

LAYERING='
text      -                                          marked texts: what the user reads, marked where it is written
fs        text                                       the file system, POSIX only: names, stamps, write access, bounded reads
gfx       text                                       the software canvas over a 32-bit pixel surface
stroke    text,fs,gfx                                the record: stroke store, chain code, drawing and journal files
toolkit   text,gfx                                   the class library: forms, controls, mouse routing, paint cycle
controls  text,gfx,toolkit                           the pen-width button array and the colour picker
picture   text,gfx,stroke                            pictures of the record, no Qt: board image, SVG, animations, curves
window    text,fs,gfx,stroke,toolkit,controls,picture the main window, its board, document and file actions, no Qt
disk      text,fs,gfx,stroke                         safe storage, POSIX only: atomic writes, the journal of unsaved work
shell     every layer but app                        the Qt 6 host: windows, dialogs, PDF, printing; the only code with Qt
app       every layer                                main() composing the layers into the freehand program, no Qt
'
LAYERS=""
declare -A USES=()
while read -r layer uses _; do
  [ -n "$layer" ] || continue
  LAYERS+="$layer "
done <<<"$LAYERING"
while read -r layer uses rest; do
  [ -n "$layer" ] || continue
  case "$uses $rest" in
    -*) USES[$layer]="" ;;
    "every layer but "*)
      rest="${rest#layer but }"
      USES[$layer]="$(tr ' ' '\n' <<<"$LAYERS" | grep -vxE "$layer|${rest%% *}" | xargs)" ;;
    "every layer "*) USES[$layer]="$(tr ' ' '\n' <<<"$LAYERS" | grep -vx "$layer" | xargs)" ;;
    *) USES[$layer]="${uses//,/ }" ;;
  esac
done <<<"$LAYERING"

# The layers ROOT/LAYER/CMakeLists.txt links: the words of its
# target_link_libraries calls that name a layer (the target itself is the
# first word, and left out).
links_of() {
  local cmake="$1/$2/CMakeLists.txt" call word words
  [ -f "$cmake" ] || return 0
  sed 's/#.*$//' "$cmake" | tr '\n' ' ' | grep -oE 'target_link_libraries\([^)]*\)' |
    while IFS= read -r call; do
      call="${call#target_link_libraries(}"
      read -ra words <<<"${call%)}"
      for word in "${words[@]:1}"; do
        if [[ " $LAYERS " == *" $word "* ]]; then echo "$word"; fi
      done
    done | sort -u
}

# Prints one line per fault under ROOT; returns 1 if there is any.
check() {
  local root="$1" found=0 layer hit file line target first lib
  for layer in $LAYERS; do
    [ -d "$root/$layer" ] || continue
    local -A included=()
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
        if [ "$first" = "$layer" ]; then
          :
        elif [[ " ${USES[$layer]} " != *" $first "* ]]; then
          echo "$file:$line: $layer may not include $target"
          found=1
        else
          included[$first]="${included[$first]:-$file:$line}"
        fi
      elif [[ "$layer" != shell && "$hit" =~ \<(Q[A-Za-z]|q[a-z_]+\.h\>) ]]; then
        echo "$file:$line: $layer may not include Qt ($target); only shell does"
        found=1
      fi
    done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.in' \
               '^\s*#\s*include\s*[<"]' "$root/$layer" | sed "s|^$root/||" || true)
    local -A linked=()
    for lib in $(links_of "$root" "$layer"); do
      if [ "$lib" = "$layer" ] || [[ " ${USES[$layer]} " != *" $lib "* ]]; then
        echo "$layer/CMakeLists.txt: $layer may not link $lib"
        found=1
      else
        linked[$lib]=1
      fi
    done
    for lib in "${!included[@]}"; do
      if [ -z "${linked[$lib]:-}" ]; then
        echo "${included[$lib]}: $layer includes $lib but does not link it ($layer/CMakeLists.txt)"
        found=1
      fi
    done
    for lib in "${!linked[@]}"; do
      if [ -z "${included[$lib]:-}" ]; then
        echo "$layer/CMakeLists.txt: $layer links $lib but includes nothing of it"
        found=1
      fi
    done
    unset included linked
  done
  return "$found"
}

# A tree where each layer uses what it may must pass; the same tree with, for
# each layer, one wrong include and one wrong link must fail with exactly those.
self_test() {
  local tmp layer
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' RETURN
  # layer: its clean includes (the layers it uses here), also what it links.
  declare -A clean=(
    [text]="" [fs]="text" [gfx]="" [stroke]="gfx fs text" [toolkit]="gfx" [controls]="gfx toolkit"
    [picture]="gfx stroke" [window]="controls fs picture stroke" [disk]="fs stroke"
    [shell]="disk gfx window" [app]="shell window"
  )
  for layer in $LAYERS; do
    mkdir -p "$tmp/$layer"
    local lib text="" links=""
    for lib in ${clean[$layer]}; do
      text+="#include \"$lib/x.h\"\n"
      links+=" $lib"
    done
    printf '#include <vector>\n#include "%s/own.h"\n%b' "$layer" "$text" >"$tmp/$layer/ok.cpp"
    printf 'add_library(%s STATIC ok.cpp)\ntarget_link_libraries(%s PUBLIC%s\n  Threads::Threads)\n' \
      "$layer" "$layer" "$links" >"$tmp/$layer/CMakeLists.txt"
  done
  printf '#include <fcntl.h>\n#include <zlib.h>\n' >>"$tmp/disk/ok.cpp"
  printf '#include <QWidget>\n' >>"$tmp/shell/ok.cpp"
  if ! check "$tmp" >/dev/null; then
    echo "self-test: a clean tree was refused:" >&2
    check "$tmp" >&2 || true
    return 1
  fi
  # One wrong include per layer.
  printf '#include "gfx/color.h"\n' >"$tmp/text/bad.h"              # the texts' leaf uses a layer
  printf '#include "stroke/drawing_file.h"\n' >"$tmp/fs/bad.h"      # the file system's leaf uses its user
  printf '#include "toolkit/form.h"\n' >"$tmp/gfx/bad.h"            # gfx uses a layer above
  printf '#include <qglobal.h>\n' >"$tmp/stroke/bad.cpp"            # Qt outside shell
  printf '#include <stroke/store.h>\n' >"$tmp/toolkit/bad.h"        # toolkit uses a sibling
  printf '#include "window/unit1.h"\n' >"$tmp/controls/bad.cpp"     # controls uses its user
  printf '#include "toolkit/form.h"\n' >"$tmp/picture/bad.cpp"      # pictures use a column beside them
  printf '#include <QImage>\n' >"$tmp/window/bad.cpp"               # Qt outside shell
  printf '#include "window/unit1.h"\n' >"$tmp/disk/bad.h"           # storage uses a layer beside it
  printf '#include "app/unsaved_work.h"\n' >"$tmp/shell/bad.h"      # the host uses the program
  printf '#include <QApplication>\n' >"$tmp/app/bad.cpp"            # Qt outside shell
  printf '#include "../window/unit1.h"\n' >>"$tmp/controls/bad.cpp" # climbing out
  # One wrong link per layer.
  printf 'target_link_libraries(text PUBLIC gfx)\n' >>"$tmp/text/CMakeLists.txt"           # a leaf links a layer
  printf 'target_link_libraries(fs PUBLIC stroke)\n' >>"$tmp/fs/CMakeLists.txt"            # its user
  printf 'target_link_libraries(gfx PRIVATE toolkit)\n' >>"$tmp/gfx/CMakeLists.txt"        # a layer above
  printf 'target_link_libraries(stroke PUBLIC toolkit)\n' >>"$tmp/stroke/CMakeLists.txt"   # a sibling
  sed -i 's/PUBLIC gfx/PUBLIC/' "$tmp/toolkit/CMakeLists.txt"                                # includes gfx, links nothing
  printf 'target_link_libraries(controls PUBLIC window)\n' >>"$tmp/controls/CMakeLists.txt" # its user
  printf 'target_link_libraries(picture PUBLIC text)\n' >>"$tmp/picture/CMakeLists.txt"     # includes nothing of it
  printf 'target_link_libraries(window PUBLIC\n  shell)\n' >>"$tmp/window/CMakeLists.txt"    # the layer above, over two lines
  printf 'target_link_libraries(disk PUBLIC picture)\n' >>"$tmp/disk/CMakeLists.txt"       # a layer beside it
  sed -i 's/ window$/ window toolkit/' "$tmp/shell/CMakeLists.txt"                           # includes nothing of it
  sed -i 's/PUBLIC shell window/PUBLIC shell/' "$tmp/app/CMakeLists.txt"                     # includes window, links it not
  local out count
  out="$(check "$tmp" || true)"
  count="$(grep -c . <<<"$out" || true)"
  if [ "$count" -ne 23 ]; then
    printf 'self-test: expected 23 faults, found %s:\n%s\n' "$count" "$out" >&2
    return 1
  fi
  for layer in $LAYERS; do
    if ! grep -qE "^$layer/[^ ]*: $layer (may not include|includes .* outside its layer path)" <<<"$out" ||
       ! grep -qE " $layer (may not link|links .* but includes nothing of it|includes .* but does not link it)" <<<"$out"; then
      printf 'self-test: %s lacks its wrong include or its wrong link:\n%s\n' "$layer" "$out" >&2
      return 1
    fi
  done
  echo "layer check self-test: passed"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
if check "$root"; then
  echo "layers: every include and link is allowed, and the links are the includes"
else
  echo "layers: faults above" >&2
  exit 1
fi
