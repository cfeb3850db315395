// The navigation service: baking at scene load, and path, sample and surface queries.
#include "platform/nav/Navigation.h"

#include "platform/core/Engine.h"
#include "platform/nav/NavBackend.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"

#include <fmt/format.h>

#include <chrono>

using nav_detail::NavMeshData;

namespace {
// Sizes the stack buffers in findPath, for the polygons of a route and for its corners alike.
constexpr int kMaxPolys = 512;
}

// Registering lets the engine call input and sceneUnloading. The engine is held by reference and
// must outlive this service, whose destructor unregisters it.
Navigation::Navigation(Engine& engine) : engine_(engine) { engine_.addSystem(*this); }

Navigation::~Navigation() { engine_.removeSystem(*this); }

NavBakeSettings navBakeSettingsOf(const Scene& scene) {
    NavBakeSettings settings;
    if (auto* surface = scene.findObjectOfType<NavMeshSurface>(true)) settings = surface->settings();
    return settings;
}

bool sceneUsesNavigation(const Scene& scene) {
    return scene.findObjectOfType<NavMeshAgent>(true) || scene.findObjectOfType<NavMeshSurface>(true);
}

bool Navigation::bake() {
    Scene& scene = engine_.activeScene();
    return bake(scene, navBakeSettingsOf(scene));
}

// A failed bake clears needsBake_ too, so a scene without walkable ground is not baked again on
// every query.
bool Navigation::ensureMesh() {
    if (needsBake_) bake();
    return mesh_ != nullptr;
}

bool Navigation::bake(Scene& scene, const NavBakeSettings& settings) {
    needsBake_ = false;
    // Kept because samplePosition later needs the agent height this mesh was baked for.
    settings_ = settings;
    auto started = std::chrono::steady_clock::now();
    NavGeometry geo;
    geo.addScene(scene);
    std::string problem;
    // The old mesh is replaced even when the build fails, so queries never answer from outdated
    // scenery.
    mesh_ = nav_detail::buildNavMesh(geo, settings, problem);
    lastBakeMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!mesh_) {
        // A scene without walkable scenery (a menu) is normal; only say so when it had some.
        if (geo.sourceCount > 0)
            engine_.log().write(LogLevel::Warning, fmt::format("No navigation mesh for scene '{}': {}", scene.name(), problem));
        return false;
    }
    return true;
}

bool Navigation::hasMesh() const { return mesh_ != nullptr; }

size_t Navigation::polygonCount() const { return mesh_ ? static_cast<size_t>(mesh_->polygons) : 0; }

// onMesh is written only on success; NavMeshAgent::Warp relies on that to fall back to its own
// position.
bool Navigation::samplePosition(const Vec3& p, Vec3& onMesh, float range) {
    if (!ensureMesh()) return false;
    // With range 1 and agent height 2 the search reaches 1 sideways and 2 up and down, so a point
    // at head height still finds the floor.
    float ext[3] = {range, std::max(range, settings_.agentHeight), range};
    Vec3 found;
    if (!mesh_->nearest(p, found, ext)) return false;
    onMesh = found;
    return true;
}

// Works in two stages: Detour first finds the chain of polygons from start to goal, then pulls a
// straight line through it to get the corners. corners is emptied first, so it stays empty on each
// failure.
bool Navigation::findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
    corners.clear();
    if (!ensureMesh()) return false;
    Vec3 start, end;
    // Both ends are snapped to the mesh, so the first corner is the snapped start and may differ a
    // little from `from`. A zero reference means no polygon was near.
    dtPolyRef startRef = mesh_->nearest(from, start);
    dtPolyRef endRef = mesh_->nearest(to, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPolys];
    int npolys = 0;
    if (dtStatusFailed(mesh_->query->findPath(startRef, endRef, &start.x, &end.x, &mesh_->filter, polys, &npolys, kMaxPolys)) ||
        npolys == 0)
        return false;
    // A partial path ends at the polygon nearest the goal; aim at its closest point.
    if (polys[npolys - 1] != endRef) {
        bool over = false;
        // Replaces the snapped goal in end, which lies outside the polygons found and would not
        // suit the straight path below.
        mesh_->query->closestPointOnPoly(polys[npolys - 1], &to.x, &end.x, &over);
    }
    float straight[kMaxPolys * 3];
    int count = 0;
    if (dtStatusFailed(mesh_->query->findStraightPath(&start.x, &end.x, polys, npolys, straight, nullptr, nullptr, &count, kMaxPolys)))
        return false;
    for (int i = 0; i < count; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return !corners.empty();
}

// Without a mesh, or with no polygon near `from`, the move goes through unchecked and `to` comes
// back. If the query itself fails, the caller stays at `from`.
Vec3 Navigation::moveAlongSurface(const Vec3& from, const Vec3& to) {
    if (!ensureMesh()) return to;
    Vec3 start;
    dtPolyRef ref = mesh_->nearest(from, start);
    if (!ref) return to;
    float result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    if (dtStatusFailed(mesh_->query->moveAlongSurface(ref, &start.x, &to.x, &mesh_->filter, result, visited, &nvisited, 16))) return from;
    Vec3 out(result[0], result[1], result[2]);
    // moveAlongSurface keeps the start height; put the point back on the polygon it reached.
    if (nvisited > 0) {
        // Starts from the height already there, so a failed height lookup leaves the point
        // unchanged.
        float h = out.y;
        if (dtStatusSucceed(mesh_->query->getPolyHeight(visited[nvisited - 1], result, &h))) out.y = h;
    }
    return out;
}

void Navigation::input(Engine&) {
    // Scenes without agents pay for no bake; a query made later bakes them then.
    if (!needsBake_) return;
    // Searching every object each frame would be wasteful, so the search is repeated only when the
    // scene or its structure version differs from the last one.
    const Scene& scene = engine_.activeScene();
    if (&scene == searched_ && scene.structureVersion() == searchedVersion_) return;
    searched_ = &scene;
    searchedVersion_ = scene.structureVersion();
    if (sceneUsesNavigation(scene)) bake();
}

void Navigation::sceneUnloading(Scene&) {
    // Forgotten because a later scene could be allocated at the same address with the same version
    // and be taken for one already searched.
    searched_ = nullptr;
    mesh_.reset();
    needsBake_ = true;
}
