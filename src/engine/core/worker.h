#pragma once

#include <memory>

#include "engine/core/delegate.h"

namespace engine {

// A thread that runs jobs one after another. Destroying it finishes the running job and drops the rest.
class Worker {
public:
    Worker();
    ~Worker();

    // Any thread may post. A job must not touch the scene; it hands results back through MainThread.
    void Post(Callback job);

    // Blocks until no worker has a job. The driver does this between frames, to make a run repeatable.
    static void WaitUntilAllIdle();

private:
    struct Thread;
    std::unique_ptr<Thread> thread;
};

// Work that any thread hands to the main thread, which runs it in order at the start of its next frame.
class MainThread {
public:
    static void Post(Delegate<> work);
    // For the frame loop.
    static void RunPosted();
};

}  // namespace engine
