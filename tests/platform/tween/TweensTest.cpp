// The tweening service in a headless engine: properties, timing, time scale,
// looping, completion, cancelling and the life of the tweened object.
#include "platform/core/Engine.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Steps a tweening service by hand in frames of 0.1 s and reads the object's transform between
// steps. The fixture builds the engine, installs the service into it and creates one object; a
// test then starts tweens, runs a number of frames and compares values, callbacks and handles.
// Since float steps of 0.1 may add up to slightly less than the duration, many tests run one frame
// more than the division gives.
constexpr float kFrame = 0.1f;

// Members are initialised in the order they are declared: the service is installed into the
// engine, and the box is made in its active scene, so the engine has to come first.
class TweensTest : public ::testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Tweens& tweens = installTween(engine);
    GameObject& box = engine.activeScene().createObject("Box");

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }
};

void expectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// No frame is run here, so both the target value and the completion have to come from the call
// itself.
TEST_F(TweensTest, DurationZeroAppliesInsideTheCallWithItsCompletion) {
    int completions = 0;
    tweens.move(box, Vec3(1, 2, 3), 0, {.onComplete = [&] { ++completions; }});
    expectVec(box.transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweensTest, LinearMoveIsHalfWayAtHalfTimeAndCompletesOnce) {
    int completions = 0;
    auto h = tweens.move(box, Vec3(10, 0, 0), 1.0f, {.onComplete = [&] { ++completions; }});
    // Five frames are 0.5 s of 1 s, so x is 10 * 0.5 = 5 with the default linear curve.
    frames(5);
    EXPECT_NEAR(box.transform().position().x, 5, 1e-3f);
    EXPECT_TRUE(h.running());
    // The total is now 1.1 s. The value must stop at exactly 10 instead of running on to 11, and
    // the completion must not be repeated.
    frames(6);
    EXPECT_FLOAT_EQ(box.transform().position().x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.running());
}

TEST_F(TweensTest, EachPropertyReachesItsTarget) {
    GameObject& parent = engine.activeScene().createObject("Parent");
    parent.transform().setPosition(Vec3(0, 1, 0));
    // With false the local values are kept as they are, so the parent's height of 1 counts only in
    // the world position checked further down.
    box.transform().setParent(&parent.transform(), false);
    box.transform().setLocalPosition(Vec3(4, 5, 6));
    box.transform().setLocalScale(Vec3(1, 1, 1));
    // Single-axis tweens must leave the other axes alone: y and z stay 5 and 6 while x goes from 4
    // to 2.
    tweens.moveLocalX(box, 2, 0.5f);
    tweens.scaleZ(box, 0.11f, 0.5f);
    frames(6);
    expectVec(box.transform().localPosition(), Vec3(2, 5, 6));
    expectVec(box.transform().localScale(), Vec3(1, 1, 0.11f));

    // moveY works on the world height. Under a parent at height 1 the local y ends at 1.65, and
    // the local x of 2 must survive.
    tweens.moveY(box, 2.65f, 0.5f);
    tweens.rotate(box, Vec3(0, 90, 0), 0.5f);
    frames(6);
    EXPECT_NEAR(box.transform().position().y, 2.65f, 1e-4f);
    EXPECT_NEAR(box.transform().localPosition().x, 2, 1e-4f);
    EXPECT_NEAR(box.transform().eulerAngles().y, 90, 1e-2f);

    tweens.moveLocal(box, Vec3(0.1141822f, 0, 0), 0.3f, {.ease = Ease::InOutCirc});
    // Spring overshoots on its way, being about 1.05 at half time, but still has to land on the
    // target.
    tweens.scale(box, Vec3(1.8f), 0.3f, {.ease = Ease::Spring});
    frames(4);
    expectVec(box.transform().localPosition(), Vec3(0.1141822f, 0, 0));
    expectVec(box.transform().localScale(), Vec3(1.8f));
}

TEST_F(TweensTest, MoveToAnObjectFollowsItWhileItMoves) {
    GameObject& goal = engine.activeScene().createObject("Goal");
    goal.transform().setPosition(Vec3(0, 0, 10));
    tweens.move(box, goal, 1.0f);
    frames(5);
    // The goal moves at half time. A target read once at the start would leave the box at z = 10,
    // so reaching 20 shows that it is read again while the tween runs.
    goal.transform().setPosition(Vec3(0, 0, 20));
    frames(6);
    expectVec(box.transform().position(), Vec3(0, 0, 20));
}

TEST_F(TweensTest, AnchoredPositionOfAnInterfaceRectangle) {
    auto& rect = box.addComponent<RectTransform>();
    rect.anchoredPosition = {0, 0};
    // The rectangle already stands at its target, so the movement comes from the explicit start
    // value, which must be written before the first frame.
    tweens.moveAnchored(box, Vec2(0, 0), 0.5f, {.from = Vec3(0, -500, 0)});
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -500);
    frames(6);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0);
}

TEST_F(TweensTest, WithoutRectangleAnAnchoredTweenIsAWarning) {
    // The call must still return a handle that can be asked, one that is not running, and report
    // the problem in the log instead of throwing.
    auto h = tweens.moveAnchored(box, Vec2(1, 1), 1);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(engine.log().contains("has no RectTransform", LogLevel::Warning));
}

