#pragma once

#include <thread>
#include <utility>

#include "platform/base/WorkBeside.h"

/// Giving memory back to the system. The heap keeps the pages that it has been freed into unless it is told, so that
/// what a load reads and then drops would be held until the process ends.
namespace Heap {

/// Sets the heap up for the game, once at start: large blocks, the pictures and models read at start and at each new
/// environment, are mapped on their own and given back whole when freed.
void SetUp();

/// Gives back the pages of the heap that nothing uses. Takes a while when much has been freed.
void GiveBack();

/// Frees `value` on `thread`, once the thread has ended what it did before, and then gives the memory back: for what
/// takes a while to free. The caller owns `thread` and joins it before it ends; an exception goes to the main thread
/// (`WorkBeside`).
template <class T>
void FreeOnThread(std::jthread& thread, T value) {
    if (thread.joinable()) thread.join();
    thread = WorkBeside::Start([freed = std::move(value)]() mutable {
        { [[maybe_unused]] const T gone = std::move(freed); }
        GiveBack();
    });
}

}  // namespace Heap
