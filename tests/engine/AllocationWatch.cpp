// Replaces the global allocation functions of this one test program: operator new and delete in
// all their forms and the C library's malloc family. Each forwards to glibc's own allocator and
// counts the call when the calling thread is being watched.
#include "AllocationWatch.h"

#include <cerrno>
#include <cstddef>
#include <new>

#if VANTLES_ALLOCATIONS_COUNTED

extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void* __libc_valloc (size_t);
void* __libc_pvalloc (size_t);
void __libc_free (void*);
}

namespace
{
thread_local bool watching = false;
thread_local long heapCalls = 0;

inline void count() noexcept
{
    if (watching)
        ++heapCalls;
}

void* allocate (std::size_t size)
{
    count();
    if (auto* p = __libc_malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    count();
    if (auto* p = __libc_memalign ((std::size_t) alignment, size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void release (void* p) noexcept
{
    if (p != nullptr)
        count();
    __libc_free (p);
}
} // namespace

namespace allocations
{
Watch::Watch() noexcept
{
    heapCalls = 0;
    watching = true;
}

Watch::~Watch() noexcept { watching = false; }

long Watch::calls() const noexcept { return heapCalls; }
} // namespace allocations

// C library
extern "C"
{
void* malloc (size_t size) { count(); return __libc_malloc (size); }
void* calloc (size_t n, size_t size) { count(); return __libc_calloc (n, size); }
void* realloc (void* p, size_t size) { count(); return __libc_realloc (p, size); }
void free (void* p) { if (p != nullptr) count(); __libc_free (p); }
void* memalign (size_t alignment, size_t size) { count(); return __libc_memalign (alignment, size); }
void* aligned_alloc (size_t alignment, size_t size) { count(); return __libc_memalign (alignment, size); }
void* valloc (size_t size) { count(); return __libc_valloc (size); }
void* pvalloc (size_t size) { count(); return __libc_pvalloc (size); }

int posix_memalign (void** out, size_t alignment, size_t size)
{
    count();
    if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* p = __libc_memalign (alignment, size);
    if (p == nullptr)
        return ENOMEM;
    *out = p;
    return 0;
}
}

// C++ allocation
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }

void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}
void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try { return allocateAligned (size, alignment); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try { return allocateAligned (size, alignment); } catch (...) { return nullptr; }
}

void operator delete (void* p) noexcept { release (p); }
void operator delete[] (void* p) noexcept { release (p); }
void operator delete (void* p, std::size_t) noexcept { release (p); }
void operator delete[] (void* p, std::size_t) noexcept { release (p); }
void operator delete (void* p, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { release (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { release (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { release (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { release (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept { release (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { release (p); }

#else

namespace allocations
{
Watch::Watch() noexcept = default;
Watch::~Watch() noexcept = default;
long Watch::calls() const noexcept { return 0; }
} // namespace allocations

#endif
