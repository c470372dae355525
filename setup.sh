#!/usr/bin/env bash
# Sets up a Debian 12 or Ubuntu machine for Quillaro, builds everything, then
# starts the calculator (no argument) or runs every test (argument "test");
# "web" builds the page and serves it on http://127.0.0.1:8080/.
# A second run installs nothing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
  run|test|web) ;;
  *) echo "usage: $0 [test|web]" >&2; exit 2 ;;
esac

# "a|b": either package will do; the first that the release offers is installed.
packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the lender's plan: Boost.Multiprecision's big integers (header-only) decide its roundings exactly
  libboost-dev
  locales-all fonts-dejavu-core
  # the window's face, with the widths its layout was measured in
  "fonts-liberation2|fonts-liberation"
  # a real X server and window manager for the window's framing test
  xvfb openbox x11-utils
  # reading back the exported PDF report in the tests
  poppler-utils
  # reading quillaro-schedule --json back as JSON readers do, in its tests
  python3
  qt6-l10n-tools qt6-translations-l10n  # the languages: lupdate, lrelease and Qt's own catalogues
  # the fuzz targets: clang with its libFuzzer and sanitizer runtimes
  clang "libclang-rt-dev|libclang-rt-14-dev|libclang-common-14-dev"
  # the Debian package (cpack) and the checks of what it installs
  dpkg-dev file desktop-file-utils appstream lintian man-db groff-base
  # the ARM64 build, its tests run under emulation
  g++-aarch64-linux-gnu "qemu-user|qemu-user-static" googletest
  # the web edition: the core in WebAssembly, its page tested in Chromium
  emscripten chromium chromium-driver nodejs
)

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true)" = installed ]
}

missing=()
for choice in "${packages[@]}"; do
  satisfied=no
  for package in ${choice//|/ }; do
    if installed "$package"; then satisfied=yes; break; fi
  done
  [ "$satisfied" = yes ] || missing+=("$choice")
done
# npm comes with Debian's package or inside another nodejs build.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  packages_start=$SECONDS
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  install=()
  for choice in "${missing[@]}"; do
    for package in ${choice//|/ }; do
      if apt-cache show "$package" >/dev/null 2>&1; then install+=("$package"); break; fi
    done
  done
  echo "Installing: ${install[*]}"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${install[@]}"
  echo "== packages: $((SECONDS - packages_start)) s"
fi

jobs=$(nproc 2>/dev/null || echo 2)
# Ninja where it is installed, for every tree made from now on (the fuzz
# targets' too); a tree keeps the generator it was made with.
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
  export CMAKE_GENERATOR=Ninja
fi

# configure TREE OPTION...: makes the build tree unless it is there.
configure() {
  local tree=$1
  shift
  [ -f "$tree/CMakeCache.txt" ] || cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# stage NAME COMMAND...: runs a step of the test run and says how long it took.
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

# The web edition in build-web/: its own CMake tree, configured for Emscripten.
# Its regional formats are the C library's, written by a tool of the native
# tree, which must be built first.
build_web() {
  # The web tools pinned by web/package-lock.json: the catalogues' reader for
  # the build, playwright-core and axe-core for the tests.
  [ web/node_modules/.package-lock.json -nt web/package-lock.json ] ||
    (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
  [ -f build-web/CMakeCache.txt ] ||
    emcmake cmake -S web -B build-web -DQUILLARO_NATIVE_SCHEDULE="$PWD/build/cli/quillaro-schedule" \
      -DQUILLARO_REGIONAL_FORMATS_TOOL="$PWD/build/tools/quillaro-regional-formats"
  cmake --build build-web --parallel "$jobs" "$@"
}
if [ "$mode" = web ]; then
  configure build
  cmake --build build --parallel "$jobs" --target quillaro-regional-formats
  build_web --target quillaro-web
  exec node web/tools/serve.mjs build-web/site 8080
fi

stage "build: configure" configure build
stage "build: build" cmake --build build --parallel "$jobs"

if [ "$mode" = test ]; then
  run_start=$SECONDS
  # The trees without a window, in the background at the lowest priority:
  # they take the cores that the window's tests leave idle, and never the
  # time those tests measure. Their log is shown when they are done.
  # The core again with the software extended-precision arithmetic.
  soft_tree() {
    stage "build-soft: configure" \
      configure build-soft -DQUILLARO_SOFT_EXTENDED=ON -DQUILLARO_WINDOW=OFF -DQUILLARO_BENCHMARKS=OFF
    stage "build-soft: build" cmake --build build-soft --parallel "$jobs"
    stage "build-soft: tests" ctest --test-dir build-soft --output-on-failure --parallel "$jobs"
  }
  # The core built for ARM64, its tests run under qemu, and its
  # quillaro-schedule compared byte for byte with this machine's.
  arm64_tree() {
    stage "build-arm64: configure" configure build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
      -DQUILLARO_WINDOW=OFF -DQUILLARO_HOST_SCHEDULE="$PWD/build/cli/quillaro-schedule"
    stage "build-arm64: build" cmake --build build-arm64 --parallel "$jobs"
    stage "build-arm64: tests" ctest --test-dir build-arm64 --output-on-failure --parallel "$jobs"
  }
  background_log=build/background-trees.log
  # Its own process group (set -m), so that a failure here stops it whole.
  set -m
  (
    set -e
    renice -n 19 $BASHPID >/dev/null
    stage "build-soft" soft_tree
    stage "build-arm64" arm64_tree
  ) >"$background_log" 2>&1 &
  background=$!
  set +m
  trap 'kill -- -$background 2>/dev/null || true' EXIT
  echo "The software type and ARM64 trees build and run in the background: $background_log"

  stage "build: tests" ctest --test-dir build --output-on-failure --parallel "$jobs"
  # The window once more, built with AddressSanitizer and UBSan: its suite,
  # then a minute of random actions through it.
  stage "build-sanitize: configure" \
    configure build-sanitize -DQUILLARO_SANITIZE=ON -DQUILLARO_BENCHMARKS=OFF -DQUILLARO_SANITIZED_TESTS=OFF
  stage "build-sanitize: build" cmake --build build-sanitize --parallel "$jobs" \
    --target quillaro_window_tests quillaro_high_density_tests quillaro_random_actions_tests \
    quillaro_language_tests quillaro_two_screens_tests quillaro_printing_module_tests
  stage "build-sanitize: tests" \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" -R '^window\.' -E random_actions
  # In full, so that the log shows the walk's seed and its number of actions.
  stage "build-sanitize: random walk" ctest --test-dir build-sanitize --verbose -R '^window\.random_actions$'
  # The web edition: the core's suite in WebAssembly, the package, and the
  # page in headless Chromium.
  stage "build-web: build" build_web
  stage "build-web: tests" ctest --test-dir build-web --output-on-failure
  # The fuzz targets, 30 seconds each under ASan+UBSan: one at a time, on
  # the core that the background trees leave it.
  stage "fuzz" fuzz/run.sh "$PWD/build/fuzz" 30

  background_status=0
  wait "$background" || background_status=$?
  trap - EXIT
  cat "$background_log"
  [ "$background_status" -eq 0 ] || { echo "the background trees failed (exit $background_status)" >&2; exit 1; }
  echo "== all tests after the build: $((SECONDS - run_start)) s"
  exit 0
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
