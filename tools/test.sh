#!/usr/bin/env bash
# Installs what is needed, builds everything (both deliverables, tests, benchmarks) and runs every
# test. Window tests draw into a virtual X display, so none is needed. Then cross-builds the
# Windows deliverables and checks them under Wine (tools/windows/check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
(cd build && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j "$(nproc)")

./tools/build-windows.sh build
./tools/windows/check.sh build
