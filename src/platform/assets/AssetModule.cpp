/*
 * Puts a component registry and an asset database into the engine's services, then hands both to
 * the scene builder, which is why they have to be created first.
 */
#include "platform/assets/AssetModule.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FileSceneBuilder.h"
#include "platform/core/Engine.h"

ComponentRegistry& installAssets(Engine& engine, const std::filesystem::path& assetFolder) {
    auto& registry = engine.services().emplace<ComponentRegistry>();
    auto& assets = engine.services().emplace<AssetDatabase>(assetFolder);
    engine.scenes().setBuilder(std::make_unique<FileSceneBuilder>(engine, assets, registry));
    return registry;
}
