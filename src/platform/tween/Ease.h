// The standard easing curves of the tweening service: a curve maps the fraction of a
// tween's time (0..1) to the fraction of its way (0 at the start, 1 at the end; back,
// elastic and spring curves overshoot in between).
#pragma once

#include "platform/assets/EnumNames.h"

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
};

// Scene files name the curves the way the game's designers know them.
template <>
struct EnumNames<Ease> {
    static constexpr std::pair<Ease, const char*> values[] = {
        {Ease::Linear, "linear"},
        {Ease::InQuad, "easeInQuad"},
        {Ease::OutQuad, "easeOutQuad"},
        {Ease::InOutQuad, "easeInOutQuad"},
        {Ease::InCubic, "easeInCubic"},
        {Ease::OutCubic, "easeOutCubic"},
        {Ease::InOutCubic, "easeInOutCubic"},
        {Ease::InQuart, "easeInQuart"},
        {Ease::OutQuart, "easeOutQuart"},
        {Ease::InOutQuart, "easeInOutQuart"},
        {Ease::InQuint, "easeInQuint"},
        {Ease::OutQuint, "easeOutQuint"},
        {Ease::InOutQuint, "easeInOutQuint"},
        {Ease::InSine, "easeInSine"},
        {Ease::OutSine, "easeOutSine"},
        {Ease::InOutSine, "easeInOutSine"},
        {Ease::InExpo, "easeInExpo"},
        {Ease::OutExpo, "easeOutExpo"},
        {Ease::InOutExpo, "easeInOutExpo"},
        {Ease::InCirc, "easeInCirc"},
        {Ease::OutCirc, "easeOutCirc"},
        {Ease::InOutCirc, "easeInOutCirc"},
        {Ease::InBounce, "easeInBounce"},
        {Ease::OutBounce, "easeOutBounce"},
        {Ease::InOutBounce, "easeInOutBounce"},
        {Ease::InBack, "easeInBack"},
        {Ease::OutBack, "easeOutBack"},
        {Ease::InOutBack, "easeInOutBack"},
        {Ease::InElastic, "easeInElastic"},
        {Ease::OutElastic, "easeOutElastic"},
        {Ease::InOutElastic, "easeInOutElastic"},
        {Ease::Spring, "easeSpring"},
    };
};

// The curve's value at t (clamped to 0..1). Every curve gives exactly 0 at 0 and 1 at 1.
float evaluateEase(Ease ease, float t);
