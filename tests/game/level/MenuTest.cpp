/*
 * Plays the small test level headless and checks what the menu shows and does: counter texts,
 * panels, pause, restart and the way to the next scene. Tests that need the level build their own
 * LevelWorld and run a frame before touching the menu. Keys and pad buttons go in as timed scripts
 * that take effect in the frames played after them, while leaving a level is called straight on
 * the menu. Results are read back from the scene's objects, the time scale, the log and the stored
 * preferences.
 */
#include "LevelWorld.h"

#include "platform/storage/PreferenceStore.h"
#include "platform/ui/ScreenFader.h"

namespace {

const std::string kCount = "Game UI/Canvas/Panel Principal/Count";
const std::string kTotal = "Game UI/Canvas/Panel Principal/Total";
const std::string kPrincipal = "Game UI/Canvas/Panel Principal";
const std::string kPause = "Game UI/Canvas/Panel Pause";

// The default of -1 keeps "nothing stored yet" apart from a real level number.
int lastLevel(LevelWorld& w) { return w.play.engine().services().get<PreferenceStore>().getInt("LastLevel", -1); }

struct CountCase {
    int pressed, total;
    const char* count;
    const char* totalText;
};

TEST(MenuGameManager, TheCounterPadsToTwoDigits) {
    LevelWorld w;
    w.play.frames(1);
    EXPECT_EQ(w.text(kCount), "00");
    EXPECT_EQ(w.text(kTotal), "/ 02");
    // Two digits are a minimum width, not a limit: 3 becomes "03", while 105 keeps all three
    // digits. A count above its total, as in 105 of 7, is shown as it is and not clamped.
    const CountCase cases[] = {{3, 10, "03", "/ 10"}, {7, 12, "07", "/ 12"}, {12, 12, "12", "/ 12"}, {105, 7, "105", "/ 07"}};
    for (const auto& c : cases) {
        w.menu().SetCurrentCount(c.pressed, c.total, false);
        EXPECT_EQ(w.text(kCount), c.count);
        EXPECT_EQ(w.text(kTotal), c.totalText);
    }
}

TEST(MenuGameManager, ACountedPressGrowsTheCounterAndShrinksItBack) {
    LevelWorld w;
    w.play.frames(1);
    Transform& counter = w.object(kCount).transform();
    // Passing true asks for the animation; the test above passes false and looks at the texts
    // only.
    w.menu().SetCurrentCount(1, 2, true);
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        w.play.frames(1);
        // The scale is back at 1 by the end, so the peak has to be caught while the frames run.
        largest = std::max(largest, counter.localScale().x);
    }
    EXPECT_GE(largest, 1.79f);
    EXPECT_EQ(counter.localScale(), Vec3(1));
}

TEST(MenuGameManager, TheFirstFrameFindsTheLevelAndHidesTheDesktopOnlyObjects) {
    LevelWorld w;
    w.play.frames(1);
    EXPECT_EQ(w.menu().levelController.get(), &w.level());
    EXPECT_FALSE(w.active("Game UI/Canvas/Panel Principal/Desktop Hint"));
    EXPECT_EQ(w.menu().currentLevel, 1);
    EXPECT_EQ(w.menu().maxLevel, 22);
}

TEST(MenuGameManager, EscapeTwicePausesAndResumes) {
    LevelWorld w;
    w.play.frames(1);
    // The times must fit in the frames played next: both the press and the release at 0.05 have to
    // fall within those five frames.
    w.play.script("0.0 key down Escape\n0.05 key up Escape\n");
    w.play.frames(5);
    EXPECT_TRUE(w.level().pause);
    EXPECT_EQ(w.play.engine().time().timeScale(), 0.0f);
    EXPECT_FALSE(w.active(kPrincipal));
    EXPECT_TRUE(w.active(kPause));
    // A pad's start button does the same.
    w.play.script("0.0 pad connect 0\n0.0 pad button 0 start down\n0.05 pad button 0 start up\n");
    w.play.frames(5);
    EXPECT_FALSE(w.level().pause);
    EXPECT_EQ(w.play.engine().time().timeScale(), 1.0f);
    EXPECT_TRUE(w.active(kPrincipal));
    EXPECT_FALSE(w.active(kPause));
}

TEST(MenuGameManager, AfterTheFinishEscapeHidesNothingAndPausesNothing) {
    LevelWorld w;
    w.play.frames(1);
    LevelController& level = w.level();
    // Reaching the total by hand and recounting finishes the level without landing on any button.
    level.ButtonsTouch = level.TotalButtons;
    level.SetCurrentCount();
    ASSERT_TRUE(level.isFinish);
    ASSERT_FALSE(w.active(kPrincipal));
    w.play.script("0.0 key down Escape\n0.05 key up Escape\n");
    w.play.frames(5);
    EXPECT_FALSE(level.pause);
    EXPECT_EQ(w.play.engine().time().timeScale(), 1.0f);
    EXPECT_FALSE(w.active(kPause));
    EXPECT_TRUE(w.active("Game UI/Canvas/Panel Complete"));
}

