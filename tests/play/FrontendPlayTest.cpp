// The front end on its real scenes: the boot scene's logo, background load and fade
// into the menu; the first run's record; the achievements button; the credits; and a
// scripted run from the boot scene through the menu's start.
#include <gtest/gtest.h>

#include "game/data/RecordFiles.h"
#include "game/frontend/CreditsControllers.h"
#include "game/frontend/MainMenuController.h"
#include "game/services/PlayGamesManager.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/Text.h"
#include "support/ScenePlay.h"
#include "support/TempFolder.h"

namespace {

// The returned function holds the folder by reference and the sign-in mode by value, so the folder
// must outlive the ScenePlay that is set up with it. Tests declare the TempFolder first for that
// reason. Passing the same folder to two ScenePlays in turn acts as a restart on the same saved
// data.
std::function<void(CommandLine&)> inFolder(const TempFolder& folder, std::string games = "signin") {
    return [&folder, games](CommandLine& o) {
        o.dataDir = folder.path.string();
        o.games = games;
    };
}

// Needs the Menu scene to be active. The check is an EXPECT because gtest's ASSERT macros return
// without a value, which a function returning a reference can't do.
MainMenuController& menuOf(ScenePlay& play) {
    GameObject* menu = play.find("Menu");
    EXPECT_NE(menu, nullptr);
    return *menu->getComponent<MainMenuController>();
}

// Submits the button directly, without going through input or selection, and refuses a button the
// player could not see because it or a parent is inactive. An ASSERT that fails here leaves only
// this helper; the calling test runs on with the failure recorded.
void press(ScenePlay& play, const char* path) {
    GameObject* o = play.find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    o->getComponent<Button>()->onSubmit();
}

TEST(FrontendPlay, BootShowsTheLogoThenLoadsTheMenuBehindTheBarAndTheFade) {
    ScenePlay play("Boot");
    ASSERT_TRUE(play.loaded());
    play.seconds(1.0f);
    EXPECT_TRUE(play.find("Canvas/Panel Icon")->activeSelf());
    EXPECT_FALSE(play.find("Canvas/Panel Load")->activeSelf());
    bool loadPanelShown = false, coveredAtSwitch = false;
    // The frame limit turns a load that never ends into a failed scene check below instead of a
    // hang.
    for (int frame = 0; frame < 120 && play.engine().scenes().activeSceneName() == "Boot"; ++frame) {
        // The panel is looked up again on each pass, before the frame runs, because the scene
        // switch takes it away. The |= keeps one sighting for good, however the panel ends up.
        if (GameObject* load = play.find("Canvas/Panel Load")) loadPanelShown |= load->activeSelf();
        play.frames(1);
    }
    // Read before another frame runs, so it tells whether the fade still covered the screen at the
    // moment the scene changed.
    coveredAtSwitch = ScreenFader::current().busy();
    EXPECT_TRUE(loadPanelShown);
    EXPECT_EQ(play.engine().scenes().activeSceneName(), "Menu");
    EXPECT_TRUE(coveredAtSwitch);  // the fade started on the frame the load showed 0.9
    play.seconds(1.5f);
    EXPECT_FALSE(ScreenFader::current().busy());
    EXPECT_EQ(play.errorCount(), 0u);
}

TEST(FrontendPlay, TheFirstRunWritesANewRecordAndTheSecondKeepsIt) {
    TempFolder folder;
    std::string save = (folder.path / "save.dat").string();
    {
        // The inner scope ends the first game before the second opens the same folder, so what
        // carries over can only come from disk.
        ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
        play.frames(2);
        GameData record = readGameDataFile(save);
        EXPECT_EQ(record, GameData(1, 1, false));
        EXPECT_EQ(play.engine().services().get<PreferenceStore>().getInt("starter"), 1);
        const std::string version = menuOf(play).VersionTxt.get() ? menuOf(play).VersionTxt->text : "";
        // The two literals join at compile time, so the macro has to be a string literal. A
        // missing label gives an empty text above and fails here rather than crashing.
        EXPECT_EQ(version, "Version " BR_EXPECTED_VERSION);
        // The player gets on: the record changes on disk.
        record.levelcomplete = 5;
        // Both 5 and 4 differ from the 1 and 1 of a new record, so a second start that wrote a
        // fresh one would show up below.
        record.CurrentLevel = 4;
        writeGameDataWithBackup(save, record);
    }
    ScenePlay again("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    again.frames(2);
    GameData kept = readGameDataFile(save);
    EXPECT_EQ(kept.levelcomplete, 5);
    EXPECT_EQ(kept.CurrentLevel, 4);
}

TEST(FrontendPlay, TheMenuBringsTheSkinsInLineWithTheSave) {
    TempFolder folder;
    std::string save = (folder.path / "save.dat").string();
    GameData record(3, 3, true);
    // The entries are out of order and leave out skins 0 and 3, so matching them by their place in
    // the list would give wrong flags. Number 40 belongs to no skin.
    record.SkinSave = std::vector<Brambel::ScriptableObjects::Model::SkinSave>{{2, true}, {1, false}, {40, true}};
    writeGameDataWithBackup(save, record);
    ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    play.frames(2);
    auto& skins = *menuOf(play).skinsCollecion;
    EXPECT_TRUE(skins.Skins[2].Unlock);   // unlocked in the save
    EXPECT_FALSE(skins.Skins[1].Unlock);  // locked in the save although authored unlocked
    EXPECT_TRUE(skins.Skins[0].Unlock);   // no entry: the authored flag
    EXPECT_FALSE(skins.Skins[3].Unlock);
    EXPECT_EQ(menuOf(play).CheckSkinLocks(), 4);
    EXPECT_EQ(readGameDataFile(save), record);  // an entry without a skin is left alone
}

TEST(FrontendPlay, ARecordWithoutASkinListGetsOneWithEverySkin) {
    TempFolder folder;
    std::string save = (folder.path / "save.dat").string();
    GameData record(2, 2, true);
    // An absent list, which is not the same as an empty one: the menu has to create it, not just
    // fill in entries.
    record.SkinSave.reset();
    writeGameDataWithBackup(save, record);
    ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    play.frames(2);
    GameData now = readGameDataFile(save);
    ASSERT_TRUE(now.SkinSave.has_value());
    ASSERT_EQ(now.SkinSave->size(), 6u);
    EXPECT_EQ((*now.SkinSave)[0], (Brambel::ScriptableObjects::Model::SkinSave{0, true}));
    EXPECT_EQ((*now.SkinSave)[5], (Brambel::ScriptableObjects::Model::SkinSave{5, false}));
    // Adding the list must leave the player's progress as it was.
    EXPECT_EQ(now.levelcomplete, 2);
}

TEST(FrontendPlay, ThePromptPulsesUntilThePadsAStartsAndVibrates) {
    TempFolder folder;
    ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    play.script("0.0 pad connect 0\n");
    play.frames(1);
    // This raw pointer is good only until the start below, after which the menu no longer has a
    // prompt.
    Text* prompt = menuOf(play).TouchText.get();
    ASSERT_NE(prompt, nullptr);
    play.seconds(0.5f);
    EXPECT_NEAR(prompt->color.a, 0.5f, 0.05f);  // fading out over one second of game time
    // Now 1.1 seconds in: the alpha reached 0 at about 1.0 and is back to roughly 0.1. Another
    // half second brings it to roughly 0.6.
    play.seconds(0.6f);
    EXPECT_LT(prompt->color.a, 0.15f);  // and in again
    play.seconds(0.5f);
    EXPECT_GT(prompt->color.a, 0.35f);
    EXPECT_TRUE(menuOf(play).pulsing());
    play.script("0.0 pad button 0 a down\n");
    play.frames(2);
    EXPECT_TRUE(menuOf(play).isInit);
    EXPECT_FALSE(menuOf(play).pulsing());
    EXPECT_EQ(menuOf(play).TouchText.get(), nullptr);
    EXPECT_NE(play.engine().services().get<InputSystem>().pad(0)->vibration(), Vec2(0));
}

TEST(FrontendPlay, QuitEndsTheRun) {
    TempFolder folder;
    ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    // Return takes the menu past its title, since the Quit button can be pressed only once the
    // main panel is active. The check after it shows that starting alone does not quit.
    play.script("0.05 key down Return\n0.1 key up Return\n");
    play.seconds(0.3f);
    EXPECT_FALSE(play.engine().quitRequested());
    press(play, "Canvas/Main Panel/Quit");
    EXPECT_TRUE(play.engine().quitRequested());
}

TEST(FrontendPlay, TheAchievementsButtonOpensTheScreenOnlyWhenSignedIn) {
    for (std::string games : {"signin", "fail", "cancel"}) {
        SCOPED_TRACE(games);
        TempFolder folder;
        ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder, games));
        auto& platform = play.engine().services().get<GamesPlatform>();
        play.script("0.05 key down Return\n0.1 key up Return\n");
        play.seconds(0.2f);
        press(play, "Canvas/Main Panel/Achievements");  // before the sign-in has answered
        EXPECT_EQ(platform.overlay(), nullptr);
        platform.flush();  // the service answers (it waits on the clock, not on frames)
        play.seconds(0.1f);
        press(play, "Canvas/Main Panel/Achievements");
        EXPECT_EQ(platform.overlay() != nullptr, games == "signin");
        // One request in all three modes: neither the early press nor the press after a failed or
        // cancelled sign-in asks again.
        EXPECT_EQ(platform.signInRequests(), 1);
    }
}

