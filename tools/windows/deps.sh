#!/usr/bin/env bash
# Cross-builds, as static libraries for x86_64 Windows, the third-party libraries that the Windows
# deliverables need and that Debian ships no MinGW build of: libjpeg-turbo and libpng (for JUCE's
# image code, whose bundled copies Debian removes), and FreeType, FriBidi, HarfBuzz, expat,
# fontconfig and ICU (for the project's text layer). zlib comes from Debian's libz-mingw-w64-dev.
#
# Every library is built from its Debian source package (apt-get source) into DEPS_DIR/prefix,
# once: a finished library leaves a stamp, and a later run skips it (all are built again when this
# script has changed).
#
# usage: tools/windows/deps.sh DEPS_DIR
set -euo pipefail

recipe="$(sha256sum "$0" | cut -d' ' -f1)"
toolchain="$(cd "$(dirname "$0")/../../cmake" && pwd)/MinGW-x86_64.cmake"
deps_dir="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$deps_dir/prefix"
sources="$deps_dir/sources"
work="$deps_dir/work"
stamps="$deps_dir/stamps"
mkdir -p "$prefix" "$sources" "$work" "$stamps"
cd "$work"

host=x86_64-w64-mingw32
export CC="$host-gcc-posix" CXX="$host-g++-posix" AR="$host-ar" RANLIB="$host-ranlib"
# pkg-config sees only the cross-built libraries and MinGW's zlib.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:/usr/$host/lib/pkgconfig" PKG_CONFIG_PATH=""
jobs="$(nproc)"

log() { printf '[windows deps] %s\n' "$*"; }

# Unpacks the Debian source package into sources/ and prints its folder. When the newest version
# the lists name cannot be fetched (a mirror may lag behind them), older listed versions are tried.
fetch_source() {
  local package="$1" folder
  folder="$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "${package}-*" -print -quit)"
  if [ -z "$folder" ]; then
    local version fetched=""
    for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -u -r -V); do
      if (cd "$sources" && apt-get source -q "$package=$version" >"$work/$package-source.log" 2>&1); then
        fetched=yes
        break
      fi
    done
    [ -n "$fetched" ] || { log "could not fetch the Debian source of $package"; cat "$work/$package-source.log" >&2; exit 1; }
    folder="$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "${package}-*" -print -quit)"
  fi
  printf '%s\n' "$folder"
}

# Runs a build step with its output in a log file, shown only when the step fails.
quietly() {
  local logfile="$1"; shift
  if ! "$@" >"$logfile" 2>&1; then
    tail -n 60 "$logfile" >&2
    log "failed: $* (log: $logfile)"
    exit 1
  fi
}

cmake_library() {
  local name="$1" source="$2"; shift 2
  rm -rf "$work/$name"
  quietly "$work/$name-configure.log" cmake -S "$source" -B "$work/$name" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DVANTLES_WINDOWS_DEPS="$prefix" "$@"
  quietly "$work/$name-build.log" cmake --build "$work/$name" --target install
}

cross_file="$work/meson-cross.ini"
cat >"$cross_file" <<EOF
[binaries]
c = '$CC'
cpp = '$CXX'
ar = '$AR'
strip = '$host-strip'
windres = '$host-windres'
pkgconfig = 'pkg-config'

[properties]
pkg_config_libdir = '$PKG_CONFIG_LIBDIR'

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
EOF

meson_library() {
  local name="$1" source="$2"; shift 2
  rm -rf "$work/$name"
  quietly "$work/$name-configure.log" meson setup "$work/$name" "$source" --cross-file "$cross_file" \
    --prefix "$prefix" --libdir lib --buildtype release --default-library static --wrap-mode nofallback "$@"
  quietly "$work/$name-build.log" meson install -C "$work/$name"
}

build_libjpeg() {
  local source; source="$(fetch_source libjpeg-turbo)"
  cmake_library libjpeg "$source" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
  # JUCE's loader defines JPEG_INTERNALS and so reads the internal header too; and it includes the
  # library inside a namespace of its own, where boolean (declared by rpcndr.h before the header is
  # read) must be visible by name.
  cp "$source/jpegint.h" "$prefix/include/"
  cat >>"$prefix/include/jconfig.h" <<'EOF'

#if defined(__cplusplus) && defined(__RPCNDR_H__)
using ::boolean;
#endif
EOF
}

