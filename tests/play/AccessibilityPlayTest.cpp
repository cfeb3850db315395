// The accessibility options on the real scenes: inverted camera axes, reduced motion,
// the assists kept apart from the records, the extra jump only with its assist,
// walking by hold or toggle, and the options page walked by keys and by a pad alone.
#include "game/data/RecordFiles.h"
#include "game/ghost/LevelGhosts.h"
#include "game/level/LevelController.h"
#include "game/level/MenuGameManager.h"
#include "game/localization/LanguageManager.h"
#include "game/player/AccessOptions.h"
#include "game/player/FreeLookCam.h"
#include "game/player/SimpleCharacterControl.h"
#include "game/records/RecordsFile.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiSystem.h"
#include "support/RouteFollower.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using Prefs = std::map<std::string, int>;

// A level started with these preferences stored, as a player who set them in the menu.
struct Level {
    explicit Level(const Prefs& prefs, const char* scene = "Level1")
        : play("", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
              o.ads = "nofill";
              o.adsLatency = 0.0f;
          }) {
        set(prefs);
        loaded = play.engine().scenes().loadSceneNow(scene);
        play.frames(2);
    }
    void set(const Prefs& prefs) {
        for (const auto& [key, value] : prefs) play.engine().services().get<PreferenceStore>().setInt(key, value);
    }
    GameObject& player() { return *play.engine().findWithTag("Player"); }
    LevelController& level() { return *play.engine().find("Game/LevelController")->getComponent<LevelController>(); }
    FreeLookCam& rig() { return *play.engine().findObjectOfType<FreeLookCam>(); }

    ScenePlay play;
    bool loaded = false;
};

}  // namespace

// Each axis inverted on its own turns (or tilts) the other way from the same stick and
// the same mouse drag; the other axis is left as it was.
TEST(AccessibilityPlay, InvertedAxesTurnTheCameraTheOtherWay) {
    struct Turned {
        float look, tilt, mouseLook;
    };
    auto turn = [](const Prefs& prefs) {
        Level l(prefs);
        EXPECT_TRUE(l.loaded);
        l.play.seconds(1.2f);
        FreeLookCam& rig = l.rig();
        float look0 = rig.m_LookAngle, tilt0 = rig.m_TiltAngle;
        l.play.script(
            "0.0 pad connect 0\n0.0 pad axis 0 rightx 1.0\n0.0 pad axis 0 righty 0.6\n"
            "0.2 pad axis 0 rightx 0\n0.2 pad axis 0 righty 0\n");
        l.play.seconds(0.4f);
        Turned t{rig.m_LookAngle - look0, rig.m_TiltAngle - tilt0, 0};
        float look1 = rig.m_LookAngle;
        l.play.script("0.0 mouse down right 0.5 0.5\n0.05 mouse move 0.6 0.5\n0.1 mouse up right 0.6 0.5\n");
        l.play.seconds(0.3f);
        t.mouseLook = rig.m_LookAngle - look1;
        return t;
    };
    const Turned plain = turn({});
    ASSERT_GT(std::abs(plain.look), 5.0f);
    ASSERT_GT(std::abs(plain.tilt), 2.0f);
    ASSERT_GT(std::abs(plain.mouseLook), 5.0f);
    struct Case {
        int invertX, invertY;
    };
    for (Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        const Turned t = turn({{accessibility::kInvertXKey, c.invertX}, {accessibility::kInvertYKey, c.invertY}});
        const float sx = c.invertX ? -1.0f : 1.0f, sy = c.invertY ? -1.0f : 1.0f;
        EXPECT_NEAR(t.look, sx * plain.look, 0.5f) << c.invertX << c.invertY;
        EXPECT_NEAR(t.mouseLook, sx * plain.mouseLook, 0.5f) << c.invertX << c.invertY;
        EXPECT_NEAR(t.tilt, sy * plain.tilt, 0.5f) << c.invertX << c.invertY;
    }
}

// Running to the camera's right for two seconds without touching the camera: with the
// option on the rig turns towards the run, with it off it stays where it looked.
TEST(AccessibilityPlay, TheCameraTurnsTowardsTheRunOnlyWithTheOption) {
    for (int on : {0, 1}) {
        Level l({{accessibility::kAutoTurnKey, on}});
        ASSERT_TRUE(l.loaded);
        l.play.seconds(1.2f);
        float before = l.rig().m_LookAngle;
        l.play.script("0.0 key down D\n2.0 key up D\n");
        l.play.seconds(2.0f);
        float turned = l.rig().m_LookAngle - before;
        if (on) EXPECT_GT(turned, 20.0f);
        else EXPECT_NEAR(turned, 0.0f, 0.01f);
    }
}