TEST(MenuGameManager, RWhilePausedReloadsTheLevelFreshWithTimeRunning) {
    LevelWorld w;
    w.play.frames(1);
    w.dropOn(-5, 0);
    // One counted press gives the reload something to undo; without it the zero checked below
    // would prove nothing.
    ASSERT_EQ(w.level().ButtonsTouch, 1);
    // A handle, not an address: the new helpers may well take the old ones' memory.
    Ref<GameHelpers> oldHelpers(GameHelpers::Instance());
    ASSERT_TRUE(oldHelpers.get());
    Scene* before = &w.play.engine().activeScene();
    // R comes at 0.1, when Escape has already stopped game time, so this also relies on scripted
    // input going on during a pause.
    w.play.script("0.0 key down Escape\n0.05 key up Escape\n0.1 key down R\n0.15 key up R\n");
    w.play.frames(12);

    EXPECT_NE(&w.play.engine().activeScene(), before);
    EXPECT_EQ(w.play.engine().activeScene().name(), "Level1");
    EXPECT_EQ(w.play.engine().time().timeScale(), 1.0f);
    // level() looks its object up on each call, so from here on it reads the reloaded scene's
    // controller. A reference taken before the reload would point at a destroyed object.
    EXPECT_FALSE(w.level().pause);
    EXPECT_EQ(w.level().ButtonsTouch, 0);
    EXPECT_TRUE(w.button("Button Left").isActive);
    EXPECT_LT(w.level().currentTime, 0.2f);
    EXPECT_NE(GameHelpers::Instance(), nullptr);
    EXPECT_FALSE(oldHelpers.get()) << "the level's own helpers replace the old ones";
    EXPECT_NE(ScreenFader::current().phase(), ScreenFader::Phase::Idle);
}

TEST(MenuGameManager, APadsBackButtonRestartsWhenReleased) {
    LevelWorld w;
    w.play.frames(1);
    Scene* before = &w.play.engine().activeScene();
    // Press and release are two scripts so that the scene can be checked while the button is still
    // held.
    w.play.script("0.0 pad connect 0\n0.0 pad button 0 back down\n");
    w.play.frames(5);
    EXPECT_EQ(&w.play.engine().activeScene(), before) << "held, not yet released";
    w.play.script("0.0 pad button 0 back up\n");
    w.play.frames(3);
    EXPECT_NE(&w.play.engine().activeScene(), before);
}

TEST(MenuGameManager, NextLevelFromLevelOneLoadsLevelTwo) {
    LevelWorld w;
    w.play.frames(1);
    w.menu().NextLevel();
    // The preference is written during the call, before another frame runs, and holds the level
    // being left (1), not the one being loaded (2).
    EXPECT_EQ(lastLevel(w), 1);
    w.play.frames(2);
    EXPECT_EQ(w.play.engine().activeScene().name(), "Level2");
    EXPECT_EQ(w.level().CurrentLevelid, 2);
    EXPECT_FALSE(w.play.logged("couldn't be loaded"));
}

struct NextCase {
    int level;
    const char* scene;
};

TEST(MenuGameManager, TheSceneAfterALevel) {
    // With 22 levels, 21 still leads to "Level22", and only the last one leads to the hub.
    const NextCase cases[] = {{1, "Level2"}, {4, "Level5"}, {21, "Level22"}, {22, "Hub"}};
    for (const auto& c : cases) EXPECT_EQ(MenuGameManager::NextSceneName(c.level, 22), c.scene) << c.level;
}

// The hub is not built yet: leaving for it is an error log and the level goes on as it was.
TEST(MenuGameManager, AMissingSceneLeavesTheLevelAsItWas) {
    LevelWorld w;
    w.play.frames(1);
    GameHelpers* helpers = GameHelpers::Instance();
    Scene* level = &w.play.engine().activeScene();
    // Only the menu's number changes; the loaded scene is still Level1. That is enough to make
    // NextLevel choose the hub.
    w.menu().currentLevel = 22;
    w.menu().NextLevel();
    EXPECT_EQ(lastLevel(w), 22);
    EXPECT_TRUE(w.play.logged("Scene 'Hub' couldn't be loaded"));

    // Going back to 1 lets the next LastLevel check tell BackHUB's write from the 22 that
    // NextLevel stored.
    w.menu().currentLevel = 1;
    w.menu().MenuPause();
    w.menu().BackHUB();
    EXPECT_EQ(lastLevel(w), 1);
    w.play.frames(3);
    EXPECT_EQ(&w.play.engine().activeScene(), level);
    EXPECT_EQ(GameHelpers::Instance(), helpers);
    EXPECT_EQ(ScreenFader::current().phase(), ScreenFader::Phase::Idle);
    // The failed load must not undo the pause either: the flag, the stopped time and the panel all
    // stay.
    EXPECT_TRUE(w.level().pause);
    EXPECT_EQ(w.play.engine().time().timeScale(), 0.0f);
    EXPECT_TRUE(w.active(kPause));
}

}  // namespace
