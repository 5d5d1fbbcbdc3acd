#include "platform/scene/Fiber.h"

#include <array>
#include <new>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/scene/World.h"

namespace {

/// Absorbs rounding, so that a wait of a whole number of frames does not take one more.
constexpr double kSlackSeconds = 1e-6;

/// Frames of finished routines by size, in steps of `kFrameStep` bytes; larger ones go back to the heap.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kKeptFrameSizes = 32;

struct KeptFrame {
    KeptFrame* next;
};

thread_local std::array<KeptFrame*, kKeptFrameSizes> keptFrames{};

std::size_t FrameSteps(std::size_t size) {
    return (size + kFrameStep - 1) / kFrameStep;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t steps = FrameSteps(size);
    if (steps >= kKeptFrameSizes) return ::operator new(size);
    KeptFrame*& kept = keptFrames[steps];
    if (!kept) return ::operator new(steps* kFrameStep);
    return std::exchange(kept, kept->next);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t steps = FrameSteps(size);
    if (steps >= kKeptFrameSizes) return ::operator delete(frame);
    KeptFrame*& kept = keptFrames[steps];
    kept = new (frame) KeptFrame{kept};
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    m_Handle.promise().fiber = caller.promise().fiber;
    m_Handle.promise().caller = caller;
    return m_Handle;
}

void Routine::await_resume() const {
    if (m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
}

RoutineHandle::RoutineHandle(const std::shared_ptr<Fiber>& fiber) : m_Fiber(fiber), m_Generation(fiber->Generation()) {}

Fiber* RoutineHandle::Current() const {
    // Only the main thread starts and ends routines, so the fiber cannot go between this test and its use.
    Fiber* fiber = m_Fiber.lock().get();
    return fiber && fiber->Generation() == m_Generation ? fiber : nullptr;
}

bool RoutineHandle::IsRunning() const {
    const Fiber* fiber = Current();
    return fiber && !fiber->IsOver();
}

void RoutineHandle::Stop() const {
    if (Fiber* fiber = Current()) fiber->Stop();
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

void Fiber::Begin(Component& owner, Routine routine) {
    m_Owner = &owner;
    m_Routine.emplace(std::move(routine));
    m_Innermost = m_Routine->m_Handle;
    m_Routine->m_Handle.promise().fiber = this;
    m_Wait = Wait::NextFrame;
    m_Frame = 0;
    m_WakeTime = 0;
    m_Over = false;
    ++m_Generation;
}

void Fiber::Resume() {
    m_Innermost.resume();
    if (!m_Routine->m_Handle.done()) return;
    m_Over = true;
    Guarded(*m_Owner, [this] { m_Routine->await_resume(); });
}

void Fiber::Suspend(Routine::Handle innermost, Wait wait, float seconds) {
    m_Innermost = innermost;
    m_Wait = wait;
    m_Frame = Clock::FrameCount();
    m_WakeTime =
        (wait == Wait::RealTime ? Clock::PreciseRealTime() : Clock::PreciseGameTime()) + seconds - kSlackSeconds;
}

bool Fiber::IsDue() const {
    if (m_Over || m_Frame == Clock::FrameCount()) return false;
    switch (m_Wait) {
        case Wait::NextFrame: return true;
        case Wait::GameTime: return Clock::PreciseGameTime() >= m_WakeTime;
        case Wait::RealTime: return Clock::PreciseRealTime() >= m_WakeTime;
        default: return false;
    }
}

RoutineHandle FiberPool::Start(Component& owner, Routine routine) {
    if (m_Spares.empty()) {
        m_Fibers.push_back(std::make_shared<Fiber>());
    } else {
        m_Fibers.push_back(std::move(m_Spares.back()));
        m_Spares.pop_back();
    }
    // Held here, as the routine may start others and move the list.
    const std::shared_ptr<Fiber> fiber = m_Fibers.back();
    fiber->Begin(owner, std::move(routine));
    fiber->Resume();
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
    for (const auto& fiber : m_Fibers) {
        if (fiber->WaitsForEndOfFrame()) m_Due.push_back(fiber.get());
    }
    for (Fiber* fiber : m_Due) {
        if (!fiber->IsOver()) fiber->Resume();
    }
}

void FiberPool::Sweep() {
    // The running keep their order.
    std::size_t running = 0;
    for (std::shared_ptr<Fiber>& fiber : m_Fibers) {
        if (fiber->IsOver()) {
            fiber->Release();
            m_Spares.push_back(std::move(fiber));
        } else if (&fiber != &m_Fibers[running++]) {
            m_Fibers[running - 1] = std::move(fiber);
        }
    }
    m_Fibers.resize(running);
}
