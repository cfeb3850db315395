// The menus driven by keys and a pad alone on the real scenes: the selection is never
// lost (after the rewarded advertisement, the credits, the last skin), Escape and B go
// back from every page, Up and Down reach every control, the first press after a page
// shows counts, and prompts name the device in use.
#include "game/localization/ControlNames.h"
#include "game/data/RecordFiles.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/SkinSelection.h"
#include "game/services/AdsManager.h"
#include "game/hub/HubController.h"
#include "game/localization/LanguageManager.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/sdk/SystemShell.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "support/RouteFollower.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// The null check comes first, so callers can pass the result of getComponent straight in. A
// control counts when it takes input and when it and its parents are active.
bool usable(const Selectable* s) { return s && s->IsInteractable() && s->gameObject().activeInHierarchy(); }

// "Panel/Control" of the selection, "" when nothing usable is selected (a hidden or
// greyed control shows no frame, so for the player nothing is selected).
std::string selectedName() {
    // Just the direct parent goes into the name: "Canvas/Main Panel/Start" reads "Main
    // Panel/Start". Two controls that share both their own and their parent's name can't be told
    // apart, so expected names in the tests are written in this two-part form.
    GameObject* g = EventSystem::current()->currentSelectedGameObject();
    if (!g || !usable(g->getComponent<Selectable>())) return "";
    GameObject* parent = g->transform().parentObject();
    return (parent ? parent->name() + "/" : std::string()) + g->name();
}

// Drives the menus through scripted input, as a player would, and reads back what is selected. It
// holds a reference to the ScenePlay, which therefore has to be declared before it and outlive it,
// as in the fixtures below.
struct Keys {
    ScenePlay& play;
    // Script times count from the call. The release comes at 0.05 s and the default six frames
    // last 0.1 s at 60 a second, so the key is up again before the caller checks anything. With
    // fewer frames the release would run into the next press.
    void key(const std::string& name, int frames = 6) {
        play.script(fmt::format("0.0 key down {0}\n0.05 key up {0}\n", name));
        play.frames(frames);
    }
    // As key(), with a longer hold: 0.1 s is six frames and ten are run. Pad 0 must have been
    // connected by an earlier script.
    void pad(const std::string& button, int frames = 10) {
        play.script(fmt::format("0.0 pad button 0 {0} down\n0.1 pad button 0 {0} up\n", button));
        play.frames(frames);
    }
    // A path that finds nothing answers false as well, so false means hidden or absent.
    bool shown(const std::string& path) {
        GameObject* g = play.find(path);
        return g && g->activeInHierarchy();
    }
    // Every usable control of an open panel, as selectedName() writes them.
    std::set<std::string> controlsOf(const std::string& panel) {
        std::set<std::string> out;
        // Controls with navigation None are left out because the arrows can't land on them. The
        // panel must exist and each control needs a parent. The set changes with the open tab,
        // since controls on hidden tabs aren't usable, so ask for it while the tab in question is
        // showing.
        for (Selectable* s : play.find(panel)->getComponentsInChildren<Selectable>())
            if (usable(s) && s->navigation != NavigationMode::None)
                out.insert(s->gameObject().transform().parentObject()->name() + "/" + s->gameObject().name());
        return out;
    }
    // Down until the selection stops, then Up until it stops: what was visited.
    std::set<std::string> walk() {
        // The starting control counts as visited, and going Up after Down picks up what lies above
        // it. A selection lost on the way enters the set as "", which controlsOf() doesn't
        // produce, so comparing the two sets also catches that. The walk ends at the top of the
        // page, and callers count their next presses from there.
        std::set<std::string> seen{selectedName()};
        for (const char* direction : {"Down", "Up"})
            for (int i = 0; i < 30; ++i) {
                std::string before = selectedName();
                key(direction);
                seen.insert(selectedName());
                // A press that changes nothing marks the end of the page. The limit of 30 presses
                // ends the loop on a page whose selection wraps round, and it also bounds how long
                // a page can be and still be walked to its end.
                if (selectedName() == before) break;
            }
        return seen;
    }
};

