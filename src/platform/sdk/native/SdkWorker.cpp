/*
 * Runs delayed jobs one at a time on a single thread. submit() queues a job and wakes loop(),
 * which takes the earliest due one; flush() raises hurry_ so that delays are skipped, then waits
 * on idle_ for an empty queue and no running job.
 */
#include "platform/sdk/SdkWorker.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>
#include <string>

// thread_ is the last member declared, so the mutex, conditions and queue exist before loop()
// touches them.
SdkWorker::SdkWorker() : thread_([this] { loop(); }) {}

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkWorker::submit(std::function<void()> job, float delaySeconds) {
    auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(std::max(0.0f, delaySeconds)));
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({Clock::now() + delay, nextOrder_++, std::move(job)});
    }
    wake_.notify_all();
}

void SdkWorker::flush() {
    std::unique_lock lock(mutex_);
    ++hurry_;
    wake_.notify_all();
    idle_.wait(lock, [this] { return (jobs_.empty() && !busy_) || stop_; });
    --hurry_;
}

size_t SdkWorker::waiting() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void SdkWorker::loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) break;
        auto next = std::min_element(jobs_.begin(), jobs_.end(),
                                     [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
        if (hurry_ == 0 && next->due > Clock::now()) {
            auto due = next->due;
            // Goes back to choose again afterwards: an earlier job, a flush or the stop may have
            // ended the wait.
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> run = std::move(next->run);
        jobs_.erase(next);
        busy_ = true;
        // Unlocked while the job runs, so that it can submit further jobs.
        lock.unlock();
        try {
            run();
        } catch (const std::exception& e) {
            logError(std::string("An SDK job failed: ") + e.what());
        } catch (...) {
            logError("An SDK job failed.");
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}
