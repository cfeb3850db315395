// Waiting routines: C++20 coroutines started on a component that wait for game time,
// real time, the next frame, the end of the frame or a condition.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);
//       co_await NextFrame{};
//       co_await OtherRoutine();      // runs the other routine to its end first
//   }
//   startRoutine(Blink());
//
// The steps before the first wait run inside startRoutine. A routine ends when its
// owner's object is destroyed or switched off, or when it is stopped by handle.
#pragma once

#include "platform/core/StdCompat.h"

#include <exception>
#include <functional>
#include <memory>

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(compat::coroutine_handle<promise_type>::from_promise(*this)); }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await on a routine runs it to its end before going on.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const {}
    };
    Awaiter operator co_await() && { return Awaiter{release()}; }

private:
    Handle handle_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double until = 0;              // for the two time waits
    unsigned long long frame = 0;  // next-frame waits resume on a later frame than this
    std::function<bool()> condition;
};

// Handle to a started routine; it reads as finished once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> t) : task_(std::move(t)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    RoutineTask* task() const { return task_.get(); }

private:
    std::shared_ptr<RoutineTask> task_;
};

namespace routine_detail {
// Sets the wait of the routine being resumed; defined beside the scheduler.
void setWait(Routine::Handle h, RoutineWait wait);
}  // namespace routine_detail

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame, at the routines' place in the frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame (checked at the routines' place) on which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
