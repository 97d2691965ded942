#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/entity.h"

namespace engine {

class Component;
struct RoutineTask;

// What a routine can `co_await`, besides another Routine.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
    double length;
};
struct RealSeconds {
    double length;
};
// Goes on at once if the condition holds, else in the first frame in which it does.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

// Work spread over frames, as a coroutine. It does nothing until a component starts it or a routine awaits
// it. Take arguments by value, and don't write one as a lambda: the captures would die before it does.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Goes on at once, or after the pause that the task has been told of.
        struct Pause : std::suspend_always {
            bool isOver = false;
            bool await_ready() const noexcept { return isOver; }
        };
        // Throws in the awaiting routine what the awaited one threw.
        struct Join : std::suspend_always {
            RoutineTask* task;
            void await_resume() const;
        };

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(FixedStep);
        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(const Until& wait);
        Join await_transform(Routine&& inner);

        RoutineTask* task = nullptr;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend RoutineTask;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

// A started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    // From inside the routine itself, this takes effect at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

// Runs the started routines. Components reach it through StartRoutine and StopAllRoutines.
class Routines {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    // For the frame loop.
    static void Resume(Phase phase);
};

}  // namespace engine
