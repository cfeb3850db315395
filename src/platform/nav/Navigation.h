// The navigation mesh of the active scene, baked with Recast from its static colliders
// on the scene's first frame when the scene has agents (or navigation settings), else on
// the first query; path queries on it with Detour. Reached as
// engine.services().get<Navigation>().
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/nav/NavMeshSurface.h"

#include <memory>
#include <vector>

class Engine;
class Scene;

namespace nav_detail {
struct NavMeshData;
}

class Navigation : public EngineSystem {
public:
    explicit Navigation(Engine& engine);
    ~Navigation() override;
    Navigation(const Navigation&) = delete;

    // Bakes the active scene now (the engine does it by itself after every scene load).
    bool bake();
    bool bake(Scene& scene, const NavBakeSettings& settings);
    // Bakes the active scene unless it has been baked since it loaded; true when it has a mesh.
    bool ensureMesh();
    // Wall-clock milliseconds of the last bake.
    double lastBakeMilliseconds() const { return lastBakeMs_; }
    bool hasMesh() const;
    size_t polygonCount() const;
    const NavBakeSettings& settings() const { return settings_; }

    // Queries bake the active scene first when it has not been baked since it loaded.
    // The nearest point on the mesh within `range` (horizontally, and the agent's height
    // vertically); false when there is none.
    bool samplePosition(const Vec3& p, Vec3& onMesh, float range = 2.0f);
    // The corners of the shortest path from `from` to `to` (both ends included); a goal off
    // the mesh gives the path to the nearest point. False when no path starts or ends.
    bool findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);
    // From `from` towards `to` along the surface, stopping at the mesh's edges.
    Vec3 moveAlongSurface(const Vec3& from, const Vec3& to);

    void input(Engine& engine) override;
    void sceneUnloading(Scene& scene) override;

    nav_detail::NavMeshData* data() const { return mesh_.get(); }

private:
    Engine& engine_;
    std::unique_ptr<nav_detail::NavMeshData> mesh_;
    NavBakeSettings settings_;
    bool needsBake_ = true;
    // The scene last searched for agents and surfaces and its structure then: a scene
    // without them is searched again only once something was added to it.
    const Scene* searched_ = nullptr;
    uint64_t searchedVersion_ = 0;
    double lastBakeMs_ = 0;
};

// The scene settings a bake of `scene` uses: its NavMeshSurface's, or the defaults.
NavBakeSettings navBakeSettingsOf(const Scene& scene);
// Whether a scene needs a mesh from its first frame: it has agents or navigation settings.
bool sceneUsesNavigation(const Scene& scene);
