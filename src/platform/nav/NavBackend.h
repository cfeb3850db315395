// Detour-side state of the navigation mesh. Only the nav module's .cpp files include it.
#pragma once

#include "platform/core/Math.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>

namespace nav_detail {

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

struct NavMeshData {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
    dtQueryFilter filter;
    float extents[3] = {2, 4, 2};
    int polygons = 0;

    // The polygon nearest to p, and the nearest point on it; 0 when none is in reach.
    dtPolyRef nearest(const Vec3& p, Vec3& onMesh, const float* halfExtents = nullptr) const;
};

}  // namespace nav_detail

struct NavBakeSettings;
struct NavGeometry;

namespace nav_detail {
// Builds a mesh from world-space triangles; null (and a reason) when nothing walkable is found.
std::unique_ptr<NavMeshData> buildNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings, std::string& problem);
}  // namespace nav_detail
