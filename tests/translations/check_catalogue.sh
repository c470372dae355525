#!/usr/bin/env bash
# Checks one language's catalogue: brought up to date from the sources in a
# copy, it must equal the one in the repository (no text new to the sources,
# none that they no longer have), and lrelease must report every entry
# finished and none untranslated. English's catalogue holds the plural forms
# only.
# usage: check_catalogue.sh LUPDATE LRELEASE SOURCE_DIR LANGUAGE FOLDER...
set -euo pipefail
lupdate=$1 lrelease=$2 source=$3 language=$4
shift 4
folders=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
catalogue=translations/quillaro_$language.ts
cd "$source"
[ -f "$catalogue" ] || { echo "no catalogue $catalogue"; exit 1; }

copy=$work/quillaro_$language.ts
cp "$catalogue" "$copy"
plural_only=()
[ "$language" = en ] && plural_only=(-pluralonly)
"$lupdate" -silent -locations none -no-obsolete "${plural_only[@]}" "${folders[@]}" -ts "$copy"
status=0
if ! cmp -s "$catalogue" "$copy"; then
  echo "$catalogue is not up to date with the sources; run: cmake --build build --target quillaro_update_translations"
  diff -u "$catalogue" "$copy" || true
  status=1
fi

report=$("$lrelease" "$copy" -qm "$work/quillaro_$language.qm")
echo "$report"
if ! grep -Eq 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report"; then
  echo "$catalogue has unfinished entries"
  status=1
fi
if grep -q 'untranslated' <<<"$report"; then
  echo "$catalogue leaves source texts untranslated"
  status=1
fi
exit $status
