#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

/// One started routine, with the chain of routines that it awaits.
class Fiber : public Referable {
public:
    enum class Wait { NextFrame, EndOfFrame, GameTime, RealTime };

    Fiber(Component& owner, Routine routine);

    /// Runs to the next wait.
    void Resume();
    void Suspend(Routine::Handle innermost, Wait wait, float seconds = 0);
    bool IsDue() const;
    bool WaitsForEndOfFrame() const { return m_Wait == Wait::EndOfFrame; }

    void Stop() { m_Over = true; }
    bool IsOver() const { return m_Over; }
    bool BelongsTo(const Component& component) const { return m_Owner == &component; }

private:
    const Component* m_Owner;
    Routine m_Routine;
    std::coroutine_handle<> m_Innermost;
    Wait m_Wait = Wait::NextFrame;
    std::int64_t m_Frame = 0;
    double m_WakeTime = 0;
    bool m_Over = false;
};

/// Resumes the started routines, oldest first.
class FiberPool {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);

    void ResumeAfterUpdates();
    void ResumeAtEndOfFrame();
    /// Frees those that are over. Never from inside a routine.
    void Sweep();

private:
    std::vector<std::unique_ptr<Fiber>> m_Fibers;
    std::vector<Fiber*> m_Due;
};
