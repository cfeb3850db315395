// In a browser there is no thread for the worker: each job runs on the main thread from
// a browser timer once its delay is over, between two frames, as a real SDK's answer
// would arrive there. Same order as the threaded worker: due time, then submission.
#include "platform/sdk/SdkWorker.h"

#include "platform/core/Log.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <set>
#include <string>

namespace {

// Workers alive: a timer of a worker gone finds it missing and does nothing.
std::set<SdkWorker*>& liveWorkers() {
    static std::set<SdkWorker*> workers;
    return workers;
}

}  // namespace

// A browser timer that runs the worker's due jobs; a timer that fires a little early
// sets itself again for what is left.
void SdkWorker::wakeAfter(SdkWorker* worker, float seconds) {
    emscripten_async_call(
        [](void* arg) {
            auto* self = static_cast<SdkWorker*>(arg);
            if (!liveWorkers().count(self)) return;
            self->loop();
            if (self->jobs_.empty() || self->busy_) return;
            auto next = std::min_element(self->jobs_.begin(), self->jobs_.end(), [](const Job& a, const Job& b) { return a.due < b.due; });
            wakeAfter(self, std::chrono::duration<float>(next->due - Clock::now()).count());
        },
        worker, static_cast<int>(std::max(0.0f, seconds) * 1000.0f) + 1);
}

SdkWorker::SdkWorker() { liveWorkers().insert(this); }

SdkWorker::~SdkWorker() {
    liveWorkers().erase(this);
    stop_ = true;
}

void SdkWorker::submit(std::function<void()> job, float delaySeconds) {
    auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(std::max(0.0f, delaySeconds)));
    jobs_.push_back({Clock::now() + delay, nextOrder_++, std::move(job)});
    wakeAfter(this, delaySeconds);
}

void SdkWorker::flush() {
    ++hurry_;
    loop();
    --hurry_;
}

size_t SdkWorker::waiting() const { return jobs_.size(); }

// Runs the jobs that are due (all of them when flushing), jobs they submit included.
void SdkWorker::loop() {
    if (busy_) return;  // a job that flushes: the outer call carries on with the rest
    busy_ = true;
    while (!stop_ && !jobs_.empty()) {
        auto next = std::min_element(jobs_.begin(), jobs_.end(),
                                     [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
        if (hurry_ == 0 && next->due > Clock::now()) break;  // its own timer comes later
        std::function<void()> run = std::move(next->run);
        jobs_.erase(next);
        try {
            run();
        } catch (const std::exception& e) {
            logError(std::string("An SDK job failed: ") + e.what());
        } catch (...) {
            logError("An SDK job failed.");
        }
    }
    busy_ = false;
}
