# Windows settings for programs cross-built with cmake/MinGW-x86_64.cmake (see
# tools/build-windows.sh): included by VantlesTargets.cmake once JUCE has been found.

# Everything links statically (see the toolchain file), so libraries are looked for as archives,
# never as the import libraries of DLLs that MinGW installs beside them.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

# JUCE's CMake links the image libraries only on Linux, and Debian's JUCE keeps no bundled copies
# of them, nor of zlib: every program that compiles juce_graphics gets the cross-built libpng and
# libjpeg, and every one that compiles juce_core gets MinGW's zlib, as JUCE does on Linux.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANTLES_WINDOWS_IMAGES REQUIRED IMPORTED_TARGET GLOBAL libpng libjpeg)
pkg_check_modules(VANTLES_WINDOWS_ZLIB REQUIRED IMPORTED_TARGET GLOBAL zlib)
target_link_libraries(juce_graphics INTERFACE PkgConfig::VANTLES_WINDOWS_IMAGES)
target_link_libraries(juce_core INTERFACE PkgConfig::VANTLES_WINDOWS_ZLIB)

# The version block: JUCE writes resources.rc from the plug-in settings but gives it to the
# standalone program only; the VST3 module gets the same file. Call it in the folder of
# juce_add_plugin, where the rule that writes the file lives.
function(vantles_add_version_block plugin_target)
    get_target_property(generated_code ${plugin_target} JUCE_GENERATED_SOURCES_DIRECTORY)
    target_sources(${plugin_target}_VST3 PRIVATE "${generated_code}/resources.rc")
endfunction()