TEST(FrontendPlay, TheCreditsCloseByThemselvesAndOnTheBackInput) {
    TempFolder folder;
    ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    play.script("0.2 key down Return\n0.3 key up Return\n");
    play.seconds(0.6f);
    // Found while the panel is still closed. Closing only deactivates it, so the pointer stays
    // good through every opening below.
    GameObject* credits = play.find("Canvas/Panel Credits");
    press(play, "Canvas/Main Panel/Credits");
    play.seconds(1);
    ASSERT_TRUE(credits->activeSelf());
    auto& controller = *credits->getComponent<CreditsControllers>();
    // 1280 x 720 (factor 0.6): the end lies 45 x 0.6 per line above 1200.
    EXPECT_GT(controller.heightCreditsFinal, 1200);
    // Long enough for the text to reach its end with no input. The position must then be back at
    // the start, or the next opening would begin at the end.
    play.seconds(60);
    EXPECT_FALSE(credits->activeSelf());
    EXPECT_FLOAT_EQ(controller.initposition, controller.startPosition());

    press(play, "Canvas/Main Panel/Credits");
    play.seconds(0.5f);
    ASSERT_TRUE(credits->activeSelf());
    play.script("0.0 key down Escape\n0.1 key up Escape\n");
    play.seconds(0.2f);
    EXPECT_FALSE(credits->activeSelf());

    // A gamepad's B closes them too, once per press.
    play.script("0.0 pad connect 0\n");
    play.frames(2);
    press(play, "Canvas/Main Panel/Credits");
    // There is no matching release on purpose: the held button is what the last check of this test
    // needs.
    play.script("0.2 pad button 0 b down\n");
    play.seconds(0.3f);
    EXPECT_FALSE(credits->activeSelf());
    press(play, "Canvas/Main Panel/Credits");
    play.seconds(0.3f);  // B still held: no new press
    EXPECT_TRUE(credits->activeSelf());
}

