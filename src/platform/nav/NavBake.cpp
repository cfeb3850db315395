// The Recast bake: voxelise the scenery, keep where an agent fits and can walk, turn
// that into polygons and hand them to Detour as one tile.
#include "platform/nav/NavBackend.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshSurface.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

namespace nav_detail {

namespace {
// rc* objects come from Recast's allocator and go back to it.
struct RcFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RcFree>;

// Set on walkable polygons by the bake and required by the query filter; the two must agree or no
// polygon is ever found.
constexpr unsigned short kWalkFlag = 1;
}  // namespace

// Searches a box of the given half extents around p, or the mesh's own extents when null. onMesh
// is written only on success.
dtPolyRef NavMeshData::nearest(const Vec3& p, Vec3& onMesh, const float* halfExtents) const {
    dtPolyRef ref = 0;
    float pos[3] = {p.x, p.y, p.z}, out[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both the
    // status and the reference are tested.
    if (dtStatusFailed(query->findNearestPoly(pos, halfExtents ? halfExtents : extents, &filter, &ref, out)) || !ref) return 0;
    onMesh = Vec3(out[0], out[1], out[2]);
    return ref;
}

// Runs the stages in a fixed order: height field, filters, compact field, regions, contours,
// polygons, detail mesh, Detour tile. Each failure returns null with a reason in problem, and the
// smart pointers free whatever was built so far.
std::unique_ptr<NavMeshData> buildNavMesh(const NavGeometry& geo, const NavBakeSettings& s, std::string& problem) {
    if (geo.empty()) {
        problem = "no static colliders to walk on";
        return nullptr;
    }
    rcContext ctx(false);
    rcConfig cfg{};
    // The lower limits keep the divisions by cs and ch below away from zero.
    cfg.cs = std::max(0.02f, s.cellSize);
    cfg.ch = std::max(0.01f, s.cellHeight);
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.0f);
    // World sizes become whole cells, rounded to the cautious side: height and radius up, climb
    // down. With ch 0.2, a height of 1.9 is 9.5 and becomes 10 cells, while a climb of 0.5 is 2.5
    // and becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Edge length is counted in cells: 12 world units at a cell size of 0.25 is 48.
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are in cells, so their world size follows cs: at 0.25, 8 by 8 cells cover 2 by
    // 2 units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Six is also the most vertices Detour allows in a polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    // Recast reads the vertices as one packed float array, so Vec3 has to be exactly three floats.
    // The empty check above is what makes element 0 valid.
    const float* verts = &geo.vertices[0].x;
    int nverts = static_cast<int>(geo.vertices.size());
    int ntris = static_cast<int>(geo.triangles.size() / 3);
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    // Room above the highest surface for an agent standing on it.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Caps the grid at 16 million columns before the height field is allocated.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long>(cfg.width) * cfg.height > 4000L * 4000L) {
        problem = "level too large for the cell size";
        return nullptr;
    }

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        problem = "out of memory for the height field";
        return nullptr;
    }
    // Zero is Recast's unwalkable area; the next call marks only triangles within the slope limit.
    // Steeper ones are still rasterised, so they block as obstacles.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, geo.triangles.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, geo.triangles.data(), areas.data(), ntris, *solid, cfg.walkableClimb)) {
        problem = "rasterising failed";
        return nullptr;
    }
    // This filter can make low obstacles such as kerbs walkable, so it runs first; the next two
    // then remove ledges and spots without headroom, including any it added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        problem = "building walkable regions failed";
        return nullptr;
    }
    // Each stage's input goes as soon as the next one holds what it needs, so the bake's
    // peak is one or two stages, not all of them.
    solid.reset();
    // Erosion pulls the walkable area in by the agent's radius, so a path can treat the agent as a
    // point. The regions are grown from the distance field, which must exist before them.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        problem = "building walkable regions failed";
        return nullptr;
    }

    RcPtr<rcContourSet> cset(rcAllocContourSet());
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    // Each build reads the result of the one before it. The detail mesh also samples heights from
    // the compact field, so chf has to live until this finishes.
    if (!cset || !pmesh || !dmesh || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        problem = "building polygons failed";
        return nullptr;
    }
    cset.reset();
    chf.reset();
    // An empty polygon mesh is not a Recast error, so it gets its own check and reason.
    if (pmesh->npolys == 0) {
        problem = "nothing walkable";
        return nullptr;
    }
    for (int i = 0; i < pmesh->npolys; ++i)
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;

    // params only borrows the arrays of pmesh and dmesh; both must stay alive until
    // dtCreateNavMeshData has copied them into its own block.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        problem = "Detour refused the polygons (too many vertices for one tile?)";
        return nullptr;
    }
    auto out = std::make_unique<NavMeshData>();
    out->mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands the block to the mesh once init succeeds. On failure it is still
    // ours, hence the dtFree.
    if (!out->mesh || dtStatusFailed(out->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        problem = "Detour could not load the mesh";
        return nullptr;
    }
    out->query.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh, so both live in the same NavMeshData. 4096 is the
    // size of its search node pool, which bounds how far one path search can spread.
    if (!out->query || dtStatusFailed(out->query->init(out->mesh.get(), 4096))) {
        problem = "Detour could not start a query";
        return nullptr;
    }
    out->filter.setIncludeFlags(kWalkFlag);
    out->filter.setExcludeFlags(0);
    // Default reach of nearest, as half sizes: at least 2 units each way, more for big agents. A
    // radius of 0.75 gives 3 sideways, and a height of 2.5 gives 2.5 up and down.
    out->extents[0] = out->extents[2] = std::max(2.0f, s.agentRadius * 4);
    out->extents[1] = std::max(2.0f, s.agentHeight);
    out->polygons = pmesh->npolys;
    return out;
}

}  // namespace nav_detail
