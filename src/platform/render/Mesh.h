// Geometry to draw: positions, normals, texture coordinates and triangles. Game code may
// rewrite vertices and coordinates every frame; the renderer uploads what changed.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An axis-aligned box by centre and half-size.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    // The box around this one after a transform.
    Bounds transformed(const Mat4& m) const;
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    size_t vertexCount() const { return vertices_.size(); }

    // Setting vertices recomputes the bounds. Normals and coordinates whose count differs
    // from the vertex count are drawn as zero.
    void setVertices(std::vector<Vec3> v);
    void setNormals(std::vector<Vec3> n);
    void setUV(std::vector<Vec2> uv);
    // Indices into the vertices, three per triangle, clockwise seen from the front.
    // Throws std::invalid_argument on a count not divisible by 3 or an index out of range.
    void setTriangles(std::vector<uint32_t> t);
    void recalculateNormals();
    void recalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // A coarser version of the same shape, drawn into shadow maps and where the mesh is
    // small on screen. Changing the vertices or triangles drops it (it would no longer match).
    const std::shared_ptr<const Mesh>& lowDetail() const { return lowDetail_; }
    void setLowDetail(std::shared_ptr<const Mesh> m) { lowDetail_ = std::move(m); }

    // Identity and change counters, so the renderer knows when to upload again: version()
    // counts every change, triangleVersion() the changes of the triangles only (a mesh whose
    // vertices move every frame keeps its index buffer).
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    uint64_t triangleVersion() const { return triangleVersion_; }

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    std::shared_ptr<const Mesh> lowDetail_;
    uint64_t id_;
    uint64_t version_ = 1;
    uint64_t triangleVersion_ = 1;
};