// The credits move by time: a second of them covers the same height at 30, 60 and 144
// frames a second.
TEST(FrontendPlay, TheCreditsScrollAtTheSamePaceAtAnyFrameRate) {
    float covered[3] = {};
    const float rates[] = {30, 60, 144};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rates[i]);
        TempFolder folder;
        // A fresh game for each rate, so no scroll position carries over from the run before.
        ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
        play.script("0.2 key down Return\n0.3 key up Return\n");
        play.seconds(0.6f);
        press(play, "Canvas/Main Panel/Credits");
        // The panel opens at the default frame time. The rate changes only afterwards, so the
        // measured stretch runs wholly at the rate under test.
        play.frames(2);
        auto& controller = *play.find("Canvas/Panel Credits")->getComponent<CreditsControllers>();
        play.setFrameTime(1.0f / rates[i]);
        float from = controller.initposition;
        // Two seconds are 60, 120 and 288 frames. A scroll that moved a fixed step per frame would
        // cover 2.4 times as much at 144 as at 60, far outside the 2% allowed below.
        play.seconds(2);
        covered[i] = controller.initposition - from;
        EXPECT_GT(covered[i], 0);
    }
    EXPECT_NEAR(covered[0], covered[1], covered[1] * 0.02f);
    EXPECT_NEAR(covered[2], covered[1], covered[1] * 0.02f);
}

