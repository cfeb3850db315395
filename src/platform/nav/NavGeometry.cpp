// Static colliders as world-space triangles for the bake.
#include "platform/nav/NavGeometry.h"

#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace {

// Corners of a unit box, and its faces as corner quads.
constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};

void addBox(NavGeometry& g, const Mat4& m, const Vec3& center, const Vec3& half) {
    int base = static_cast<int>(g.vertices.size());
    for (int i = 0; i < 8; ++i) {
        Vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        g.vertices.push_back(Vec3(m * Vec4(center + corner, 1)));
    }
    Vec3 mid(m * Vec4(center, 1));
    auto tri = [&](int a, int b, int c) {
        Vec3 pa = g.vertices[base + a], pb = g.vertices[base + b], pc = g.vertices[base + c];
        // Recast takes a triangle's normal as (b - a) × (c - a): make it face out of the box.
        if (glm::dot(glm::cross(pb - pa, pc - pa), (pa + pb + pc) / 3.0f - mid) < 0) std::swap(b, c);
        g.triangles.insert(g.triangles.end(), {base + a, base + b, base + c});
    };
    for (auto& f : kFaces) {
        tri(f[0], f[1], f[2]);
        tri(f[0], f[2], f[3]);
    }
}

}  // namespace

void NavGeometry::addCollider(const Collider& c) {
    Mat4 m = c.transform().localToWorldMatrix();
    ColliderShape s = c.shape();
    switch (s.kind) {
        case ColliderShape::Kind::Box: addBox(*this, m, c.center, glm::abs(s.size) * 0.5f); break;
        case ColliderShape::Kind::Sphere: addBox(*this, m, c.center, Vec3(std::fabs(s.radius))); break;
        case ColliderShape::Kind::Capsule: {
            Vec3 half(std::fabs(s.radius));
            half[std::clamp(s.direction, 0, 2)] = std::max(std::fabs(s.radius), std::fabs(s.height) * 0.5f);
            addBox(*this, m, c.center, half);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.vertices || !s.triangles) return;
            int base = static_cast<int>(vertices.size());
            for (const Vec3& v : *s.vertices) vertices.push_back(Vec3(m * Vec4(v, 1)));
            for (size_t i = 0; i + 2 < s.triangles->size(); i += 3) {
                int a = (*s.triangles)[i], b = (*s.triangles)[i + 1], cc = (*s.triangles)[i + 2];
                int n = static_cast<int>(s.vertices->size());
                if (a < 0 || b < 0 || cc < 0 || a >= n || b >= n || cc >= n) continue;
                triangles.insert(triangles.end(), {base + a, base + b, base + cc});
            }
            break;
        }
    }
    ++sourceCount;
}

void NavGeometry::addScene(Scene& scene) {
    for (Collider* c : scene.findObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger || dynamic_cast<CharacterMover*>(c)) continue;
        // Only scenery that never moves by physics: no body on it or above it.
        GameObject& g = c->gameObject();
        if (g.getComponentInParent<Rigidbody>()) continue;
        // Nor what walks: an agent's or a mover's own colliders would cut a hole in the
        // mesh where it stood when the scene loaded.
        if (g.getComponentInParent<NavMeshAgent>() || g.getComponentInParent<CharacterMover>()) continue;
        addCollider(*c);
    }
}
