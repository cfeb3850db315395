/*
 * Drives coroutines that belong to components. Starting a routine wraps it in a task whose stack
 * holds the nested coroutine frames, and its first steps run at once; at each suspension the
 * awaited object records in the task what it waits for. Two passes, one for ordinary waits and one
 * for the end of the frame, test those records and resume the innermost frame. Stopping a task
 * only marks it and frees its frames, while the entry stays in the list until the sweep that
 * closes a pass, so indices in a running pass don't shift.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

#include <algorithm>

// The stack owns every frame in it: an Awaiter keeps only a bare handle, so destroying a caller
// doesn't destroy its child as well.
RoutineTask::~RoutineTask() {
    for (auto h : stack)
        if (h) h.destroy();
}

bool RoutineHandle::running() const { return task_ && !task_->finished; }

namespace routine_detail {
void setWait(Routine::Handle h, RoutineWait wait) {
    // A routine has a task only once it is started or awaited by a started one; without a task the
    // wait is dropped.
    if (h.promise().task) h.promise().task->wait = std::move(wait);
}

const Time& timeOf(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    if (t && t->ownerKey) return const_cast<Component*>(t->ownerKey)->engine().time();
    return Engine::current().time();
}
}  // namespace routine_detail

using routine_detail::setWait;
using routine_detail::timeOf;

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // Stored as an absolute time: 0.5 seconds asked for at time 10 gives until = 10.5.
    setWait(h, {RoutineWait::Kind::GameTime, timeOf(h).time() + seconds, 0, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    setWait(h, {RoutineWait::Kind::RealTime, timeOf(h).unscaledTime() + seconds, 0, {}});
}

// Suspending in frame 7 stores 7, so a pass later in that same frame doesn't resume it, and one in
// frame 8 does.
void NextFrame::await_suspend(Routine::Handle h) const { setWait(h, {RoutineWait::Kind::NextFrame, 0, timeOf(h).frameCount(), {}}); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { setWait(h, {RoutineWait::Kind::EndOfFrame, 0, 0, {}}); }

void WaitUntil::await_suspend(Routine::Handle h) const { setWait(h, {RoutineWait::Kind::Condition, 0, 0, condition}); }

// Runs the child at once, inside the parent's own resume. Returning false lets the parent go on
// without suspending; returning true leaves the child on top of the stack for drive() to resume
// later.
bool Routine::Awaiter::await_suspend(Handle parent) {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    task->stack.push_back(child);
    task->wait = {};
    child.resume();
    if (!child.done()) return true;  // the child waits; the parent resumes after it ends
    std::exception_ptr error = child.promise().error;
    task->stack.pop_back();
    child.destroy();
    // Surfaces at the parent's co_await, where the parent can catch it. The child's frame is
    // already gone, which is why the error was copied out first.
    if (error) std::rethrow_exception(error);
    return false;
}

RoutineScheduler::~RoutineScheduler() { stopAll(); }

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->owner = Ref<Component>(&owner);
    task->ownerKey = &owner;
    Routine::Handle h = routine.release();
    h.promise().task = task.get();
    task->stack.push_back(h);
    if (!owner.gameObject().activeInHierarchy()) {
        // A routine cannot start on an object that is switched off.
        logWarning(fmt::format("Routine couldn't be started because '{}' is inactive", owner.gameObject().path()));
        finish(*task);
        return RoutineHandle(task);
    }
    tasks_.push_back(task);
    // Counted before the first steps run, because they may call stopAllOf() on this owner, which
    // returns early when the owner has no entry.
    ++tasksOf_[task->ownerKey];
    drive(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::finish(RoutineTask& task) {
    task.finished = true;
    // Destroying a coroutine that is still executing is undefined behaviour, so a routine that
    // stops itself is only marked here.
    if (task.resuming) return;  // drive() releases the frames once resume returns
    for (auto h : task.stack)
        if (h) h.destroy();
    task.stack.clear();
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
    if (RoutineTask* t = handle.task(); t && !t->finished) finish(*t);
}

void RoutineScheduler::stopAllOf(const Component& owner) {
    if (!tasksOf_.contains(&owner)) return;
    for (auto& t : tasks_)
        if (!t->finished && t->ownerKey == &owner) finish(*t);
}

void RoutineScheduler::stopAll() {
    for (auto& t : tasks_)
        if (!t->finished) finish(*t);
    tasks_.clear();
    tasksOf_.clear();
}

// The owner's object must be active too; whether the component itself is enabled plays no part.
bool RoutineScheduler::ownerAlive(const RoutineTask& task) const {
    Component* c = task.owner.get();
    return c && !c->destroyRequested() && c->gameObject().activeInHierarchy();
}

void RoutineScheduler::drive(RoutineTask& task) {
    while (!task.finished && !task.stack.empty()) {
        Routine::Handle top = task.stack.back();
        task.wait = {};
        task.resuming = true;
        top.resume();
        task.resuming = false;
        if (task.finished) {  // stopped from inside itself
            finish(task);
            return;
        }
        if (!top.done()) return;  // waiting
        std::exception_ptr error = top.promise().error;
        task.stack.pop_back();
        top.destroy();
        // An error thrown after the routine has been resumed from here ends the whole task,
        // callers included; it isn't passed on to the awaiting routine.
        if (error) {
            Component* c = task.owner.get();
            logError(fmt::format("Routine of {} on '{}' failed: {}", c ? std::string(c->typeName()) : "?", c ? c->gameObject().path() : "?",
                                 failureText(error)));
            finish(task);
            return;
        }
        // The caller of a finished nested routine continues at once.
    }
    task.finished = true;
}

void RoutineScheduler::runDue() {
    // Routines started during this pass wait for their own first wait to be due.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a resumed routine may start others, and growing tasks_ would
        // move its elements.
        std::shared_ptr<RoutineTask> task = tasks_[i];
        if (task->finished) continue;
        if (!ownerAlive(*task)) {
            finish(*task);
            continue;
        }
        const RoutineWait& w = task->wait;
        bool due = false;
        switch (w.kind) {
            case RoutineWait::Kind::None: due = true; break;
            // The small tolerance lets a clock that falls short of the target by rounding alone
            // still count as having reached it.
            case RoutineWait::Kind::GameTime: due = time_.time() + 1e-9 >= w.until; break;
            case RoutineWait::Kind::RealTime: due = time_.unscaledTime() + 1e-9 >= w.until; break;
            case RoutineWait::Kind::NextFrame: due = time_.frameCount() > w.frame; break;
            case RoutineWait::Kind::EndOfFrame: due = false; break;
            case RoutineWait::Kind::Condition: due = !w.condition || w.condition(); break;
        }
        if (due) drive(*task);
    }
    sweep();
}

void RoutineScheduler::runEndOfFrame() {
    size_t n = tasks_.size();
    // Each task is visited once, so a routine that waits for the end of the frame again inside
    // this pass resumes in the next one.
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineTask> task = tasks_[i];
        if (task->finished || task->wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        if (!ownerAlive(*task)) {
            finish(*task);
            continue;
        }
        drive(*task);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    // Every finished task lowers its owner's count by one, and the entry goes at zero, which keeps
    // the early return in stopAllOf() correct.
    std::erase_if(tasks_, [this](const std::shared_ptr<RoutineTask>& t) {
        if (!t->finished) return false;
        auto it = tasksOf_.find(t->ownerKey);
        if (it != tasksOf_.end() && --it->second == 0) tasksOf_.erase(it);
        return true;
    });
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->finished; }));
}
