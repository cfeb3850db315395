/*
 * Draws each frame from the cameras, renderers, lights and sprite sources that have been added to
 * it. render() resets the counts and visibility; drawFrame() then prepares each live renderer
 * once, draws the sun's shadows and goes through the cameras in order, culling, sorting and
 * handing lists to the backend. frameEnd() follows with the canvas, the waiting screenshots and a
 * fresh canvas. Without a backend, markVisible() does only the culling, so visibility still works.
 * The lists hold plain pointers, so an object must be taken out before it is destroyed.
 */
#include "platform/render/RenderService.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DetailMaps.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkySystem.h"
#include "platform/render/detail/Frustum.h"
#include "platform/render/detail/RenderBackend.h"
#include "platform/render/detail/ScreenshotWriter.h"
#include "platform/render/detail/ShadowBox.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

// A position outside the picture gives the clear colour, so callers need no range check, and an
// empty picture gives it everywhere.
Color ScreenPixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // Rows follow one another with four bytes a pixel: in a picture 4 wide, pixel (1, 2) starts at
    // (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f, rgba[i + 3] / 255.f};
}

RenderService::RenderService(Engine& engine, std::unique_ptr<RenderBackend> backend, int width, int height)
    : engine_(engine),
      backend_(std::move(backend)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      shadowBox_(std::make_unique<ShadowBox>()) {
    // The presets follow what draws: a CPU rasteriser gets its own.
    if (backend_) quality_.setRenderer(QualitySettings::classify(backend_->describe()));
    // Opens the canvas at once, since frameEnd() opens the next one only after a frame has been
    // drawn.
    canvas_.beginFrame(width_, height_);
}

RenderService::~RenderService() = default;

void RenderService::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    // With no backend the earlier renderer class stays, and so do its presets.
    if (backend_) quality_.setRenderer(QualitySettings::classify(backend_->describe()));
}

std::string RenderService::describeDevice() const { return backend_ ? backend_->describe() : "none"; }

// A minimised window may report 0; at least 1 keeps the aspect ratio's division valid. The canvas
// takes the new size when frameEnd() next opens it.
void RenderService::setScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Only queues the name: the picture is written in frameEnd(), once the canvas is drawn over the
// scene.
void RenderService::captureScreenshot(const std::string& file) { pendingShots_.push_back(file); }

ScreenPixels RenderService::readScreen() {
    ScreenPixels p;
    // A failed read may have filled in part of the result, so it is cleared to an empty picture.
    if (backend_ && !backend_->readScreen(p.width, p.height, p.rgba)) p = {};
    return p;
}

bool RenderService::writeScreenshot(const std::string& file) {
    if (!backend_) {
        engine_.log().write(LogLevel::Error, fmt::format("Screenshot {} not written: no renderer", file));
        return false;
    }
    ScreenPixels p = readScreen();
    std::string error;
    if (!writePng(file, p.width, p.height, p.rgba, error)) {
        engine_.log().write(LogLevel::Error, fmt::format("Screenshot {} not written: {}", file, error));
        return false;
    }
    return true;
}

namespace {
// The set answers whether an item is listed without a search, while the vector keeps the order of
// adding. Both must change together: a pointer left in one alone would block a later add or be
// used after its object is gone.
template <class T>
void addUnique(std::vector<T*>& list, std::unordered_set<const void*>& listed, T& item) {
    if (listed.insert(&item).second) list.push_back(&item);
}
template <class T>
void erase(std::vector<T*>& list, std::unordered_set<const void*>& listed, T& item) {
    // An item not listed skips the search through the vector, so removing it twice does no harm.
    if (listed.erase(&item)) std::erase(list, &item);
}
// Takes the scene's entries out of a list and its set in one pass.
template <class T, class InScene>
void eraseScene(std::vector<T*>& list, std::unordered_set<const void*>& listed, InScene inScene) {
    std::erase_if(list, [&](T* item) {
        if (!inScene(item)) return false;
        listed.erase(item);
        return true;
    });
}
bool live(const Component& c) { return c.isActiveAndEnabled() && !c.destroyRequested(); }
}  // namespace

