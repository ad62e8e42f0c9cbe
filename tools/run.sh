#!/usr/bin/env bash
# Installs what is needed, builds the standalone program with the demo bank beside it, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target QuorrelVantles_Standalone
exec "build/plugin/QuorrelVantles_artefacts/Release/Standalone/Quorrel Vantles" "$@"
