#pragma once

// AddressSanitizer owns the allocation functions itself: a program built with it keeps them,
// and its watches count nothing.
#if defined(__SANITIZE_ADDRESS__)
 #define VANTLES_ALLOCATIONS_COUNTED 0
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer)
  #define VANTLES_ALLOCATIONS_COUNTED 0
 #endif
#endif
#ifndef VANTLES_ALLOCATIONS_COUNTED
 #define VANTLES_ALLOCATIONS_COUNTED 1
#endif

/** Counts heap calls (every operator new and delete, and the malloc family) made by the current
    thread while a watch is alive. The program that includes AllocationWatch.cpp replaces the
    global allocation functions with counting ones that forward to the C library's allocator. */
namespace allocations
{
/** False in a build whose allocation functions belong to a sanitizer. */
constexpr bool counted = VANTLES_ALLOCATIONS_COUNTED != 0;

class Watch
{
public:
    Watch() noexcept;
    ~Watch() noexcept;
    long calls() const noexcept;

    Watch (const Watch&) = delete;
    Watch& operator= (const Watch&) = delete;
};
} // namespace allocations
