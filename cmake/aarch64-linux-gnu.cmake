# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; the
# tests run under qemu-aarch64 (qemu-user), so that ctest works as on the host:
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DQUILLARO_WINDOW=OFF
#
# long double is binary128 there, so the configure step picks the software
# extended type by itself. GoogleTest is built for the target from Debian's
# packaged sources (/usr/src/googletest).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(QUILLARO_TARGET_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${QUILLARO_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUILLARO_TARGET_TRIPLET}-g++)

# Debian's cross packages install the target's libraries and headers here.
set(QUILLARO_TARGET_ROOT /usr/${QUILLARO_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${QUILLARO_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user's binary is qemu-aarch64; some releases ship only the static one.
# -L lets it find the target's dynamic loader and libraries.
find_program(QUILLARO_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(QUILLARO_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLARO_QEMU_AARCH64} -L ${QUILLARO_TARGET_ROOT})
endif()

# Under emulation there is no sanitizer run (AddressSanitizer's shadow memory
# does not map under qemu-user) and no Google Benchmark for the target; both
# can still be asked for on the command line.
set(QUILLARO_SANITIZED_TESTS OFF CACHE BOOL "Also run the core tests under AddressSanitizer and UBSan")
set(QUILLARO_BENCHMARKS OFF CACHE BOOL "Build the benchmarks")
