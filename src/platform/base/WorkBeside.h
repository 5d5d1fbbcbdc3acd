#pragma once

#include <exception>
#include <thread>
#include <utility>

/// Work that runs on threads of its own, beside the frames. An exception that leaves it is handed to the main thread,
/// which ends the game with it as with one of its own, rather than ending the program where it was thrown.
namespace WorkBeside {

/// Keeps `escaped` for the main thread, unless an earlier one is kept already.
void Keep(std::exception_ptr escaped);
/// Throws the exception that was kept, if any, on the calling thread, and forgets it.
void ThrowKept();

/// Starts `work` on a thread of its own, which the caller joins. The thread joins itself when it is destroyed, so that
/// one still running when the program exits without the game's own end (a library that calls `exit`) is waited for,
/// rather than ending the program with an abort.
template <class Work>
std::jthread Start(Work work) {
    return std::jthread([work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) {
            Keep(std::current_exception());
        }
    });
}

}  // namespace WorkBeside
