// The background thread of an SDK stand-in: runs jobs after a delay, the way a real
// SDK answers from its own thread once the network replies. Tests flush it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class SdkWorker {
public:
    SdkWorker();
    // Stops the thread; jobs still waiting are dropped.
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;

    // Any thread. Jobs run on the worker, in order of due time, then of submission.
    void submit(std::function<void()> job, float delaySeconds = 0);
    // Runs every waiting job now, delays ignored, and returns once they have all run
    // (jobs they submit included).
    void flush();
    size_t waiting() const;
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        uint64_t order;
        std::function<void()> run;
    };
    void loop();
    static void wakeAfter(SdkWorker* worker, float seconds);  // the browser's timer (no thread there)

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    uint64_t nextOrder_ = 0;
    int hurry_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};
