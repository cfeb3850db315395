// Builds scene objects from scene and template documents (see docs/scene-format.md).
#pragma once

#include "platform/assets/Json.h"
#include "platform/assets/LoadContext.h"

class ComponentRegistry;
class Scene;
class Transform;

class SceneReader {
public:
    SceneReader(LoadContext& ctx, const ComponentRegistry& registry) : ctx_(ctx), registry_(registry) {}

    // The objects of a scene document, as roots of `scene`.
    void readScene(Scene& scene, const Json& doc, const std::string& file);
    // One object (plain or a template instance) under `parent` in the current scope.
    GameObject* readObject(Scene& scene, const Json& o, Transform* parent, const std::string& path);
    // A template's objects under `parent`, in a scope of their own.
    GameObject* readTemplate(Scene& scene, const std::string& name, Transform* parent, const std::string& path);
    // Resolves the references of the current scope (call once all its objects exist).
    void finishScope();

private:
    GameObject* readObjectBody(Scene& scene, const Json& o, Transform* parent, const std::string& path);
    void readComponent(GameObject& g, const Json& c, const std::string& path);
    void readFields(Component& c, const Json& fields, const std::string& path, bool isOverride);
    bool readObjectKey(GameObject& g, const std::string& key, const Json& v, const std::string& path);
    void applyOverrides(Scene& scene, GameObject& root, const Json& overrides, const std::string& path);

    LoadContext& ctx_;
    const ComponentRegistry& registry_;
    int depth_ = 0;        // templates inside templates
    int objectDepth_ = 0;  // objects inside objects, across templates
};
