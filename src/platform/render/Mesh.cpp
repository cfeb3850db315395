/*
 * Keeps a mesh's arrays, bounds and change counters in step. The setters replace a whole array and
 * raise the version; new vertices also refresh the bounds, and new vertices or triangles drop the
 * coarser mesh. Vertices have to be set before triangles, because indices are checked against the
 * vertices held at that moment.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace {
// The counter is atomic, so meshes made on different threads get different ids.
uint64_t nextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Bounds Bounds::transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1));
    Vec3 e{0};
    // Each new half-size adds up what the box's three axes reach along it: a unit cube turned 45
    // degrees about Y gets 0.5 * 0.707 + 0.5 * 0.707 = 0.707 along X.
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k) e[axis] += std::fabs(m[k][axis]) * extents[k];
    return {c, e};
}

Mesh::Mesh() : id_(nextMeshId()) {}

// The copy takes an id of its own and its counters start again at 1; the coarser mesh is shared,
// not copied.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      triangles_(other.triangles_),
      bounds_(other.bounds_),
      lowDetail_(other.lowDetail_),
      id_(nextMeshId()) {}

void Mesh::setVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    recalculateBounds();
    lowDetail_.reset();
    ++version_;
}

void Mesh::setNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    ++version_;
}

void Mesh::setUV(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::setTriangles(std::vector<uint32_t> t) {
    if (t.size() % 3 != 0)
        throw std::invalid_argument("mesh " + name + ": triangle index count " + std::to_string(t.size()) + " is not a multiple of 3");
    // All indices are checked before the list is replaced, so a throw leaves the old triangles in
    // place.
    for (uint32_t i : t)
        if (i >= vertices_.size())
            throw std::invalid_argument("mesh " + name + ": triangle index " + std::to_string(i) + " is outside its " +
                                        std::to_string(vertices_.size()) + " vertices");
    triangles_ = std::move(t);
    lowDetail_.reset();
    ++version_;
    ++triangleVersion_;
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> n(vertices_.size(), Vec3(0));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Clockwise front faces in a left-handed frame: this cross product points outwards.
        Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in a shared vertex's normal.
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    // A vertex that no triangle uses has a zero sum, which a plain normalize would turn into NaN.
    for (auto& v : n) v = math::normalizeOrZero(v);
    setNormals(std::move(n));
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}