// The first button's press jolts the drawn view; with reduced motion it never moves.
TEST(AccessibilityPlay, ReducedMotionRemovesTheButtonKick) {
    for (int reduced : {0, 1}) {
        Level l({{accessibility::kReducedMotionKey, reduced}});
        ASSERT_TRUE(l.loaded);
        l.play.seconds(1.2f);
        Camera* cam = Camera::main(l.play.engine());
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->kicks, reduced == 0);
        // Along the route to the first button.
        RouteFollower route(l.play, [&] { return &l.player(); });
        route.follow(loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level1.route.json"), 60, [&] { return l.level().ButtonsTouch > 0; });
        ASSERT_EQ(l.level().ButtonsTouch, 1);
        float deepest = std::min(0.0f, cam->kickOffset().y);
        for (int f = 0; f < 8; ++f) {
            l.play.frames(1);
            deepest = std::min(deepest, cam->kickOffset().y);
        }
        if (reduced) EXPECT_EQ(deepest, 0.0f);
        else EXPECT_LT(deepest, -0.02f);
    }
}

// Level1 along its route: an assisted run completes the level but is marked, stores no
// best time and no ghost; a plain run then does; a faster assisted run replaces neither.
TEST(AccessibilityPlay, AnAssistedRunIsMarkedAndNeverReplacesABestTimeOrAGhost) {
    Level l({{accessibility::kSpeedKey, 90}});
    ASSERT_TRUE(l.loaded);
    RouteFollower route(l.play, [&] { return &l.player(); });
    const auto waypoints = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level1.route.json");
    auto run = [&](float wait) {
        l.play.seconds(wait);
        route.follow(waypoints, 90, [&] { return l.level().isFinish; });
        return l.level().isFinish;
    };
    auto restart = [&] {
        l.play.engine().find("Game UI/Canvas")->getComponent<MenuGameManager>()->RestartLevel();
        l.play.frames(2);
    };
    const std::string save = l.play.dataDir().string() + "/save.dat";
    const std::string ghostFile = l.play.dataDir().string() + "/ghosts/Level1.ghost";
    auto best = [&]() -> int {
        GameData saved = readGameDataFile(save);
        if (saved.LevelsData)
            for (const LevelData& d : *saved.LevelsData)
                if (d.id == 1) return static_cast<int>(d.displayMinutes * 60 + d.displaySeconds);
        return -1;
    };

    EXPECT_FLOAT_EQ(l.play.engine().time().timeScale(), 0.9f) << "the game speed holds from the start";
    EXPECT_TRUE(l.level().runAssisted);
    ASSERT_TRUE(run(0.5f));
    EXPECT_TRUE(l.level().runAssisted);
    EXPECT_EQ(best(), -1) << "no best time from an assisted run";
    EXPECT_GE(readGameDataFile(save).levelcomplete, 1) << "the level counts as done";
    EXPECT_FALSE(std::filesystem::exists(ghostFile));
    const std::string records = records::recordsPathIn(l.play.dataDir().string());
    EXPECT_FALSE(std::filesystem::exists(records)) << "no medal and no entry in the table of five";
    l.play.seconds(1.5f);
    EXPECT_FALSE(l.play.find("Game UI/Canvas/Panel Complete/Record Box/New Record")->activeInHierarchy());
    EXPECT_EQ(l.play.engine().services().get<Toast>().text(), LanguageManager::GetText("ui_toast_assisted_run"));

    l.set({{accessibility::kSpeedKey, 100}});
    restart();
    EXPECT_FALSE(l.level().runAssisted);
    EXPECT_FLOAT_EQ(l.play.engine().time().timeScale(), 1.0f);
    ASSERT_TRUE(run(3.0f));  // a slow start
    const int plainBest = best();
    ASSERT_GT(plainBest, 0);
    ASSERT_TRUE(std::filesystem::exists(ghostFile));
    const auto ghost = readFileBytes(ghostFile);
    ASSERT_TRUE(std::filesystem::exists(records));
    const auto recordsAfterPlain = readFileBytes(records);

    l.set({{accessibility::kAirJumpKey, 1}});
    restart();
    EXPECT_TRUE(l.level().runAssisted);
    ASSERT_TRUE(run(0.2f));  // faster than the best
    EXPECT_LT(static_cast<int>(l.level().displayMinutes * 60 + l.level().displaySeconds), plainBest);
    EXPECT_EQ(best(), plainBest);
    EXPECT_EQ(readFileBytes(ghostFile), ghost);
    EXPECT_EQ(readFileBytes(records), recordsAfterPlain) << "the medals and the table stay as the plain run left them";
    l.play.seconds(1.5f);
    EXPECT_FALSE(l.play.find("Game UI/Canvas/Panel Complete/Record Box/New Record")->activeInHierarchy())
        << "a faster assisted run is no new record";
}

