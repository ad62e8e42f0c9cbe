#!/usr/bin/env bash
# Checks the Windows deliverables that tools/build-windows.sh built under BUILD_ROOT:
#  - the VST3 module exports exactly InitDll, GetPluginFactory and ExitDll;
#  - both files carry the version block and import only DLLs that Windows itself has;
#  - under Wine and a virtual X display: the Windows build of the VST3 host test loads the module,
#    finds the instrument's name, vendor, version, category and parameters and hears its notes;
#    the face check draws each kind of the window's text (interface text, the bold serif title
#    word, the italic scientific name) in the faces that fonts folders of its own making must give;
#    the standalone program opens its window and quits when the window is closed, with an empty
#    Windows fonts folder (Wine's own), with a few Noto fonts in it and with stand-ins for some of
#    the Windows families.
# Exits non-zero when any check fails.
#
# usage: tools/windows/check.sh [BUILD_ROOT]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
source=$(pwd)
root="$(cd "${1:-build}" && pwd)"

artefacts="$root/windows/plugin/QuorrelVantles_artefacts/Release"
bundle="$artefacts/VST3/Quorrel Vantles.vst3"
module="$bundle/Contents/x86_64-win/Quorrel Vantles.vst3"
program="$artefacts/Standalone/Quorrel Vantles.exe"
host_tests="$root/windows-host-tests/vantles_host_tests_artefacts/Release/vantles_host_tests.exe"
wine_prefix="$root/windows-wine"
wine=("$source/tools/windows/wine.sh" "$wine_prefix")
objdump=x86_64-w64-mingw32-objdump

passes=0
failures=0
pass() { printf '[windows check] passed: %s\n' "$*"; passes=$((passes + 1)); }
fail() { printf '[windows check] FAILED: %s\n' "$*"; failures=$((failures + 1)); }

# Runs inside the virtual display: everything that needs Wine. Its counts go back in a file.
counts="$root/windows-checks/counts"
if [ "${2:-}" = "--under-display" ]; then
  # shellcheck source=tools/windows/wine-checks.sh
  source "$source/tools/windows/wine-checks.sh"
  echo "$passes $failures" >"$counts"
  exit 0
fi

for file in "$module" "$bundle/Contents/Resources/Quorrel Vantles.bank" "$program" \
            "$artefacts/Standalone/Quorrel Vantles.bank" "$host_tests" \
            "$root/windows/tests/host/windows/faces/vantles_windows_faces.exe"; do
  [ -f "$file" ] || { fail "missing $file (run tools/build-windows.sh first)"; exit 1; }
done

exports="$("$objdump" -p "$module" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk 'NR > 1 && NF { print $NF }' | sort | tr '\n' ' ')"
if [ "$exports" = "ExitDll GetPluginFactory InitDll " ]; then
  pass "the module exports InitDll, GetPluginFactory and ExitDll, and nothing else"
else
  fail "the module's exports are: $exports"
fi

version_block=('"CompanyName", "Trelvik Company"' '"FileDescription", "Quorrel Vantles"'
               '"ProductName", "Quorrel Vantles"' '"FileVersion", "0.2.3"' '"ProductVersion", "0.2.3"')
system_dlls='^(advapi32|comdlg32|dxgi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|shell32|shlwapi|user32|version|wininet|winmm|ws2_32|wsock32)\.dll$'
for file in "$module" "$program"; do
  name="$(basename "$file")"
  resources="$(x86_64-w64-mingw32-windres -J coff -O rc -i "$file")"
  missing=()
  for entry in "${version_block[@]}"; do
    grep -qF "VALUE $entry" <<<"$resources" || missing+=("$entry")
  done
  if [ ${#missing[@]} -eq 0 ]; then pass "$name: version block"; else fail "$name: version block lacks ${missing[*]}"; fi

  others="$("$objdump" -p "$file" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' | grep -v -E "$system_dlls" | tr '\n' ' ' || true)"
  if [ -z "$others" ]; then pass "$name: imports only system DLLs"; else fail "$name: imports $others"; fi
done

mkdir -p "$(dirname "$counts")"
rm -f "$counts"
if xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$root" --under-display && [ -f "$counts" ]; then
  read -r wine_passes wine_failures <"$counts"
  passes=$((passes + wine_passes))
  failures=$((failures + wine_failures))
else
  fail "the checks under Wine stopped before their end"
fi

echo "windows: $passes passed, $failures failed"
[ $failures -eq 0 ]