void RenderService::add(Camera& c) { addUnique(cameras_, listedCameras_, c); }
void RenderService::remove(Camera& c) { erase(cameras_, listedCameras_, c); }
void RenderService::add(MeshRenderer& r) { addUnique(renderers_, listedRenderers_, r); }
void RenderService::remove(MeshRenderer& r) {
    // render() clears the flag only for listed renderers, so one that leaves while seen would stay
    // visible for good.
    r.visible_ = false;
    erase(renderers_, listedRenderers_, r);
}
void RenderService::add(Light& l) { addUnique(lights_, listedLights_, l); }
void RenderService::remove(Light& l) { erase(lights_, listedLights_, l); }
void RenderService::add(SpriteSource& s) { addUnique(sprites_, listedSprites_, s); }
void RenderService::remove(SpriteSource& s) { erase(sprites_, listedSprites_, s); }

// Collects the sprites one camera sees, farthest first, as runs of vertices that share a texture
// and blending. Sources outside the view are skipped before they build anything.
void RenderService::gatherSprites(const SpriteView& view, const Mat4& viewProj, SpriteList& out) const {
    out.clear();
    Frustum frustum = Frustum::fromMatrix(viewProj);
    for (SpriteSource* s : sprites_) {
        Bounds b;
        if (!s->spriteBounds(b) || !frustum.intersects(b)) continue;
        size_t first = out.vertices.size();
        s->appendSprites(view, out.vertices);
        // A source that added no vertices gets no run, so empty runs never reach the backend.
        if (out.vertices.size() == first) continue;
        float depth = glm::dot(b.center - view.position, view.forward);
        out.runs.push_back({s->spriteTexture(), s->spriteBlend(), first, out.vertices.size() - first, depth});
    }
    // A stable sort keeps sources at equal depth in their order of adding, so they do not swap
    // from frame to frame and flicker.
    std::stable_sort(out.runs.begin(), out.runs.end(), [](const SpriteRun& a, const SpriteRun& b) { return a.viewDepth > b.viewDepth; });
    if (out.runs.size() < 2) return;
    // The vertices laid out in that order, so that neighbours of one texture and blending
    // draw as one run: the same triangles in the same order.
    out.spare.clear();
    size_t kept = 0;
    for (size_t i = 0; i < out.runs.size(); ++i) {
        // Taken as a copy because the merged runs are written back into the same vector. kept
        // never passes i, so no run is overwritten before it is read.
        SpriteRun run = out.runs[i];
        size_t first = out.spare.size();
        auto from = out.vertices.begin() + static_cast<std::ptrdiff_t>(run.firstVertex);
        out.spare.insert(out.spare.end(), from, from + static_cast<std::ptrdiff_t>(run.vertexCount));
        SpriteRun* last = kept ? &out.runs[kept - 1] : nullptr;
        if (last && last->texture == run.texture && last->blend == run.blend) {
            // This run's vertices were just appended right behind the last run's, so raising the
            // count is enough. Four sorted runs with textures A, A, B, A, the same blending and 6
            // vertices each become A 12, B 6, A 6; the last A stays apart because B must be drawn
            // between them.
            last->vertexCount += run.vertexCount;
            continue;
        }
        run.firstVertex = first;
        out.runs[kept++] = run;
    }
    out.runs.resize(kept);
    // Swapping rather than copying keeps both buffers' memory for the next camera.
    out.vertices.swap(out.spare);
}

void RenderService::componentDestroyed(Component& c) {
    if (auto* cam = dynamic_cast<Camera*>(&c)) remove(*cam);
    else if (auto* r = dynamic_cast<MeshRenderer*>(&c)) remove(*r);
    else if (auto* l = dynamic_cast<Light*>(&c)) remove(*l);
    // Tested apart from the chain above, since a component of one of those types could be a sprite
    // source too.
    if (auto* sprite = dynamic_cast<SpriteSource*>(&c)) remove(*sprite);
}

// Drops the scene's entries in one pass over each list instead of one search per object. It reads
// each component's game object, so it must run while the scene's objects still exist.
void RenderService::sceneUnloading(Scene& scene) {
    auto inScene = [&](Component* c) { return &c->gameObject().scene() == &scene; };
    // Done before the lists are cut, as render() no longer reaches these renderers afterwards.
    for (MeshRenderer* r : renderers_)
        if (inScene(r)) r->visible_ = false;
    eraseScene(renderers_, listedRenderers_, inScene);
    eraseScene(cameras_, listedCameras_, inScene);
    eraseScene(lights_, listedLights_, inScene);
    eraseScene(sprites_, listedSprites_, [&](SpriteSource* s) {
        auto* c = dynamic_cast<Component*>(s);
        // A source that is not a component has no scene to compare, so it is dropped as well.
        return !c || inScene(c);
    });
}

