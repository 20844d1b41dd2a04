#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the sources, checks it with
# lintian and the desktop validators, installs it, runs the installed program
# (--version, --help and an export of a fixture drawing) and removes it again.
# The repository and its parent folder are left as they were.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
start=$SECONDS
fail() { echo "package: $*" >&2; exit 1; }

# One version for the program and the package: the CMake project version.
version=$(sed -nE 's/^project\(freehand VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
[ "$changelog_version" = "$version" ] ||
  fail "debian/changelog says ${changelog_version}, CMakeLists.txt says ${version}"
app_id=$(sed -nE 's/^set\(FREEHAND_APP_ID "([^"]+)"\)/\1/p' CMakeLists.txt)
[ -n "$app_id" ] || fail "no application ID in CMakeLists.txt"
arch=$(dpkg --print-architecture)

# The files git would commit (tracked or new, not ignored), without build trees.
work=$(mktemp -d)
chmod 755 "$work"  # apt reads the .deb as its own unprivileged user
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then $sudo apt-get remove -y -qq freehand >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
src="$work/freehand-${version}"
mkdir "$src"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$src"

echo "package: building freehand_${version}_${arch}.deb"
if ! (cd "$src" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  fail "dpkg-buildpackage failed"
fi
deb="$work/freehand_${version}_${arch}.deb"
[ -f "$deb" ] || fail "$(basename "$deb") was not built"

# lintian: no errors and no warnings.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"

# The package holds the desktop files under the application ID.
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for f in ./usr/bin/freehand \
         "./usr/share/applications/${app_id}.desktop" \
         "./usr/share/metainfo/${app_id}.metainfo.xml" \
         "./usr/share/mime/packages/${app_id}.xml" \
         "./usr/share/icons/hicolor/scalable/apps/${app_id}.svg" \
         ./usr/share/man/man1/freehand.1.gz; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
for size in 16 22 24 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/${app_id}.png" <<<"$contents" ||
    fail "the package lacks the ${size}x${size} icon"
done

echo "package: installing"
$sudo apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get install failed"; }
installed=1

appstreamcli validate --no-net "/usr/share/metainfo/${app_id}.metainfo.xml" ||
  fail "appstreamcli rejects the installed metainfo"
desktop-file-validate "/usr/share/applications/${app_id}.desktop" ||
  fail "desktop-file-validate rejects the installed desktop entry"
man_warnings=$(zcat /usr/share/man/man1/freehand.1.gz | groff -man -ww -z 2>&1)
[ -z "$man_warnings" ] || fail "the man page has warnings: ${man_warnings}"
MANWIDTH=80 man -l /usr/share/man/man1/freehand.1.gz 2>&1 >/dev/null | grep . &&
  fail "man -l warns about the installed man page"

# The installed program answers without a display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/freehand --version) ||
  fail "freehand --version failed"
grep -qF "$version" <<<"$out" || fail "freehand --version printed '${out}', not ${version}"
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/freehand --help | grep -q -- --export ||
  fail "freehand --help does not list --export"

# A fixture drawing exports to the board's 800 x 500 pixels.
fixture=tests/fixtures/house.freehand
png="$work/house.png"
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/freehand --export "$png" "$fixture" ||
  fail "freehand --export failed on ${fixture}"
[ -s "$png" ] || fail "freehand --export wrote no PNG"
# Width and height are the big-endian words at bytes 16..23 (the IHDR chunk).
size=$(od -An -tu1 -j16 -N8 "$png" |
  awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
[ "$size" = "800x500" ] || fail "the exported PNG is ${size}, not 800x500"

# The installed file type names .freehand files by name and by content.
mime_type=application/x-freehand-drawing
cp "$fixture" "$work/drawing-without-extension"
for f in "$fixture" "$work/drawing-without-extension"; do
  got=$(gio info -a standard::content-type "$f" | sed -nE 's/^ *standard::content-type: //p')
  [ "$got" = "$mime_type" ] || fail "$(basename "$f") is seen as '${got}', not ${mime_type}"
done

echo "package: removing"
$sudo apt-get remove -y -qq freehand >/dev/null
installed=0
[ ! -e /usr/bin/freehand ] || fail "/usr/bin/freehand is still there after removal"

echo "package: freehand_${version}_${arch}.deb built, lint-clean, installed, run and removed" \
  "in $((SECONDS - start)) s"
