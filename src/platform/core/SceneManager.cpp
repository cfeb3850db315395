/*
 * Swaps the active scene by name. Requests made during a frame are only recorded, and
 * processPending() carries them out: background loads first, then the plain one, so when both fall
 * due together the plain scene ends up active. Each load prepares data first and then builds
 * objects from it inside a construction batch.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>

bool SceneBuilder::hasScene(const std::string& name) const {
    auto names = sceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Workers use the builder through a bare pointer, so they must end before builder_ is destroyed.
SceneManager::~SceneManager() {
    for (auto& a : async_)
        if (a->future_.valid()) a->future_.wait();
}

std::vector<std::string> SceneManager::sceneNames() const { return builder_ ? builder_->sceneNames() : std::vector<std::string>{}; }

std::string SceneManager::activeSceneName() const { return engine_.activeScene().name(); }

void SceneManager::loadScene(const std::string& name) {
    if (!builder_ || !builder_->hasScene(name)) {
        logError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build", name));
        return;
    }
    // There is one slot: asking for A and then B before the next processPending() loads only B.
    pendingPlain_ = name;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->name_ = name;
    if (!builder_ || !builder_->hasScene(name)) {
        logError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build", name));
        op->failed_ = true;
        // Already done and never queued, so a caller polling isDone() doesn't wait forever.
        op->done_ = true;
        return op;
    }
    const SceneBuilder* builder = builder_.get();
    op->future_ = BackgroundWork([builder, name] { return builder->prepare(name); });
    async_.push_back(op);
    return op;
}

bool SceneManager::activate(const std::string& name, const std::shared_ptr<const void>& prepared) {
    Scene& scene = engine_.replaceActiveScene(name);
    scene.beginConstruction();
    try {
        builder_->build(scene, prepared);
    } catch (const std::exception& e) {
        // The batch must be closed on failure too, or the scene would stay under construction. The
        // previous scene has been replaced by now, so whatever was built remains active.
        scene.endConstruction();
        logError(fmt::format("Scene '{}' failed to load: {}", name, e.what()));
        return false;
    }
    scene.endConstruction();
    return true;
}

bool SceneManager::loadSceneNow(const std::string& name) {
    if (!builder_ || !builder_->hasScene(name)) {
        logError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build", name));
        return false;
    }
    std::shared_ptr<const void> prepared;
    try {
        // Preparing comes before the switch, so a scene that can't be read leaves the current one
        // in place.
        prepared = builder_->prepare(name);
    } catch (const std::exception& e) {
        logError(fmt::format("Scene '{}' failed to load: {}", name, e.what()));
        return false;
    }
    return activate(name, prepared);
}

void SceneManager::processPending() {
    // Background loads: ready -> 0.9 on that frame; activation on a later frame -> 1.
    for (auto& op : async_) {
        if (op->done_) continue;
        // Tested before the future, so activation takes at least two calls: the first reports 0.9,
        // a later one 1.
        if (op->ready_) {
            if (op->allowSceneActivation) {
                activate(op->name_, op->prepared_);
                op->prepared_.reset();
                op->progress_ = 1.0f;
                op->done_ = true;
            }
            continue;
        }
        if (backgroundLoadsWaited_) op->future_.wait();
        if (op->future_.ready()) {
            try {
                op->prepared_ = op->future_.get();
                op->ready_ = true;
                op->progress_ = 0.9f;
            } catch (const std::exception& e) {
                logError(fmt::format("Scene '{}' failed to load: {}", op->name_, e.what()));
                op->failed_ = true;
                op->done_ = true;
            }
        }
    }
    // Callers holding the shared pointer can still read the result after this.
    std::erase_if(async_, [](auto& op) { return op->done_; });

    if (!pendingPlain_.empty()) {
        std::string name = std::move(pendingPlain_);
        // Emptied before loading, so a loadScene() call made while the new scene is built is kept
        // for the next frame.
        pendingPlain_.clear();
        loadSceneNow(name);
    }
}
