// The mesh collider: its triangles, from code, the file or the world's mesh source.
#include "platform/physics/MeshCollider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

#include <fmt/format.h>

void MeshCollider::setMesh(std::vector<Vec3> v, std::vector<int> t) {
    vertices = std::move(v);
    triangles = std::move(t);
    // The version is part of the shape key, so raising it makes the next rebuild take the new
    // triangles. Writing to the vectors directly leaves the key as it was.
    ++version_;
}

void MeshCollider::OnEnable() {
    // Triangles already present win over the name, so a mesh loaded once is not looked up again on
    // a later enable.
    if (triangles.empty() && !mesh.empty()) {
        auto* w = engine().services().find<PhysicsWorld>();
        if (w && w->meshSource) {
            std::vector<Vec3> v;
            std::vector<int> t;
            if (w->meshSource(mesh, v, t)) setMesh(std::move(v), std::move(t));
            else engine().log().write(LogLevel::Error, fmt::format("MeshCollider on '{}': no mesh named '{}'", gameObject().path(), mesh));
        }
    }
    // Joins the world last, with the triangles already in place.
    Collider::OnEnable();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // Pointers into this component, not copies: they hold only while it lives.
    s.vertices = &vertices;
    s.triangles = &triangles;
    s.meshVersion = version_;
    return s;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
    t.inherit<Collider>()
        .field("vertices", &MeshCollider::vertices)
        .field("triangles", &MeshCollider::triangles)
        .field("mesh", &MeshCollider::mesh);
}