// The environment's chosen sun wins while it is live; otherwise the first live directional light
// in order of adding is taken. Null means that no sun lights the frame.
Light* RenderService::sun() const {
    if (Light* s = environment_.sun.get(); s && live(*s)) return s;
    for (Light* l : lights_)
        if (l->type == LightType::Directional && live(*l)) return l;
    return nullptr;
}

std::vector<Camera*> RenderService::camerasInOrder() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_)
        if (live(*c)) out.push_back(c);
    // Lower depth draws first, so a higher one lands on top. Cameras of equal depth keep their
    // order of adding.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

namespace {

// A mesh's next coarser version draws below this fraction of the size the one before it
// switched at: each one's outline is then off by about half a pixel where it starts.
constexpr float kCoarserStep = 0.4f;

// One renderer's data for the frame, worked out once and shared by the shadow pass and all
// cameras. Each camera copies the item before setting its depth and choosing a coarser mesh.
struct Prepared {
    MeshRenderer* renderer;
    DrawItem item;
    Bounds bounds;
    bool still = false;  // drawn the same for kStillFrames frames
};

// A renderer that has drawn the same for this many frames in a row is a still caster.
// A moving platform that stops for a moment stays a moving one; a pressed button joins
// the still ones again two seconds after it stops.
constexpr int kStillFrames = 120;

// Multiplying after the exclusive-or makes the order of the values count, so the same casters
// listed in another order give another key.
uint64_t mixKey(uint64_t key, uint64_t value) { return (key ^ value) * 0x100000001b3ull; }

}  // namespace

const Texture* RenderService::detailMaps() {
    if (!detailTried_) {
        // Set before the attempt, so a missing database or a faulty map is not tried again, and
        // logged again, every frame.
        detailTried_ = true;
        if (auto* assets = engine_.services().find<AssetDatabase>()) {
            DetailMaps maps = loadDetailMaps(*assets);
            for (const auto& problem : maps.problems)
                engine_.log().write(LogLevel::Error, fmt::format("Detail map left flat: {}", problem));
            detailMaps_ = std::move(maps.texture);
        }
    }
    return detailMaps_.get();
}

void RenderService::render(Engine&) {
    stats_ = {};
    // Culling only ever sets the flag, so it has to be cleared for all renderers first.
    for (MeshRenderer* r : renderers_) r->visible_ = false;
    drawFrame();
}

void RenderService::markVisible() {
    // Without a GPU only what is seen matters (it drives work that runs while seen): each
    // live renderer's world box against each camera's view, and nothing made for drawing.
    const QualityPreset& preset = quality_.preset();
    std::vector<Camera*> cams = camerasInOrder();
    stats_.cameras = static_cast<int>(cams.size());
    if (cams.empty()) return;
    // The same sizes as in drawFrame(), so visibility agrees with what a GPU run would show: a
    // screen 1280 wide at a scale of 0.75 gives 960, and a camera with half of that width gets
    // 480.
    int sceneW = std::max(1, static_cast<int>(static_cast<float>(width_) * preset.renderScale));
    int sceneH = std::max(1, static_cast<int>(static_cast<float>(height_) * preset.renderScale));
    std::vector<Frustum> frusta;
    frusta.reserve(cams.size());
    for (Camera* cam : cams) {
        int w = std::max(1, static_cast<int>(cam->rect.z * static_cast<float>(sceneW)));
        int h = std::max(1, static_cast<int>(cam->rect.w * static_cast<float>(sceneH)));
        float aspect = static_cast<float>(w) / static_cast<float>(h);
        float farClip = std::min(cam->farClipPlane, preset.drawDistance);
        // The inner max keeps the upper limit above 0.01, as std::clamp needs. With a far plane of
        // 0.005 a near plane of 0.3 becomes 0.02, and the far plane is then raised to 0.03, so the
        // projection never divides by zero depth.
        float nearClip = std::clamp(cam->nearClipPlane, 0.01f, std::max(0.02f, farClip - 0.01f));
        Mat4 proj = glm::perspective(glm::radians(cam->fieldOfView), aspect, nearClip, std::max(farClip, nearClip + 0.01f));
        frusta.push_back(Frustum::fromMatrix(proj * cam->drawnViewMatrix()));
        if (const auto* fx = cam->gameObject().getComponent<SkyPostEffect>(); fx && live(*fx) && preset.postEffects) ++stats_.postEffects;
    }
    for (MeshRenderer* r : renderers_) {
        if (!live(*r)) continue;
        MeshFilter* f = r->filter();
        const Mesh* mesh = f ? f->sharedMesh() : nullptr;
        if (!mesh || mesh->triangles().empty()) continue;
        Bounds bounds = mesh->bounds().transformed(r->transform().drawnMatrix());
        for (const Frustum& frustum : frusta)
            if (frustum.intersects(bounds)) {
                r->visible_ = true;
                ++stats_.visibleRenderers;
                // A renderer seen by several cameras counts once.
                break;
            }
    }
}

