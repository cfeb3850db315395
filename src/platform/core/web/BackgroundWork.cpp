/*
 * Runs the work on the calling thread, either in a later browser callback or at once when wait or
 * get needs it sooner. Whichever comes first does the work; the other finds done set and returns.
 */
#include "platform/core/BackgroundWork.h"

#include <emscripten.h>

#include <exception>
#include <utility>

struct BackgroundWork::State {
    std::function<Result()> work;
    Result result;
    std::exception_ptr error;
    bool done = false;

    void run() {
        if (done) return;
        done = true;
        auto job = std::move(work);
        try {
            result = job();
        } catch (...) {
            // Kept for get to rethrow, so nothing escapes into the browser callback.
            error = std::current_exception();
        }
    }
};

BackgroundWork::BackgroundWork(std::function<Result()> work) : state_(std::make_shared<State>()) {
    state_->work = std::move(work);
    // The browser calls this once the current frame has been handed back to it.
    auto runLater = [](void* arg) {
        auto* state = static_cast<std::shared_ptr<State>*>(arg);
        (*state)->run();
        delete state;
    };
    // The callback owns this heap copy of the pointer, which keeps the State alive even if the
    // BackgroundWork is gone by then.
    emscripten_async_call(runLater, new std::shared_ptr<State>(state_), 0);
}

bool BackgroundWork::ready() const { return state_ && state_->done; }

void BackgroundWork::wait() {
    if (state_) state_->run();
}

BackgroundWork::Result BackgroundWork::get() {
    auto state = std::move(state_);
    state->run();
    if (state->error) std::rethrow_exception(state->error);
    return std::move(state->result);
}
