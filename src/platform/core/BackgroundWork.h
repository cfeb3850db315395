// Work done away from the frames (preparing a scene): natively on a thread of its own; in
// a browser, which has no threads here, on the main thread between two frames, so the
// frame that started it still reaches the screen (a loading screen shows).
#pragma once

#include <functional>
#include <memory>

class BackgroundWork {
public:
    using Result = std::shared_ptr<const void>;

    BackgroundWork() = default;
    // Starts `work`.
    explicit BackgroundWork(std::function<Result()> work);

    bool valid() const { return state_ != nullptr; }
    // The work has finished (or failed); get() will not wait.
    bool ready() const;
    // Waits for the work to finish; in a browser it runs now if it has not yet.
    void wait();
    // The result, waiting for it first; throws what the work threw. Once only.
    Result get();

private:
    struct State;
    std::shared_ptr<State> state_;
};
