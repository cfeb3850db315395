// Runs the waiting routines of all components: resumes each one whose wait is over at
// its place in the frame, and ends those whose owner is gone or switched off.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

class Component;
class Time;

struct RoutineTask {
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    // The innermost routine is last; an awaited routine is pushed on top of its caller.
    std::vector<Routine::Handle> stack;
    RoutineWait wait;
    bool finished = false;
    // Inside resume(): its frames must not be destroyed until resume returns.
    bool resuming = false;
    ~RoutineTask();
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stopAllOf(const Component& owner);
    void stopAll();

    // Resumes routines whose game-time, real-time, next-frame or condition wait is over.
    void runDue();
    // Resumes routines waiting for the end of the frame.
    void runEndOfFrame();

    size_t runningCount() const;

private:
    // Runs the top of the task's stack until it waits or the whole task ends.
    void drive(RoutineTask& task);
    bool ownerAlive(const RoutineTask& task) const;
    void finish(RoutineTask& task);
    void sweep();

    const Time& time_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    // Tasks in tasks_ per owner: stopping the routines of a component that has none
    // (most of them, when a scene unloads) costs no search.
    std::unordered_map<const Component*, size_t> tasksOf_;
    bool running_ = false;
};