build_libpng() {
  local source; source="$(fetch_source libpng1.6)"
  cmake_library libpng "$source" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_expat() {
  local source; source="$(fetch_source expat)/expat"
  # Debian's fixes test XML_DTD for the value 1, which its autotools build defines; CMake's
  # configuration header defines it empty.
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$source/expat_config.h.cmake"
  cmake_library expat "$source" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=ON
}

build_freetype() {
  local source; source="$(fetch_source freetype)"
  # FreeType's meson build marks its functions for export from a DLL on Windows even when it is
  # built static; they would then be exported by every module that links it.
  sed -i "s/^  ft2_defines += \['-DDLL_EXPORT=1'\]$/  ft2_defines += []/" "$source/meson.build"
  meson_library freetype "$source" -Dbrotli=disabled -Dbzip2=disabled \
    -Dharfbuzz=disabled -Dpng=disabled -Dzlib=system -Dtests=disabled
}

build_fribidi() {
  local source; source="$(fetch_source fribidi)"
  meson_library fribidi "$source" -Ddocs=false
}

build_harfbuzz() {
  local source; source="$(fetch_source harfbuzz)"
  meson_library harfbuzz "$source" -Dfreetype=enabled -Dglib=disabled -Dgobject=disabled \
    -Dcairo=disabled -Dchafa=disabled -Dicu=disabled -Dgraphite2=disabled -Dgdi=disabled \
    -Ddirectwrite=disabled -Dtests=disabled -Dintrospection=disabled -Ddocs=disabled -Dbenchmark=disabled
}

build_fontconfig() {
  local source; source="$(fetch_source fontconfig)"
  meson_library fontconfig "$source" -Ddoc=disabled -Dnls=disabled -Dtests=disabled \
    -Dtools=disabled -Dcache-build=disabled
  # The text layer gives fontconfig the Windows fonts folder itself; no configuration file is
  # shipped, and none that a program built here could find by its build-time path is left.
  rm -rf "$prefix/etc/fonts"
}

# ICU builds its data with its own tools, so a native build comes first and lends them to the
# cross build. The data is linked in statically.
build_icu() {
  local source; source="$(fetch_source icu)/source"
  local native="$work/icu-native" cross="$work/icu-cross"
  local features=(--disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex)
  rm -rf "$native" "$cross"
  mkdir -p "$native" "$cross"
  (cd "$native" && CC=gcc CXX=g++ AR=ar RANLIB=ranlib quietly "$work/icu-native-configure.log" \
    "$source/configure" "${features[@]}")
  (cd "$native" && quietly "$work/icu-native-build.log" make -j"$jobs")
  (cd "$cross" && quietly "$work/icu-cross-configure.log" "$source/configure" --host="$host" \
    --with-cross-build="$native" --prefix="$prefix" --enable-static --disable-shared \
    --with-data-packaging=static --disable-tools "${features[@]}")
  (cd "$cross" && quietly "$work/icu-cross-build.log" make -j"$jobs")
  (cd "$cross" && quietly "$work/icu-cross-install.log" make install)
  fix_icu_pkgconfig
}

# ICU names its static libraries on Windows sicu*, and their users must say so at compile time,
# or they ask for the DLL's imports.
fix_icu_pkgconfig() {
  sed -i -e 's/-licu/-lsicu/g' -e 's/^Cflags: -I${includedir}$/Cflags: -I${includedir} -DU_STATIC_IMPLEMENTATION/' \
    "$prefix"/lib/pkgconfig/icu-*.pc
}

# A changed recipe (this script) builds everything again.
if [ "$(cat "$stamps/recipe" 2>/dev/null)" != "$recipe" ]; then
  rm -rf "$prefix" "$stamps"
  mkdir -p "$prefix" "$stamps"
  echo "$recipe" >"$stamps/recipe"
fi

for library in libjpeg libpng expat freetype fribidi harfbuzz fontconfig icu; do
  if [ -e "$stamps/$library" ]; then
    continue
  fi
  log "building $library"
  "build_$library"
  touch "$stamps/$library"
done
