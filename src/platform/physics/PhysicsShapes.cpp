// Collider shapes to Bullet shapes, with the object's scale baked in.
#include "platform/physics/PhysicsBackend.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <cmath>

namespace physics_detail {

// Bullet's usual filter wants each side's group in the other's mask, so this table must stay
// symmetric: kStaticSolid lists kBodyTrigger and kBodyTrigger lists kStaticSolid. Change both rows
// together.
int maskOf(int group) {
    switch (group) {
        case kStaticSolid: return kDynamic | kBodyTrigger;
        case kStaticTrigger: return kDynamic | kKinematic | kBodyTrigger;
        case kDynamic: return kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kBodyTrigger;
        case kKinematic: return kStaticTrigger | kDynamic | kBodyTrigger;
        case kBodyTrigger: return kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kBodyTrigger;
        // Group 0, the value a state starts with, is paired with nothing.
        default: return 0;
    }
}

namespace {
bool finitePositive(float v) { return std::isfinite(v) && v > 0; }
}  // namespace

// On failure the shape stays null and `problem` is set; on success `problem` is left alone. Boxes,
// spheres and capsules look the same mirrored, so they use the absolute scale, while meshes need
// the sign.
BuiltShape buildShape(const ColliderShape& s, const Vec3& scaleIn, bool forDynamicBody, std::string& problem) {
    BuiltShape out;
    Vec3 scale = glm::abs(scaleIn);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vec3 half = glm::abs(s.size) * scale * 0.5f;
            // The sum fails only if all three sides are zero or one is not finite. A 2 by 0 by 2
            // box passes and gets a half thickness of 0.001 below.
            if (!finitePositive(half.x + half.y + half.z)) {
                problem = "box of zero size";
                return out;
            }
            // Bullet keeps a margin inside the box; flat boxes need a smaller one.
            half = glm::max(half, Vec3(0.001f));
            auto box = std::make_unique<btBoxShape>(bt(half));
            float smallest = std::min({half.x, half.y, half.z});
            // Half extents of 1, 0.001 and 1 give a margin of 0.0005, while a cube with half
            // extents of 0.5 keeps 0.04.
            box->setMargin(std::min(0.04f, smallest * 0.5f));
            out.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
            // becomes 1.5.
            float r = std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z});
            if (!finitePositive(r)) {
                problem = "sphere of zero radius";
                return out;
            }
            out.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            float along = scale[axis];
            float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            float r = std::fabs(s.radius) * across;
            // The collider's height includes both caps, Bullet's does not. Height 2 with radius
            // 0.5 leaves a cylinder of 1; height 0.8 leaves 0, which is a plain sphere.
            float cylinder = std::max(0.0f, std::fabs(s.height) * along - 2 * r);
            if (!finitePositive(r)) {
                problem = "capsule of zero radius";
                return out;
            }
            if (axis == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2) out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (forDynamicBody) {
                problem = "triangle meshes are for static scenery and kinematic bodies only";
                return out;
            }
            if (!s.vertices || !s.triangles || s.triangles->size() < 3) {
                problem = "mesh without triangles";
                return out;
            }
            const auto& tris = *s.triangles;
            if (tris.size() % 3 != 0) {
                problem = "mesh triangle list is not a multiple of three";
                return out;
            }
            // Checked up front because Bullet reads vertices through raw pointers without checking
            // the indices.
            for (int i : tris)
                if (i < 0 || static_cast<size_t>(i) >= s.vertices->size()) {
                    problem = "mesh triangle index out of range";
                    return out;
                }
            // The signed scale is used so that a mirrored object gets a mirrored mesh.
            for (const Vec3& v : *s.vertices) out.meshVertices.push_back(bt(v * scaleIn));
            out.meshIndices = tris;
            // The array points into the vectors of `out` and copies nothing, so they must not be
            // resized from here on. Moving the BuiltShape is fine, as the vectors keep their
            // buffers.
            out.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(tris.size() / 3), out.meshIndices.data(), 3 * sizeof(int), static_cast<int>(out.meshVertices.size()),
                reinterpret_cast<btScalar*>(out.meshVertices.data()), sizeof(btVector3));
            // The search tree is built here from the current vertices, and the shape keeps a raw
            // pointer to meshArray, which must live as long as the shape.
            out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshArray.get(), true);
            break;
        }
    }
    return out;
}

}  // namespace physics_detail
