#include "framework/thread_dispatcher.h"

#include <mutex>
#include <queue>

namespace framework {
namespace {

// Held only to add to the queue or to take it whole, never while the work runs: a producer never waits for
// the work, and work may wait for a producer.
std::mutex queueLock;
Immortal<std::queue<Routine>> _executionQueue;

// Work that a failure left undone goes before what came since, for the next frame.
void PutBack(std::queue<Routine> undone) {
    const std::scoped_lock lock{queueLock};
    for (; !_executionQueue->empty(); _executionQueue->pop())
        undone.push(std::move(_executionQueue->front()));
    _executionQueue->swap(undone);
}

}  // namespace

void ThreadDispatcher::Enqueue(Routine action) {
    const std::scoped_lock lock{queueLock};
    _executionQueue->push(std::move(action));
}

Routine ThreadDispatcher::ActionWrapper(Callback callBack) {
    if (callBack) callBack();
    co_await NextFrame{};
}

void ThreadDispatcher::Update() {
    // What the work enqueues, or another thread meanwhile, runs in the same drain.
    for (;;) {
        std::queue<Routine> taken;
        {
            const std::scoped_lock lock{queueLock};
            if (_executionQueue->empty()) return;
            taken.swap(*_executionQueue);
        }
        while (!taken.empty()) {
            Routine action = std::move(taken.front());
            taken.pop();
            try {
                StartRoutine(std::move(action));
            } catch (...) {
                PutBack(std::move(taken));
                throw;
            }
        }
    }
}

}  // namespace framework
