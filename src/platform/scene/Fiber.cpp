/*
 * Runs coroutines in steps. A wait hands its innermost coroutine to the fiber through `Suspend`,
 * and the pool later resumes that one directly, after the updates or at the end of the frame.
 * Stopping only marks a fiber as over; `Sweep` frees it.
 */
#include "platform/scene/Fiber.h"

#include <utility>

#include "platform/base/Clock.h"
#include "platform/scene/World.h"

namespace {

/// Absorbs rounding, so that a wait of a whole number of frames does not take one more.
constexpr double kSlackSeconds = 1e-6;

}  // namespace

// Hands the caller's fiber down, so that a wait at any depth finds it in its own promise.
// Returning the handle starts the awaited routine at once.
Routine::Handle Routine::await_suspend(Handle caller) const {
    m_Handle.promise().fiber = caller.promise().fiber;
    m_Handle.promise().caller = caller;
    return m_Handle;
}

// An error of the awaited routine comes out at the caller's `co_await`, and so climbs the chain.
void Routine::await_resume() const {
    if (m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
}

RoutineHandle::RoutineHandle(Fiber& fiber) : m_Fiber(&fiber) {}

bool RoutineHandle::IsRunning() const {
    return m_Fiber && !m_Fiber->IsOver();
}

void RoutineHandle::Stop() const {
    if (m_Fiber) m_Fiber->Stop();
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    routine.promise().fiber->Suspend(routine, Fiber::Wait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    routine.promise().fiber->Suspend(routine, Fiber::Wait::EndOfFrame);
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    routine.promise().fiber->Suspend(routine, Fiber::Wait::GameTime, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const {
    routine.promise().fiber->Suspend(routine, Fiber::Wait::RealTime, seconds);
}

Fiber::Fiber(Component& owner, Routine routine)
    : m_Owner(&owner), m_Routine(std::move(routine)), m_Innermost(m_Routine.m_Handle) {
    m_Routine.m_Handle.promise().fiber = this;
}

void Fiber::Resume() {
    m_Innermost.resume();
    // Asks the outermost routine: a finished inner one has already gone on into its caller within
    // the same `resume`.
    if (!m_Routine.m_Handle.done()) return;
    m_Over = true;
    // Nothing awaits the outermost routine, so its error is rethrown here, inside the guard.
    Guarded(*m_Owner, [this] { m_Routine.await_resume(); });
}

void Fiber::Suspend(Routine::Handle innermost, Wait wait, float seconds) {
    m_Innermost = innermost;
    m_Wait = wait;
    m_Frame = Clock::FrameCount();
    // A wait of 0.5 begun at 10 is due from 10.499999 on.
    m_WakeTime =
        (wait == Wait::RealTime ? Clock::PreciseRealTime() : Clock::PreciseGameTime()) + seconds - kSlackSeconds;
}

bool Fiber::IsDue() const {
    // The frame check makes even a wait of zero seconds last until another frame, and keeps a
    // fiber that has just run from running again in the same pass.
    if (m_Over || m_Frame == Clock::FrameCount()) return false;
    switch (m_Wait) {
        case Wait::NextFrame: return true;
        case Wait::GameTime: return Clock::PreciseGameTime() >= m_WakeTime;
        case Wait::RealTime: return Clock::PreciseRealTime() >= m_WakeTime;
        default: return false;
    }
}

RoutineHandle FiberPool::Start(Component& owner, Routine routine) {
    // Held by reference, as the routine may start others and move the list.
    Fiber& fiber = *m_Fibers.emplace_back(std::make_unique<Fiber>(owner, std::move(routine)));
    // Runs to the first wait before returning, so the handle may name a routine that is already
    // over.
    fiber.Resume();
    return RoutineHandle(fiber);
}

void FiberPool::StopAll(const Component& owner) {
    for (const auto& fiber : m_Fibers) {
        if (fiber->BelongsTo(owner)) fiber->Stop();
    }
}

void FiberPool::ResumeAfterUpdates() {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < m_Fibers.size(); ++i) {
        if (m_Fibers[i]->IsDue()) m_Fibers[i]->Resume();
    }
}

void FiberPool::ResumeAtEndOfFrame() {
    // Chosen first, so that whatever starts to wait from here on waits for the next frame's end.
    m_Due.clear();
    // The bare pointers hold while routines start others: the list may move, but each fiber stays
    // at its address until `Sweep`.
    for (const auto& fiber : m_Fibers) {
        if (fiber->WaitsForEndOfFrame()) m_Due.push_back(fiber.get());
    }
    for (Fiber* fiber : m_Due) {
        // A routine resumed earlier in this loop may have stopped this one.
        if (!fiber->IsOver()) fiber->Resume();
    }
}

void FiberPool::Sweep() {
    // Destroys the coroutines along with their fibers, which is why none may be running; handles
    // to them then read as none.
    std::erase_if(m_Fibers, [](const auto& fiber) { return fiber->IsOver(); });
}
