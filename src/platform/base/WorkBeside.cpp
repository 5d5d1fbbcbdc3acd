/*
 * Passes one exception between threads through a slot under a mutex: the first kept stays until
 * ThrowKept empties the slot and throws it.
 */
#include "platform/base/WorkBeside.h"

#include <mutex>

namespace WorkBeside {
namespace {

std::mutex keeping;
std::exception_ptr kept;

}  // namespace

void Keep(std::exception_ptr escaped) {
    const std::lock_guard lock(keeping);
    if (!kept) kept = std::move(escaped);
}

void ThrowKept() {
    std::exception_ptr escaped;
    {
        const std::lock_guard lock(keeping);
        escaped = std::exchange(kept, nullptr);
    }
    if (escaped) std::rethrow_exception(escaped);
}

}  // namespace WorkBeside
