// The renderer as the engine's service and frame phase: it knows the cameras, renderers
// and lights, culls per camera (also without a GPU, so visibility works in logic tests),
// draws the scene and the 2D canvas, and writes screenshots at the end of the frame.
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Environment.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldSprites.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class Camera;
class Engine;
class Light;
class MeshRenderer;
class RenderBackend;
class ShadowBox;

struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;
    int shadowCasters = 0;
    // Of those, the ones drawn this frame because they move (the still ones are kept in a
    // map of their own), and whether that kept map was drawn again this frame.
    int movingShadowCasters = 0;
    bool stillShadowsRedrawn = false;
    // Meshes sent to the GPU whole, and meshes whose vertex buffer alone was rewritten.
    int meshUploads = 0;
    int meshRewrites = 0;
    // Cameras drawn with the sky's post-processing effect.
    int postEffects = 0;
    // Sprite sources (particle emitters) drawn, summed over the cameras, and their quads.
    int spriteRuns = 0;
    int spriteQuads = 0;
};

// A picture read back from the screen: RGBA, rows from the top.
struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // (0, 0, 0, 0) outside the picture.
    Color at(int x, int y) const;
};

class RenderService : public EngineSystem {
public:
    // Without a backend the service culls and records but draws nothing.
    RenderService(Engine& engine, std::unique_ptr<RenderBackend> backend, int width, int height);
    ~RenderService() override;

    bool hasGpu() const { return backend_ != nullptr; }
    // Draws from now on with `backend` (none: culls and records only). Meshes and
    // textures go up to the new one as its frames first draw them.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    // A line saying which GL implementation draws, or "none".
    std::string describeDevice() const;

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // The window changed size (the offscreen picture takes the new size too).
    void setScreenSize(int width, int height);

    QualitySettings& quality() { return quality_; }
    Environment& environment() { return environment_; }
    Canvas2D& canvas() { return canvas_; }
    const FrameStats& stats() const { return stats_; }

    // Writes the whole screen at its resolution to `file` (PNG) at the end of this frame,
    // after everything is drawn. An error is logged when it cannot be written.
    void captureScreenshot(const std::string& file);
    // The screen as drawn so far (empty without a GPU).
    ScreenPixels readScreen();
    // Writes now; false (with an error log) on failure.
    bool writeScreenshot(const std::string& file);

    // The sun this frame: the environment's, else the first enabled directional light.
    Light* sun() const;
    // Cameras in drawing order (by depth).
    std::vector<Camera*> camerasInOrder() const;
    // Every enabled camera, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Called by the components as they are enabled and disabled.
    void add(Camera& c);
    void remove(Camera& c);
    void add(MeshRenderer& r);
    void remove(MeshRenderer& r);
    void add(Light& l);
    void remove(Light& l);
    // Camera-facing sprites (particle emitters); a source leaves before it is destroyed.
    void add(SpriteSource& s);
    void remove(SpriteSource& s);
    // The sprites of one view, as drawFrame gathers them (also without a GPU, for tests
    // and benchmarks): every source inside `frustumViewProj` that has something to draw.
    void gatherSprites(const SpriteView& view, const Mat4& viewProj, SpriteList& out) const;

    void render(Engine& engine) override;
    void frameEnd(Engine& engine) override;
    void componentDestroyed(Component& c) override;
    // Forgets the scene's cameras, renderers and lights in one pass.
    void sceneUnloading(Scene& scene) override;

private:
    void drawFrame();
    void markVisible();  // the headless frame: which renderers a camera sees, nothing drawn
    // The material kinds' maps, read the first time a frame draws a kind.
    const Texture* detailMaps();

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    int width_, height_;
    QualitySettings quality_;
    Environment environment_;
    Canvas2D canvas_;
    FrameStats stats_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<SpriteSource*> sprites_;
    // What each list above holds, so adding searches no list (a scene of many renderers
    // was built in quadratic time) and removing what is already gone costs nothing.
    std::unordered_set<const void*> listedCameras_, listedRenderers_, listedLights_, listedSprites_;
    SpriteList spriteList_;
    std::vector<std::string> pendingShots_;
    std::shared_ptr<Texture> detailMaps_;
    bool detailTried_ = false;
    // The sun's box, and which still casters its kept map holds (0: none drawn yet).
    std::unique_ptr<ShadowBox> shadowBox_;
    uint64_t stillShadowKey_ = 0;
};
