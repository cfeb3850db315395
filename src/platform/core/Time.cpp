/*
 * Advances the clocks once per frame and turns scaled time into whole physics steps, carrying the
 * remainder over.
 */
#include "platform/core/Time.h"

#include <algorithm>

void Time::beginFrame(float realDelta) {
    ++frameCount_;
    realDelta = std::max(realDelta, 0.0f);
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    dspTime_ = unscaledTime_;
    deltaTime_ = std::min(realDelta, kMaxFrameStep) * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
}

int Time::takeFixedSteps() {
    // A tiny tolerance keeps 0.02 s frames from losing a step to rounding.
    int steps = 0;
    // 0.05 s gives two steps and leaves 0.01.
    while (accumulator_ + 1e-7 >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    // The tolerance can take the remainder just below zero.
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

void Time::beginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += kFixedStep;
}
