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

# The Windows build fetches library sources with apt-get source, which needs source lists: the
# project adds its own once.
source_list=/etc/apt/sources.list.d/quorrel-vantles-deb-src.sources
update_lists=""
if [ ! -e "$source_list" ]; then
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  "${sudo_cmd[@]}" tee "$source_list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  update_lists=yes
fi

if [ ${#missing[@]} -gt 0 ] || [ -n "$update_lists" ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
