#!/usr/bin/env bash
# Installs what is needed, builds everything (both deliverables, tests, benchmarks) and runs every
# test. Window tests draw into a virtual X display, so none is needed. Then builds the instrument
# and its tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests
# there, and last cross-builds the Windows deliverables and checks them under Wine
# (tools/windows/check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh

run_tests() {
  (cd "$1" && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j "$(nproc)")
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
run_tests build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTLES_SANITIZE=ON \
      -DVANTLES_BUILD_BENCHMARKS=OFF
cmake --build build-asan
run_tests build-asan

./tools/build-windows.sh build
./tools/windows/check.sh build
