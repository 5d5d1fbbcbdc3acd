#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <memory>

#include "platform/shell/Window.h"

/// A graphics context that draws into memory, for a test. The software renderer keeps a few allocations of its own
/// from the context's making to the program's end, which the leak checker is told to pass over.
inline std::unique_ptr<Window> OffscreenWindow() {
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler driverAllocations;
#endif
    return std::make_unique<Window>(Window::Options{.title = "test", .offscreen = true});
}
