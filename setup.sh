#!/usr/bin/env bash
# Sets up a Debian 12 or Ubuntu machine for Quillaro, builds everything, then
# starts the calculator (no argument) or runs every test (argument "test").
# A second run installs nothing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 [test]" >&2; exit 2 ;;
esac

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales-all fonts-dejavu-core
  clang-14 libclang-rt-14-dev  # the fuzz targets (libFuzzer, sanitizers)
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$jobs"

if [ "$mode" = test ]; then
  ctest --test-dir build --output-on-failure --parallel "$jobs"
  # The core again with the software extended-precision arithmetic, then
  # the fuzz targets, 30 seconds each under ASan+UBSan.
  [ -f build-soft/CMakeCache.txt ] ||
    cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLARO_SOFT_EXTENDED=ON -DQUILLARO_WINDOW=OFF
  cmake --build build-soft --parallel "$jobs"
  ctest --test-dir build-soft --output-on-failure --parallel "$jobs"
  exec fuzz/run.sh "$PWD/build/fuzz" 30
fi

window=build/app/quillaro
if [ ! -x "$window" ]; then
  echo "Built the schedule core and its tools; the calculator's window is not there yet."
  exit 0
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Built $window. There is no display here; start it from a desktop session."
  exit 0
fi
exec "$window"
