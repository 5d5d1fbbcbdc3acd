/*
 * Checks that the allocation counter sees C and C++ allocations, ignores frees and keeps a
 * separate count for each thread.
 */
#include <cstdlib>
#include <new>
#include <thread>

#include "playtest/Allocations.h"
#include "support/EngineTest.h"

namespace {

TEST(Allocations, CountsEveryWayOfAllocatingOnTheCallingThreadAlone) {
    const std::uint64_t before = AllocationsOnThisThread();
    void* const block = ::operator new(16);
    // volatile keeps the compiler from dropping allocations whose memory is never used.
    void* volatile plain = std::malloc(16);
    void* volatile zeroed = std::calloc(4, 4);
    void* volatile grown = std::realloc(plain, 64);
    ::operator delete(block);
    std::free(zeroed);
    std::free(grown);
    // One each for new, malloc, calloc and realloc.
    EXPECT_EQ(AllocationsOnThisThread() - before, 4u);

    std::uint64_t counted = 0;
    const std::uint64_t beforeThread = AllocationsOnThisThread();
    std::thread([&counted] {
        const std::uint64_t start = AllocationsOnThisThread();
        // Calls the operators as functions; a plain new expression could be optimised away
        // together with its delete.
        for (int i = 0; i < 1000; ++i) ::operator delete(::operator new(8));
        counted = AllocationsOnThisThread() - start;
    }).join();
    EXPECT_EQ(counted, 1000u);
    // Starting the thread allocates a little here; its own thousand are counted there.
    EXPECT_LT(AllocationsOnThisThread() - beforeThread, 10u);
}

}  // namespace
