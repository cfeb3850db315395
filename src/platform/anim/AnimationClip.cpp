/*
 * Evaluates keyframe curves at a clip time and maps a state's running time onto that clip time.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

Vec3 AnimationCurve::sample(float t) const {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two returns above leave a key on both sides of t. With keys 10 at 1 s and 20 at 3 s, t =
    // 1.5 gives f = 0.25 and 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (t - prev->time) / span : 1;
    return prev->value + (next->value - prev->value) * f;
}

// Needs at least one key, which the controller loader enforces; before the first key it answers
// with that key.
const Keyframe& AnimationCurve::stepAt(float t) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

float AnimationClip::localTime(float stateTime) const {
    if (length <= 0) return 0;
    if (loop) return std::fmod(std::max(0.0f, stateTime), length);
    return std::clamp(stateTime, 0.0f, length);
}