TEST_F(TweensTest, DelayHoldsTheStartValueWhichIsReadWhenTheDelayEnds) {
    box.transform().setPosition(Vec3(1, 0, 0));
    // The box is moved from 1 to 2 during the delay. Half way through the tween it is at 2 + (3 -
    // 2) * 0.5 = 2.5; a start value read at the call would give 1 + (3 - 1) * 0.5 = 2.
    tweens.move(box, Vec3(3, 0, 0), 1.0f, {.delay = 0.5f});
    frames(3);  // 0.3 s: still waiting
    box.transform().setPosition(Vec3(2, 0, 0));
    frames(2);  // delay over: starts from 2
    EXPECT_NEAR(box.transform().position().x, 2, 1e-4f);
    frames(5);
    EXPECT_NEAR(box.transform().position().x, 2.5f, 1e-3f);
}

TEST_F(TweensTest, ExplicitStartValueIsAppliedAtOnce) {
    tweens.move(box, Vec3(0, 0, 10), 1.0f, {.from = Vec3(0, 0, -10)});
    expectVec(box.transform().position(), Vec3(0, 0, -10));
}

TEST_F(TweensTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    GameObject& other = engine.activeScene().createObject("Other");
    // The scale is set to 0 before the tweens start, so the ordinary one gathers no time in the
    // first six frames and still needs its full 0.5 s once the scale is back at 1.
    engine.time().setTimeScale(0);
    tweens.scale(box, Vec3(0), 0.5f, {.realTime = true});
    tweens.scale(other, Vec3(0), 0.5f);
    frames(6);
    expectVec(box.transform().localScale(), Vec3(0));
    expectVec(other.transform().localScale(), Vec3(1));
    engine.time().setTimeScale(1);
    frames(6);
    expectVec(other.transform().localScale(), Vec3(0));
}

TEST_F(TweensTest, PingPongLoopReturnsToItsStartAndNeverCompletes) {
    box.transform().setPosition(Vec3(0, 1, 0));
    bool completed = false;
    // One leg takes 1 s, or ten frames, so the checks fall on the turning points: target, start,
    // target. The completion must stay silent at the turns too.
    tweens.moveY(box, 2.65f, 1.0f, {.ease = Ease::InOutBack, .pingPong = true, .onComplete = [&] { completed = true; }});
    frames(10);
    EXPECT_NEAR(box.transform().position().y, 2.65f, 1e-3f);
    frames(10);
    EXPECT_NEAR(box.transform().position().y, 1, 1e-3f);
    frames(10);
    EXPECT_NEAR(box.transform().position().y, 2.65f, 1e-3f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tweens.isTweening(box));
}

TEST_F(TweensTest, CompletionMayStartTheNextTween) {
    // The counter's growth and shrink: the completion starts another tween.
    tweens.scale(box, Vec3(1.8f), 0.3f,
                 {.ease = Ease::Spring, .onComplete = [&] { tweens.scale(box, Vec3(1), 0.3f, {.ease = Ease::OutBounce}); }});
    // The first tween is over after these frames, so the one still found is the tween started by
    // its completion. That callback runs inside a frame, so the service must accept a new tween
    // while it is finishing another.
    frames(4);
    EXPECT_TRUE(tweens.isTweening(box));
    frames(4);
    expectVec(box.transform().localScale(), Vec3(1));
    EXPECT_FALSE(tweens.isTweening(box));
}

TEST_F(TweensTest, TwoTweensOnOnePropertyRunSideBySide) {
    tweens.scale(box, Vec3(2), 1.0f);
    frames(5);
    // A second tween on the same property does not replace the first. When the first ends at 1.1
    // s, the second has run 0.6 s and goes on alone to 3.
    auto second = tweens.scale(box, Vec3(3), 1.0f);
    EXPECT_EQ(tweens.runningCount(), 2u);
    frames(6);  // the first ends; the second keeps writing
    EXPECT_TRUE(second.running());
    frames(5);
    expectVec(box.transform().localScale(), Vec3(3));
}

TEST_F(TweensTest, CancelledTweensStopWithoutCompletion) {
    bool completed = false;
    auto h = tweens.move(box, Vec3(10, 0, 0), 1.0f, {.onComplete = [&] { completed = true; }});
    frames(2);
    h.cancel();
    // Cancelling leaves the value where it was, about 2 after two frames, and neither returns to
    // the start nor jumps to the target.
    float x = box.transform().position().x;
    frames(10);
    EXPECT_FLOAT_EQ(box.transform().position().x, x);
    EXPECT_FALSE(completed);

    tweens.move(box, Vec3(10, 0, 0), 1.0f);
    tweens.cancelAll(box);
    EXPECT_FALSE(tweens.isTweening(box));
}

TEST_F(TweensTest, TweensEndWithTheirObject) {
    bool completed = false;
    tweens.move(box, Vec3(10, 0, 0), 0.5f, {.onComplete = [&] { completed = true; }});
    // After this call the box must not be touched any more, so the checks look at the flag and the
    // service instead of the object.
    engine.destroy(box);
    frames(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweensTest, AFailingCompletionIsLoggedAndTheOthersGoOn) {
    GameObject& other = engine.activeScene().createObject("Other");
    bool second = false;
    // Both tweens end at the same moment and the throwing one was started first, so the exception
    // must be caught around the single callback for the second to be told.
    tweens.move(box, Vec3(1), 0.1f, {.onComplete = [] { throw std::runtime_error("boom"); }});
    tweens.move(other, Vec3(1), 0.1f, {.onComplete = [&] { second = true; }});
    frames(2);
    EXPECT_TRUE(engine.log().contains("tween completion failed: boom", LogLevel::Error));
    EXPECT_TRUE(second);
}

TEST_F(TweensTest, InstallingTwiceKeepsOneService) { EXPECT_EQ(&installTween(engine), &tweens); }

}  // namespace
