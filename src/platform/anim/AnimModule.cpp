/*
 * Gives the engine one AnimationSystem and teaches its asset database to build controllers from
 * JSON documents.
 */
#include "platform/anim/AnimModule.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"

AnimationSystem& installAnimation(Engine& engine) {
    if (auto* existing = engine.services().find<AnimationSystem>()) return *existing;
    auto& system = engine.services().emplace<AnimationSystem>(engine);
    engine.addSystem(system);
    // The loader is added only when the database is already a service at the first call; later
    // calls return above.
    if (auto* assets = engine.services().find<AssetDatabase>()) {
        assets->registerLoader<AnimatorController>(
            [](AssetDatabase& db, const std::string& path) { return AnimatorController::parse(*db.jsonDocument(path), path); });
    }
    return system;
}

void registerAnimComponents(ComponentRegistry& registry) { registry.add<Animator>("Animator"); }
