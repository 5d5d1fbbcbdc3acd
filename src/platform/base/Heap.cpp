#include "platform/base/Heap.h"

#include <malloc.h>

namespace {

/// Blocks this large or larger are mapped on their own. Left to itself, the C library raises this bound each time it
/// frees such a block, after which the pictures and models read at start and at each new environment land in the heap
/// and leave it holding pages that nothing uses.
constexpr int kLeastMappedBlockBytes = 16 * 1024 * 1024;

}  // namespace

void Heap::SetUp() {
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBlockBytes);
}

void Heap::GiveBack() {
    malloc_trim(0);
}
