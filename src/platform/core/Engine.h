// The engine context: time, logs, random numbers, scenes, waiting routines, the
// systems of the frame and the service locator. One per run; tests make their own.
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/StepInterpolation.h"
#include "platform/core/Time.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class Engine {
public:
    struct Options {
        bool headless = true;
        uint64_t seed = 12345;
        bool echoLog = true;
    };
    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;

    // The engine of this run. Throws when there is none.
    static Engine& current();
    static Engine* tryCurrent();

    const Options& options() const { return options_; }
    Time& time() { return time_; }
    Logger& log() { return log_; }
    Random& random() { return random_; }
    ServiceRegistry& services() { return services_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    // What the physics steps moved, drawn between the last two steps.
    StepInterpolation& stepInterpolation() { return stepInterpolation_; }

    Scene& activeScene() { return *activeScene_; }
    // Objects kept across scene loads live here.
    Scene& persistentScene() { return *persistentScene_; }
    void dontDestroyOnLoad(GameObject& object);
    // Replaces the active scene with an empty one of that name (used by scene loading).
    Scene& replaceActiveScene(const std::string& name);

    // Systems run at their phases of the frame, in registration order. Not owned.
    void addSystem(EngineSystem& system);
    void removeSystem(EngineSystem& system);
    const std::vector<EngineSystem*>& systems() const { return systems_; }

    // One whole frame of `realDelta` seconds.
    void runFrame(float realDelta);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Finding across the active and the persistent scene.
    GameObject* find(std::string_view nameOrPath);
    GameObject* findWithTag(std::string_view tag);
    std::vector<GameObject*> findAllWithTag(std::string_view tag);
    template <class T>
    T* findObjectOfType(bool includeInactive = false) {
        if (T* t = activeScene_->findObjectOfType<T>(includeInactive)) return t;
        return persistentScene_->findObjectOfType<T>(includeInactive);
    }

    void destroy(GameObject& o, float delay = 0) { o.scene().destroy(o, delay); }
    void destroy(Component& c, float delay = 0) { c.scene().destroy(c, delay); }

    // Calls a hook; a failure escaping it is logged with the component and hook, and
    // ends that hook only.
    template <class F>
    void invokeHook(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (...) {
            reportHookFailure(c, hook, std::current_exception());
        }
    }
    void reportHookFailure(Component& c, const char* hook, std::exception_ptr error);

    // Lifecycle, used by scenes and objects.
    void wakeAndEnable(GameObject& o);
    void disableHooks(GameObject& o);
    void queueStart(Component& c);

private:
    void runStarts();
    template <class F>
    void forEachLiveComponent(F&& f);

    Options options_;
    Time time_;
    StepInterpolation stepInterpolation_;
    Logger log_;
    Random random_;
    ServiceRegistry services_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::vector<EngineSystem*> systems_;
    std::vector<Ref<Component>> startQueue_;
    Engine* previous_ = nullptr;
    bool quitRequested_ = false;
};
