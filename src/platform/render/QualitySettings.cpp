#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <array>
#include <cctype>

const QualityPreset& QualitySettings::presetFor(int level, RendererClass renderer) {
    static const QualityPreset gpu[kPresetCount] = {
        {"Low", 0.75f, 0, 20, false, 1, 60, 512, 4, 0.15f, false, false},
        {"Medium", 1.0f, 0, 35, true, 1, 120, 1024, 4, 0.08f, true, false},
        {"High", 1.0f, 4, 50, true, 4, 1e9f, 2048, 9, 0.04f, true, false},
    };
    // On the CPU, multisampling is about half of a frame and a shadow map beyond 1024
    // texels falls out of the cache; neither shows enough at a phone's or a window's size.
    // The post-processing pass (two copies of the view and a full-screen pass with eight
    // bloom taps) costs more than the whole scene there: Level1 at 1280x720 took about
    // 113 CPU-ms a frame with it and 30 without. Pixels are what a CPU pays for: the
    // scene is drawn at 80 % of the screen's size (64 % of its pixels) at High and less
    // below, and soft shadows take one bilinear look-up (soft enough at 1024 texels);
    // the interface keeps the screen's full resolution. At Low point lights are worked out
    // at the vertices and blended across each triangle, not for every pixel: a fifth of a
    // night level's CPU time, but a lamp's pool of light on a big block (four corners a
    // face) fades out, so Medium and High keep them per pixel.
    static const QualityPreset software[kPresetCount] = {
        {"Low", 0.7f, 0, 20, false, 1, 60, 512, 1, 0.15f, false, true},
        {"Medium", 0.75f, 0, 35, true, 1, 120, 1024, 1, 0.08f, false, false},
        {"High", 0.8f, 0, 50, true, 1, 1e9f, 1024, 1, 0.08f, false, false},
    };
    int i = std::clamp(level, 0, kPresetCount - 1);
    return renderer == RendererClass::Software ? software[i] : gpu[i];
}

RendererClass QualitySettings::classify(const std::string& rendererName) {
    std::string name = rendererName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::array<const char*, 5> cpu = {"llvmpipe", "softpipe", "swiftshader", "swrast", "software"};
    for (const char* n : cpu)
        if (name.find(n) != std::string::npos) return RendererClass::Software;
    return RendererClass::Gpu;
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

int QualitySettings::shadowMapSize() const { return std::min(512 << shadowResolution_, preset().shadowMapLimit); }
