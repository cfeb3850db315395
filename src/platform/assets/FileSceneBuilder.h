// Scenes of the build: assets/scenes/build.json lists their names in build order;
// each is read from assets/scenes/NAME.scene.json.
#pragma once

#include "platform/core/SceneManager.h"

class AssetDatabase;
class ComponentRegistry;
class Engine;
struct LoadFault;

class FileSceneBuilder : public SceneBuilder {
public:
    FileSceneBuilder(Engine& engine, AssetDatabase& assets, const ComponentRegistry& registry);

    std::vector<std::string> sceneNames() const override;
    bool hasScene(const std::string& name) const override;
    std::shared_ptr<const void> prepare(const std::string& name) const override;
    void build(Scene& scene, const std::shared_ptr<const void>& prepared) const override;

private:
    Engine& engine_;
    AssetDatabase& assets_;
    const ComponentRegistry& registry_;
};

// Builds a scene or template file into a scratch scene and returns every fault
// (an empty list: the file is sound). Used by --check-scene and the level checker.
std::vector<LoadFault> checkSceneFile(Engine& engine, const std::string& filePath);
