/*
 * Runs the two scenes, the lifecycle hooks of components and the phases of a frame. An object that
 * becomes active has its components woken, enabled and queued for OnStart; runStarts empties that
 * queue, and the per-frame hooks reach only started components. Flags on each component pair
 * OnEnable with OnDisable and keep OnWake and OnStart to one call. Hooks go through invokeHook, so
 * one that throws does not stop the pass.
 */
#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {
// The engine of this run: the one process-wide pointer the service locator rests on.
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

// g_current is set before the scenes are built, so Engine::current() already answers with this
// engine meanwhile. The engine it replaces comes back when this one is destroyed.
Engine::Engine(Options options) : options_(options), random_(options.seed), routines_(time_), scenes_(*this) {
    log_.setEchoToStderr(options.echoLog);
    scenes_.setBackgroundLoadsWaited(options.headless);
    previous_ = g_current;
    g_current = this;
    persistentScene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    activeScene_ = std::make_unique<Scene>(*this, "");
}

// The scenes are unloaded while the routines, services and g_current are still in place, since
// code run by the unload may use them.
Engine::~Engine() {
    activeScene_->unloadAll();
    persistentScene_->unloadAll();
    routines_.stopAll();
    activeScene_.reset();
    persistentScene_.reset();
    services_.clear();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw std::runtime_error("no engine is running");
    return *g_current;
}

Engine* Engine::tryCurrent() { return g_current; }

// Adding a system twice keeps its first place. runFrame iterates this list directly, so a phase
// must not add or remove systems.
void Engine::addSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Engine::removeSystem(EngineSystem& system) { std::erase(systems_, &system); }

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object.transform().root().gameObject();
    if (&root->scene() == persistentScene_.get()) return;
    root->scene().transferTo(*root, *persistentScene_);
}

Scene& Engine::replaceActiveScene(const std::string& name) {
    activeScene_->unloadAll();
    activeScene_ = std::make_unique<Scene>(*this, name);
    return *activeScene_;
}

GameObject* Engine::find(std::string_view nameOrPath) {
    if (GameObject* g = activeScene_->find(nameOrPath)) return g;
    return persistentScene_->find(nameOrPath);
}

GameObject* Engine::findWithTag(std::string_view tag) {
    if (GameObject* g = activeScene_->findWithTag(tag)) return g;
    return persistentScene_->findWithTag(tag);
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) {
    auto out = activeScene_->findAllWithTag(tag);
    auto more = persistentScene_->findAllWithTag(tag);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

void Engine::reportHookFailure(Component& c, const char* hook, std::exception_ptr error) {
    log_.write(LogLevel::Error, fmt::format("{}.{} on '{}' failed: {}", c.typeName(), hook, c.gameObject().path(), failureText(error)));
}

void Engine::wakeAndEnable(GameObject& o) {
    // A copy: hooks may add components to this object.
    std::vector<Component*> comps;
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Checked for each component, as the hook of an earlier one may have switched the object
        // off or asked to destroy this one. A disabled component still gets OnWake.
        if (c->destroyRequested() || !o.activeInHierarchy_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            invokeHook(*c, "OnWake", [&] { c->OnWake(); });
        }
        if (c->enabled_ && !c->enabledCalled_ && o.activeInHierarchy_ && !c->destroyRequested()) {
            // Set before the call, so a hook that leads back here cannot fire OnEnable twice, and
            // one that throws still gets its OnDisable.
            c->enabledCalled_ = true;
            invokeHook(*c, "OnEnable", [&] { c->OnEnable(); });
            if (!c->started_) queueStart(*c);
        }
    }
}

void Engine::disableHooks(GameObject& o) {
    std::vector<Component*> comps;
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Switching an object off ends the routines of all its components.
        routines_.stopAllOf(*c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            invokeHook(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
}

void Engine::queueStart(Component& c) {
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void Engine::runStarts() {
    // Starts may make new objects whose starts join the queue and run in this pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared before the checks: a component switched off while queued is dropped here, and
        // wakeAndEnable must be able to queue it again.
        c->startQueued_ = false;
        if (c->started_ || c->destroyRequested()) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when it is enabled
        c->started_ = true;
        invokeHook(*c, "OnStart", [&] { c->OnStart(); });
    }
    startQueue_.clear();
}

template <class F>
void Engine::forEachLiveComponent(F&& f) {
    // The scene pointers are taken once, so a hook must not replace the active scene during a
    // pass.
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        // Components added during the pass wait for the next one.
        const auto& list = s->components_;
        // With 5 components at the start, a sixth added by a hook is not visited; the second bound
        // covers a list that shrinks.
        size_t n = list.size();
        for (size_t i = 0; i < n && i < list.size(); ++i) {
            Component* c = list[i];
            if (c && c->started_ && c->enabled_ && !c->destroyRequested_ && c->owner_->activeInHierarchy_) f(*c);
        }
    }
}

void Engine::runFrame(float realDelta) {
    scenes_.processPending();
    time_.beginFrame(realDelta);
    for (EngineSystem* s : systems_) s->input(*this);
    // After input, so OnStart can read this frame's devices, and before the steps and updates,
    // which skip unstarted components.
    runStarts();

    int steps = time_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        time_.beginFixedStep();
        stepInterpolation_.beginStep();
        forEachLiveComponent([&](Component& c) { invokeHook(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); }); });
        for (EngineSystem* s : systems_) s->physicsStep(*this, Time::kFixedStep);
        stepInterpolation_.endStep();
        time_.endFixedStep();
        // Objects made during a step are started before the next step, or before OnUpdate after
        // the last one.
        runStarts();
    }
    stepInterpolation_.setFraction(time_.stepFraction());

    // An object made in OnUpdate is not started until the next frame, so it gets no OnLateUpdate
    // in this one.
    forEachLiveComponent([&](Component& c) { invokeHook(c, "OnUpdate", [&] { c.OnUpdate(); }); });
    routines_.runDue();
    forEachLiveComponent([&](Component& c) { invokeHook(c, "OnLateUpdate", [&] { c.OnLateUpdate(); }); });
    for (EngineSystem* s : systems_) s->tweens(*this);
    for (EngineSystem* s : systems_) s->animation(*this);
    for (EngineSystem* s : systems_) s->audio(*this);
    for (EngineSystem* s : systems_) s->render(*this);
    routines_.runEndOfFrame();
    // The destroy queue waits until no pass is iterating and the frame is drawn.
    activeScene_->processDestroyQueue(time_.time());
    persistentScene_->processDestroyQueue(time_.time());
    for (EngineSystem* s : systems_) s->frameEnd(*this);
}
