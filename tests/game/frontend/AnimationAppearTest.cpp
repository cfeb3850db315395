// The entrance animation of panels and buttons: from nothing or from a start position,
// again at every showing, in game time or real time.
#include "game/frontend/AnimationAppear.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

namespace {

// Plays an entrance animation on a panel and reads the panel's scale or anchored position as time
// passes. The fixture keeps the game, the panel and the animation as members, initialised in that
// order because each is made from the one before. The panel is hidden before its components are
// added, so a test can set the animation's fields first and start it with setActive(true). After
// that the tests alternate play.seconds with checks.
class AnimationAppearTest : public ::testing::Test {
protected:
    ScenePlay play{""};
    GameObject& panel = play.engine().activeScene().createObject("Panel");
    AnimationAppear& appear = addAppear();

    AnimationAppear& addAppear() {
        panel.setActive(false);
        panel.addComponent<RectTransform>();
        return panel.addComponent<AnimationAppear>();
    }
    float scale() const { return panel.transform().localScale().x; }
};

TEST_F(AnimationAppearTest, AShownPanelGrowsFromNothingInItsTimeAndAgainWhenShownAgain) {
    appear.timeAnimation = 0.5f;
    // The second showing begins with the scale left at 1 by the first, so the zero expected below
    // proves a restart.
    for (int showing = 0; showing < 2; ++showing) {
        panel.setActive(true);
        EXPECT_EQ(scale(), 0.0f) << "showing " << showing;
        play.seconds(0.25f);
        EXPECT_GT(scale(), 0.2f);
        EXPECT_LT(scale(), 0.8f);
        // 0.25 s and 0.3 s make 0.55 s, just past the 0.5 s animation.
        play.seconds(0.3f);
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        panel.setActive(false);
    }
}

TEST_F(AnimationAppearTest, OnlyARealTimeAnimationPlaysWhileTheGameIsPaused) {
    struct Case {
        bool ignoreTimeScale;
        float expected;
    };
    for (Case c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        // The first case leaves the panel shown; without hiding it, the second case would have no
        // new showing to start from.
        panel.setActive(false);
        appear.ignoreTimeScale = c.ignoreTimeScale;
        play.engine().time().setTimeScale(0);
        panel.setActive(true);
        play.seconds(0.7f);
        EXPECT_FLOAT_EQ(scale(), c.expected) << "real time " << c.ignoreTimeScale;
        play.engine().time().setTimeScale(1);
        // For the game-time case the 0.7 s played while paused counted for nothing, so the whole
        // animation has to fit in here.
        play.seconds(0.7f);
        EXPECT_FLOAT_EQ(scale(), 1.0f) << "real time " << c.ignoreTimeScale;
    }
}

TEST_F(AnimationAppearTest, ARectangleJumpsToItsStartAndSlidesIntoPlaceAfterItsDelay) {
    appear.animationType = AnimationAppear::AnimationType::MoveTo;
    appear.ComponentType = AnimationAppear::ComponentAnimationType::UI;
    appear.MoveFrom = {0, -500, 0};
    appear.MoveTo = {0, 0, 0};
    appear.delay = 0.2f;
    appear.easeType = Ease::OutCubic;
    auto& rt = *panel.getComponent<RectTransform>();
    rt.anchoredPosition = {0, 0};
    panel.setActive(true);
    EXPECT_EQ(rt.anchoredPosition, Vec2(0, -500));
    play.seconds(0.15f);
    EXPECT_EQ(rt.anchoredPosition, Vec2(0, -500)) << "waits for its delay";
    // 0.45 s after the showing, of which 0.2 s was delay: the slide is 0.25 s old and must be
    // strictly between its ends.
    play.seconds(0.3f);
    EXPECT_GT(rt.anchoredPosition.y, -500);
    EXPECT_LT(rt.anchoredPosition.y, 0);
    play.seconds(0.4f);
    EXPECT_EQ(rt.anchoredPosition, Vec2(0, 0));
}

}  // namespace
