// The engine's quality settings that the options screen sets: a preset (0 low, 1 medium,
// 2 high), the shadow mode (0 none, 1 hard only, 2 hard and soft) and the shadow
// resolution (0 low to 3 very high).
#pragma once

#include <string>

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// What a preset changes: the things a phone needs changed.
struct QualityPreset {
    std::string name;
    float renderScale;     // the 3D scene is drawn at this fraction of the screen size
    int antiAliasing;      // multisample count, 0 for none
    float shadowDistance;  // shadows are drawn up to this far from the camera
    bool mipmaps;          // trilinear texture filtering (else bilinear)
    float anisotropy;      // 1 for none
    float drawDistance;    // nothing farther than this is drawn, whatever the camera's far plane
};

class QualitySettings {
public:
    static constexpr int kPresetCount = 3;
    static const QualityPreset& presetFor(int level);

    int qualityLevel() const { return level_; }
    // Values outside 0..2 are refused (false) and change nothing.
    bool setQualityLevel(int level);
    const QualityPreset& preset() const { return presetFor(level_); }

    ShadowQuality shadows() const { return shadows_; }
    bool setShadows(int mode);
    void setShadows(ShadowQuality q) { shadows_ = q; }

    int shadowResolution() const { return shadowResolution_; }
    // 0 low, 1 medium, 2 high, 3 very high; other values are refused.
    bool setShadowResolution(int level);
    // The shadow map's side in texels.
    int shadowMapSize() const { return 512 << shadowResolution_; }

private:
    int level_ = 2;
    ShadowQuality shadows_ = ShadowQuality::All;
    int shadowResolution_ = 2;
};
