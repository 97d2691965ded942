/*
 * Runs coroutines step by step for the components that started them. Each task holds a stack of
 * routines, since one may await another, and only the innermost is resumed. An await_transform
 * notes in the task what it waits for, and Resume, called once per phase pass, continues the tasks
 * that are due. Stopping only sets a flag; finished, stopped and ownerless tasks leave the list at
 * the end of Resume.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/core/faults.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {

// A started routine with the routines that it is waiting for.
struct RoutineTask {
    using Phase = Routines::Phase;
    using Pause = Routine::promise_type::Pause;

    Ref<Component> owner;
    std::vector<Routine> stack;  // the innermost last
    std::exception_ptr error;    // thrown by the routine that just ended
    bool isStopped = false;

    Phase phase = Phase::Update;
    std::int64_t waitingSince = 0;  // frame
    std::function<bool()> condition;

    bool IsOver() const { return isStopped || stack.empty() || !owner; }

    void Push(Routine routine) {
        // The promise must know its task before the first resume, because each await_transform
        // writes to it.
        routine.coroutine.promise().task = this;
        stack.push_back(std::move(routine));
    }

    Pause WaitFor(Phase wantedPhase, std::function<bool()> wantedCondition = nullptr) {
        phase = wantedPhase;
        waitingSince = Time::FrameCount();
        condition = std::move(wantedCondition);
        return {};
    }

    bool IsDue(Phase current) const {
        if (IsOver() || phase != current) return false;
        // An Update wait lasts at least until the next frame: one begun in frame 10 is first due
        // in frame 11. The other phases may come due within the same frame.
        if (phase == Phase::Update && waitingSince == Time::FrameCount()) return false;
        return !condition || condition();
    }

    // Runs up to the next wait.
    void Run() {
        // After a resume there are three cases. A routine that is done is popped, and the one
        // awaiting it goes on. A deeper stack means that it awaited another routine, which starts
        // at once. The same depth means a wait, which ends the step.
        while (!IsOver()) {
            const size_t depth = stack.size();
            // The handle is copied because an awaited routine is pushed during the resume, which
            // may reallocate the stack.
            const std::coroutine_handle<> innermost = stack.back().coroutine;
            innermost.resume();
            if (innermost.done()) {
                stack.pop_back();
            } else if (stack.size() == depth) {
                return;
            }
        }
        // Reached with an error if no awaiting routine has taken it, as when the outermost one
        // threw.
        if (error) std::rethrow_exception(std::exchange(error, nullptr));
    }
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
    static Immortal<std::vector<std::shared_ptr<RoutineTask>>> tasks;
    return *tasks;
}

}  // namespace

using Promise = Routine::promise_type;

void Promise::Join::await_resume() const {
    // Clearing the error here lets the awaiting routine catch it; otherwise Run would throw it
    // again at the end.
    if (task->error) std::rethrow_exception(std::exchange(task->error, nullptr));
}

void Promise::unhandled_exception() {
    task->error = std::current_exception();
}

Promise::Pause Promise::await_transform(NextFrame) {
    return task->WaitFor(Routines::Phase::Update);
}

Promise::Pause Promise::await_transform(EndOfFrame) {
    return task->WaitFor(Routines::Phase::EndOfFrame);
}

Promise::Pause Promise::await_transform(FixedStep) {
    return task->WaitFor(Routines::Phase::FixedStep);
}

Promise::Pause Promise::await_transform(Seconds wait) {
    // The tolerance lets the wait end slightly early, so a clock that falls just short by rounding
    // doesn't cost another frame. Even a length of 0 waits for the next frame.
    const double end = Time::Now() + wait.length - kTimeTolerance;
    return task->WaitFor(Routines::Phase::Update, [end] { return Time::Now() >= end; });
}

Promise::Pause Promise::await_transform(RealSeconds wait) {
    const double end = Time::RealNow() + wait.length - kTimeTolerance;
    return task->WaitFor(Routines::Phase::Update, [end] { return Time::RealNow() >= end; });
}

Promise::Pause Promise::await_transform(const Until& wait) {
    if (wait.condition()) return {.isOver = true};
    return task->WaitFor(Routines::Phase::Update, wait.condition);
}

Promise::Join Promise::await_transform(Routine&& inner) {
    task->Push(std::move(inner));
    return {.task = task};
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->isStopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // The routine is dropped without having run, and the empty handle reports that it isn't
    // running.
    if (!owner.IsAlive() || !owner.object.IsActiveInHierarchy()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->Push(std::move(routine));
    // Listed before its first step, so a StopAll from within that step finds it. This list owns
    // the task, while the handle only observes it.
    Tasks().push_back(task);
    Faults::Guard(owner, [&] { task->Run(); });
    return RoutineHandle{task};
}

void Routines::StopAll(const Component& owner) {
    for (const auto& task : Tasks()) {
        // Only marks the task, as erasing it could upset the loop in Resume that may be calling
        // this.
        if (task->owner.Get() == &owner) task->isStopped = true;
    }
}

void Routines::Resume(Phase phase) {
    // Routines started on the way have had their first step, and wait for the next pass.
    for (size_t i = 0, count = Tasks().size(); i < count; ++i) {
        RoutineTask& task = *Tasks()[i];
        if (task.IsOver()) continue;
        // IsDue is inside the guard as well, since it calls the condition of an Until, which may
        // throw.
        const bool succeeded = Faults::Guard(*task.owner, [&] {
            if (task.IsDue(phase)) task.Run();
        });
        if (!succeeded) task.isStopped = true;
    }
    std::erase_if(Tasks(), [](const auto& task) { return task->IsOver(); });
}

}  // namespace engine
