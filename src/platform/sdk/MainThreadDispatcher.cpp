/*
 * Collects callbacks under a lock and runs them on the thread that calls drain. Installing it also
 * adds a system to the engine, whose input step does the draining.
 */
#include "platform/sdk/MainThreadDispatcher.h"

#include "platform/core/Engine.h"

#include <exception>
#include <string>

void MainThreadDispatcher::post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(callback));
}

size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

size_t MainThreadDispatcher::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue under the lock and running it after release lets a callback call
        // post without deadlocking, and keeps posting threads from waiting on callbacks.
        batch.swap(queue_);
    }
    for (auto& callback : batch) {
        try {
            callback();
        } catch (const std::exception& e) {
            logError(std::string("A callback handed to the main thread failed: ") + e.what());
        } catch (...) {
            logError("A callback handed to the main thread failed.");
        }
    }
    // Counts the callbacks that failed too.
    return batch.size();
}

MainThreadDispatchSystem::MainThreadDispatchSystem(Engine& engine, MainThreadDispatcher& dispatcher)
    : engine_(engine), dispatcher_(dispatcher) {}

// Leaves the engine's list on destruction, so the engine is not left with a system that no longer
// exists.
MainThreadDispatchSystem::~MainThreadDispatchSystem() { engine_.removeSystem(*this); }

MainThreadDispatcher& installMainThreadDispatcher(Engine& engine) {
    if (auto* existing = engine.services().find<MainThreadDispatcher>()) return *existing;
    auto& dispatcher = engine.services().emplace<MainThreadDispatcher>();
    auto& system = engine.services().emplace<MainThreadDispatchSystem>(engine, dispatcher);
    engine.addSystem(system);
    return dispatcher;
}
