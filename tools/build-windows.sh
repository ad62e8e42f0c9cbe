#!/usr/bin/env bash
# Cross-builds the Windows x64 deliverables from the same sources as the Linux build, with Debian's
# MinGW-w64 toolchain:
#   BUILD_ROOT/windows/plugin/QuorrelVantles_artefacts/Release/VST3/Quorrel Vantles.vst3
#       (the bundle: Contents/x86_64-win/Quorrel Vantles.vst3, and the bank in Contents/Resources/)
#   BUILD_ROOT/windows/plugin/QuorrelVantles_artefacts/Release/Standalone/Quorrel Vantles.exe
#       (with the bank beside it)
# and the two Windows programs that tools/windows/check.sh runs under Wine: the VST3 host test and
# the face check (BUILD_ROOT/windows/tests/host/windows/faces/vantles_windows_faces.exe).
#
# The third-party libraries are cross-built from Debian's sources into BUILD_ROOT/windows-deps
# once and reused afterwards. The build runs its own tools (demo bank, brand images) under Wine,
# in the Wine prefix BUILD_ROOT/windows-wine.
#
# usage: tools/build-windows.sh [BUILD_ROOT]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)

./tools/setup.sh

mkdir -p "${1:-build}"
root="$(cd "${1:-build}" && pwd)"
deps="$root/windows-deps"
wine_prefix="$root/windows-wine"

./tools/windows/deps.sh "$deps"

# A new Wine prefix is made once, before the build runs programs in it in parallel.
if [ ! -e "$wine_prefix/system.reg" ]; then
  echo "[windows] making the Wine prefix $wine_prefix"
  ./tools/windows/wine.sh "$wine_prefix" wineboot --init >/dev/null 2>&1
  # A program that crashes under Wine ends at once instead of waiting in a crash dialog.
  ./tools/windows/wine.sh "$wine_prefix" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
    /t REG_DWORD /d 0 /f >/dev/null 2>&1
  WINEPREFIX="$wine_prefix" /usr/lib/wine/wineserver -w
fi

# Debian's JUCE package is found outside the toolchain's search root, so its folder is named.
juce_dir="$(dirname "$(dpkg -L juce-modules-source | grep '/JUCEConfig.cmake$' | head -n 1)")"

windows_cmake=(-G Ninja -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_TOOLCHAIN_FILE="$source/cmake/MinGW-x86_64.cmake"
  -DVANTLES_WINDOWS_DEPS="$deps/prefix"
  -DVANTLES_WINE="$source/tools/windows/wine.sh;$wine_prefix"
  -DJUCE_DIR="$juce_dir")

cmake -S . -B "$root/windows" "${windows_cmake[@]}" -DVANTLES_BUILD_TESTS=OFF -DVANTLES_BUILD_BENCHMARKS=OFF
cmake --build "$root/windows" --target QuorrelVantles_VST3 QuorrelVantles_Standalone vantles_windows_faces

cmake -S tests/host/windows -B "$root/windows-host-tests" "${windows_cmake[@]}"
cmake --build "$root/windows-host-tests"
