/*
 * Bakes a scene's navigation mesh for checking alone and reports agents that do not stand on it. A
 * scene without agents ends the check at once; otherwise the scene's geometry is gathered, a local
 * mesh is built with the scene's own settings, and the mesh is searched around each agent's feet.
 * A failed build gives one fault, placed on the first agent; a built mesh gives one fault for each
 * agent out of reach.
 */
#include "platform/nav/NavSceneCheck.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavBackend.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/Navigation.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The JSON path of the scene entry an object comes from: its root's place in "objects".
std::string entryPath(const Scene& scene, GameObject& g) {
    GameObject* root = &g;
    while (GameObject* p = root->transform().parentObject()) root = p;
    const auto& roots = scene.roots();
    auto it = std::find(roots.begin(), roots.end(), root);
    // The third root gives "/objects/2"; a root missing from the list gives an empty path.
    return it == roots.end() ? "" : fmt::format("/objects/{}", it - roots.begin());
}

}  // namespace

void checkAgentsOnMesh(Scene& scene, const std::string& file, std::vector<LoadFault>& faults) {
    std::vector<NavMeshAgent*> agents = scene.findObjectsOfType<NavMeshAgent>(true);
    if (agents.empty()) return;
    NavBakeSettings settings = navBakeSettingsOf(scene);
    NavGeometry geometry;
    geometry.addScene(scene);
    std::string problem;
    auto mesh = nav_detail::buildNavMesh(geometry, settings, problem);
    if (!mesh) {
        faults.push_back({file, entryPath(scene, agents.front()->gameObject()),
                          fmt::format("the scene has navigation agents but no navigation mesh: {}", problem)});
        return;
    }
    float reach[3] = {kAgentOnMeshReach, std::max(kAgentOnMeshReach, settings.agentHeight), kAgentOnMeshReach};
    for (NavMeshAgent* agent : agents) {
        GameObject& g = agent->gameObject();
        // The object's position less the offset gives the feet: height 1 with baseOffset 1 tests
        // height 0.
        Vec3 feet = g.transform().position() - Vec3(0, agent->baseOffset, 0);
        Vec3 onMesh;
        if (mesh->nearest(feet, onMesh, reach)) continue;
        faults.push_back({file, entryPath(scene, g),
                          fmt::format("NavMeshAgent on '{}' at ({:.2f}, {:.2f}, {:.2f}) is off the navigation mesh "
                                      "(no walkable ground within {} m)",
                                      g.path(), feet.x, feet.y, feet.z, kAgentOnMeshReach)});
    }
}
