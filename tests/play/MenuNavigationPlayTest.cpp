// The real level panels driven by a gamepad or the keyboard alone: every panel selects
// its first control when it opens, and the pause gives back what it took.
#include "game/level/DialogManager.h"
#include "game/level/LevelController.h"
#include "platform/input/TouchManager.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

namespace {

// Runs a level scene with scripted pad and key events, then reads back which control is selected,
// which panels are active and whether the level is paused. PadPlay holds the running scene and a
// route follower bound to it; its input helpers queue a short script and step enough frames for it
// to play out. The tests let the scene settle, act through those helpers or a button's click
// event, and step a few frames before checking, because panels, selection and pause change only as
// frames run.
std::string routeFile(const std::string& level) { return std::string(BR_ASSET_DIR) + "/scenes/" + level + ".route.json"; }

class PadPlay {
public:
    explicit PadPlay(const std::string& level, const char* ads = "nofill")
        : play(level, BR_ASSET_DIR, DisplaySetup{},
               [ads](CommandLine& o) {
                   o.ads = ads;
                   // With no latency on the advertisement's answer, the wait measured after the
                   // level's end is the level's own delay.
                   o.adsLatency = 0.0f;
               }),
          route(play, [this] { return play.engine().findWithTag("Player"); }) {
        // The scripts below address pad 0, so it has to be connected before the first of them
        // runs.
        play.engine().services().get<InputSystem>().handlePadConnect(0);
    }

    // Looked up afresh on each call, so no reference is kept across a scene change. The active
    // scene must hold this object, as the result is dereferenced unchecked.
    LevelController& level() { return *play.engine().find("Game/LevelController")->getComponent<LevelController>(); }
    bool shown(const std::string& path) {
        // A path that finds nothing counts as not shown, so a misspelt path also gives false.
        GameObject* g = play.find("Game UI/Canvas/" + path);
        return g && g->activeInHierarchy();
    }
    // "Panel Pause/Resume" for the selected control, or "" when nothing is selected.
    std::string selected() {
        GameObject* g = EventSystem::current()->currentSelectedGameObject();
        if (!g) return "";
        GameObject* parent = g->transform().parentObject();
        return (parent ? parent->name() + "/" : std::string()) + g->name();
    }
    // One press and release of a pad button, then a few frames.
    void pad(const char* button) {
        // At 60 frames a second the ten frames last about 0.17 s: the release at 0.1 s falls
        // inside them, with some frames left for its effect.
        play.script(std::string("0.0 pad button 0 ") + button + " down\n0.1 pad button 0 " + button + " up\n");
        play.frames(10);
    }
    void key(const char* name) {
        play.script(std::string("0.0 key down ") + name + "\n0.05 key up " + name + "\n");
        play.frames(6);
    }
    bool finishByRoute() {
        // The route is chosen by the active scene's name, so it matches whichever level is loaded
        // at the time of the call.
        auto waypoints = loadRoute(routeFile(play.engine().scenes().activeSceneName()));
        // The flag is read once more because the level may be finished even when the follower
        // reports failure.
        return route.follow(waypoints, 60, [this] { return level().isFinish; }) || level().isFinish;
    }
    GameObject& character() { return *play.engine().findWithTag("Player"); }
    // The character's highest point over the next `seconds`.
    float highestOver(float seconds) {
        // Starting from the present height means the result is never below it, even if the
        // character only falls.
        float top = character().transform().position().y;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            play.frames(1);
            top = std::max(top, character().transform().position().y);
        }
        return top;
    }

    // Must stay declared before the follower, which is built from it: members are constructed in
    // this order and destroyed in reverse.
    ScenePlay play;
    RouteFollower route;
};

