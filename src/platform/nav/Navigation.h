// The navigation mesh of the active scene, baked with Recast from its static colliders
// when the scene loads, and path queries on it with Detour. Reached as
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
    bool hasMesh() const;
    size_t polygonCount() const;
    const NavBakeSettings& settings() const { return settings_; }

    // The nearest point on the mesh within `range` (horizontally, and the agent's height
    // vertically); false when there is none.
    bool samplePosition(const Vec3& p, Vec3& onMesh, float range = 2.0f) const;
    // The corners of the shortest path from `from` to `to` (both ends included); a goal off
    // the mesh gives the path to the nearest point. False when no path starts or ends.
    bool findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
    // From `from` towards `to` along the surface, stopping at the mesh's edges.
    Vec3 moveAlongSurface(const Vec3& from, const Vec3& to) const;

    void input(Engine& engine) override;
    void sceneUnloading(Scene& scene) override;

    nav_detail::NavMeshData* data() const { return mesh_.get(); }

private:
    Engine& engine_;
    std::unique_ptr<nav_detail::NavMeshData> mesh_;
    NavBakeSettings settings_;
    bool needsBake_ = true;
};
