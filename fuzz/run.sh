#!/usr/bin/env bash
# Builds the fuzz targets with clang under ASan+UBSan and runs each for a
# bounded time from its seed corpus: fuzz/run.sh [build-dir] [seconds].
set -euo pipefail
cd "$(dirname "$0")"
build=${1:-../build/fuzz}
seconds=${2:-30}
clang=$(command -v clang++-14 || command -v clang++)
jobs=$(nproc 2>/dev/null || echo 2)

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_CXX_COMPILER="$clang" >/dev/null
cmake --build "$build" --parallel "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in integer_text currency_text float_text validate_entry money_text batch_input; do
  # New inputs go to a scratch directory; the corpus in the repository
  # stays as committed.
  scratch="$build/corpus/$target"
  mkdir -p "$scratch"
  echo "fuzzing $target for ${seconds}s"
  log="$build/$target.log"
  status=0
  "$build/${target}_fuzz" -max_total_time="$seconds" -max_len=12000 -timeout=10 \
    -artifact_prefix="$build/$target-" -print_final_stats=1 "$scratch" "corpus/$target" >"$log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "fuzz target $target failed (exit $status); its input is written beside the log" >&2
    exit 1
  fi
done