TEST(MenuNavigationPlay, AGamepadAloneFinishesLevel1AndGoesOnToLevel2ThroughTheCompletionPanel) {
    PadPlay p("Level1", "fill");
    ASSERT_TRUE(p.play.loaded());
    p.play.seconds(0.5f);
    EXPECT_EQ(p.selected(), "") << "nothing is selected in play, so A only jumps";
    ASSERT_TRUE(p.finishByRoute()) << "reached " << p.route.reached() << " waypoints";
    p.play.frames(2);
    EXPECT_EQ(p.selected(), "Panel Complete/Next");

    // The interstitial waits until the completion panel's entrance has played.
    AdNetwork* ads = AdNetwork::find();
    ASSERT_NE(ads, nullptr);
    GameObject& panel = *p.play.find("Game UI/Canvas/Panel Complete");
    // Looks at the panel and its direct children only; a tween on a deeper object would go
    // unnoticed.
    auto animating = [&] {
        Tweens& tweens = Tweens::of(p.play.engine());
        if (tweens.isTweening(panel)) return true;
        for (Transform* t : panel.transform().children())
            if (tweens.isTweening(t->gameObject())) return true;
        return false;
    };
    EXPECT_TRUE(animating()) << "the panel has an entrance of its own";
    int frames = 0;
    // Gives up after 240 frames, which is 4 s, so an advertisement that never comes fails the
    // checks below instead of hanging the test.
    while (!ads->showing() && frames < 240) {
        p.play.frames(1);
        ++frames;
    }
    // Checked in the very frame the advertisement appeared, before any further step could let a
    // tween end.
    EXPECT_FALSE(animating()) << "the advertisement would cover a panel still moving";
    ASSERT_NE(ads->showing(), nullptr) << "the interstitial follows the panel";
    // Counting began two frames after the finish was seen, about 0.03 s late, which the tolerance
    // of 0.1 s (six frames) absorbs.
    EXPECT_NEAR(frames / 60.0f, LevelController::kInterstitialDelay, 0.1f);
    EXPECT_EQ(p.selected(), "Advertisement Overlay/Close");
    p.pad("a");
    EXPECT_EQ(ads->showing(), nullptr) << "A closes the advertisement";
    EXPECT_EQ(p.selected(), "Panel Complete/Next") << "and gives the selection back";

    p.pad("a");
    p.play.seconds(2);
    EXPECT_EQ(p.play.engine().scenes().activeSceneName(), "Level2");
}

TEST(MenuNavigationPlay, StartPausesAndAResumesWithoutAJumpAndTheInPlayPanelComesBack) {
    PadPlay p("Level1");
    p.play.seconds(1.5f);  // standing at the start
    // Resting height, taken before the pause, against which both later jump checks are measured.
    float ground = p.character().transform().position().y;
    p.pad("start");
    ASSERT_TRUE(p.level().pause);
    EXPECT_TRUE(p.shown("Panel Pause"));
    EXPECT_FALSE(p.shown("Panel Principal"));
    EXPECT_EQ(p.selected(), "Panel Pause/Resume");
    // Right and back left on the d-pad, then A on Resume held a while.
    p.pad("dpright");
    EXPECT_EQ(p.selected(), "Panel Pause/Restart");
    p.pad("dpleft");
    EXPECT_EQ(p.selected(), "Panel Pause/Resume");
    // Held for 0.4 s while only three frames (0.05 s) run next, so A is still down when play
    // resumes and a held button could be taken for a jump.
    p.play.script("0.0 pad button 0 a down\n0.4 pad button 0 a up\n");
    p.play.frames(3);
    EXPECT_FALSE(p.level().pause);
    EXPECT_TRUE(p.shown("Panel Principal")) << "resumed with the panel's button, the counter shows again";
    EXPECT_FALSE(p.shown("Panel Pause"));
    EXPECT_EQ(p.selected(), "");
    // These 60 frames cover the rest of the hold and the release, so neither may lift the
    // character.
    EXPECT_LT(p.highestOver(1.0f), ground + 0.05f) << "the A that resumed does not jump";
    // A fresh press jumps as ever.
    p.play.script("0.0 pad button 0 a down\n0.2 pad button 0 a up\n");
    // Shows that only the resuming press was swallowed and that jumping itself still works after
    // the pause.
    EXPECT_GT(p.highestOver(0.6f), ground + 0.5f);
}

