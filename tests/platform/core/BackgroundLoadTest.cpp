// Background scene loads in headless runs: however slow the worker, the load is ready on
// the first frame after it was asked for, so a fixed-frame run repeats exactly.
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A build of one empty scene whose preparation takes a while.
class SlowBuilder : public SceneBuilder {
public:
    std::vector<std::string> sceneNames() const override { return {"Slow"}; }
    std::shared_ptr<const void> prepare(const std::string&) const override {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return std::make_shared<int>(0);
    }
    void build(Scene&, const std::shared_ptr<const void>&) const override {}
};

TEST(BackgroundLoad, AHeadlessRunWaitsForTheWorkerOnTheNextFrame) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    engine.scenes().setBuilder(std::make_unique<SlowBuilder>());
    auto op = engine.scenes().loadSceneAsync("Slow");
    op->allowSceneActivation = false;
    engine.runFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f) << "ready on the first frame, not when the worker happens to end";
    op->allowSceneActivation = true;
    engine.runFrame(1.0f / 60.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.scenes().activeSceneName(), "Slow");
}

TEST(BackgroundLoad, AWindowedRunKeepsDrawingWhileTheWorkerReads) {
    Engine engine(Engine::Options{.headless = false, .seed = 1, .echoLog = false});
    engine.scenes().setBuilder(std::make_unique<SlowBuilder>());
    auto op = engine.scenes().loadSceneAsync("Slow");
    engine.runFrame(1.0f / 60.0f);
    EXPECT_LT(op->progress(), 0.9f) << "a frame never waits for the worker";
    for (int i = 0; i < 400 && !op->isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.runFrame(1.0f / 60.0f);
    }
    EXPECT_TRUE(op->isDone());
}

}  // namespace
