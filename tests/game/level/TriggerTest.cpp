/*
 * Checks the level's trigger volumes: buttons pressed by landing, the fall volume, and the founder
 * who opens a dialog. Most tests move the real character and let physics raise the trigger, and a
 * few call OnTriggerEnter directly where the moment of entry matters. Listeners on the level's
 * events take snapshots during the call, because the order of effects can't be told from the final
 * state. Delays are checked from both sides, just before and just after they run out.
 */
#include "LevelWorld.h"

#include "game/level/FallDetecter.h"
#include "game/player/FreeLookCam.h"
#include "platform/anim/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The cap is found by position, so it must stay the second child of each button in the test level.
Color capColour(ButtonController& b) { return b.transform().child(1).gameObject().getComponent<MeshRenderer>()->sharedMaterial().color(); }

// An object that has been asked to go can still be among the roots, so those are left out of the
// count.
size_t soundObjects(Scene& scene) {
    size_t n = 0;
    for (GameObject* r : scene.roots()) n += r->name() == "SoundObject" && !r->destroyRequested();
    return n;
}

TEST(ButtonController, WalkingOntoAButtonDoesNotPressIt) {
    LevelWorld w;
    w.play.seconds(0.5f);
    ASSERT_TRUE(w.character().m_isGrounded);
    w.play.script("0.0 key down W\n1.2 key up W\n");
    w.play.seconds(1.5f);
    // Button Ahead is near z = 3 (a later test drops the character there), so passing 3.5 shows
    // that the walk really went over it.
    ASSERT_GT(w.object("Player").transform().position().z, 3.5f) << "the character crossed the button";
    EXPECT_TRUE(w.button("Button Ahead").isActive);
    EXPECT_EQ(w.level().ButtonsTouch, 0);
}

TEST(ButtonController, LandingPressesOnceAndASecondLandingDoesNothing) {
    LevelWorld w;
    int pressedEvents = 0;
    size_t soundsAtEvent = 0;
    ButtonController& left = w.button("Button Left");
    left.onPressedEvent.addListener([&] {
        ++pressedEvents;
        // Counted inside the listener: after the second that dropOn plays, it would be too late to
        // tell whether the sound or the event came first.
        soundsAtEvent = soundObjects(w.play.engine().activeScene());
    });
    w.play.frames(1);
    w.dropOn(-5, 0);

    EXPECT_EQ(w.level().ButtonsTouch, 1);
    EXPECT_FALSE(left.isActive);
    EXPECT_TRUE(w.active("Buttons/Button Left/Spark"));
    EXPECT_EQ(capColour(left), ButtonController::kPressedColor);
    EXPECT_TRUE(left.gameObject().getComponent<Animator>()->GetBool("Touch"));
    EXPECT_EQ(soundsAtEvent, 1u) << "the press sound plays before the listeners run";
    EXPECT_EQ(pressedEvents, 1);
    EXPECT_EQ(w.text("Game UI/Canvas/Panel Principal/Count"), "01");
    EXPECT_TRUE(w.button("Button Ahead").isActive);

    // Jump off the button and land on it again.
    w.play.script("0.0 key down Space\n0.1 key up Space\n");
    // The highest point is kept to prove that the jump left the volume; otherwise "pressed only
    // once" would hold simply because there was no second landing.
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        w.play.frames(1);
        highest = std::max(highest, w.object("Player").transform().position().y);
    }
    ASSERT_GT(highest, 0.6f) << "the character left the button's volume";
    EXPECT_EQ(w.level().ButtonsTouch, 1);
    EXPECT_EQ(pressedEvents, 1);
}

TEST(ButtonController, TheLastButtonFinishesTheLevelBeforeItReacts) {
    LevelWorld w;
    w.play.frames(1);
    // The level has two buttons, so pressing this one first makes Button Left the last.
    w.dropOn(0, 3);
    ASSERT_EQ(w.level().ButtonsTouch, 1);

    ButtonController& last = w.button("Button Left");
    // Both flags start as the opposite of what is expected, so the test also fails if onComplete
    // never fires.
    bool sparkAtFinish = true, activeAtFinish = false;
    Color colourAtFinish;
    w.level().onComplete.addListener([&] {
        sparkAtFinish = w.active("Buttons/Button Left/Spark");
        activeAtFinish = last.isActive;
        colourAtFinish = capColour(last);
    });
    w.dropOn(-5, 0);

    EXPECT_TRUE(w.level().isFinish);
    EXPECT_TRUE(w.active("Game UI/Canvas/Panel Complete"));
    // During onComplete the last button still looks untouched: no spark, still active, white cap.
    // Its own reaction follows once the level has finished.
    EXPECT_FALSE(sparkAtFinish);
    EXPECT_TRUE(activeAtFinish);
    EXPECT_EQ(colourAtFinish, Color::white());
    EXPECT_TRUE(w.active("Buttons/Button Left/Spark")) << "the button still reacts after the finish";
    EXPECT_EQ(w.text("Game UI/Canvas/Panel Principal/Count"), "02");
}