TEST(MenuNavigationPlay, TheKeyboardWorksThePausePanelAndSpaceOnResumeDoesNotJump) {
    PadPlay p("Level1");
    p.play.seconds(1.5f);
    float ground = p.character().transform().position().y;
    p.key("Escape");
    ASSERT_TRUE(p.level().pause);
    EXPECT_EQ(p.selected(), "Panel Pause/Resume");
    p.key("Right");
    EXPECT_EQ(p.selected(), "Panel Pause/Restart");
    p.key("Left");
    // Space is held past the resume, as A is in the gamepad test; Left has first moved the
    // selection back from Restart.
    p.play.script("0.0 key down Space\n0.5 key up Space\n");
    p.play.frames(3);
    EXPECT_FALSE(p.level().pause);
    EXPECT_TRUE(p.shown("Panel Principal"));
    EXPECT_LT(p.highestOver(1.0f), ground + 0.05f) << "the Space that resumed does not jump";
}

TEST(MenuNavigationPlay, PausingPutsAwayTheTouchControlsAndTheHintAndResumingGivesTheControlsBack) {
    PadPlay p("Level1");
    p.play.seconds(1.0f);
    TouchManager* touch = p.play.engine().services().get<InputSystem>().touchManager();
    ASSERT_NE(touch, nullptr);
    // The controls must be on beforehand, or finding them off during the pause would prove
    // nothing.
    ASSERT_TRUE(touch->areControlsEnabled());
    DialogManager& dialog = *p.play.find("Game UI/Canvas/Dialog")->getComponent<DialogManager>();
    dialog.OpenDialog("hint");
    p.play.seconds(0.3f);
    ASSERT_TRUE(p.shown("Dialog/Panel Dialog"));

    // The in-play panel's pause button, then the pause panel's Resume, as a click would.
    p.play.find("Game UI/Canvas/Panel Principal/Pause Button")->getComponent<Button>()->onClick.Invoke();
    p.play.frames(2);
    EXPECT_TRUE(p.level().pause);
    EXPECT_FALSE(touch->areControlsEnabled()) << "no touch controls over the pause panel";
    EXPECT_FALSE(p.shown("Dialog/Panel Dialog")) << "the hint closes with the pause";
    // Invoking the click event directly needs neither a pointer nor the current selection.
    p.play.find("Game UI/Canvas/Panel Pause/Resume")->getComponent<Button>()->onClick.Invoke();
    p.play.frames(2);
    EXPECT_FALSE(p.level().pause);
    EXPECT_TRUE(p.shown("Panel Principal"));
    EXPECT_TRUE(touch->areControlsEnabled());
}

TEST(MenuNavigationPlay, TheGameOverPanelSelectsRestartAndAPressRestarts) {
    PadPlay p("Level1");
    p.play.seconds(0.5f);
    p.route.follow({{{12, 0, -3}, false, 0.3f}}, 6, [&] { return p.shown("Panel GameOver"); });
    // The route may end before the panel opens, so up to 180 more frames (3 s) are allowed for it.
    for (int i = 0; i < 180 && !p.shown("Panel GameOver"); ++i) p.play.frames(1);
    ASSERT_TRUE(p.shown("Panel GameOver"));
    p.play.frames(2);
    EXPECT_EQ(p.selected(), "Panel GameOver/Restart");
    // Kept only to compare addresses after the restart; it must not be dereferenced then, since
    // the old scene may be gone.
    Scene* before = &p.play.engine().activeScene();
    p.pad("a");
    p.play.seconds(1.5f);
    EXPECT_NE(&p.play.engine().activeScene(), before) << "the level loaded again";
    EXPECT_FALSE(p.shown("Panel GameOver"));
    EXPECT_TRUE(p.shown("Panel Principal"));
}

}  // namespace
