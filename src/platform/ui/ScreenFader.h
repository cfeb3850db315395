// The screen-transition service: covers the screen with a colour over a duration,
// holds it for a faded delay, optionally loads a scene, and fades back in (after the
// next scene has loaded). Runs in real time, so it also works while paused.
#pragma once

#include "platform/core/Math.h"

#include <string>

class Engine;
class Scene;
class UiPainter;

struct FadeRequest {
    Color color = Color::black();
    float duration = 0.5f;
    float fadedDelay = 0;
    std::string scene{};  // empty: the caller loads the next scene itself
};

class ScreenFader {
public:
    enum class Phase { Idle, Covering, Holding, Loading, Revealing };

    explicit ScreenFader(Engine& engine) : engine_(engine) {}
    static ScreenFader& current();

    void fade(const FadeRequest& request);
    Phase phase() const { return phase_; }
    bool busy() const { return phase_ != Phase::Idle; }
    // The cover's colour now (alpha 0 when nothing covers the screen).
    Color cover() const;

    void advance(float realDelta);
    void paint(UiPainter& p, Vec2 screen) const;

private:
    Engine& engine_;
    FadeRequest request_;
    Phase phase_ = Phase::Idle;
    float t_ = 0;
    float alpha_ = 0;
    const Scene* sceneAtCover_ = nullptr;
};
