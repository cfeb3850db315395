// Hands work from SDK threads to the engine's main thread: any thread posts, the main
// thread runs everything posted once per frame, before the components' hooks.
#pragma once

#include "platform/core/EngineSystem.h"

#include <functional>
#include <mutex>
#include <vector>

class MainThreadDispatcher {
public:
    // Safe from any thread.
    void post(std::function<void()> callback);
    size_t pending() const;
    // Main thread: runs what was posted before this call, in order. A callback that
    // fails is logged and the others still run; what they post waits for the next drain.
    size_t drain();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

// Drains the dispatcher first thing in every frame (the input phase).
class MainThreadDispatchSystem : public EngineSystem {
public:
    MainThreadDispatchSystem(Engine& engine, MainThreadDispatcher& dispatcher);
    ~MainThreadDispatchSystem() override;
    void input(Engine&) override { dispatcher_.drain(); }

private:
    Engine& engine_;
    MainThreadDispatcher& dispatcher_;
};

// The engine's dispatcher and its system, made on first use.
MainThreadDispatcher& installMainThreadDispatcher(Engine& engine);