class MenuFocus : public ::testing::Test {
protected:
    ScenePlay play{"Menu", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
                       // An advertisement is on offer and arrives without delay, which
                       // waitForTheRewardedAd() relies on.
                       o.ads = "fill";
                       o.adsLatency = 0;
                   }};
    Keys k{play};

    // Each test of this fixture starts on the main panel with the title gone. A fatal failure here
    // keeps the test body from running, so the tests needn't check the scene again.
    void SetUp() override {
        ASSERT_TRUE(play.loaded());
        play.frames(3);
        k.key("Return");  // leaves the title
        ASSERT_TRUE(k.shown("Canvas/Main Panel"));
    }
    SkinSelection& page() { return *play.find("Canvas/Panel Skin")->getComponent<SkinSelection>(); }
    // The network answers from its own thread: take its answers until the rewarded
    // advertisement is there.
    void waitForTheRewardedAd() {
        AdNetwork& network = play.engine().services().get<AdNetwork>();
        // Each round delivers waiting answers first and then runs a frame for the game to act on
        // them. Thirty rounds bound the wait.
        for (int i = 0; i < 30 && !page().AdsManager->RewardedAdIsLoad(); ++i) {
            network.flush();
            play.frames(1);
        }
        // A fatal failure in a helper returns from the helper alone. The caller goes on and is
        // stopped by its own check that the overlay exists.
        ASSERT_TRUE(page().AdsManager->RewardedAdIsLoad());
    }
};

TEST_F(MenuFocus, AfterTheRewardedAdvertisementChooseIsSelectedAndKeysWorkAgain) {
    EXPECT_EQ(selectedName(), "Main Panel/Start");
    k.key("Return");
    ASSERT_TRUE(k.shown("Canvas/Panel Skin"));
    EXPECT_EQ(selectedName(), "Actions/Choose");
    k.key("Up");
    EXPECT_EQ(selectedName(), "Panel Skin/Next");
    k.key("Return");
    // Next keeps the selection after the first press, so the second Return presses it again: index
    // 0 to 1 to 2.
    k.key("Return");  // the third skin, locked
    ASSERT_FALSE(page().skinsCollecion->Skins[2].Unlock);
    k.key("Down");
    EXPECT_EQ(selectedName(), "Actions/Unlock");
    waitForTheRewardedAd();
    k.key("Return");
    AdNetwork& network = play.engine().services().get<AdNetwork>();
    ASSERT_NE(network.overlay(), nullptr);
    EXPECT_EQ(selectedName(), "Advertisement Overlay/Close");
    // Close is not pressed: the advertisement runs until its overlay goes by itself. The limit is
    // 480 frames, 8 s at 60 a second, and flush() each frame brings in the network's answers.
    for (int i = 0; i < 60 * 8 && network.overlay(); ++i) {
        play.frames(1);
        network.flush();
    }
    play.frames(3);
    ASSERT_TRUE(page().skinsCollecion->Skins[2].Unlock);
    EXPECT_EQ(selectedName(), "Actions/Choose") << "the hidden Unlock hands the selection on";
    EXPECT_FALSE(k.shown("Canvas/Panel Skin/Actions/Ad Hint")) << "no video hint under Choose after the unlock";
    k.key("Up");
    EXPECT_EQ(selectedName(), "Panel Skin/Next");
    k.key("Escape");
    EXPECT_FALSE(k.shown("Canvas/Panel Skin"));
    EXPECT_EQ(selectedName(), "Main Panel/Start") << "back on the button that opened the page";
    // Space opens the page as Return did, and the page starts on Choose again, not on the arrow
    // that was selected when it was left.
    k.key("Space");
    EXPECT_TRUE(k.shown("Canvas/Panel Skin"));
    EXPECT_EQ(selectedName(), "Actions/Choose");
}

