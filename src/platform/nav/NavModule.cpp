// Registration of the navigation components and installation of the service.
#include "platform/nav/NavModule.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneChecks.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavSceneCheck.h"
#include "platform/nav/Navigation.h"

void registerNavComponents(ComponentRegistry& r) {
    r.add<NavMeshAgent>("NavMeshAgent");
    r.add<NavMeshSurface>("NavMeshSurface");
}

Navigation& installNavigation(Engine& engine) {
    // A repeated call returns the existing service, so the component types and the scene check
    // below are not registered a second time.
    if (auto* n = engine.services().find<Navigation>()) return *n;
    auto& nav = engine.services().emplace<Navigation>(engine);
    if (auto* registry = engine.services().find<ComponentRegistry>()) registerNavComponents(*registry);
    // The list of checks is created when absent, so the mesh check is kept either way; the
    // component registry is optional and skipped when missing.
    auto* checks = engine.services().find<SceneChecks>();
    if (!checks) checks = &engine.services().emplace<SceneChecks>();
    checks->add(checkAgentsOnMesh);
    return nav;
}
