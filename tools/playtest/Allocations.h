#pragma once

#include <cstdint>

/// Allocations from the heap that the calling thread has made so far: every `malloc`, `calloc`, `realloc` and aligned
/// allocation, and so every `operator new`, of the program and of the libraries that it loads. Only this tool counts
/// them; the game's own program allocates as the C library alone does.
std::uint64_t AllocationsOnThisThread();
