#!/usr/bin/env bash
# Installs what is needed, builds everything (both deliverables, tests, benchmarks) and runs every
# test. Window tests draw into a virtual X display, so none is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
cd build
xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j "$(nproc)"
