# Cross-compiles for x86_64 Windows with Debian's MinGW-w64 toolchain, in its POSIX-threads flavour
# (std::thread and std::mutex need it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Libraries and headers come from the toolchain's own tree and from the cross-built libraries
# (VANTLES_WINDOWS_DEPS, passed on the command line); build tools come from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${VANTLES_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config looks only at the cross-built libraries and MinGW's zlib, and names their private
# dependencies too, since everything links statically.
if(VANTLES_WINDOWS_DEPS)
    set(ENV{PKG_CONFIG_LIBDIR} "${VANTLES_WINDOWS_DEPS}/lib/pkgconfig:/usr/${mingw_triplet}/lib/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
    set(PKG_CONFIG_ARGN --static CACHE STRING "Arguments to supply to pkg-config")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTLES_WINDOWS_DEPS VANTLES_WINE)

# Programs built for Windows that the build itself runs (the demo bank, the brand images) run
# under Wine.
if(VANTLES_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTLES_WINE})
endif()

# Only system DLLs at run time: the C, C++ and threads runtimes go into each binary.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
