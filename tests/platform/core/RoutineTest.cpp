/*
 * Runs coroutines on a live headless engine and checks which frame resumes each part of their
 * bodies. Waiter holds the coroutines and a log in which they record how far they got. A test
 * starts one with startRoutine, steps the engine by fixed frames, then compares the log and the
 * handle's running state. The later tests end routines early: by handle, by deactivating or
 * destroying the object, by an exception, or from inside the routine.
 */
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

namespace {

class Waiter : public Component {
public:
    std::vector<std::string> log;
    Routine GameWait(float s) {
        log.push_back("before");
        co_await WaitForSeconds(s);
        log.push_back("after game wait");
    }
    Routine RealWait(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("after real wait");
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        co_await WaitForEndOfFrame{};
        log.push_back("end of f1");
    }
    Routine Inner() {
        log.push_back("inner start");
        co_await NextFrame{};
        log.push_back("inner end");
    }
    Routine Outer() {
        co_await Inner();
        log.push_back("outer after inner");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine StopsItself() {
        co_await NextFrame{};
        // Stopping from inside does not cut the body off here: it runs on to its next co_await, so
        // "stopping" is still logged and "never" is not.
        stopAllRoutines();
        log.push_back("stopping");
        co_await NextFrame{};
        log.push_back("never");
    }
};

class RoutineTest : public testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    // Initialised from engine, so it must stay declared after it.
    Waiter& w = engine.activeScene().createObject("W").addComponent<Waiter>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(1.0f / 60.0f);
    }
};

TEST_F(RoutineTest, StepsBeforeTheFirstWaitRunInsideStart) {
    auto h = w.startRoutine(w.GameWait(1));
    EXPECT_EQ(w.log, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(h.running());
    // 59 frames make 0.983 s, just short of the 1 s wait, and two more make 1.017 s. Staying a
    // frame clear of the limit on both sides keeps float rounding from deciding the result.
    frames(59);
    EXPECT_EQ(w.log.size(), 1u);
    frames(2);
    EXPECT_EQ(w.log.back(), "after game wait");
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, GameWaitsHoldUnderTimeScaleZeroRealWaitsDoNot) {
    engine.time().setTimeScale(0);
    w.startRoutine(w.GameWait(0.5f));
    w.startRoutine(w.RealWait(0.5f));
    // Two seconds of real time, four times either wait, while game time stands still. The 31
    // frames further down add 0.517 s of game time, enough to end the 0.5 s wait.
    frames(120);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "after game wait"), 0);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "after real wait"), 1);
    engine.time().setTimeScale(1);
    frames(31);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "after game wait"), 1);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    w.startRoutine(w.Frames());
    EXPECT_EQ(w.log, (std::vector<std::string>{"f0"}));
    // One frame resumes the body twice: once for NextFrame, then again at the end of that same
    // frame.
    frames(1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"f0", "f1", "end of f1"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndFirst) {
    w.startRoutine(w.Outer());
    EXPECT_EQ(w.log, (std::vector<std::string>{"inner start"}));
    frames(1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectOrByHandle) {
    auto a = w.startRoutine(w.GameWait(0.1f));
    w.gameObject().setActive(false);
    EXPECT_FALSE(a.running());
    // Reactivating must not revive the routine. The 30 frames are 0.5 s, five times its wait, so a
    // revived one would have logged.
    w.gameObject().setActive(true);
    frames(30);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "after game wait"), 0);

    auto b = w.startRoutine(w.GameWait(0.1f));
    w.stopRoutine(b);
    frames(30);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "after game wait"), 0);

    auto c = w.startRoutine(w.GameWait(0.1f));
    engine.destroy(w.gameObject());
    // w may no longer be used after these frames, since its object is destroyed. The checks below
    // go through the handle and the engine instead.
    frames(30);
    EXPECT_FALSE(c.running());
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    auto h = w.startRoutine(w.Throws());
    // The first frame reaches the throw; the second shows that the engine keeps running after it.
    frames(2);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(engine.log().contains("routine broke", LogLevel::Error));
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    w.startRoutine(w.StopsItself());
    frames(3);
    EXPECT_EQ(w.log, (std::vector<std::string>{"stopping"}));
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    w.gameObject().setActive(false);
    // Even the part before the first wait is skipped, hence the empty log. The caller still gets a
    // handle, one that is not running.
    auto h = w.startRoutine(w.GameWait(0.1f));
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(w.log.empty());
}

}  // namespace
