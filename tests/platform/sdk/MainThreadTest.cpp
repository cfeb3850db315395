// Handing SDK callbacks to the main thread: the worker thread answers, the engine's
// frame runs the answers on the main thread before any component hook.
#include "platform/core/Engine.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/sdk/SdkWorker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Follows one answer across both threads: the job runs on the worker and posts a callback, which
// stays pending until a frame runs it.
TEST(MainThreadTest, WorkerJobsRunOffTheMainThreadAndTheirCallbacksOnIt) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    MainThreadDispatcher& dispatcher = installMainThreadDispatcher(engine);
    const auto main = std::this_thread::get_id();
    std::thread::id jobThread, callbackThread;
    int callbacks = 0;
    {
        SdkWorker worker;
        worker.submit([&] {
            jobThread = std::this_thread::get_id();
            dispatcher.post([&] {
                callbackThread = std::this_thread::get_id();
                ++callbacks;
            });
        });
        // Waits for the job, so its thread id and the posted callback are in place before the
        // checks. The callback outlives the worker, since it sits in the dispatcher.
        worker.flush();
    }
    EXPECT_NE(jobThread, main);
    EXPECT_EQ(callbacks, 0) << "nothing runs before the main thread drains";
    EXPECT_EQ(dispatcher.pending(), 1u);
    engine.runFrame(1 / 60.f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(callbackThread, main);
}

// A component that reads, in its frame hook, what the callbacks have set.
struct Reader : Component {
    const int* value = nullptr;
    // Starts at a value no callback sets, so a hook that has not run can be told from one that
    // read 0.
    int seen = -1;
    void OnUpdate() override { seen = *value; }
};

TEST(MainThreadTest, CallbacksRunBeforeTheFramesHooksInOrderAndSurviveAFailure) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    MainThreadDispatcher& dispatcher = installMainThreadDispatcher(engine);
    // Installing twice gives back the same dispatcher.
    EXPECT_EQ(&installMainThreadDispatcher(engine), &dispatcher);
    int value = 0;
    auto& reader = engine.activeScene().createObject("Reader").addComponent<Reader>();
    reader.value = &value;
    engine.runFrame(1 / 60.f);

    std::vector<int> order;
    dispatcher.post([&] { order.push_back(1); });
    // The failure is caught per callback: it is logged, and the one queued behind it still runs.
    dispatcher.post([] { throw std::runtime_error("broken handler"); });
    dispatcher.post([&] {
        order.push_back(2);
        value = 7;
        // Posted while draining: waits for the next frame.
        dispatcher.post([&] { order.push_back(3); });
    });
    engine.runFrame(1 / 60.f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The hook saw 7 in the same frame that ran the callback, so the queue is emptied before
    // OnUpdate.
    EXPECT_EQ(reader.seen, 7);
    EXPECT_TRUE(engine.log().contains("A callback handed to the main thread failed: broken handler", LogLevel::Error));
    engine.runFrame(1 / 60.f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Delays are in seconds, up to an hour, yet flush() does not wait for them. Jobs run by due time,
// and equal delays keep their order of submission: 3 was submitted before 4.
TEST(MainThreadTest, FlushRunsDelayedJobsAtOnceInDueOrder) {
    std::vector<int> order;  // written by the worker only, read after flush
    SdkWorker worker;
    worker.submit([&] { order.push_back(3); }, 3600);
    worker.submit([&] { order.push_back(1); }, 0);
    worker.submit([&] { order.push_back(2); }, 1800);
    worker.submit([&] { order.push_back(4); }, 3600);
    worker.flush();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(worker.waiting(), 0u);
}

TEST(MainThreadTest, AStoppedWorkerDropsWhatIsStillWaiting) {
    bool ran = false;
    {
        SdkWorker worker;
        // An hour's delay makes sure the job is not due when the worker is destroyed at the end of
        // the block.
        worker.submit([&] { ran = true; }, 3600);
        EXPECT_EQ(worker.waiting(), 1u);
    }
    EXPECT_FALSE(ran);
}

}  // namespace
