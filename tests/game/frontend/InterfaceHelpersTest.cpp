// The menus' motion and focus helpers: entrance animations replayed on every
// showing, in game or real time; the endless bob; the delayed selection.
#include <gtest/gtest.h>

#include "game/frontend/AnimationAppear.h"
#include "game/frontend/AnimationManager.h"
#include "game/frontend/UIAutoSelector.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace {

constexpr float kFrame = 1 / 60.f;

class InterfaceHelpersTest : public ::testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Tweens& tweens = installTween(engine);
    UiSystem& ui = installUi(engine);

    // The half added before the cut to int rounds to the nearest frame: 0.4 s over 1/60 s may come
    // out just under 24, and plain truncation would then run 23 frames.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine.runFrame(kFrame);
    }
    // The object starts inactive so that a test can add components and set their fields first;
    // setActive(true) then shows it with those values in place.
    GameObject& hiddenObject(const char* name) {
        GameObject& o = engine.activeScene().createObject(name);
        o.setActive(false);
        return o;
    }
};

// The move waits 0.5 s and takes 1 s: at 0.4 s the object still stands at its start, at 1.0 s it
// is half way, and at 1.6 s it is past its end at 1.5 s. It averages a third of a unit a frame, so
// the middle check allows 0.5.
TEST_F(InterfaceHelpersTest, SceneObjectMoveRunsFromItsStartAfterTheDelay) {
    GameObject& o = hiddenObject("Cloud");
    auto& appear = o.addComponent<AnimationAppear>();
    appear.animationType = AnimationAppear::AnimationType::MoveTo;
    appear.ComponentType = AnimationAppear::ComponentAnimationType::SceneObject;
    appear.MoveFrom = Vec3(-10, 2, 0);
    appear.MoveTo = Vec3(10, 2, 0);
    appear.timeAnimation = 1;
    appear.delay = 0.5f;
    o.setActive(true);
    run(0.4f);
    EXPECT_NEAR(o.transform().position().x, -10, 1e-3);
    run(0.6f);  // half way through the move
    EXPECT_NEAR(o.transform().position().x, 0, 0.5f);
    run(0.6f);
    EXPECT_NEAR(o.transform().position().x, 10, 1e-3);
}

// With the component's own defaults the object rises 0.65 in one second and sinks back in the
// next. The checks fall near 1, 2 and 3 s, so the last one shows that a second round starts.
TEST_F(InterfaceHelpersTest, TheBobRisesToItsTopAndComesBackForever) {
    GameObject& o = engine.activeScene().createObject("Coin");
    o.transform().setPosition(Vec3(3, 2, 0));
    o.addComponent<AnimationManager>();
    run(1.0f + kFrame);
    EXPECT_NEAR(o.transform().position().y, 2.65f, 0.02f);
    run(1.0f);
    EXPECT_NEAR(o.transform().position().y, 2, 0.02f);
    run(1.0f);
    EXPECT_NEAR(o.transform().position().y, 2.65f, 0.02f);
    EXPECT_FLOAT_EQ(o.transform().position().x, 3);
}

struct SelectorCase {
    UIAutoSelector::WaitMode mode;
    float timeScale;
    // Whether the focus is expected 0.6 s after the showing, before the scale is set to 1.
    bool selectedWhilePaused;
};

class AutoSelectorTest : public InterfaceHelpersTest, public ::testing::WithParamInterface<SelectorCase> {};

// The default wait must end between 0.4 and 0.6 s. On game time at scale 0 it makes no progress,
// so the focus comes during the last 0.6 s, once the scale is 1 again.
TEST_P(AutoSelectorTest, TakesTheFocusAfterItsWaitOnItsClock) {
    const SelectorCase& c = GetParam();
    GameObject& panel = hiddenObject("Panel Pause");
    GameObject& resume = engine.activeScene().createObject("Resume", &panel.transform());
    resume.addComponent<RectTransform>();
    resume.addComponent<Button>();
    resume.addComponent<UIAutoSelector>().waitMode = c.mode;
    engine.time().setTimeScale(c.timeScale);
    panel.setActive(true);
    run(0.4f);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    run(0.2f);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject() == &resume, c.selectedWhilePaused);
    engine.time().setTimeScale(1);
    run(0.6f);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &resume);
}

INSTANTIATE_TEST_SUITE_P(Clocks, AutoSelectorTest,
                         ::testing::Values(SelectorCase{UIAutoSelector::WaitMode::Realtime, 0, true},
                                           SelectorCase{UIAutoSelector::WaitMode::GameTime, 0, false},
                                           SelectorCase{UIAutoSelector::WaitMode::GameTime, 1, true}),
                         [](const auto& info) {
                             // GoogleTest wants these names unique and without spaces; the suffix
                             // tells the two game-time rows apart, as GameTimePaused and
                             // GameTimeRunning.
                             return std::string(info.param.mode == UIAutoSelector::WaitMode::Realtime ? "Realtime" : "GameTime") +
                                    (info.param.timeScale == 0 ? "Paused" : "Running");
                         });

// B takes the focus at 0.3 s and holds it at the 0.5 s check; A's wait ends at 0.8 s and takes it
// over, as seen at 1.0 s.
TEST_F(InterfaceHelpersTest, OfTwoSelectorsTheOneWaitingLongestHoldsTheFocus) {
    GameObject& panel = hiddenObject("Panel");
    GameObject* buttons[2];
    float waits[2] = {0.8f, 0.3f};
    for (int i = 0; i < 2; ++i) {
        buttons[i] = &engine.activeScene().createObject(i ? "B" : "A", &panel.transform());
        buttons[i]->addComponent<RectTransform>();
        buttons[i]->addComponent<Button>();
        buttons[i]->addComponent<UIAutoSelector>().timeToWait = waits[i];
    }
    panel.setActive(true);
    run(0.5f);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), buttons[1]);
    run(0.5f);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), buttons[0]);
}

}  // namespace
