// The engine's quality settings that the options screen sets: a preset (0 low, 1 medium,
// 2 high), the shadow mode (0 none, 1 hard only, 2 hard and soft) and the shadow
// resolution (0 low to 3 very high). The presets depend on the kind of renderer: a
// software rasteriser gets presets without what costs it most (multisampling, wide
// shadow filters, big shadow maps), so each entry of the options still means the same
// step up or down on the device it runs on.
#pragma once

#include <string>

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// What draws: a GPU, or a rasteriser on the CPU (Mesa's llvmpipe, SwiftShader...).
enum class RendererClass { Gpu = 0, Software = 1 };

// What a preset changes: the things a phone needs changed.
struct QualityPreset {
    std::string name;
    float renderScale;       // the 3D scene is drawn at this fraction of the screen size
    int antiAliasing;        // multisample count, 0 for none
    float shadowDistance;    // shadows are drawn up to this far from the camera
    bool mipmaps;            // trilinear texture filtering (else bilinear)
    float anisotropy;        // 1 for none
    float drawDistance;      // nothing farther than this is drawn, whatever the camera's far plane
    int shadowMapLimit;      // the shadow map's side is at most this many texels
    int softShadowTaps;      // soft shadows blend 1, 4 (2 x 2) or 9 (3 x 3) filtered look-ups
    float lowDetailBelow;    // a mesh with a coarser version draws that one when its size on
                             // screen is below this fraction of the view's height
    bool postEffects;        // cameras' post-processing (the sky's grading and bloom) draws
    bool vertexPointLights;  // point lights are worked out at the vertices (else per pixel)
};

class QualitySettings {
public:
    static constexpr int kPresetCount = 3;
    static const QualityPreset& presetFor(int level, RendererClass renderer = RendererClass::Gpu);
    // Software when the GL renderer's name is one of the known CPU rasterisers.
    static RendererClass classify(const std::string& rendererName);

    int qualityLevel() const { return level_; }
    // Values outside 0..2 are refused (false) and change nothing.
    bool setQualityLevel(int level);
    const QualityPreset& preset() const { return presetFor(level_, renderer_); }

    RendererClass renderer() const { return renderer_; }
    void setRenderer(RendererClass r) { renderer_ = r; }

    ShadowQuality shadows() const { return shadows_; }
    bool setShadows(int mode);
    void setShadows(ShadowQuality q) { shadows_ = q; }

    int shadowResolution() const { return shadowResolution_; }
    // 0 low, 1 medium, 2 high, 3 very high; other values are refused.
    bool setShadowResolution(int level);
    // The shadow map's side in texels: the resolution's, within the preset's limit.
    int shadowMapSize() const;

private:
    int level_ = 2;
    RendererClass renderer_ = RendererClass::Gpu;
    ShadowQuality shadows_ = ShadowQuality::All;
    int shadowResolution_ = 2;
};
