/*
 * Turns relative names into files under one root folder and keeps what it has read in two maps,
 * one of parsed JSON documents and one of typed assets keyed by type and path. Text reads, JSON
 * reads and existence checks go through resolve, which refuses paths that climb out with "..". One
 * mutex guards both maps and the loader table, but it is released while a file is read or a loader
 * runs.
 */
#include "platform/assets/AssetDatabase.h"

#include "platform/assets/JsonText.h"
#include "platform/core/WholeFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
// Scenes, templates, materials, language files: the largest is a few MiB.
constexpr std::size_t kMaxAssetTextBytes = 64u << 20;
}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path defaultAssetFolder() { return std::filesystem::path(BR_ASSET_DIR); }

std::filesystem::path AssetDatabase::resolve(std::string_view relative) const {
    std::filesystem::path p(relative);
    // Joining an absolute path to root_ would replace the root, so it is refused before the join.
    if (relative.empty() || p.is_absolute()) throw AssetError("asset path must be relative: '" + std::string(relative) + "'");
    // Whole path parts are compared: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") throw AssetError("asset path may not leave the asset folder: '" + std::string(relative) + "'");
    return root_ / p;
}

// A path that resolve refuses counts as not existing, and so does a folder.
bool AssetDatabase::exists(std::string_view relative) const {
    try {
        return std::filesystem::is_regular_file(resolve(relative));
    } catch (const AssetError&) {
        return false;
    }
}

std::string AssetDatabase::readText(std::string_view relative) const {
    auto path = resolve(relative);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) throw AssetError(std::string(relative) + ": file not found");
    try {
        return readWholeText(path, kMaxAssetTextBytes);
    } catch (const WholeFileError& e) {
        throw AssetError(e.what());
    }
}

std::shared_ptr<const Json> AssetDatabase::jsonDocument(const std::string& relative) {
    {
        std::lock_guard lock(mutex_);
        auto it = documents_.find(relative);
        if (it != documents_.end()) return it->second;
    }
    // Read and parsed without the lock, so two threads may both parse one file; emplace keeps the
    // first document and the later thread returns its own.
    std::string text = readText(relative);
    std::shared_ptr<const Json> doc;
    try {
        doc = std::make_shared<const Json>(parseJsonText(text, relative));
    } catch (const JsonTextError& e) {
        throw AssetError(e.what());
    }
    std::lock_guard lock(mutex_);
    documents_.emplace(relative, doc);
    return doc;
}

std::shared_ptr<const Json> AssetDatabase::sceneDocument(const std::string& name) { return jsonDocument(sceneFile(name)); }

std::shared_ptr<const Json> AssetDatabase::templateDocument(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) throw AssetError("bad template name '" + name + "'");
    if (!hasTemplate(name)) throw AssetError("no template '" + name + "' (" + templateFile(name) + ")");
    return jsonDocument(templateFile(name));
}

bool AssetDatabase::hasTemplate(const std::string& name) const { return exists(templateFile(name)); }

std::shared_ptr<void> AssetDatabase::loadErased(std::type_index type, const std::string& path) {
    std::function<std::shared_ptr<void>(AssetDatabase&, const std::string&)> loader;
    {
        std::lock_guard lock(mutex_);
        auto it = cache_.find({type, path});
        if (it != cache_.end()) return it->second;
        auto l = loaders_.find(type);
        if (l == loaders_.end()) throw AssetError(path + ": no loader for this kind of asset (" + std::string(type.name()) + ")");
        // Copied out so that it can run with the mutex free: it receives this database, and a
        // nested load would lock the non-recursive mutex again.
        loader = l->second;
    }
    std::shared_ptr<void> asset = loader(*this, path);
    // A null result is never cached, so a later load runs the loader again.
    if (!asset) throw AssetError(path + ": could not be loaded");
    std::lock_guard lock(mutex_);
    cache_[{type, path}] = asset;
    return asset;
}
