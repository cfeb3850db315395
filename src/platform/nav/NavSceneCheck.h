// The navigation's part of --check-scene: a scene with agents must bake a mesh, and
// every agent must stand on it.
#pragma once

#include "platform/assets/LoadContext.h"

#include <string>
#include <vector>

class Scene;

// How far (horizontally) an agent's feet may be from the mesh and still count as on it.
inline constexpr float kAgentOnMeshReach = 1.0f;

void checkAgentsOnMesh(Scene& scene, const std::string& file, std::vector<LoadFault>& faults);