TEST_F(MenuFocus, TheCreditsGiveTheSelectionBackWhetherEscapeOrCloseEndsThem) {
    k.key("Down");
    k.key("Down");
    ASSERT_EQ(selectedName(), "Main Panel/Credits");
    // Return leaves the page because Close is the selected control. Each round ends on the Credits
    // button, where the next one has to begin.
    for (const char* leave : {"Escape", "Return"}) {
        SCOPED_TRACE(leave);
        k.key("Return");
        ASSERT_TRUE(k.shown("Canvas/Panel Credits"));
        EXPECT_EQ(selectedName(), "Panel Credits/Close");
        k.key(leave);
        EXPECT_FALSE(k.shown("Canvas/Panel Credits"));
        EXPECT_EQ(selectedName(), "Main Panel/Credits");
    }
    k.key("Down");
    EXPECT_EQ(selectedName(), "Main Panel/Achievements") << "arrows work again";
}

// Escape and the pad's B leave every page of the menu; the selection lands on the
// button that opened it.
TEST_F(MenuFocus, EscapeAndBGoBackFromEveryPage) {
    play.script("0.0 pad connect 0\n");
    play.frames(2);
    play.engine().services().get<GamesPlatform>().flush();  // signed in
    play.frames(2);
    struct Page {
        const char* button;  // on the main panel
        int downs;
        // A function, not a panel path, because the achievements open as the platform's overlay
        // and not as a panel of the canvas.
        std::function<bool()> open;
    };
    const Page pages[] = {
        {"Start", 0, [&] { return k.shown("Canvas/Panel Skin"); }},
        {"Options", 1, [&] { return k.shown("Canvas/Panel Option"); }},
        {"Credits", 2, [&] { return k.shown("Canvas/Panel Credits"); }},
        {"Achievements", 3, [&] { return play.engine().services().get<GamesPlatform>().overlay() != nullptr; }},
    };
    for (const Page& p : pages)
        for (bool pad : {false, true}) {
            SCOPED_TRACE(std::string(p.button) + (pad ? " B" : " Escape"));
            // Six Ups bring the selection to Start wherever the last round left it, as further
            // presses at the top change nothing. The Downs then count from there: two for Credits.
            for (int i = 0; i < 6; ++i) k.key("Up");
            for (int i = 0; i < p.downs; ++i) k.key("Down");
            ASSERT_EQ(selectedName(), std::string("Main Panel/") + p.button);
            k.key("Return");
            play.frames(10);
            ASSERT_TRUE(p.open());
            if (pad) k.pad("b");
            else k.key("Escape");
            play.frames(10);
            EXPECT_FALSE(p.open());
            EXPECT_TRUE(k.shown("Canvas/Main Panel"));
            EXPECT_EQ(selectedName(), std::string("Main Panel/") + p.button);
        }
    // Covers the whole test, so an error logged while opening or leaving any of the pages fails
    // it.
    EXPECT_EQ(play.errorCount(), 0u);
}

