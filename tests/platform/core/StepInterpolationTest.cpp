/*
 * Checks where objects are drawn when physics steps of 0.02 s and display frames do not line up.
 * position() gives where an object is, while drawnPosition() and drawnMatrix() give where it is
 * shown, between its last two steps. Each test hands a Mover a function to run in its steps or its
 * frames, runs the engine at a display rate and compares the two poses. Moves made in steps are
 * smoothed; moves made in frames, jumps and new objects are shown at once.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Moves its object in every physics step or every frame, as a test tells it.
class Mover : public Component {
public:
    // Either function may be left empty; the hook then does nothing.
    std::function<void(Transform&)> onStep;
    std::function<void(Transform&)> onFrame;
    void OnPhysicsStep() override {
        if (onStep) onStep(transform());
    }
    void OnUpdate() override {
        if (onFrame) onFrame(transform());
    }
};

class StepInterpolationTest : public testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Scene& scene = engine.activeScene();
    Mover& make(const std::string& name, Transform* parent = nullptr) { return scene.createObject(name, parent).addComponent<Mover>(); }
};

// The parameter is the display rate in frames per second.
class EvenSteps : public StepInterpolationTest, public testing::WithParamInterface<int> {};

TEST_P(EvenSteps, WhatTheStepsMoveIsDrawnByTheSameAmountEveryFrame) {
    // 5 m/s in 0.02 s steps, drawn at the display's rate.
    float frame = 1.0f / static_cast<float>(GetParam());
    Mover& m = make("Mover");
    m.onStep = [](Transform& t) { t.translate({0.1f, 0, 0}); };
    // Lets a few steps pass before measuring: even at 144 Hz, 10 frames are 0.069 s, or three
    // steps, so there are two steps to draw between.
    for (int i = 0; i < 10; ++i) engine.runFrame(frame);
    float last = m.transform().drawnPosition().x;
    for (int i = 0; i < 100; ++i) {
        engine.runFrame(frame);
        float now = m.transform().drawnPosition().x;
        // At 144 Hz a frame should show 5 / 144 = 0.035 m of movement, although the object itself
        // moves 0.1 m in some frames and not at all in others.
        EXPECT_NEAR(now - last, 5.0f * frame, 1e-4f) << "frame " << i;
        // Drawn between the last two steps: never ahead of where the object is.
        EXPECT_LE(now, m.transform().position().x + 1e-5f);
        // One step is 0.1 m, so the drawn place trails by at most that.
        EXPECT_GE(now, m.transform().position().x - 0.1f - 1e-5f);
        last = now;
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayRates, EvenSteps, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "Hz"; });

TEST_F(StepInterpolationTest, MovesMadeOutsideTheStepsAreDrawnWhereTheyAre) {
    Mover& m = make("Runner");
    m.onFrame = [](Transform& t) { t.translate({0.05f, 0, 0}); };
    for (int i = 0; i < 20; ++i) {
        engine.runFrame(1.0f / 144);
        // Compared exactly: a move made in OnUpdate must not be smoothed or come late.
        EXPECT_EQ(m.transform().drawnPosition(), m.transform().position());
    }
}

TEST_F(StepInterpolationTest, AFrameMoveAddsToTheStepsMove) {
    // Stepped upwards (gravity, a platform) and moved sideways every frame (running).
    Mover& m = make("Climber");
    m.onStep = [](Transform& t) { t.translate({0, 0.1f, 0}); };
    m.onFrame = [](Transform& t) { t.translate({0.01f, 0, 0}); };
    for (int i = 0; i < 30; ++i) {
        engine.runFrame(1.0f / 144);
        Vec3 drawn = m.transform().drawnPosition();
        // The sideways move is shown in full in its own frame; the height alone may trail, by the
        // smoothing of the steps.
        EXPECT_FLOAT_EQ(drawn.x, m.transform().position().x);
        EXPECT_LE(drawn.y, m.transform().position().y + 1e-5f);
    }
}

TEST_F(StepInterpolationTest, AJumpInAStepIsDrawnAtOnce) {
    Mover& m = make("Respawned");
    int steps = 0;
    m.onStep = [&](Transform& t) {
        // The third step falls due at 0.06 s and the 10 frames end at 0.069 s, so the check falls
        // between two steps. Smoothing the jump would draw the object about halfway, near z = 19.
        if (++steps == 3) t.setPosition({0, 0, 40});
    };
    for (int i = 0; i < 10; ++i) engine.runFrame(1.0f / 144);
    ASSERT_GE(steps, 3);
    EXPECT_EQ(m.transform().drawnPosition(), Vec3(0, 0, 40));
}

TEST_F(StepInterpolationTest, ChildrenAreCarriedByWhatTheStepMoved) {
    Mover& platform = make("Platform");
    platform.onStep = [](Transform& t) {
        t.translate({0.1f, 0, 0});
        t.rotateWorld({0, 2, 0});
    };
    // The rider is a plain object with no step of its own; what moves it is its parent.
    GameObject& rider = scene.createObject("Rider", &platform.transform());
    rider.transform().setLocalPosition({0, 1, 2});
    // 7 frames are 0.049 s, so the platform is both at rest and between steps along the way.
    for (int i = 0; i < 7; ++i) {
        engine.runFrame(1.0f / 144);
        // The rider keeps its place on the platform as drawn.
        Mat4 platformDrawn = platform.transform().drawnMatrix();
        // The rider's local position put through the drawn matrix of the platform, not the matrix
        // of its true place.
        Vec3 expected = Vec3(platformDrawn * Vec4(0, 1, 2, 1));
        Vec3 got = rider.transform().drawnPosition();
        EXPECT_NEAR(glm::length(got - expected), 0, 1e-4f);
    }
}

TEST_F(StepInterpolationTest, ReParentingInAStepDoesNotMoveTheDrawnObject) {
    // A character lands on a moving platform and becomes its child inside a step.
    Mover& platform = make("Platform");
    platform.transform().setPosition({5, 0, 0});
    platform.onStep = [](Transform& t) { t.translate({0.1f, 0, 0}); };
    Mover& rider = make("Rider");
    bool parented = false;
    rider.onStep = [&](Transform& t) {
        if (!parented) t.setParent(&platform.transform());
        parented = true;
    };
    // Two frames are 0.033 s, time for one step. A second step would carry the rider along with
    // the platform, away from the origin.
    engine.runFrame(1.0f / 60);
    engine.runFrame(1.0f / 60);
    ASSERT_TRUE(parented);
    // The local position changes on landing, but the world place does not, so the rider must not
    // be drawn sliding.
    EXPECT_NEAR(glm::length(rider.transform().drawnPosition()), 0, 1e-4f);
}

TEST_F(StepInterpolationTest, ObjectsMadeOrDestroyedInAStepAreSafe) {
    Mover& m = make("Spawner");
    GameObject* made = nullptr;
    m.onStep = [&](Transform&) {
        // Steps go on for the rest of the test; without this each would make another spark.
        if (made) return;
        made = &scene.createObject("Spark");
        made->transform().setPosition({3, 3, 3});
    };
    engine.runFrame(1.0f / 60);
    engine.runFrame(1.0f / 60);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().drawnPosition(), Vec3(3, 3, 3)) << "not drawn sliding in from the origin";
    Mover& doomed = make("Doomed");
    doomed.onStep = [&](Transform& t) { t.translate({0.1f, 0, 0}); };
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0f / 60);
    engine.destroy(doomed.gameObject());
    engine.runFrame(1.0f / 60);
    engine.runFrame(1.0f / 144);
    // The destroyed object was the last one moved by steps, so no record of it may remain.
    EXPECT_EQ(engine.stepInterpolation().movedCount(), 0u);
}

}  // namespace
