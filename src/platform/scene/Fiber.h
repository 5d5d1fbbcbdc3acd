#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"

/// One started routine, with the chain of routines that it awaits. A pool keeps it for the next routine once this one
/// is over; each start is a new generation, so that a handle to an earlier one reads as finished.
class Fiber {
public:
    enum class Wait { NextFrame, EndOfFrame, GameTime, RealTime };

    void Begin(Component& owner, Routine routine);
    /// Frees the routine's frames.
    void Release() { m_Routine.reset(); }
    std::uint64_t Generation() const { return m_Generation; }

    /// Runs to the next wait.
    void Resume();
    void Suspend(Routine::Handle innermost, Wait wait, float seconds = 0);
    bool IsDue() const;
    bool WaitsForEndOfFrame() const { return m_Wait == Wait::EndOfFrame; }

    void Stop() { m_Over = true; }
    bool IsOver() const { return m_Over; }
    bool BelongsTo(const Component& component) const { return m_Owner == &component; }

private:
    const Component* m_Owner = nullptr;
    std::optional<Routine> m_Routine;
    std::coroutine_handle<> m_Innermost;
    std::uint64_t m_Generation = 0;
    Wait m_Wait = Wait::NextFrame;
    std::int64_t m_Frame = 0;
    double m_WakeTime = 0;
    bool m_Over = false;
};

/// Resumes the started routines, oldest first. Fibers of finished routines are kept and started again, so that starting
/// a routine in a frame, as a jump does, need not allocate.
class FiberPool {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);

    void ResumeAfterUpdates();
    void ResumeAtEndOfFrame();
    /// Frees those that are over. Never from inside a routine.
    void Sweep();

private:
    std::vector<std::shared_ptr<Fiber>> m_Fibers;
    std::vector<std::shared_ptr<Fiber>> m_Spares;
    std::vector<Fiber*> m_Due;
};