TEST(FallDetecter, ThePlayerFallingInGetsTheGameOverPanelAndTheClockRunsOn) {
    LevelWorld w;
    int falls = 0;
    w.object("Fall Volume").getComponent<FallDetecter>()->onFall.addListener([&] { ++falls; });
    w.play.seconds(0.5f);
    w.place({0, -6, 0});  // below the floor, above the volume
    w.play.seconds(1.5f);

    EXPECT_FALSE(w.character().enabled());
    EXPECT_FALSE(w.active("Game UI/Canvas/Panel Principal"));
    EXPECT_TRUE(w.active("Game UI/Canvas/Panel GameOver"));
    EXPECT_FALSE(w.object("FreeLookCameraRig").getComponent<FreeLookCam>()->enabled());
    EXPECT_FALSE(w.active("Touch Input"));
    EXPECT_EQ(w.play.engine().log().count("supportsVibration false"), 1u) << "no device here can vibrate";
    EXPECT_EQ(falls, 1);

    // The clock must be counting already, or the comparison below would say nothing about the
    // fall.
    ASSERT_TRUE(w.level().countTime);
    float before = w.level().currentTime;
    w.play.seconds(1);
    EXPECT_NEAR(w.level().currentTime - before, 1.0f, 0.02f);
}

TEST(FallDetecter, AnEnemyGoesSevenSecondsLaterAndAnythingElseIsIgnored) {
    LevelWorld w;
    w.play.frames(1);
    Scene& scene = w.play.engine().activeScene();
    GameObject& enemy = scene.createObject("Enemy");
    enemy.setTag("Enemy");
    GameObject& crate = scene.createObject("Crate");
    auto& fall = *w.object("Fall Volume").getComponent<FallDetecter>();
    // Called directly, so no physics contact is needed and the seven seconds start at a known
    // moment.
    fall.OnTriggerEnter(enemy.addComponent<SphereCollider>());
    fall.OnTriggerEnter(crate.addComponent<SphereCollider>());
    // These handles turn false once their object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> enemyRef(&enemy), crateRef(&crate);

    // 6.9 s is just short of the delay, and the 0.2 s below brings it to 7.1 s, just past it.
    w.play.seconds(6.9f);
    EXPECT_TRUE(enemyRef);
    w.play.seconds(0.2f);
    EXPECT_FALSE(enemyRef);
    EXPECT_TRUE(crateRef);
    // Neither object may set off what a falling player does: the main panel stays and no vibration
    // is asked for.
    EXPECT_TRUE(w.active("Game UI/Canvas/Panel Principal"));
    EXPECT_FALSE(w.play.logged("supportsVibration false"));
}

struct FounderCase {
    const char* key;
    const char* shown;
};

TEST(FounderInteraction, OpensWithTheLocalizedTextOfItsKey) {
    // A key without a translation shows as itself, and an empty key opens the dialog with an empty
    // text.
    const FounderCase cases[] = {{"level_test_founder", "Land on every button!"}, {"", ""}, {"no_such_key", "no_such_key"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        LevelWorld w;
        auto& founder = *w.object("Founder").getComponent<FounderInteraction>();
        founder.keytext = c.key;
        w.play.frames(1);
        // The founder's volume is around x = 5; the character is set down just above the floor
        // inside it.
        w.place({5, 0.05f, 0});
        w.play.frames(3);
        EXPECT_TRUE(founder.isPlayerStay);
        EXPECT_TRUE(w.active("Game UI/Canvas/Dialog/Panel Dialog"));
        EXPECT_EQ(w.text("Game UI/Canvas/Dialog/Panel Dialog/Dialog Text"), c.shown);
    }
}

TEST(FounderInteraction, LeavingClosesTheDialogAndEmptiesItOnlyAtTheEnd) {
    LevelWorld w;
    auto& founder = *w.object("Founder").getComponent<FounderInteraction>();
    GameObject& panel = w.object("Game UI/Canvas/Dialog/Panel Dialog");
    const std::string label = "Game UI/Canvas/Dialog/Panel Dialog/Dialog Text";
    w.play.frames(1);
    w.place({5, 0.05f, 0});
    w.play.frames(2);
    ASSERT_TRUE(founder.isPlayerStay);
    EXPECT_LT(panel.transform().localScale().x, 0.1f) << "the panel grows from nothing";
    w.play.seconds(1.5f);
    EXPECT_EQ(panel.transform().localScale(), Vec3(1));

    // Standing inside keeps the dialog as it is; a second entry opens nothing.
    founder.OnTriggerEnter(*w.object("Player").getComponent<Collider>());
    // Had the second entry opened the dialog again, the panel would be growing from nothing here
    // instead of standing at full size.
    w.play.frames(2);
    EXPECT_EQ(panel.transform().localScale(), Vec3(1));

    w.place({0, 0.05f, 0});
    w.play.frames(2);
    EXPECT_FALSE(founder.isPlayerStay);
    // Two frames and 1.2 s are still short of 1.4 s, so the text must be there. The 0.3 s that
    // follows passes the end, and only then is the panel hidden and the text cleared.
    w.play.seconds(1.2f);  // the closing takes timeToShow = 1.4 s
    EXPECT_TRUE(panel.activeInHierarchy());
    EXPECT_EQ(w.text(label), "Land on every button!");
    w.play.seconds(0.3f);
    EXPECT_FALSE(panel.activeInHierarchy());
    EXPECT_EQ(w.text(label), "");
    EXPECT_EQ(panel.transform().localScale(), Vec3(0));
}

}  // namespace
