#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/Ref.h"

class Fiber;

/// A frame-stepped routine: a coroutine that `Component::StartRoutine` runs or that another routine awaits.
///
///     Routine Door::Open(float seconds) {    // arguments by value
///         co_await WaitSeconds{seconds};
///         co_await Swing();
///     }
///
/// Don't make a capturing lambda a routine: its captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Fiber;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// Names one started routine. An empty or finished one can be stopped harmlessly.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Fiber& fiber);

    bool IsRunning() const;
    /// From inside the routine itself, it runs on to its next wait and ends there.
    void Stop() const;

private:
    Ref<Fiber> m_Fiber;
};

// The waits hold no state, so one object can serve any number of routines.

/// Until after the next frame's updates.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Until this frame has been drawn; from there, until the next one has.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Game time, and at least until the next frame.
struct WaitSeconds : std::suspend_always {
    constexpr explicit WaitSeconds(float length) : seconds(length) {}
    void await_suspend(Routine::Handle routine) const;
    float seconds;
};

/// Real time, and at least until the next frame.
struct WaitRealSeconds : std::suspend_always {
    constexpr explicit WaitRealSeconds(float length) : seconds(length) {}
    void await_suspend(Routine::Handle routine) const;
    float seconds;
};
