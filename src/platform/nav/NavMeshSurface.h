// A scene's navigation settings: the size and reach of the agents its navigation mesh is
// baked for. One per scene; without one the defaults below are used.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

struct NavBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest ledge an agent steps up.
    float agentClimb = 0.4f;
    // Steepest walkable slope, degrees.
    float agentSlope = 45.0f;
    // Voxel size of the bake: smaller is finer and slower.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
};

class NavMeshSurface : public Component {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;

    NavBakeSettings settings() const;
    static void Describe(TypeBuilder<NavMeshSurface>& t);
};