TEST_F(MenuFocus, UpAndDownReachEveryControlOfEveryPage) {
    EXPECT_EQ(k.walk(), k.controlsOf("Canvas/Main Panel"));

    // The walk above ended on Start, so one Down is Options.
    k.key("Down");
    k.key("Return");
    ASSERT_TRUE(k.shown("Canvas/Panel Option"));
    // The graphics tab: the tabs, the three lists, the ghost switch and Close.
    std::set<std::string> graphics = k.walk();
    EXPECT_EQ(graphics, k.controlsOf("Canvas/Panel Option"));
    EXPECT_TRUE(graphics.count("Graphics/Quality") && graphics.count("Graphics/Shadows") && graphics.count("Graphics/Shadow Detail") &&
                graphics.count("Graphics/Ghosts"));
    // Down from the tabs goes to the quality list, Up from Close to the ghost switch.
    for (int i = 0; i < 12; ++i) k.key("Up");
    ASSERT_EQ(selectedName(), "Box/Graphics Tab");
    // Three presses pass the Audio, Accessibility and Controls tabs; the fourth leaves the tabs
    // for the first list.
    for (int i = 0; i < 4; ++i) k.key("Down");  // the four tabs
    EXPECT_EQ(selectedName(), "Graphics/Quality");
    for (int i = 0; i < 12; ++i) k.key("Down");
    ASSERT_EQ(selectedName(), "Box/Close");
    k.key("Up");
    EXPECT_EQ(selectedName(), "Graphics/Ghosts");
    // The audio tab: its three sliders.
    for (int i = 0; i < 12; ++i) k.key("Up");
    k.key("Down");
    ASSERT_EQ(selectedName(), "Box/Audio Tab");
    k.key("Return");
    std::set<std::string> audio = k.walk();
    EXPECT_EQ(audio, k.controlsOf("Canvas/Panel Option"));
    EXPECT_TRUE(audio.count("Audio/Master") && audio.count("Audio/Music") && audio.count("Audio/Effects"));
    // The accessibility tab: its eight rows.
    k.key("Down");
    // From the Graphics tab, where the walk ended, past Audio to Accessibility. A new tab put
    // between them changes this count and those below.
    k.key("Down");
    ASSERT_EQ(selectedName(), "Box/Accessibility Tab");
    k.key("Return");
    std::set<std::string> access = k.walk();
    EXPECT_EQ(access, k.controlsOf("Canvas/Panel Option"));
    EXPECT_TRUE(access.count("Accessibility/Sensitivity") && access.count("Accessibility/Walk Mode"));
    // The controls tab: every key and pad button that can be chosen, and Defaults.
    for (int i = 0; i < 30; ++i) k.key("Up");
    for (int i = 0; i < 3; ++i) k.key("Down");
    ASSERT_EQ(selectedName(), "Box/Controls Tab");
    k.key("Return");
    std::set<std::string> controls = k.walk();
    EXPECT_EQ(controls, k.controlsOf("Canvas/Panel Option"));
    EXPECT_TRUE(controls.count("Controls/Forward Key") && controls.count("Controls/Jump Pad") && controls.count("Controls/Defaults"));
    EXPECT_FALSE(controls.count("Controls/Forward Pad")) << "the stick's row is not chosen";
    // Escape hands the selection back to Options, so one Up is Start, which opens the skin page.
    k.key("Escape");

    k.key("Up");
    k.key("Return");
    ASSERT_TRUE(k.shown("Canvas/Panel Skin"));
    EXPECT_EQ(k.walk(), k.controlsOf("Canvas/Panel Skin"));
}

TEST_F(MenuFocus, TheFirstPressAfterAPageShowsCounts) {
    // On the frame after the title went: the main panel already listens.
    play.script("0.0 key down Down\n0.05 key up Down\n");
    // A single frame: the key is still down when the selection is read, so the move has to come
    // from the press and not from the release.
    play.frames(1);
    EXPECT_EQ(selectedName(), "Main Panel/Options");
    play.seconds(0.5f);
    EXPECT_EQ(selectedName(), "Main Panel/Options") << "nothing takes the selection back later";
    // A tap shorter than a frame (a slow frame) still moves.
    play.script("0.0 key down Down\n0.0 key up Down\n");
    play.frames(2);
    EXPECT_EQ(selectedName(), "Main Panel/Credits");
    // A page that opens takes the next press at once.
    k.key("Up");
    k.key("Up");
    // Return goes down at 0 s and Up at 0.04 s, both inside the four frames run (0.067 s). The
    // page has about two frames to open and select Choose, from which Up leads to Next.
    play.script("0.0 key down Return\n0.02 key up Return\n0.04 key down Up\n0.06 key up Up\n");
    play.frames(4);
    ASSERT_TRUE(k.shown("Canvas/Panel Skin"));
    EXPECT_EQ(selectedName(), "Panel Skin/Next");
}

TEST_F(MenuFocus, OnTheLastSkinTheSelectionMovesOffTheSpentArrow) {
    k.key("Return");
    k.key("Up");
    ASSERT_EQ(selectedName(), "Panel Skin/Next");
    // One skin a press, from index 0 to 5. On the last one Next is greyed while it is still
    // selected, so the page itself must move the selection.
    for (int i = 0; i < 5; ++i) k.key("Return");
    EXPECT_EQ(page().skinPosition, 5);
    // The last skin is locked: the selection goes on to its Unlock.
    EXPECT_EQ(selectedName(), "Actions/Unlock");
    // With Next usable, Up from this row lands on it, as in the test of the rewarded
    // advertisement.
    k.key("Up");
    EXPECT_EQ(selectedName(), "Panel Skin/Previous") << "Up passes the greyed arrow";
    k.key("Return");
    EXPECT_EQ(page().skinPosition, 4);
}

