#!/usr/bin/env bash
# The installed file type, seen as a file manager sees it (gio over a private
# shared-mime-info database): a .freehand name, and a drawing's content under
# any name, are freehand drawings; other content under another name is not.
# Usage: mime_type_test.sh MIME_XML MIME_TYPE DRAWING
set -euo pipefail
xml=$1 type=$2 drawing=$3
if [ ! -f "$drawing" ]; then
  echo "SKIP: no drawing file at $drawing to test the magic with"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data/mime/packages" "$tmp/home"
cp "$xml" "$tmp/data/mime/packages/"
# update-mime-database refuses or warns about anything malformed.
export XDG_DATA_DIRS="$tmp/data" XDG_DATA_HOME="$tmp/home"
warnings=$(update-mime-database "$tmp/data/mime" 2>&1)
[ -z "$warnings" ] || { echo "update-mime-database: $warnings"; exit 1; }

content_type() {
  gio info -a standard::content-type "$1" | sed -nE 's/^ *standard::content-type: //p'
}
printf 'not a drawing\n' >"$tmp/by-name.freehand"
cp "$drawing" "$tmp/by-content"
printf 'plain text, not a drawing\n' >"$tmp/other"
status=0
check() {  # file, expected type or "!type" for anything else
  local got
  got=$(content_type "$1")
  if [ "${2#!}" != "$2" ]; then
    [ "$got" != "${2#!}" ] || { echo "$(basename "$1"): is $got"; status=1; }
  else
    [ "$got" = "$2" ] || { echo "$(basename "$1"): expected $2, got $got"; status=1; }
  fi
}
check "$tmp/by-name.freehand" "$type"
check "$tmp/by-content" "$type"
check "$tmp/other" "!$type"
exit $status