void RenderService::drawFrame() {
    if (!backend_) {
        markVisible();
        return;
    }
    const QualityPreset& preset = quality_.preset();
    std::vector<Camera*> cams = camerasInOrder();
    stats_.cameras = static_cast<int>(cams.size());

    // Every live renderer once: its mesh, material, matrix and world box.
    std::vector<Prepared> all;
    all.reserve(renderers_.size());
    bool anyDetail = false;
    for (MeshRenderer* r : renderers_) {
        if (!live(*r)) continue;
        MeshFilter* f = r->filter();
        const Mesh* mesh = f ? f->sharedMesh() : nullptr;
        // A renderer without a mesh or triangles is left out here, so the passes below can use
        // item.mesh unchecked.
        if (!mesh || mesh->triangles().empty()) continue;
        Prepared p{r, {}, {}};
        p.item.mesh = mesh;
        p.item.material = &r->sharedMaterial();
        p.item.model = r->transform().drawnMatrix();
        Color mc = p.item.material->drawColor();
        // The renderer's tint goes into the item, not the material, so renderers sharing a
        // material can still differ in colour.
        p.item.color = {mc.r * r->color.r, mc.g * r->color.g, mc.b * r->color.b, mc.a * r->color.a};
        p.item.castShadows = r->castShadows;
        p.item.receiveShadows = r->receiveShadows;
        // The renderer's own detail kind wins over the material's.
        DetailKind kind = r->detail != DetailKind::None ? r->detail : p.item.material->detail;
        if (kind != DetailKind::None) {
            p.item.detailLayer = detailLayer(kind);
            p.item.occlusion = glm::clamp(r->occlusion, Vec4(0), Vec4(1));
            anyDetail = true;
        }
        p.bounds = mesh->bounds().transformed(p.item.model);
        // A renderer seen for the first time counts as still: most of a level never moves,
        // and what does leaves the kept shadow map on its first step.
        if (!r->lastMesh_) r->stillFrames_ = kStillFrames;
        else if (r->lastMesh_ == mesh && r->lastMeshVersion_ == mesh->version() && r->lastDrawn_ == p.item.model)
            r->stillFrames_ = std::min(r->stillFrames_ + 1, kStillFrames);
        else r->stillFrames_ = 0;
        // Remembered after the comparison above, which needs last frame's values. A changed mesh,
        // mesh version or matrix sets the count back to 0, and it takes 120 unchanged frames to be
        // still again.
        r->lastMesh_ = mesh;
        r->lastMeshVersion_ = mesh->version();
        r->lastDrawn_ = p.item.model;
        p.still = r->stillFrames_ >= kStillFrames;
        all.push_back(p);
    }

    SunData sunData;
    if (Light* s = sun()) {
        sunData.present = true;
        sunData.direction = s->direction();
        sunData.color = s->color;
        sunData.intensity = s->intensity;
        int lightMode = s->shadows == LightShadows::None ? 0 : s->shadows == LightShadows::Hard ? 1 : 2;
        int globalMode = static_cast<int>(quality_.shadows());
        // The smaller mode wins: a soft light (2) under a hard-only setting (1) gets hard shadows,
        // and either side at 0 turns them off.
        sunData.shadowMode = std::min(lightMode, globalMode);
        sunData.shadowStrength = s->shadowStrength;
        sunData.shadowMapSize = quality_.shadowMapSize();
    }

    // The detail maps are asked for only when some live renderer uses a detail kind, so other
    // scenes never load them.
    if (backend_) backend_->beginFrame({width_, height_, preset, anyDetail ? detailMaps() : nullptr});

    // Shadows follow the main camera (else the first that draws).
    Camera* shadowCam = Camera::main(engine_);
    // Falls back to the first live camera by depth; with no camera at all the shadow pass is
    // skipped.
    if (!shadowCam || !live(*shadowCam)) shadowCam = cams.empty() ? nullptr : cams.front();
    if (sunData.present && sunData.shadowMode > 0 && shadowCam) {
        const Transform& eye = shadowCam->transform();
        bool boxMoved = false;
        sunData.lightViewProj = shadowBox_->fit(sunData.direction, eye.drawnPosition(), eye.drawnRotation() * Vec3(0, 0, 1),
                                                preset.shadowDistance, sunData.shadowMapSize, boxMoved);
        Frustum box = Frustum::fromMatrix(sunData.lightViewProj);
        ShadowCasters casters;
        // Which still casters the kept map holds: the same key, the same map.
        uint64_t key = 0xcbf29ce484222325ull;
        for (auto& p : all) {
            // Casters outside the sun's box cannot reach the shadow map, and transparent materials
            // throw no shadow.
            if (!p.item.castShadows || p.item.material->transparent() || !box.intersects(p.bounds)) continue;
            auto& list = p.still ? casters.still : casters.moving;
            list.push_back(p.item);
            // Shadows are soft and small: the coarse version throws the same one.
            if (const Mesh* low = p.item.mesh->lowDetail().get()) list.back().mesh = low;
            // Only still casters enter the key, so one that moves can be redrawn each frame
            // without making the kept map stale. Their matrices are not needed: a changed matrix
            // takes a caster out of the still list, which changes the key.
            if (p.still) {
                key = mixKey(key, reinterpret_cast<uintptr_t>(p.renderer));
                // The mesh drawn into the map, which may be the coarse one; its version catches
                // changes made to the same mesh object.
                key = mixKey(key, reinterpret_cast<uintptr_t>(list.back().mesh));
                key = mixKey(key, list.back().mesh->version());
            }
        }
        key = mixKey(key, casters.still.size());
        // The kept map is out of date when the box moved, even with the same casters, or when the
        // set of still casters changed.
        casters.stillChanged = boxMoved || key != stillShadowKey_;
        stillShadowKey_ = key;
        stats_.shadowCasters = static_cast<int>(casters.still.size() + casters.moving.size());
        stats_.movingShadowCasters = static_cast<int>(casters.moving.size());
        stats_.stillShadowsRedrawn = backend_ ? backend_->renderShadows(sunData, casters) : casters.stillChanged;
    } else {
        sunData.shadowMode = 0;
        // Shadows back on later start from a new box and map.
        shadowBox_->reset();
        stillShadowKey_ = 0;
    }

    std::vector<PointLightData> points;
    for (Light* l : lights_)
        if (l->type == LightType::Point && live(*l)) points.push_back({l->transform().drawnPosition(), l->color, l->intensity, l->range});

    int sceneW = std::max(1, static_cast<int>(static_cast<float>(width_) * preset.renderScale));
    int sceneH = std::max(1, static_cast<int>(static_cast<float>(height_) * preset.renderScale));
    for (Camera* cam : cams) {
        ViewData view;
        // The camera's rect holds fractions of the scaled scene, not of the screen: x = 0.5 in a
        // scene 960 wide starts at 480.
        view.x = static_cast<int>(cam->rect.x * static_cast<float>(sceneW));
        view.y = static_cast<int>(cam->rect.y * static_cast<float>(sceneH));
        view.width = std::max(1, static_cast<int>(cam->rect.z * static_cast<float>(sceneW)));
        view.height = std::max(1, static_cast<int>(cam->rect.w * static_cast<float>(sceneH)));
        float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
        float farClip = std::min(cam->farClipPlane, preset.drawDistance);
        float nearClip = std::clamp(cam->nearClipPlane, 0.01f, std::max(0.02f, farClip - 0.01f));
        view.view = cam->drawnViewMatrix();
        view.proj = glm::perspective(glm::radians(cam->fieldOfView), aspect, nearClip, std::max(farClip, nearClip + 0.01f));
        view.position = cam->transform().drawnPosition();
        view.clear = cam->clearFlags;
        view.background = cam->backgroundColor;
        if (const auto* fx = cam->gameObject().getComponent<SkyPostEffect>(); fx && live(*fx) && preset.postEffects) {
            // Exposure, saturation, bloom and haze come from the camera's effect, but the horizon
            // colour comes from the shared environment.
            view.post = {true, fx->exposure, fx->saturation, fx->bloom, fx->haze, environment_.skyHorizon};
            ++stats_.postEffects;
        }
        Mat4 vp = view.proj * view.view;
        view.inverseViewProj = glm::inverse(vp);
        Frustum frustum = Frustum::fromMatrix(vp);
        // The view's half height at one unit of distance, for sizes on screen.
        float halfHeight = std::tan(glm::radians(cam->fieldOfView) * 0.5f);

        std::vector<DrawItem> opaque, transparent;
        for (auto& p : all) {
            if (!frustum.intersects(p.bounds)) continue;
            p.renderer->visible_ = true;
            if (!backend_) continue;
            // A copy, because depth and detail level differ between cameras and the prepared item
            // serves them all.
            DrawItem item = p.item;
            // View space looks along -Z, so the sign is turned to make depth grow with distance in
            // front of the camera.
            item.viewDepth = -(view.view * Vec4(p.bounds.center, 1)).z;
            if (item.mesh->lowDetail()) {
                // Each coarser version in turn, the next at a smaller size.
                float size = glm::length(p.bounds.extents) / (std::max(item.viewDepth, 0.01f) * halfHeight);
                // Say the limit is 0.15, the extents' length 1 and the field of view 60 degrees
                // (half height 0.577). At depth 10 the size is 0.17 and the full mesh stays; at
                // depth 20 it is 0.087, so the first coarser version draws, but not the second,
                // whose limit is 0.15 * 0.4 = 0.06.
                float below = preset.lowDetailBelow;
                for (const Mesh* low = item.mesh->lowDetail().get(); low && size < below; low = low->lowDetail().get()) {
                    item.mesh = low;
                    below *= kCoarserStep;
                }
            }
            (item.material->transparent() ? transparent : opaque).push_back(item);
        }
        // Without a GPU only what is seen matters (it drives work that runs while seen).
        if (!backend_) continue;
        // Opaque grouped by material and mesh to save state changes; blended back to front.
        std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            // The addresses serve only to bring equal materials and meshes together; the order
            // between groups has no meaning.
            return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
        });
        std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });

        // The nearest point lights whose reach touches the view.
        std::vector<PointLightData> near;
        // Tests a box reaching the light's range to each side, so a light outside the view still
        // counts when its reach enters it.
        for (const auto& pl : points)
            if (frustum.intersects({pl.position, Vec3(pl.range)})) near.push_back(pl);
        std::sort(near.begin(), near.end(), [&](const PointLightData& a, const PointLightData& b) {
            return glm::length(a.position - view.position) < glm::length(b.position - view.position);
        });
        // Cut after sorting, so the eight nearest to this camera stay; another camera may keep
        // others.
        if (near.size() > 8) near.resize(8);

        // Sprites are built only when something draws them: a headless run updates its
        // emitters but never makes their quads.
        spriteList_.clear();
        if (backend_ && !sprites_.empty()) {
            const Transform& eye = cam->transform();
            Quat rot = eye.drawnRotation();
            // The camera's right, up and forward axes in world space; gatherSprites() measures
            // depth along the last.
            SpriteView sv{view.position, rot * Vec3(1, 0, 0), rot * Vec3(0, 1, 0), rot * Vec3(0, 0, 1)};
            gatherSprites(sv, vp, spriteList_);
            // Added up over the cameras, because the one sprite list is refilled for each of them.
            stats_.spriteRuns += static_cast<int>(spriteList_.runs.size());
            stats_.spriteQuads += static_cast<int>(spriteList_.vertices.size() / 6);
        }

        if (backend_) backend_->renderView(view, environment_, sunData, near, opaque, transparent, spriteList_, canvas_);
    }
    // Counted after all cameras, so a renderer seen by two of them counts once.
    for (const auto& p : all)
        if (p.renderer->visible_) ++stats_.visibleRenderers;
    if (backend_) backend_->finishScene();
}

void RenderService::frameEnd(Engine&) {
    if (backend_) {
        // The canvas goes on before the counts are read and the screenshots taken, so both include
        // the interface.
        backend_->drawCanvas(canvas_);
        stats_.drawCalls = backend_->drawCalls();
        stats_.triangles = backend_->triangles();
        stats_.meshUploads = backend_->meshUploads();
        stats_.meshRewrites = backend_->meshRewrites();
    }
    std::vector<std::string> shots;
    // Empties the queue before writing, so each request is tried once; a failed one is logged and
    // not repeated.
    shots.swap(pendingShots_);
    for (const auto& file : shots) writeScreenshot(file);
    canvas_.beginFrame(width_, height_);
}