TEST_F(MenuFocus, OpeningTheOptionsSaysNothingAndAChangeSaysSettingsSaved) {
    Toast& toast = Toast::current();
    k.key("Down");
    k.key("Return");
    ASSERT_TRUE(k.shown("Canvas/Panel Option"));
    // Long enough for a message that comes some frames after the page opened to be seen.
    play.seconds(0.5f);
    EXPECT_FALSE(toast.visible()) << toast.text();
    for (int i = 0; i < 4; ++i) k.key("Down");  // the four tabs
    ASSERT_EQ(selectedName(), "Graphics/Quality");
    k.key("Return");  // the list opens
    k.key("Up");
    k.key("Return");  // and takes the entry above
    EXPECT_TRUE(toast.visible());
    EXPECT_EQ(toast.text(), LanguageManager::GetText("ui_toast_config_save"));
}

TEST_F(MenuFocus, APrivacyPageThatCannotOpenShowsItsAddress) {
    setOpenURLHandler([](const std::string&) { throw std::runtime_error("no browser"); });
    for (int i = 0; i < 4; ++i) k.key("Down");
    ASSERT_EQ(selectedName(), "Main Panel/Privacy");
    k.key("Return");
    // The handler is set by a free function and not through this ScenePlay, so it is cleared by
    // hand as soon as the press is done.
    setOpenURLHandler({});
    Toast& toast = Toast::current();
    EXPECT_TRUE(toast.visible());
    // Looks for the address inside the message, so the words around it can differ by language.
    EXPECT_NE(toast.text().find(MainMenuController::privacyPolicyUrl()), std::string::npos) << toast.text();
    // The exception's text is in the log and the test is still running, so the menu caught it.
    EXPECT_TRUE(play.logged("no browser"));
    EXPECT_EQ(selectedName(), "Main Panel/Privacy");
}

TEST(MenuPrompt, TheTitlePromptNamesTheDeviceUsedLast) {
    // Has its own ScenePlay because the MenuFocus fixture leaves the title in its SetUp.
    ScenePlay title("Menu");
    title.frames(2);
    auto prompt = [&] { return title.find("Canvas/Title Panel/Touch Text")->getComponent<Text>()->text; };
    EXPECT_EQ(prompt(), LanguageManager::GetText("ui_press_any_key"));
    // The stick is pushed and let go: this makes the pad the device used last without pressing a
    // button, which could answer the prompt and take the title away.
    title.script("0.0 pad connect 0\n0.05 pad axis 0 leftx 1\n0.1 pad axis 0 leftx 0\n");
    title.frames(10);
    EXPECT_EQ(prompt(), controlnames::fill(title.engine(), LanguageManager::GetText("ui_press_pad"), InputKind::Gamepad));
    EXPECT_NE(prompt().find(" A "), std::string::npos) << "a pad of no known kind names A: " << prompt();
}

// The hub's level panel and pause, by keys and the pad.
class HubFocus : public ::testing::Test {
protected:
    // Starts without a scene, so that SetUp can write the save and the preference before the hub
    // loads.
    ScenePlay play{"", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
                       o.ads = "nofill";
                       o.adsLatency = 0;
                   }};
    Keys k{play};
    // The player is looked up through a function because none exists yet when the fixture is
    // built.
    RouteFollower route{play, [this] { return play.engine().findWithTag("Player"); }};
    const std::string info = "Hub UI/Canvas/Level Info";
    const std::string pause = "Hub UI/Canvas/Panel Pause";

    void SetUp() override {
        // Not the new game that HubPrompt writes, GameData(1, 1, false), which plays the intro:
        // these tests need a player who can walk at once.
        writeGameDataWithBackup((play.dataDir() / "save.dat").string(), GameData(2, 1, true));
        play.engine().services().get<PreferenceStore>().setInt("starter", 1);
        ASSERT_TRUE(play.engine().scenes().loadSceneNow("Hub"));
        play.script("0.0 pad connect 0\n");
        play.frames(10);
    }
    HubController& hub() { return *play.find("HubController")->getComponent<HubController>(); }
    void walkIntoPortal1() {
        GameObject& player = *play.engine().findWithTag("Player");
        // Puts the player in front of the portal and clears its speed, so both rounds start the
        // walk alike. The last stretch is walked, not jumped, and ends as soon as the level panel
        // shows.
        player.transform().setPosition(play.find("LevelSelector/Portal 01/Places")->transform().position());
        player.getComponent<Rigidbody>()->setVelocity(Vec3(0));
        play.frames(2);
        Vec3 inside = play.find("LevelSelector/Portal 01")->transform().position();
        route.follow({{{inside.x, 0, inside.z - 0.6f}, false, 0.3f}}, 6, [&] { return k.shown(info); });
        play.frames(2);
    }
};

