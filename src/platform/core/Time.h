// The frame clock: game time (scaled), real time, frame time, the time scale and the
// fixed physics step. The engine advances it; tests drive it frame by frame.
#pragma once

#include <cstdint>

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // A frame never advances game time by more than this (a stall does not explode physics).
    static constexpr float kMaxFrameStep = 1.0f / 3.0f;

    // Game time in seconds at the start of this frame (scaled).
    double time() const { return time_; }
    float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    // Real time: unaffected by the time scale.
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    // Game time of the physics step in progress (or the last one).
    double fixedTime() const { return fixedTime_; }
    bool inFixedStep() const { return inFixedStep_; }
    // How far game time has gone into the next physics step, 0..1 (drawing between
    // steps).
    float stepFraction() const { return static_cast<float>(accumulator_ / kFixedStep); }
    // The number of the frame in progress (1 in the first frame); 0 before any frame.
    uint64_t frameCount() const { return frameCount_; }
    // The audio clock, in seconds; real time while no sound device runs.
    double dspTime() const { return dspTime_; }

    float timeScale() const { return timeScale_; }
    // Negative scales are refused and read as 0.
    void setTimeScale(float s) { timeScale_ = s > 0 ? s : 0; }

    // Engine side.
    void beginFrame(float realDelta);
    // Number of fixed steps due this frame (accumulated scaled time).
    int takeFixedSteps();
    void beginFixedStep();
    void endFixedStep() { inFixedStep_ = false; }
    void setDspTime(double t) { dspTime_ = t; }

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    double dspTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    bool inFixedStep_ = false;
    uint64_t frameCount_ = 0;
};
