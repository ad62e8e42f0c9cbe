#pragma once

/** Counts heap calls (every operator new and delete, and the malloc family) made by the current
    thread while a watch is alive. The program that includes AllocationWatch.cpp replaces the
    global allocation functions with counting ones that forward to the C library's allocator. */
namespace allocations
{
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
