// The scene's navigation settings and their fields.
#include "platform/nav/NavMeshSurface.h"

NavBakeSettings NavMeshSurface::settings() const {
    // Values are matched to the members of NavBakeSettings by position. As all six are floats, a
    // swapped pair or a member inserted in the middle still compiles and bakes with the wrong
    // numbers.
    return NavBakeSettings{agentRadius, agentHeight, agentClimb, agentSlope, cellSize, cellHeight};
}

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& t) {
    t.field("agentRadius", &NavMeshSurface::agentRadius)
        .field("agentHeight", &NavMeshSurface::agentHeight)
        .field("agentClimb", &NavMeshSurface::agentClimb)
        .field("agentSlope", &NavMeshSurface::agentSlope)
        .field("cellSize", &NavMeshSurface::cellSize)
        .field("cellHeight", &NavMeshSurface::cellHeight);
}
