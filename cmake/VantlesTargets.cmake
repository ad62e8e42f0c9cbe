# Helpers shared by the instrument, its tests, benchmarks and tools.

# Warnings and numeric rules for the project's own code. Contraction into FMA is off so that
# the engine's samples and the scene's pixels round the same way on every compiler setting.
function(vantles_code_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
endfunction()

# Every program that runs the instrument's code links the shared-code library; the include
# folders are re-exported the same way JUCE's own format wrappers see them.
function(vantles_link_shared_code target)
    target_link_libraries(${target} PRIVATE QuorrelVantles)
    target_include_directories(${target} PRIVATE
        $<TARGET_PROPERTY:QuorrelVantles,INCLUDE_DIRECTORIES>)
    vantles_code_options(${target})
endfunction()

# Adds source files, given relative to the calling folder, to the shared-code library.
function(vantles_add_sources)
    foreach(source IN LISTS ARGN)
        target_sources(QuorrelVantles PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    endforeach()
endfunction()

if(WIN32)
    include("${CMAKE_CURRENT_LIST_DIR}/VantlesWindows.cmake")
endif()