TEST(FrontendPlay, TheOptionsSlideTheMainPanelAwayAndBLeavesThem) {
    TempFolder folder;
    ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    play.script("0.0 pad connect 0\n0.1 pad button 0 a down\n0.2 pad button 0 a up\n");
    play.seconds(0.8f);
    MainMenuController& menu = menuOf(play);
    ASSERT_TRUE(menu.isInit);
    GameObject* main = play.find("Canvas/Main Panel");
    GameObject* options = play.find("Canvas/Panel Option");
    play.script("0.0 pad button 0 b down\n0.1 pad button 0 b up\n");
    play.seconds(0.3f);
    EXPECT_TRUE(main->activeSelf());  // B on the main panel does nothing
    press(play, "Canvas/Main Panel/Options");
    // The page changes with the press itself, before any frame runs; the panels follow during the
    // slide. Page 2 is the options and 0 the main panel.
    EXPECT_EQ(menu.currentPageForTest(), 2);
    play.seconds(0.2f);
    EXPECT_TRUE(options->activeSelf());
    EXPECT_FALSE(main->activeSelf());  // slid to local x 744 in 0.1 s, then hidden
    EXPECT_NEAR(main->transform().localPosition().x, MainMenuController::kOptionsSlideX, 1e-3);
    play.script("0.0 pad button 0 b down\n0.1 pad button 0 b up\n");
    play.seconds(0.3f);
    EXPECT_FALSE(options->activeSelf());
    EXPECT_TRUE(main->activeSelf());
    EXPECT_EQ(menu.currentPageForTest(), 0);
}

TEST(FrontendPlay, EscapeLeavesTheTitleOnlyWhenHeldPastItsFirstFrame) {
    TempFolder folder;
    ScenePlay play("Menu", BR_ASSET_DIR, {}, inFolder(folder));
    play.frames(3);
    // The key is never released, so the next frame sees a new press and the one after it a key
    // still held. Only the second may leave the title.
    play.script("0.0 key down Escape\n");
    play.frames(1);
    EXPECT_FALSE(menuOf(play).isInit);
    play.frames(1);
    EXPECT_TRUE(menuOf(play).isInit);
    EXPECT_TRUE(play.find("Canvas/Main Panel")->activeSelf());
    EXPECT_EQ(play.find("Canvas/Title Panel"), nullptr);  // destroyed, never back
}

TEST(FrontendPlay, AScriptedRunGoesFromBootThroughTheMenuStartToTheHub) {
    TempFolder folder;
    ScenePlay play("Boot", BR_ASSET_DIR, {}, inFolder(folder));
    // The title waits for any key; Return on the main panel presses its selected Start,
    // which opens the skin page; Return there presses its selected Choose.
    play.script(
        "3.5 key down Return\n3.6 key up Return\n4.5 key down Return\n4.6 key up Return\n"
        "5.2 key down Return\n5.3 key up Return\n");
    // Stops half a second before the first key, so the menu must have come up from the boot scene
    // by itself.
    play.seconds(3.0f);
    EXPECT_EQ(play.engine().scenes().activeSceneName(), "Menu");
    // The sign-in waits on the real clock, which simulated seconds don't move, so it is made to
    // answer here for the login message checked at the end.
    play.engine().services().get<GamesPlatform>().flush();
    // Runs to 6.0 seconds, which leaves 0.7 after the last key release for the change to the hub.
    play.seconds(3.0f);
    EXPECT_EQ(play.engine().scenes().activeSceneName(), "Hub");
    EXPECT_TRUE(play.logged("Press Start"));
    EXPECT_TRUE(play.logged("Login successful!"));
}

}  // namespace
