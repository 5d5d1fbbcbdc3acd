// The C library's allocator, counted on the way in. `operator new` allocates through `malloc`, so it is counted too.

#include "Allocations.h"

#include <malloc.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUBBO_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ZUBBO_ADDRESS_SANITIZER)
#define ZUBBO_ADDRESS_SANITIZER
#endif

namespace {

/// Needs no constructor, so the allocator may count before anything else of the program has run.
thread_local std::uint64_t allocations = 0;

}  // namespace

std::uint64_t AllocationsOnThisThread() {
    return allocations;
}

#ifdef ZUBBO_ADDRESS_SANITIZER

// The sanitizer owns the allocator, and tells of each allocation instead. Its runtime has this function, but the
// compiler does not ship the header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*, std::size_t),
                                                         void (*onRelease)(const volatile void*));

namespace {

const int kHooked = __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                                              [](const volatile void*) {});

}  // namespace

#else

// The C library keeps these names for a program that puts its own allocator in front of the library's.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    if (size > 0) ++allocations;
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    // As the C library itself does: a power of two, and a multiple of a pointer's size.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    *block = memalign(alignment, size);
    return *block || size == 0 ? 0 : ENOMEM;
}
}

#endif
