// The built-in meshes, sized like the usual engine primitives: a unit box, a sphere of
// diameter 1, a capsule and a cylinder 2 high and 1 wide, a unit quad facing -Z, and a
// 10 x 10 plane of 11 x 11 vertices laid out row by row (what the water animation expects).
#pragma once

#include "platform/render/Mesh.h"

#include <memory>
#include <string_view>

namespace primitives {
std::shared_ptr<Mesh> box();
std::shared_ptr<Mesh> sphere(int segments = 24, int rings = 16);
std::shared_ptr<Mesh> capsule(int segments = 24, int rings = 8);
std::shared_ptr<Mesh> cylinder(int segments = 24);
std::shared_ptr<Mesh> quad();
std::shared_ptr<Mesh> plane();
}  // namespace primitives

// A new mesh for "Cube", "Sphere", "Capsule", "Cylinder", "Quad" or "Plane"; null for
// another name. Scenes share them through the asset database ("builtin/Cube").
std::shared_ptr<Mesh> builtinMesh(std::string_view name);
