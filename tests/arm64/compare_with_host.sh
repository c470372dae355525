#!/usr/bin/env bash
# quillaro-schedule built for another machine, run under its emulator, must
# print the same bytes, on both streams and with the same exit status, as the
# host's for every reference entry, monthly and annually, under the given
# regional settings.
#
#   compare_with_host.sh ENTRIES LOCALE HOST_PROGRAM TARGET_PROGRAM EMULATOR [EMULATOR_ARGUMENT...]
#
# ENTRIES is the reference entries file (tab separated: id, amount, length,
# interest, period index, start month index 0-11, start year). Under settings
# with a decimal comma the entry's "." and "," trade places, so that each
# entry means the same in every language.
set -euo pipefail

if [ $# -lt 5 ]; then
  echo "usage: $0 ENTRIES LOCALE HOST_PROGRAM TARGET_PROGRAM EMULATOR [EMULATOR_ARGUMENT...]" >&2
  exit 2
fi
entries=$1
locale=$2
host=$3
target=$4
shift 4
emulator=("$@")
for program in "$host" "$target"; do
  if [ ! -x "$program" ]; then
    echo "missing program: $program (both builds must exist)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

swap_decimal_marks() {
  local text=${1//./$'\x01'}
  text=${text//,/.}
  printf '%s' "${text//$'\x01'/,}"
}

# Runs a command under the locale; its two streams go to $work/NAME.out and
# $work/NAME.err, its status to $work/NAME.status.
run() {
  local name=$1
  shift
  local status=0
  env -i LC_ALL="$locale" TZ=UTC PATH=/usr/bin:/bin "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  echo "$status" >"$work/$name.status"
}

# The host program says which decimal mark the settings use.
decimal_comma=no
if env -i LC_ALL="$locale" "$host" --start 2024-01 --annually -- 1,5 1 1 >/dev/null 2>&1; then
  decimal_comma=yes
fi

compared=0
schedules=0
failures=0
while IFS= read -r line || [ -n "$line" ]; do
  [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
  # Split at every tab: empty fields count.
  fields=()
  rest=$line
  while [[ $rest == *$'\t'* ]]; do
    fields+=("${rest%%$'\t'*}")
    rest=${rest#*$'\t'}
  done
  fields+=("$rest")
  id=${fields[0]}
  month=$(printf '%02d' $((${fields[5]} + 1)))
  start="${fields[6]}-$month"
  amount=${fields[1]} length=${fields[2]} interest=${fields[3]}
  if [ "$decimal_comma" = yes ]; then
    amount=$(swap_decimal_marks "$amount")
    length=$(swap_decimal_marks "$length")
    interest=$(swap_decimal_marks "$interest")
  fi
  for period in monthly annually; do
    arguments=(--start "$start")
    [ "$period" = annually ] && arguments+=(--annually)
    arguments+=(-- "$amount" "$length" "$interest")
    run host "$host" "${arguments[@]}"
    run target "${emulator[@]}" "$target" "${arguments[@]}"
    compared=$((compared + 1))
    [ "$(cat "$work/host.status")" = 0 ] && schedules=$((schedules + 1))
    for stream in status out err; do
      if ! cmp -s "$work/host.$stream" "$work/target.$stream"; then
        failures=$((failures + 1))
        echo "entry $id, $period: $stream differs (arguments: ${arguments[*]})"
        diff "$work/host.$stream" "$work/target.$stream" | head -n 6 || true
        break
      fi
    done
  done
done <"$entries"

echo "$locale: compared $compared runs ($schedules printed a schedule), $failures differ"
[ "$compared" -gt 0 ] && [ "$failures" -eq 0 ]
