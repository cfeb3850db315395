/*
 * Turns stored preferences into values the game can use as they are. Both functions look the store
 * up anew on each call and keep nothing, so a changed preference shows at the next call.
 */
#include "game/player/AccessOptions.h"

#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace accessibility {

Options read(Engine& engine) {
    Options o;
    auto* prefs = engine.services().find<PreferenceStore>();
    if (!prefs) return o;
    float s = prefs->getFloat(kSensitivityKey, 1.0f);
    // The finite test has to come first: clamp hands a NaN straight back. Infinities read as 1
    // too, not as the nearest bound.
    o.sensitivity = std::isfinite(s) ? std::clamp(s, kMinSensitivity, kMaxSensitivity) : 1.0f;
    o.invertX = prefs->getInt(kInvertXKey, 0) != 0;
    o.invertY = prefs->getInt(kInvertYKey, 0) != 0;
    o.autoTurn = prefs->getInt(kAutoTurnKey, 0) != 0;
    o.reducedMotion = prefs->getInt(kReducedMotionKey, 0) != 0;
    int speed = prefs->getInt(kSpeedKey, 100);
    // Only listed speeds pass: 90 stays 90, while 85 becomes 100 instead of the nearest step.
    o.speedPercent = std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) != std::end(kSpeeds) ? speed : 100;
    o.airJump = prefs->getInt(kAirJumpKey, 0) != 0;
    o.walkToggle = prefs->getInt(kWalkToggleKey, 0) != 0;
    int text = prefs->getInt(kTextSizeKey, 100);
    o.textPercent = std::find(std::begin(kTextSizes), std::end(kTextSizes), text) != std::end(kTextSizes) ? text : 100;
    return o;
}

float textScale(Engine& engine) {
    auto* prefs = engine.services().find<PreferenceStore>();
    if (!prefs) return 1;
    int text = prefs->getInt(kTextSizeKey, 100);
    return std::find(std::begin(kTextSizes), std::end(kTextSizes), text) != std::end(kTextSizes) ? static_cast<float>(text) / 100.0f : 1.0f;
}

}  // namespace accessibility
