#!/usr/bin/env bash
# The checks that make Quillaro an installable program, one per ctest entry:
#   checks.sh desktop-entry FILE APP_ID
#   checks.sh metainfo FILE VERSION APP_ID
#   checks.sh man-page PAGE [PROGRAM]      PROGRAM: whose --help the page must cover
#   checks.sh package-build CPACK CONFIG DIR
#   checks.sh package-files DIR APP_ID
#   checks.sh package-control DIR VERSION HOMEPAGE
#   checks.sh lintian DIR
# Each prints what it found and exits non-zero on the first fault.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need() {
  command -v "$1" >/dev/null || fail "$1 is not installed (./setup.sh installs it)"
}

# The one package that package-build left in DIR.
package_in() {
  local debs=("$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $1, found: ${debs[*]}"
  echo "${debs[0]}"
}

# Warnings count as faults too, so that none slips in unseen. The entry is
# named by the application id and shows the icon installed under it: a menu
# finds no icon for any other name.
desktop_entry() {
  local file=$1 app_id=$2 icon
  need desktop-file-validate
  local report
  report=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
  echo "desktop-file-validate: $file is clean"
  [ "$(basename "$file")" = "$app_id.desktop" ] || fail "$file is not named $app_id.desktop"
  icon=$(sed -n 's/^Icon=//p' "$file")
  [ "$icon" = "$app_id" ] || fail "$file shows the icon '$icon', not $app_id"
  echo "named $app_id.desktop, Icon=$icon"
}

# appstreamcli fails on errors and warnings; infos and pedantic hints pass,
# so what a software centre needs from us, beyond the validator's minimum, is
# looked for too: this release, the desktop entry that the package installs,
# the age rating, a captioned screenshot, and no invented project licence.
metainfo() {
  local file=$1 version=$2 app_id=$3 element
  local desktop_id=$app_id.desktop
  need appstreamcli
  appstreamcli validate --no-net --explain "$file" || fail "appstreamcli validate $file"
  for element in "<id>$app_id</id>" "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\">" \
    "<launchable type=\"desktop-id\">$desktop_id</launchable>" "<content_rating type=\"oars-1.1\"/>" \
    "<caption>[^<]+</caption>" "<metadata_license>CC0-1.0</metadata_license>"; do
    grep -qE "$element" "$file" || fail "$file lacks $element"
  done
  ! grep -q "<project_license>" "$file" || fail "$file names a project licence, and the project has none yet"
  echo "metainfo: release $version, launchable $desktop_id, content rating, captioned screenshot"
}

# man-db's own man, also where a minimized system diverted /usr/bin/man.
real_man() {
  local man
  man=$(dpkg-divert --truename /usr/bin/man 2>/dev/null || echo /usr/bin/man)
  [ -x "$man" ] || man=$(command -v man) || fail "man is not installed (./setup.sh installs man-db)"
  echo "$man"
}

man_page() {
  local page=$1 program=${2:-}
  need groff
  local warnings text
  warnings=$(zcat -f "$page" | MANWIDTH=80 LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1 >/dev/null) ||
    fail "groff: $warnings"
  [ -z "$warnings" ] || fail "groff warns about $page: $warnings"

  local man errors
  man=$(real_man)
  errors=$(mktemp)
  text=$(MANWIDTH=80 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= "$man" --warnings=w -l "$page" 2>"$errors") ||
    fail "man -l $page: $(cat "$errors")"
  [ ! -s "$errors" ] || fail "man -l $page warns: $(cat "$errors")"
  rm -f "$errors"
  grep -q '^NAME$' <<<"$text" || fail "man -l $page rendered no NAME section"
  echo "man -l $page: rendered without warnings"
  [ -n "$program" ] || return 0

  # Every option of --help, and every exit status it lists, in the page.
  local help option status listed=0
  help=$("$program" --help) || fail "$program --help"
  for option in $(grep -oE '(^|[ ,])--[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u); do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$text" || fail "the page does not name $option"
    echo "named: $option"
    listed=$((listed + 1))
  done
  if grep -qE '^  --( |$)' <<<"$help"; then
    grep -qE '^ +--( |$)' <<<"$text" || fail "the page does not explain -- on a line of its own"
    echo "named: --"
    listed=$((listed + 1))
  fi
  [ "$listed" -gt 0 ] || fail "found no options in $program --help"
  local exit_section
  exit_section=$(sed -n '/^EXIT STATUS$/,/^[A-Z]/p' <<<"$text")
  for status in $(sed -n '/^Exit status:$/,$p' <<<"$help" | grep -oE '^  [0-9]+ ' | tr -d ' '); do
    grep -qE "^ +$status( |$)" <<<"$exit_section" || fail "the page's EXIT STATUS does not list $status"
    echo "exit status listed: $status"
  done
}

package_build() {
  local cpack=$1 config=$2 dir=$3
  need dpkg-shlibdeps
  rm -rf "$dir"
  "$cpack" -G DEB --config "$config" -B "$dir" || fail "cpack -G DEB"
  echo "built $(package_in "$dir")"
}

package_files() {
  local deb expected actual
  deb=$(package_in "$1")
  expected=$(sort <<EOL
./usr/bin/quillaro
./usr/bin/quillaro-schedule
./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/quillaro/quillaro-print.so
./usr/share/applications/$2.desktop
./usr/share/doc/quillaro/changelog.gz
./usr/share/doc/quillaro/copyright
./usr/share/icons/hicolor/16x16/apps/$2.png
./usr/share/icons/hicolor/32x32/apps/$2.png
./usr/share/icons/hicolor/48x48/apps/$2.png
./usr/share/icons/hicolor/scalable/apps/$2.svg
./usr/share/man/man1/quillaro-schedule.1.gz
./usr/share/man/man1/quillaro.1.gz
./usr/share/metainfo/$2.metainfo.xml
EOL
)
  # Files only (directories end in "/"), the path being the last field.
  actual=$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sort)
  if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the package's files differ from the list above (< expected, > in the package)"
  fi
  echo "$actual"
}

field_is() {
  local value
  value=$(dpkg-deb -f "$1" "$2")
  [ "$value" = "$3" ] || fail "$2 is '$value', expected '$3'"
  echo "$2: $value"
}

package_control() {
  local deb=$(package_in "$1") version=$2 homepage=$3
  need dpkg
  field_is "$deb" Package quillaro
  field_is "$deb" Version "$version"
  field_is "$deb" Architecture "$(dpkg --print-architecture)"
  field_is "$deb" Section math
  field_is "$deb" Priority optional
  field_is "$deb" Homepage "$homepage"
  local maintainer depends package
  maintainer=$(dpkg-deb -f "$deb" Maintainer)
  grep -qE '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$maintainer" || fail "Maintainer '$maintainer' is no 'Name <address>'"
  echo "Maintainer: $maintainer"
  # Whole outputs are taken before they are searched: under pipefail, a grep
  # -q that stops reading early would fail its writer.
  local description synopsis
  description=$(dpkg-deb -f "$deb" Description)
  synopsis=${description%%$'\n'*}
  [ "$synopsis" = 'calculator for the amortization of an annuity loan' ] ||
    fail "Description's synopsis is '$synopsis'"
  # The font by hand, the libraries from dpkg-shlibdeps.
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  local alternatives names
  alternatives=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//')
  names=$(sed 's/ (.*//' <<<"$alternatives")
  grep -qxF 'fonts-liberation2 | fonts-liberation' <<<"$alternatives" ||
    fail "Depends lacks 'fonts-liberation2 | fonts-liberation'"
  for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
  done
}

lintian_check() {
  local deb
  deb=$(package_in "$1")
  need lintian
  # Every tag is shown; errors fail the check.
  lintian --fail-on error --display-info --pedantic "$deb" || fail "lintian reports errors on $deb"
  echo "lintian: no errors on $deb"
}

check=${1:-}
shift || true
case "$check" in
  desktop-entry) desktop_entry "$@" ;;
  metainfo) metainfo "$@" ;;
  man-page) man_page "$@" ;;
  package-build) package_build "$@" ;;
  package-files) package_files "$@" ;;
  package-control) package_control "$@" ;;
  lintian) lintian_check "$@" ;;
  *) fail "unknown check '$check'" ;;
esac
