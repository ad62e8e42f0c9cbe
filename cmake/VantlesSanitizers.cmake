# A build of everything (JUCE's code compiled into each target included) with AddressSanitizer
# and UndefinedBehaviorSanitizer, for the test command's second run. Every finding ends the
# program with an error, so the test that ran into it fails.
option(VANTLES_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Configure it with a build type other than Release (whose JUCE flags ask for -O3), such as
# RelWithDebInfo: at -O1, as the sanitizers' makers advise, the reports keep their stacks and the
# build takes about half the time.
if(VANTLES_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -O1 -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

# What a test's programs, and the programs they start, need to report and stop on a finding.
function(vantles_sanitizer_environment test)
    if(VANTLES_SANITIZE)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1"
            "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
    endif()
endfunction()
