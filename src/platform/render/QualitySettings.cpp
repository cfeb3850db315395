#include "platform/render/QualitySettings.h"

#include <algorithm>

const QualityPreset& QualitySettings::presetFor(int level) {
    static const QualityPreset presets[kPresetCount] = {
        {"Low", 0.75f, 0, 20, false, 1, 60},
        {"Medium", 1.0f, 0, 35, true, 1, 120},
        {"High", 1.0f, 4, 50, true, 4, 1e9f},
    };
    return presets[std::clamp(level, 0, kPresetCount - 1)];
}

bool QualitySettings::setQualityLevel(int level) {
    if (level < 0 || level >= kPresetCount) return false;
    level_ = level;
    return true;
}

bool QualitySettings::setShadows(int mode) {
    if (mode < 0 || mode > 2) return false;
    shadows_ = static_cast<ShadowQuality>(mode);
    return true;
}

bool QualitySettings::setShadowResolution(int level) {
    if (level < 0 || level > 3) return false;
    shadowResolution_ = level;
    return true;
}
