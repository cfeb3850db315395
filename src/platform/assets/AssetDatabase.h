// The game's packaged files: scenes, templates and typed assets (textures, clips,
// data assets) found by paths relative to the asset folder, loaded once and shared.
#pragma once

#include "platform/assets/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // A path inside the asset folder; relative paths only, no "..", else AssetError.
    std::filesystem::path resolve(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    std::string readText(std::string_view relative) const;

    // Scene and template documents, parsed once. Thread-safe. AssetError on a bad file.
    std::shared_ptr<const Json> sceneDocument(const std::string& name);
    std::shared_ptr<const Json> templateDocument(const std::string& name);
    bool hasTemplate(const std::string& name) const;
    // Reads any JSON file (relative path); AssetError naming the file and line on bad JSON.
    std::shared_ptr<const Json> jsonDocument(const std::string& relative);
    static std::string sceneFile(const std::string& name) { return "scenes/" + name + ".scene.json"; }
    static std::string templateFile(const std::string& name) { return "templates/" + name + ".json"; }

    // Typed assets: each module registers a loader for its asset type.
    template <class T>
    void registerLoader(std::function<std::shared_ptr<T>(AssetDatabase&, const std::string& path)> loader) {
        std::lock_guard lock(mutex_);
        loaders_[typeid(T)] = [loader](AssetDatabase& db, const std::string& p) -> std::shared_ptr<void> { return loader(db, p); };
    }
    template <class T>
    bool hasLoader() const {
        std::lock_guard lock(mutex_);
        return loaders_.count(typeid(T)) > 0;
    }
    // Loads (or returns the cached) asset; AssetError when it cannot.
    template <class T>
    std::shared_ptr<T> load(const std::string& path) {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path));
    }

private:
    std::shared_ptr<void> loadErased(std::type_index type, const std::string& path);

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Json>> documents_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(AssetDatabase&, const std::string&)>> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

// The folder the game's assets are read from: --assets, else the build's asset folder.
std::filesystem::path defaultAssetFolder();
