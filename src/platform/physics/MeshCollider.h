// A triangle mesh for static scenery (and kinematic platforms): the triangles are given
// by code, in the file, or by name through the mesh source another module registers.
#pragma once

#include "platform/physics/Collider.h"

#include <functional>
#include <string>

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    // Three vertex indices per triangle.
    std::vector<int> triangles;
    // A mesh asset by name, looked up through the world's mesh source when the
    // collider is enabled with no triangles of its own.
    std::string mesh;

    void setMesh(std::vector<Vec3> v, std::vector<int> t);
    uint64_t version() const { return version_; }

    void OnEnable() override;
    ColliderShape shape() const override;
    static void Describe(TypeBuilder<MeshCollider>& t);

private:
    uint64_t version_ = 1;
};
