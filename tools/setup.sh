#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the instrument need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  juce-modules-source
  libasound2-dev libjack-jackd2-dev libfreetype-dev libfontconfig-dev
  libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxcomposite-dev
  libpng-dev libjpeg-dev zlib1g-dev
  libharfbuzz-dev libfribidi-dev libicu-dev
  fonts-noto-core fonts-noto-ui-core fonts-noto-cjk
  # Faces the tests classify, and the source of the Windows check's own fonts folder.
  fonts-dejavu-core fonts-dejavu-extra python3-fonttools
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  # The Windows deliverables (tools/build-windows.sh): MinGW-w64 with POSIX threads, the tools
  # that cross-build the third-party libraries from their Debian sources, and Wine to check them.
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev meson gperf python3 dpkg-dev
  wine64 xdotool
  # The standalone program's JACK test runs its own JACK server with the dummy driver.
  jackd2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The machines carry their own Node.js and npm (used only to fetch the title font);
# Debian's are installed only where none is on PATH.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# sudo resets the environment, so the answer "no questions" is passed through env.
apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)

# The Windows build fetches library sources with apt-get source, which needs source entries. They
# are derived from the machine's own binary entries, so that sources come from the same archive,
# mirror or proxy as its packages; the project's list is rewritten only when that changes.
eval "$(apt-config shell main_list Dir::Etc::sourcelist/f parts_dir Dir::Etc::sourceparts/d)"
source_list="${parts_dir%/}/quorrel-vantles-deb-src.sources"
configured=()
[ -f "$main_list" ] && configured+=("$main_list")
for file in "${parts_dir%/}"/*.list "${parts_dir%/}"/*.sources; do
  # apt itself reads only files whose names are made of these characters.
  [[ -f "$file" && "$file" != "$source_list" && "$(basename "$file")" =~ ^[A-Za-z0-9_.-]+$ ]] &&
    configured+=("$file")
done
entries=""
[ ${#configured[@]} -eq 0 ] || entries="$("$(dirname "$0")/apt-source-entries.sh" "${configured[@]}")"
update_lists=""
if [ -z "$entries" ]; then
  if [ -e "$source_list" ]; then
    "${sudo_cmd[@]}" rm -f "$source_list"
    update_lists=yes
  fi
else
  wanted="# Written by Quorrel Vantles' tools/setup.sh from this machine's binary package entries.
$entries"
  if [ "$(cat "$source_list" 2>/dev/null)" != "$wanted" ]; then
    printf '%s\n' "$wanted" | "${sudo_cmd[@]}" tee "$source_list" >/dev/null
    update_lists=yes
  fi
fi

if [ ${#missing[@]} -gt 0 ] || [ -n "$update_lists" ]; then
  "${apt_get[@]}" update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi
