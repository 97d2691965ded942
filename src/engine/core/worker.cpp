/*
 * Runs jobs on a thread per worker and collects work for the main thread. One mutex guards the job
 * queues, the count of unfinished jobs and the main thread's list. Jobs and handed-over work run
 * with it unlocked, so they can post more themselves. A job counts as unfinished from Post until
 * it has run or been dropped, and WaitUntilAllIdle sleeps until that count is 0.
 */
#include "engine/core/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/faults.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// What the workers and the main thread share, under one mutex.
struct Exchange {
    std::mutex mutex;
    std::condition_variable allIdle;
    size_t unfinishedJobs = 0;
    std::vector<Delegate<>> forMainThread;

    void Finish(size_t jobs) {
        unfinishedJobs -= jobs;
        if (unfinishedJobs == 0) allIdle.notify_all();
    }
};

Exchange& Shared() {
    static Immortal<Exchange> exchange;
    return *exchange;
}

void RunJob(const Callback& job) {
    try {
        // An exception that left the thread's function would end the whole process.
        job();
    } catch (const std::exception& error) {
        Log::Error("A background job failed: {}", error.what());
    }
}

}  // namespace

struct Worker::Thread {
    std::deque<Callback> jobs;
    std::condition_variable_any wake;
    // Must stay the last member: the thread uses the queue and the condition as soon as it starts,
    // and is stopped and joined before they are destroyed.
    std::jthread runner{[this](std::stop_token stop) { Run(stop); }};

    void Run(std::stop_token stop) {
        std::unique_lock lock{Shared().mutex};
        // After a stop request the wait still answers true while jobs are queued, so the second
        // check is what drops them.
        while (wake.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
            Callback job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            // The exchange makes the job a temporary, destroyed with its captures before the mutex
            // is locked again. A captured object whose destructor posts would otherwise deadlock.
            RunJob(std::exchange(job, nullptr));
            lock.lock();
            Shared().Finish(1);
        }
        // Dropped jobs count as finished too, or WaitUntilAllIdle would never return. The lock is
        // still held here.
        Shared().Finish(jobs.size());
    }
};

Worker::Worker() : thread(std::make_unique<Thread>()) {}

// Defined here because unique_ptr needs the complete Thread to destroy it.
Worker::~Worker() = default;

void Worker::Post(Callback job) {
    const std::scoped_lock lock{Shared().mutex};
    ++Shared().unfinishedJobs;
    thread->jobs.push_back(std::move(job));
    thread->wake.notify_one();
}

void Worker::WaitUntilAllIdle() {
    std::unique_lock lock{Shared().mutex};
    Shared().allIdle.wait(lock, [] { return Shared().unfinishedJobs == 0; });
}

void MainThread::Post(Delegate<> work) {
    const std::scoped_lock lock{Shared().mutex};
    Shared().forMainThread.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<Delegate<>> posted;
    {
        const std::scoped_lock lock{Shared().mutex};
        // Taking the whole list frees the mutex while the work runs; whatever that work posts
        // waits for the next call.
        posted.swap(Shared().forMainThread);
    }
    for (const Delegate<>& work : posted) {
        if (work) Faults::Guard(*work.Owner(), work);
    }
}

}  // namespace engine
