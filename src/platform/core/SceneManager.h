// Scene loading by name: a plain load (the new scene replaces the current one at the
// start of the next frame) and a background load with a progress value.
#pragma once

#include "platform/core/BackgroundWork.h"

#include <memory>
#include <string>
#include <vector>

class Engine;
class Scene;

// Turns a scene name into objects; the asset module provides it.
class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    // Scene names of the build, in build order (the first one starts the game).
    virtual std::vector<std::string> sceneNames() const = 0;
    virtual bool hasScene(const std::string& name) const;
    // Reads and checks the scene; safe to run on a worker thread. Throws on a bad file.
    virtual std::shared_ptr<const void> prepare(const std::string& name) const = 0;
    // Creates the prepared scene's objects (main thread).
    virtual void build(Scene& scene, const std::shared_ptr<const void>& prepared) const = 0;
};

// A background load. progress rises to exactly 0.9 on the frame the scene is ready and
// to 1 once it is active; with allowSceneActivation off it waits at 0.9.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }
    // Tests of what follows a load's progress set it frame by frame.
    void setProgressForTest(float progress) { progress_ = progress; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool ready_ = false;
    BackgroundWork future_;
    std::shared_ptr<const void> prepared_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    void setBuilder(std::unique_ptr<SceneBuilder> builder) { builder_ = std::move(builder); }
    SceneBuilder* builder() const { return builder_.get(); }

    // Replaces the active scene at the start of the next frame. An unknown name is an
    // error log and nothing else.
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name);
    // Builds a scene right now (start-up and tests); false and an error log on failure.
    bool loadSceneNow(const std::string& name);
    std::string activeSceneName() const;
    std::vector<std::string> sceneNames() const;

    // Engine side: at the start of each frame.
    void processPending();

    // Headless runs have a fixed frame time and must repeat exactly: there a background
    // load is ready on the first frame after it was asked for (the frame waits for the
    // worker), however long the worker takes.
    void setBackgroundLoadsWaited(bool waited) { backgroundLoadsWaited_ = waited; }

private:
    bool activate(const std::string& name, const std::shared_ptr<const void>& prepared);

    Engine& engine_;
    std::unique_ptr<SceneBuilder> builder_;
    std::string pendingPlain_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
    bool backgroundLoadsWaited_ = false;
};