TEST_F(HubFocus, EscapeAndBCloseTheLevelPanelAndLeaveThePause) {
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "B" : "Escape");
        walkIntoPortal1();
        ASSERT_TRUE(k.shown(info));
        EXPECT_EQ(selectedName(), "Box/Play");
        EXPECT_EQ(k.walk(), k.controlsOf(info));
        if (pad) k.pad("b");
        else k.key("Escape");
        EXPECT_FALSE(k.shown(info));
        EXPECT_FALSE(hub().pause) << "the press that closed the panel does not pause too";
        // The walk out of the portal below needs input to be on again.
        EXPECT_TRUE(play.engine().services().get<InputSystem>().enabled());
        // Out of the portal again, then the pause.
        route.follow({{play.find("LevelSelector/Portal 01/Places")->transform().position(), false, 0.3f}}, 6, [] { return false; });
        // Escape opens the pause in both rounds; what differs is the way out of it.
        k.key("Escape");
        ASSERT_TRUE(hub().pause);
        EXPECT_EQ(selectedName(), "Panel Pause/Resume");
        EXPECT_EQ(k.walk(), k.controlsOf(pause));
        if (pad) k.pad("b");
        else k.key("Escape");
        EXPECT_FALSE(hub().pause);
        EXPECT_FALSE(k.shown(pause));
        // With the pause gone no usable control is selected, so a press in the hub can't work a
        // hidden button.
        EXPECT_EQ(selectedName(), "");
    }
}

TEST(HubPrompt, TheSkipHintAndTheTouchControlsFollowTheDeviceUsedLast) {
    // A new game, as the menu makes it, plays the intro.
    ScenePlay fresh("");
    writeGameDataWithBackup(fresh.dataDir().string() + "/save.dat", GameData(1, 1, false));
    fresh.engine().services().get<PreferenceStore>().setInt("starter", 1);
    ASSERT_TRUE(fresh.engine().scenes().loadSceneNow("Hub"));
    Keys f{fresh};
    fresh.frames(3);
    // Read anew at each call, since the text changes with the device.
    auto hint = [&] { return fresh.find("Intro/Intro UI/Skip Hint")->getComponent<TextGraphic>()->text; };
    InputSystem& input = fresh.engine().services().get<InputSystem>();
    EXPECT_EQ(hint(), LanguageManager::GetText("ui_skip_cutscene_keyboard"));
    fresh.script("0.0 pad connect 0\n0.05 pad axis 0 lefty 1\n0.1 pad axis 0 lefty 0\n");
    fresh.frames(10);
    EXPECT_EQ(hint(), controlnames::fill(fresh.engine(), LanguageManager::GetText("ui_skip_cutscene_pad"), InputKind::Gamepad));
    EXPECT_FALSE(input.touchScreenInUse());
    // The finger is lifted before the check, so the touch screen must stay the device in use after
    // the touch ends.
    fresh.script("0.0 touch down 1 0.5 0.5\n0.05 touch up 1\n");
    fresh.frames(6);
    EXPECT_EQ(hint(), LanguageManager::GetText("ui_skip_cutscene_mobile"));
    EXPECT_TRUE(input.touchScreenInUse()) << "the on-screen controls show";
    // The hint is read again after this press, so it takes a key that leaves the intro running.
    f.key("W");
    EXPECT_EQ(hint(), LanguageManager::GetText("ui_skip_cutscene_keyboard"));
    EXPECT_FALSE(input.touchScreenInUse()) << "and go when a key is used";
}

}  // namespace
