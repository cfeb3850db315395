// What the renderer hands its drawing backend each frame: prepared draw lists, views and
// lights, all in GL's conventions already. Implemented by the OpenGL ES 3 backend.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Environment.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/WorldSprites.h"

#include <string>
#include <vector>

class Mesh;
class Material;
class Texture;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    Color color = Color::white();  // the material's draw colour times the renderer's
    bool castShadows = true;
    bool receiveShadows = true;
    float viewDepth = 0;   // for sorting transparent surfaces
    int detailLayer = -1;  // the material kind's layer of the detail maps; -1 plain
    Vec4 occlusion{0};     // the low corners' darkness (MeshRenderer::occlusion)
};

struct PointLightData {
    Vec3 position{0};
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
};

struct SunData {
    bool present = false;
    Vec3 direction{0, -1, 0};  // the way the light travels
    Color color = Color::white();
    float intensity = 1;
    int shadowMode = 0;  // 0 none, 1 hard, 2 soft
    float shadowStrength = 1;
    Mat4 lightViewProj{1};
    int shadowMapSize = 2048;
};

// The sky's post-processing effect of a camera, when it has one switched on.
struct PostEffectData {
    bool enabled = false;
    float exposure = 1;
    float saturation = 1;
    float bloom = 0;
    float haze = 0;
    Color hazeColor = Color::white();
};

struct ViewData {
    Mat4 view{1}, proj{1};
    Vec3 position{0};
    // Pixels of the scene target: x, y from the bottom left, width, height.
    int x = 0, y = 0, width = 1, height = 1;
    CameraClear clear = CameraClear::Skybox;
    Color background;
    // Inverse of proj * view, for the sky's view rays.
    Mat4 inverseViewProj{1};
    PostEffectData post;
};

struct FrameSetup {
    int screenWidth = 1, screenHeight = 1;
    QualityPreset preset;
    // The material kinds' detail maps (DetailMaps.h); set when some item has a kind.
    const Texture* detailMaps = nullptr;
};

// The sun's casters of one frame, split by whether they move. The still ones go into a
// map of their own that is kept from frame to frame and drawn again only when `stillChanged`
// (a still caster came, went or started moving, or the map's box moved); the moving ones
// are drawn each frame over a copy of it.
struct ShadowCasters {
    std::vector<DrawItem> still, moving;
    bool stillChanged = true;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string describe() const = 0;
    virtual void beginFrame(const FrameSetup& setup) = 0;
    // Fills the sun's shadow map from the casters (before the views that receive it).
    // Returns whether the still casters' map was drawn again this frame.
    virtual bool renderShadows(const SunData& sun, const ShadowCasters& casters) = 0;
    // One camera's view into the scene target; the sprites go after the blended surfaces.
    virtual void renderView(const ViewData& view, const Environment& env, const SunData& sun, const std::vector<PointLightData>& points,
                            const std::vector<DrawItem>& opaque, const std::vector<DrawItem>& transparent, const SpriteList& sprites,
                            const Canvas2D& worldText) = 0;
    // Scene target to screen; then the canvas over it.
    virtual void finishScene() = 0;
    virtual void drawCanvas(const Canvas2D& canvas) = 0;
    // The screen's pixels, rows from the top.
    virtual bool readScreen(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
    virtual int drawCalls() const = 0;
    virtual int triangles() const = 0;
    // This frame's whole mesh uploads and in-place vertex rewrites.
    virtual int meshUploads() const = 0;
    virtual int meshRewrites() const = 0;
};
