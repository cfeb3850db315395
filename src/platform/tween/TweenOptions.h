// How a tween runs: easing, delay, an explicit start value, real or game time,
// endless back-and-forth looping and what to call when it ends.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>

class Component;

struct TweenOptions {
    Ease ease = Ease::Linear;
    float delay = 0;
    // Start value; without it the property's value when the delay ends.
    std::optional<Vec3> from{};
    // Real time: runs on while the time scale is 0.
    bool realTime = false;
    // To the end value, back to the start, and again, without end (never completes).
    bool pingPong = false;
    std::function<void()> onComplete{};
    // When set, the completion is skipped once this component has been destroyed.
    Ref<Component> caller{};
};
