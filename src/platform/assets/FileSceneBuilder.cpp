#include "platform/assets/FileSceneBuilder.h"
#include "platform/core/WholeFile.h"
#include "platform/core/Log.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/JsonText.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneChecks.h"
#include "platform/assets/SceneReader.h"
#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <unordered_set>

FileSceneBuilder::FileSceneBuilder(Engine& engine, AssetDatabase& assets, const ComponentRegistry& registry)
    : engine_(engine), assets_(assets), registry_(registry) {}

std::vector<std::string> FileSceneBuilder::sceneNames() const {
    std::vector<std::string> names;
    try {
        auto doc = assets_.jsonDocument("scenes/build.json");
        if (doc->contains("scenes") && (*doc)["scenes"].is_array())
            for (auto& n : (*doc)["scenes"])
                if (n.is_string()) names.push_back(n.get<std::string>());
    } catch (const std::exception& e) {
        logError(fmt::format("The scene list couldn't be read: {}", e.what()));
    }
    return names;
}

bool FileSceneBuilder::hasScene(const std::string& name) const {
    auto names = sceneNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return true;
    // Scenes outside the build list (tests, tools) load when their file exists.
    return name.find('/') == std::string::npos && name.find("..") == std::string::npos && !name.empty() &&
           assets_.exists(AssetDatabase::sceneFile(name));
}

namespace {
struct PreparedScene {
    std::string name;
    std::shared_ptr<const Json> doc;
};

// Parses every template a document uses, so building needs no further file reads. Each
// template is read once however often it is used, and comments ("_..." keys) are not
// walked. The walk keeps its own stack: documents are at most kMaxJsonDepth deep, but
// a template's own templates are walked from here too.
void preloadTemplates(AssetDatabase& assets, const Json& root) {
    std::unordered_set<std::string> seen;
    std::vector<const Json*> stack{&root};
    while (!stack.empty()) {
        const Json& j = *stack.back();
        stack.pop_back();
        if (j.is_object()) {
            auto t = j.find("template");
            if (t != j.end() && t->is_string() && seen.insert(t->get<std::string>()).second && assets.hasTemplate(t->get<std::string>())) {
                try {
                    stack.push_back(assets.templateDocument(t->get<std::string>()).get());
                } catch (const std::exception&) {
                    // Reported with its JSON path when the scene is built.
                }
            }
            for (auto& [k, v] : j.items())
                if (v.is_structured() && !(k.size() > 0 && k[0] == '_')) stack.push_back(&v);
        } else if (j.is_array()) {
            for (auto& v : j)
                if (v.is_structured()) stack.push_back(&v);
        }
    }
}
}  // namespace

std::shared_ptr<const void> FileSceneBuilder::prepare(const std::string& name) const {
    auto prepared = std::make_shared<PreparedScene>();
    prepared->name = name;
    prepared->doc = assets_.sceneDocument(name);
    preloadTemplates(assets_, *prepared->doc);
    return prepared;
}

void FileSceneBuilder::build(Scene& scene, const std::shared_ptr<const void>& prepared) const {
    auto p = std::static_pointer_cast<const PreparedScene>(prepared);
    LoadContext ctx(engine_, assets_);
    SceneReader reader(ctx, registry_);
    reader.readScene(scene, *p->doc, AssetDatabase::sceneFile(p->name));
    if (!ctx.failed()) return;
    // A faulty scene is refused whole: nothing of it wakes.
    std::string message = ctx.faults().front().text();
    if (ctx.faults().size() > 1) message += fmt::format(" (and {} more faults)", ctx.faults().size() - 1);
    for (GameObject* r : std::vector<GameObject*>(scene.roots())) r->setActive(false);
    scene.unloadAll();
    throw AssetError(message);
}

namespace {
constexpr std::size_t kMaxSceneFileBytes = 64u << 20;
}  // namespace

std::vector<LoadFault> checkSceneFile(Engine& engine, const std::string& filePath) {
    auto& registry = engine.services().get<ComponentRegistry>();
    auto& assets = engine.services().get<AssetDatabase>();
    LoadContext ctx(engine, assets);
    std::error_code missing;
    if (!std::filesystem::exists(filePath, missing)) return {{filePath, "", "file not found"}};
    std::string text;
    try {
        text = readWholeText(filePath, kMaxSceneFileBytes);  // a device or a huge file is refused unread
    } catch (const WholeFileError& e) {
        return {{filePath, "", e.what()}};
    }
    Json doc;
    try {
        doc = parseJsonText(text, filePath);
    } catch (const JsonTextError& e) {
        return {{filePath, "", e.reason()}};
    }
    Scene scratch(engine, "check");
    scratch.beginConstruction();  // never ended: nothing wakes
    SceneReader reader(ctx, registry);
    bool isScene = doc.is_object() && doc.contains("objects");
    if (isScene) {
        reader.readScene(scratch, doc, filePath);
    } else {
        ctx.setFile(filePath);
        ctx.setScope(std::make_shared<IdScope>());
        reader.readObject(scratch, doc, nullptr, "");
        reader.finishScope();
    }
    std::vector<LoadFault> faults = ctx.faults();
    // What the modules check in a scene only makes sense once its file is sound.
    if (isScene && faults.empty())
        if (auto* checks = engine.services().find<SceneChecks>()) checks->run(scratch, filePath, faults);
    return faults;
}
