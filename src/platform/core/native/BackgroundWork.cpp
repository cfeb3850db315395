/*
 * Runs the work on a thread of its own and hands its result, or its exception, back through a
 * future.
 */
#include "platform/core/BackgroundWork.h"

#include <chrono>
#include <future>

struct BackgroundWork::State {
    std::future<Result> future;
};

BackgroundWork::BackgroundWork(std::function<Result()> work) : state_(std::make_shared<State>()) {
    // Without launch::async the work could be deferred, and ready() would never turn true.
    state_->future = std::async(std::launch::async, std::move(work));
}

bool BackgroundWork::ready() const { return state_ && state_->future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

void BackgroundWork::wait() {
    if (state_) state_->future.wait();
}

BackgroundWork::Result BackgroundWork::get() {
    // Emptying state_ makes ready() false afterwards; the result can be taken once.
    auto state = std::move(state_);
    return state->future.get();
}