// Two presses of jump, the second near the top: only the assist makes the second one
// jump again, and once only; a single jump is the same with the assist or without.
TEST(AccessibilityPlay, TheExtraJumpWorksOnlyWithTheAssist) {
    auto peak = [](int assist, int presses) {
        Level l({{accessibility::kAirJumpKey, assist}});
        EXPECT_TRUE(l.loaded);
        l.play.seconds(1.5f);
        float ground = l.player().transform().position().y;
        std::string script = "0.0 pad connect 0\n";
        for (int i = 0; i < presses; ++i)
            script += fmt::format("{0:.2f} pad button 0 a down\n{1:.2f} pad button 0 a up\n", 0.1 + 0.35 * i, 0.2 + 0.35 * i);
        l.play.script(script);
        float top = ground;
        for (int f = 0; f < 120; ++f) {
            l.play.frames(1);
            top = std::max(top, l.player().transform().position().y);
        }
        return top - ground;
    };
    const float single = peak(0, 1);
    ASSERT_GT(single, 0.5f);
    EXPECT_NEAR(peak(1, 1), single, 0.05f) << "the assist leaves a plain jump alone";
    EXPECT_NEAR(peak(0, 2), single, 0.05f) << "no second jump without the assist";
    const float twice = peak(1, 2);
    EXPECT_GT(twice, single + 0.5f);
    EXPECT_NEAR(peak(1, 3), twice, 0.05f) << "one extra jump until the character lands";
}

// W for a second with Left Shift held, tapped once or twice: hold walks only while held,
// toggle walks after one tap and runs again after the next.
TEST(AccessibilityPlay, WalkingByHoldOrByToggle) {
    auto distance = [](int toggle, const std::string& shift) {
        Level l({{accessibility::kWalkToggleKey, toggle}});
        EXPECT_TRUE(l.loaded);
        l.play.seconds(1.5f);
        Vec3 from = l.player().transform().position();
        l.play.script(shift + "0.3 key down W\n1.3 key up W\n");
        l.play.seconds(1.4f);
        Vec3 d = l.player().transform().position() - from;
        d.y = 0;
        return glm::length(d);
    };
    const std::string held = "0.0 key down Left Shift\n1.4 key up Left Shift\n";
    const std::string tap = "0.0 key down Left Shift\n0.05 key up Left Shift\n";
    const std::string twice = tap + "0.1 key down Left Shift\n0.15 key up Left Shift\n";
    const float run = distance(0, "");
    ASSERT_GT(run, 1.0f);
    struct Case {
        int toggle;
        std::string shift;
        bool walks;
    };
    for (const Case& c : {Case{0, held, true}, Case{0, tap, false}, Case{1, tap, true}, Case{1, twice, false}, Case{1, held, true}}) {
        float d = distance(c.toggle, c.shift);
        if (c.walks) EXPECT_LT(d, run * 0.5f) << c.toggle << " " << c.shift;
        else EXPECT_GT(d, run * 0.8f) << c.toggle << " " << c.shift;
    }
}

