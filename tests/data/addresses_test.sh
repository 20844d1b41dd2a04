#!/usr/bin/env bash
# Every address the man page and the AppStream metainfo give is a file or
# folder the package installs: no web address (none exists for freehand), and
# no path the package does not hold. What the package holds is the build's
# install tree as the Debian package build leaves it: manual pages, and
# documentation over 4 KiB, compressed (dh_compress).
# Usage: addresses_test.sh CMAKE BUILD_DIR MAN_PAGE METAINFO
set -euo pipefail
cmake=$1 build=$2 page=$3 metainfo=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! DESTDIR="$tmp/root" "$cmake" --install "$build" >"$tmp/install.log" 2>&1; then
  echo "cannot install the build (build every target first):"
  tail -n 5 "$tmp/install.log"
  exit 1
fi
# dh_compress: everything under share/man, and documents over 4 KiB except
# those a browser or viewer reads as they are.
while IFS= read -r -d '' f; do
  case "$f" in
    */share/man/*) ;;
    */share/doc/*)
      [ "$(stat -c %s "$f")" -gt 4096 ] || continue
      case "${f##*/}" in
        copyright | *.htm | *.html | *.xhtml | *.css | *.js | *.gif | *.png | *.jpg | *.jpeg | *.svg | *.pdf | \
          *.gz | *.bz2 | *.xz | *.zip) continue ;;
      esac ;;
    *) continue ;;
  esac
  gzip -n9 "$f"
done < <(find "$tmp/root" -type f -print0)

# Addresses: web and file URLs anywhere, and absolute paths under /usr in the
# man page (groff writes a hyphen as \-).
{
  sed 's/\\-/-/g; s/\\&//g' "$page"
  cat "$metainfo"
} | grep -oE '(https?|ftp|file)://[^][ "<>()]+|(^|[ "(])/usr/[^ "<>(),;]*' |
  sed -E 's/^[ "(]//; s/[.,:;]+$//' | sort -u >"$tmp/addresses" || true
if [ ! -s "$tmp/addresses" ]; then
  echo "SKIP: neither the man page nor the metainfo gives an address"
  exit 77
fi
status=0
while IFS= read -r address; do
  case "$address" in
    file://*) path=${address#file://} ;;
    /*) path=$address ;;
    *) echo "$address: a web address; only what the package installs can be named"; status=1; continue ;;
  esac
  [ -e "$tmp/root$path" ] || { echo "$address: the package does not install it"; status=1; }
done <"$tmp/addresses"
exit $status
