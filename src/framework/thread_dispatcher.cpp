#include "framework/thread_dispatcher.h"

#include <mutex>
#include <queue>

namespace framework {
namespace {

// Held while the work runs: what that work enqueues joins the same drain, and other threads wait for the
// next.
std::recursive_mutex queueLock;
Immortal<std::queue<Routine>> _executionQueue;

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
    const std::scoped_lock lock{queueLock};
    while (!_executionQueue->empty()) {
        Routine action = std::move(_executionQueue->front());
        _executionQueue->pop();
        StartRoutine(std::move(action));
    }
}

}  // namespace framework