// The menu's options by keys alone and by a pad alone: Down reaches the accessibility
// tab, the tab opens its page, Down walks every row to Close, and the rows change
// their preferences.
TEST(AccessibilityPlay, TheOptionsAreReachableByKeysAndByAPadAlone) {
    auto selected = [] {
        GameObject* g = EventSystem::current()->currentSelectedGameObject();
        return g ? g->name() : std::string();
    };
    struct Device {
        const char* name;
        std::function<void(ScenePlay&, const char*)> press;
        const char *down, *up, *right, *submit;
    };
    auto key = [](ScenePlay& p, const char* k) {
        p.script(fmt::format("0.0 key down {0}\n0.05 key up {0}\n", k));
        p.frames(6);
    };
    auto pad = [](ScenePlay& p, const char* b) {
        p.script(fmt::format("0.0 pad button 0 {0} down\n0.1 pad button 0 {0} up\n", b));
        p.frames(10);
    };
    for (const Device& d : {Device{"keys", key, "Down", "Up", "Right", "Return"}, Device{"pad", pad, "dpdown", "dpup", "dpright", "a"}}) {
        ScenePlay play("Menu");
        ASSERT_TRUE(play.loaded());
        if (std::string(d.name) == "pad") play.script("0.0 pad connect 0\n");
        play.frames(3);
        d.press(play, d.submit);  // leaves the title
        d.press(play, d.down);
        d.press(play, d.submit);
        ASSERT_TRUE(play.find("Canvas/Panel Option")->activeInHierarchy()) << d.name;
        for (int i = 0; i < 12 && selected() != "Accessibility Tab"; ++i) d.press(play, d.down);
        ASSERT_EQ(selected(), "Accessibility Tab") << d.name;
        d.press(play, d.submit);
        ASSERT_TRUE(play.find("Canvas/Panel Option/Box/Accessibility")->activeInHierarchy()) << d.name;
        EXPECT_FALSE(play.find("Canvas/Panel Option/Box/Graphics")->activeInHierarchy()) << d.name;
        // Past the controls tab, the page's rows.
        const char* rows[] = {"Controls Tab", "Sensitivity", "Invert Horizontal", "Invert Vertical", "Auto Turn", "Reduced Motion",
                              "Game Speed",   "Air Jump",    "Walk Mode",         "Text Size",       "Close"};
        for (const char* row : rows) {
            d.press(play, d.down);
            EXPECT_EQ(selected(), row) << d.name;
        }
        PreferenceStore& prefs = play.engine().services().get<PreferenceStore>();
        // Up to the text size: each press steps it, and every text shows it from the
        // next frame (the panel's own title among them), back to 100 % after 150 %.
        d.press(play, d.up);
        ASSERT_EQ(selected(), "Text Size") << d.name;
        UiResources& ui = play.engine().services().get<UiSystem>().resources();
        for (int percent : {125, 150, 100}) {
            d.press(play, d.submit);
            EXPECT_EQ(prefs.getInt(accessibility::kTextSizeKey, 100), percent) << d.name;
            EXPECT_FLOAT_EQ(ui.textScale(), percent / 100.0f) << d.name;
            EXPECT_EQ(play.find("Canvas/Panel Option/Box/Accessibility/Text Size/Label")->getComponent<RichTextLabel>()->text,
                      LanguageManager::GetText(fmt::format("ui_text_{}", percent)));
        }
        // Up to the vertical switch and on; up to the slider and faster.
        for (int i = 0; i < 6; ++i) d.press(play, d.up);
        ASSERT_EQ(selected(), "Invert Vertical") << d.name;
        d.press(play, d.submit);
        EXPECT_EQ(prefs.getInt(accessibility::kInvertYKey, 0), 1) << d.name;
        EXPECT_EQ(play.find("Canvas/Panel Option/Box/Accessibility/Invert Vertical/Label")->getComponent<RichTextLabel>()->text,
                  LanguageManager::GetText("ui_option_on"));
        d.press(play, d.up);
        d.press(play, d.up);
        ASSERT_EQ(selected(), "Sensitivity") << d.name;
        d.press(play, d.right);
        EXPECT_GT(prefs.getFloat(accessibility::kSensitivityKey, 1), 1.1f) << d.name;
        // The graphics tab puts the page away again.
        for (int i = 0; i < 4; ++i) d.press(play, d.up);
        ASSERT_EQ(selected(), "Graphics Tab") << d.name;
        d.press(play, d.submit);
        EXPECT_FALSE(play.find("Canvas/Panel Option/Box/Accessibility")->activeInHierarchy()) << d.name;
        EXPECT_TRUE(play.find("Canvas/Panel Option/Box/Graphics")->activeInHierarchy()) << d.name;
        EXPECT_EQ(play.errorCount(), 0u) << d.name;
    }
}
