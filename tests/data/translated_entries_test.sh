#!/usr/bin/env bash
# The menu entry and the software centre's page speak every language the
# program does: the desktop entry has each one's Name, GenericName, Comment
# and Keywords; the metainfo has each one's summary and as many paragraphs and
# list items as the English description. Validity itself is checked by
# desktop-file-validate and appstreamcli (data.*_validates).
# Usage: translated_entries_test.sh DESKTOP METAINFO LANGUAGE...
set -euo pipefail
desktop=$1 metainfo=$2
shift 2
[ $# -gt 0 ] || { echo "SKIP: no languages given"; exit 77; }
count() { xmllint --xpath "count($1)" "$metainfo"; }
paragraphs=$(count '/component/description/p[not(@xml:lang)] | /component/description/ul/li[not(@xml:lang)]')
faults=0
for lang in "$@"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || { echo "$desktop: no $key[$lang]"; faults=1; }
  done
  [ "$(count "//component/summary[@xml:lang='$lang']")" = 1 ] || { echo "$metainfo: no summary in $lang"; faults=1; }
  n=$(count "/component/description/p[@xml:lang='$lang'] | /component/description/ul/li[@xml:lang='$lang']")
  [ "$n" = "$paragraphs" ] || { echo "$metainfo: $n of $paragraphs description parts in $lang"; faults=1; }
done
exit "$faults"
