// The real Hub scene: which portals a save opens, where the character stands, the
// first-run intro and its skip, the level-information panel, the hub's pause, and the
// way into a level and back.
#include "game/data/RecordFiles.h"
#include "game/data/Save.h"
#include "game/hub/HubController.h"
#include "game/hub/IntroGameManager.h"
#include "game/hub/LevelEnter.h"
#include "game/level/LevelController.h"
#include "game/level/MenuGameManager.h"
#include "game/localization/LanguageManager.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/RouteFollower.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

// The dialog and level-info paths are shared by the tests below. kBox is built from kInfo, so
// kInfo has to stay above it to be initialised first.
const std::string kInfo = "Hub UI/Canvas/Level Info";
const std::string kBox = kInfo + "/Box";
const std::string kDialog = "Hub UI/Canvas/Dialog/Panel Dialog";

// The number is padded to two digits: level 2 gives "LevelSelector/Portal 02" and level 12 gives
// "LevelSelector/Portal 12". Scene names such as "Level2" carry no padding.
std::string portalPath(int level) { return fmt::format("LevelSelector/Portal {:02d}", level); }

// A record as a player's game leaves it, written with the shipped tool: levels 1 to
// `finished` each with a time, except `untimed`.
std::string recordJson(int finished, int current, std::optional<int> untimed = std::nullopt) {
    std::string levels;
    for (int id = 1; id <= finished; ++id) {
        if (untimed == id) continue;
        if (!levels.empty()) levels += ",";
        levels += fmt::format(R"({{"id": {}, "displaySeconds": {}.0, "displayMinutes": 0.0, "datebeat": "2026-01-0{}"}})", id, 20 + id,
                              1 + id % 9);
    }
    return fmt::format(R"({{"class": "GameData", "levelcomplete": {}, "CurrentLevel": {}, "tutorialComplete": true,
                           "LevelsData": [{}], "SkinSave": []}})",
                       finished, current, levels);
}

// save.dat written from JSON by button-rush-save, as a player or a maintainer does it.
void writeWithSaveTool(const std::string& path, const std::string& json) {
    std::string command = fmt::format("'{}' write '{}'", BR_SAVE_TOOL, path);
    FILE* tool = popen(command.c_str(), "w");
    if (!tool) {
        ADD_FAILURE() << "cannot run " << command;
        return;
    }
    std::fputs(json.c_str(), tool);
    EXPECT_EQ(pclose(tool), 0) << command;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The hub as the game starts it, headless. The save and the preferences are written
// before the scene loads, as an earlier run would have left them.
class HubPlay {
public:
    struct Start {
        std::optional<GameData> record{};
        std::optional<std::string> saveJson{};  // written by button-rush-save instead
        std::optional<int> lastLevel{};
        bool starter = true;
        std::string lang = "en";
        bool pictures = false;
        std::string assets = BR_ASSET_DIR;
    };

    explicit HubPlay(Start start)
        : play("", start.assets, start.pictures ? DisplaySetup{DisplaySetup::Kind::Offscreen, 1280, 720} : DisplaySetup{},
               [&](CommandLine& o) {
                   o.gameOptions["lang"] = start.lang;
                   o.ads = "nofill";
                   o.adsLatency = 0.0f;
               }),
          route(play, [this] { return play.engine().findWithTag("Player"); }) {
        LanguageManager::reset();
        if (start.record) writeGameDataWithBackup(savePath(), *start.record);
        if (start.saveJson) writeWithSaveTool(savePath(), *start.saveJson);
        auto& prefs = play.engine().services().get<PreferenceStore>();
        if (start.starter && (start.record || start.saveJson)) prefs.setInt("starter", 1);
        if (start.lastLevel) prefs.setInt("LastLevel", *start.lastLevel);
        loaded = play.engine().scenes().loadSceneNow("Hub");
    }
    ~HubPlay() { LanguageManager::reset(); }

    std::string savePath() const { return play.dataDir().string() + "/save.dat"; }
    GameData saved() const { return readGameDataFile(savePath()); }
    HubController& hub() { return *play.find("HubController")->getComponent<HubController>(); }
    IntroGameManager& intro() { return *play.find("Intro")->getComponent<IntroGameManager>(); }
    GameObject& player() { return *hub().Player; }
    bool shown(const std::string& path) {
        GameObject* g = play.find(path);
        return g && g->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        GameObject* g = play.find(path);
        auto* t = g ? g->getComponentInChildren<TextGraphic>(true) : nullptr;
        return t ? t->text : "<no label at " + path + ">";
    }
    bool controlEnabled() { return player().getComponent<SimpleCharacterControl>()->enabled(); }
    bool inputEnabled() { return play.engine().services().get<InputSystem>().enabled(); }
    Vec3 spot(int level, const char* child) { return play.find(portalPath(level) + "/" + child)->transform().position(); }
    float distanceTo(Vec3 at) {
        Vec3 d = player().transform().position() - at;
        d.y = 0;
        return glm::length(d);
    }
    std::vector<int> openPortals() {
        std::vector<int> open;
        for (int level = 1; level <= 22; ++level)
            if (shown(portalPath(level))) open.push_back(level);
        return open;
    }
    void key(const char* name) { play.script(fmt::format("0.0 key down {0}\n0.05 key up {0}\n", name)); }
    // Puts the character on the path in front of a portal and walks it in.
    void walkInto(int level) {
        Vec3 places = spot(level, "Places");
        player().transform().setPosition(places);
        player().getComponent<Rigidbody>()->setVelocity(Vec3(0));
        play.frames(2);
        Vec3 inside = play.find(portalPath(level))->transform().position();
        route.follow({{{inside.x, 0, inside.z - 0.6f}, false, 0.3f}}, 6, [&] { return shown(kInfo); });
        play.frames(2);
    }

    // play has to be declared before route: members are initialised in declaration order, and
    // route is constructed from play.
    ScenePlay play;
    RouteFollower route;
    bool loaded = false;
};

// One number fills both leading arguments of the record. The tutorial counts as complete by
// default, which keeps the intro from playing in tests about other things. No best times are
// added; a test that needs one pushes its own LevelData.
GameData finishedUpTo(int level, bool tutorialComplete = true) {
    GameData d(level, level, tutorialComplete);
    return d;
}

TEST(HubPlay, ANewGameOpensOnlyPortalOneAndPlaysTheWholeIntro) {
    HubPlay h({.record = GameData(1, 1, false)});  // a new game, as the menu makes it
    ASSERT_TRUE(h.loaded);
    h.play.frames(2);
    EXPECT_EQ(h.saved(), GameData(1, 1, false)) << "the hub writes nothing before the intro ends";
    EXPECT_EQ(h.openPortals(), std::vector<int>{1});
    EXPECT_TRUE(h.shown("Intro"));
    EXPECT_FALSE(h.shown("FreeLookCameraRig"));
    EXPECT_FALSE(h.controlEnabled());
    EXPECT_TRUE(h.play.logged("Intro"));
    // No touch yet: the hint names the keyboard.
    EXPECT_EQ(h.text("Intro/Intro UI/Skip Hint"), LanguageManager::GetText("ui_skip_cutscene_keyboard"));
    EXPECT_FALSE(h.shown("Game Complete"));

    // Walk 0.5 s to 3.5 s, camera 3.5 s to 6.5 s, then a line every 7 s, the last for 2 s.
    Vec3 front = h.play.find("Intro/Front")->transform().position();
    Vec3 cameraEnd = h.play.find("Intro/Camera Point")->transform().position();
    h.play.seconds(3.6f);
    EXPECT_LT(h.distanceTo(front), 0.05f);
    EXPECT_FALSE(h.shown(kDialog));
    h.play.seconds(3.0f);  // 6.6 s
    EXPECT_LT(glm::length(h.play.find("Intro/Intro Camera")->transform().position() - cameraEnd), 0.01f);
    const struct {
        float at;
        const char* key;
    } lines[] = {{7.0f, "ui_intro_1"}, {14.0f, "ui_intro_2"}, {21.0f, "ui_intro_3"}, {28.0f, "ui_intro_4"}};
    float now = 6.6f;
    for (const auto& line : lines) {
        h.play.seconds(line.at - now);
        now = line.at;
        EXPECT_TRUE(h.shown(kDialog)) << line.key;
        EXPECT_EQ(h.text(kDialog + "/Text"), LanguageManager::GetText(line.key));
        EXPECT_TRUE(h.shown("Intro"));
    }
    h.play.seconds(29.4f - now);
    EXPECT_TRUE(h.shown("Intro")) << "still narrating at 29.4 s";
    h.play.seconds(0.3f);
    EXPECT_FALSE(h.shown("Intro")) << "over at 29.5 s";
    EXPECT_TRUE(h.shown("FreeLookCameraRig"));
    EXPECT_TRUE(h.controlEnabled());
    EXPECT_FALSE(h.player().getComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(h.saved().tutorialComplete);
    EXPECT_TRUE(h.play.logged("Started Coroutine at timestamp : "));
    EXPECT_TRUE(h.play.logged("Finished Coroutine at timestamp : "));
    h.play.seconds(1.5f);
    EXPECT_FALSE(h.shown(kDialog)) << "the panel closed at the end";
    EXPECT_EQ(h.play.errorCount(), 0u);
}

TEST(HubPlay, SkippingAtAnyStageGivesControlBackAndTheIntroNeverPlaysAgain) {
    // Each time falls inside a different stage: 1 s in the walk (0.5 to 3.5 s), 5 s in the camera
    // move (3.5 to 6.5 s), and 15 s in the second line, which runs from 13.5 to 20.5 s.
    const struct {
        float at;
        const char* stage;
    } stages[] = {{1.0f, "walking"}, {5.0f, "camera moving"}, {15.0f, "narrating"}};
    for (const auto& s : stages) {
        SCOPED_TRACE(s.stage);
        HubPlay h({.record = GameData(1, 1, false)});
        ASSERT_TRUE(h.loaded);
        h.play.seconds(s.at);
        ASSERT_TRUE(h.shown("Intro"));
        h.key("Return");  // the skip button holds the selection
        h.play.frames(3);
        EXPECT_FALSE(h.shown("Intro"));
        EXPECT_TRUE(h.shown("FreeLookCameraRig"));
        EXPECT_TRUE(h.controlEnabled());
        EXPECT_EQ(h.intro().current_dialog, -1);
        EXPECT_TRUE(h.saved().tutorialComplete);
        // No line comes after a skip, not even when the camera move ends.
        h.play.seconds(8);
        // Eight seconds carry every case past the moment its next line would have begun: 1 + 8 = 9
        // and 5 + 8 = 13 are past 6.5 s, and 15 + 8 = 23 is past 20.5 s.
        EXPECT_FALSE(h.shown(kDialog));
        EXPECT_EQ(h.play.errorCount(), 0u);

        // The next visit goes straight to walking.
        HubPlay again({.record = h.saved()});
        // This second hub starts from the record the first one wrote to disk, so the intro stays
        // away because of the saved flag and not because of anything held in memory.
        again.play.frames(2);
        EXPECT_FALSE(again.shown("Intro"));
        EXPECT_TRUE(again.shown("FreeLookCameraRig"));
        EXPECT_TRUE(again.controlEnabled());
        EXPECT_TRUE(again.shown("Hub UI/Canvas/Panel Game"));
    }
}

// A skip hands the character over where it stands: the walk stops there, on the path,
// and a stick held through the skip walks it on the frame after.
TEST(HubPlay, SkippingTheWalkStandsTheCharacterOnThePathUnderThePlayersControl) {
    HubPlay h({.record = GameData(1, 1, false)});
    ASSERT_TRUE(h.loaded);
    h.play.seconds(1.5f);  // a third of the way along the walk
    GameObject& p = h.player();
    Vec3 front = h.play.find("Intro/Front")->transform().position();
    h.play.script("0.0 key down W\n0.0 key down Return\n0.05 key up Return\n");
    h.play.frames(3);
    ASSERT_FALSE(h.shown("Intro"));
    EXPECT_FALSE(Tweens::of(h.play.engine()).isTweening(p)) << "the walk stopped with the skip";
    Vec3 atSkip = p.transform().position();
    // The walk would have ended 3.5 s after the start; watch the feet well past that.
    float lowest = atSkip.y;
    auto watch = [&](float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            h.play.frames(1);
            lowest = std::min(lowest, p.transform().position().y);
        }
    };
    watch(1.0f);
    Vec3 after = p.transform().position();
    h.play.script("0.0 key up W\n");
    watch(3.0f);
    EXPECT_GT(glm::length(Vec3(after.x - atSkip.x, 0, after.z - atSkip.z)), 1.0f) << "W held through the skip walks";
    EXPECT_GT(h.distanceTo(front), 0.5f) << "not dragged on to the walk's end";
    // On the path: the feet never below the ground's top (0), as anywhere on the island.
    EXPECT_GT(lowest, -0.03f) << "sunk into the path";
    EXPECT_NEAR(p.transform().position().y, 0.0f, 0.03f);
    EXPECT_TRUE(p.getComponent<SimpleCharacterControl>()->m_isGrounded);
    EXPECT_EQ(h.play.errorCount(), 0u);
}

TEST(HubPlay, FinishedLevelsOpenTheirPortalsAndPlaceTheCharacter) {
    const struct {
        int finished;
        std::optional<int> lastLevel;
        int standsAt;
        const char* spot;
    } cases[] = {
        {5, std::nullopt, 5, "Finish Spot"},  // finished level 5 and quit the game
        {5, 5, 5, "Places"},                  // finished level 5 and went back to the hub
        {5, 3, 3, "Places"},                  // left level 3 through its menu last
        {5, 0, 5, "Finish Spot"},             // out of range: nothing moves
        {5, -1, 5, "Finish Spot"},
        {5, 23, 5, "Finish Spot"},
        {22, std::nullopt, 22, "Finish Spot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("finished {}, LastLevel {}", c.finished, c.lastLevel ? *c.lastLevel : -99));
        HubPlay h({.record = finishedUpTo(c.finished), .lastLevel = c.lastLevel});
        ASSERT_TRUE(h.loaded);
        h.play.frames(3);
        std::vector<int> expected;
        for (int i = 1; i <= c.finished; ++i) expected.push_back(i);
        EXPECT_EQ(h.openPortals(), expected) << "no stored time for the last level finished: no further portal";
        EXPECT_EQ(h.hub().MaxLevel, c.finished);
        EXPECT_LT(h.distanceTo(h.spot(c.standsAt, c.spot)), 0.1f);
        EXPECT_EQ(h.shown("Game Complete"), c.finished == 22);
        EXPECT_FALSE(h.shown(kInfo)) << "no spot is inside a portal's volume";
    }
}

// Finishing a level opens its successor's portal: the hub opens one more portal than
// levels finished once the highest one finished has a stored time, without writing
// anything new to the record. A "LastLevel" naming a portal still shut leaves the
// character at the last open portal, never on an empty pad.
TEST(HubPlay, TheNextLevelsPortalOpensOnceTheLastLevelFinishedHasATime) {
    const struct {
        const char* what;
        int finished, current;
        std::optional<int> untimed, lastLevel;
        int open, standsAt;
        const char* spot;
    } cases[] = {
        {"finished level 5 and quit at its panel", 5, 5, std::nullopt, std::nullopt, 6, 5, "Finish Spot"},
        {"finished level 5 and went back to the map", 5, 5, std::nullopt, 5, 6, 5, "Places"},
        {"entered level 6 by Next and left it by its menu", 5, 5, std::nullopt, 6, 6, 6, "Places"},
        {"level 5 finished without a time", 5, 5, 5, std::nullopt, 5, 5, "Finish Spot"},
        {"LastLevel names shut portal 6", 5, 5, 5, 6, 5, 5, "Places"},
        {"replayed level 2, LastLevel names shut portal 9", 3, 2, std::nullopt, 9, 4, 4, "Places"},
        {"a new game's record", 1, 1, 1, std::nullopt, 1, 1, "Finish Spot"},
        {"finished level 21", 21, 21, std::nullopt, std::nullopt, 22, 21, "Finish Spot"},
        {"finished every level", 22, 22, std::nullopt, 22, 22, 22, "Places"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HubPlay h({.saveJson = recordJson(c.finished, c.current, c.untimed), .lastLevel = c.lastLevel});
        std::string before = fileBytes(h.savePath());
        ASSERT_TRUE(h.loaded);
        h.play.frames(3);
        std::vector<int> expected;
        for (int level = 1; level <= c.open; ++level) expected.push_back(level);
        EXPECT_EQ(h.openPortals(), expected);
        EXPECT_EQ(h.hub().MaxLevel, c.finished) << "levels finished, as the record says";
        EXPECT_LT(h.distanceTo(h.spot(c.standsAt, c.spot)), 0.1f);
        EXPECT_EQ(h.shown("Game Complete"), c.finished == 22);
        EXPECT_FALSE(h.shown(kInfo));
        EXPECT_EQ(fileBytes(h.savePath()), before) << "save.dat is read, never written";
        EXPECT_EQ(h.play.errorCount(), 0u);
    }

    // The new portal leads into its level.
    HubPlay h({.saveJson = recordJson(5, 5)});
    ASSERT_TRUE(h.loaded);
    h.play.seconds(0.5f);
    h.walkInto(6);
    ASSERT_TRUE(h.shown(kInfo));
    EXPECT_EQ(h.hub().LevelEnter, 6);
    EXPECT_FALSE(h.shown(kBox + "/Best Time")) << "not finished yet";
    h.play.script("0.0 pad button 0 a down\n0.05 pad button 0 a up\n");
    h.play.seconds(2);
    EXPECT_EQ(h.play.engine().scenes().activeSceneName(), "Level6");
}

TEST(HubPlay, WithoutAStarterKeyNoPortalOpens) {
    // The menu makes the first record and "starter"; the hub never does.
    HubPlay none({.starter = false});
    none.play.frames(2);
    EXPECT_FALSE(std::filesystem::exists(none.savePath())) << "no record made in the hub";
    EXPECT_FALSE(none.play.engine().services().get<PreferenceStore>().hasKey("starter"));
    EXPECT_EQ(none.openPortals(), std::vector<int>{});

    HubPlay h({.record = finishedUpTo(4), .starter = false});
    h.play.frames(2);
    EXPECT_EQ(h.saved(), finishedUpTo(4));
    EXPECT_EQ(h.openPortals(), std::vector<int>{}) << "a record without the menu's \"starter\" opens nothing";
    EXPECT_EQ(h.hub().MaxLevel, 0);
    EXPECT_EQ(h.play.errorCount(), 0u);
}

TEST(HubPlay, APortalShowsTheLevelsBestTimeAndDateInTheChosenLanguage) {
    // Only level 2 is given a time, which leaves level 1 as the portal without one for the second
    // half of each pass.
    GameData record = finishedUpTo(3);
    LevelData best(2);
    best.displayMinutes = 0;
    best.displaySeconds = 42;
    // The parts are year, month and day. The panel is expected to show them day first, with only
    // the month padded, as "5/03/2024"; 0 minutes and 42 seconds become "00:42". Both stay the
    // same in all three languages.
    best.datebeat = nrbf::DateTime::fromDate({2024, 3, 5});
    record.LevelsData->push_back(best);
    const struct {
        const char* lang;
        const char* title;
    } langs[] = {{"es", "Nivel 2"}, {"de", "Level 2"}, {"fr", "Niveau 2"}};
    for (const auto& l : langs) {
        SCOPED_TRACE(l.lang);
        HubPlay h({.record = record, .lang = l.lang});
        h.play.seconds(0.5f);
        h.walkInto(2);
        ASSERT_TRUE(h.shown(kInfo));
        EXPECT_EQ(h.hub().LevelEnter, 2);
        // The expected titles are written out instead of being fetched through LanguageManager, so
        // a lookup that went wrong could not satisfy both sides.
        EXPECT_EQ(h.play.find(kBox + "/Level Title")->getComponent<Text>()->text, l.title);
        EXPECT_TRUE(h.shown(kBox + "/Best Time"));
        EXPECT_EQ(h.text(kBox + "/Best Time"), "00:42");
        EXPECT_EQ(h.text(kBox + "/Date Best Time"), "5/03/2024");
        EXPECT_FALSE(h.shown(kBox + "/Not There Yet"));
        EXPECT_FALSE(h.inputEnabled()) << "the character holds still while the panel is up";
        EXPECT_TRUE(h.play.find(portalPath(2))->getComponent<LevelEnter>()->isPlayerEnter);

        // Closing gives the input back; a level without a time shows no time lines.
        h.hub().CloseLevelInfo();
        EXPECT_TRUE(h.inputEnabled());
        EXPECT_FALSE(h.shown(kInfo));
        h.walkInto(1);
        ASSERT_TRUE(h.shown(kInfo));
        EXPECT_FALSE(h.shown(kBox + "/Best Time"));
        EXPECT_FALSE(h.shown(kBox + "/Date Best Time"));
        EXPECT_EQ(h.play.errorCount(), 0u);
    }
}

// The game's assets as they were while Level9 was still being made: the build list of
// tests/fixtures/hub without it, and no Level9 files; everything else is the real game.
struct AssetsWithoutLevel9 {
    TempFolder folder;
    AssetsWithoutLevel9() {
        namespace fs = std::filesystem;
        const fs::path real = BR_ASSET_DIR;
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), folder.path / entry.path().filename());
        fs::create_directory(folder.path / "scenes");
        for (const auto& entry : fs::directory_iterator(real / "scenes")) {
            std::string name = entry.path().filename().string();
            if (name == "build.json" || name.starts_with("Level9.")) continue;
            fs::create_symlink(entry.path(), folder.path / "scenes" / name);
        }
        fs::copy_file(fs::path(BR_TEST_FIXTURES) / "hub" / "build.json", folder.path / "scenes" / "build.json");
    }
    std::string path() const { return folder.path.string(); }
};

TEST(HubPlay, APortalToALevelNotBuiltYetSaysSoAndKeepsThePlayerInTheHub) {
    AssetsWithoutLevel9 assets;
    HubPlay h({.record = finishedUpTo(22), .lang = "it", .assets = assets.path()});
    ASSERT_TRUE(h.loaded);
    h.play.seconds(0.5f);
    std::vector<int> missingLevels;
    for (int level = 1; level <= 22; ++level)
        if (!h.hub().SceneExists(HubController::LevelScene(level))) missingLevels.push_back(level);
    ASSERT_EQ(missingLevels, std::vector<int>{9});
    const int missing = 9;
    ASSERT_TRUE(h.shown(portalPath(missing))) << "the portal opens as for any level";
    h.walkInto(missing);
    ASSERT_TRUE(h.shown(kInfo));
    EXPECT_TRUE(h.shown(kBox + "/Not There Yet"));
    EXPECT_EQ(h.text(kBox + "/Not There Yet"), LanguageManager::GetText("ui_level_not_built"));
    EXPECT_NE(LanguageManager::GetText("ui_level_not_built"), "ui_level_not_built");
    EXPECT_FALSE(h.play.find(kBox + "/Play")->getComponent<Button>()->interactable);
    h.key("Return");  // the selection is on Close
    h.play.frames(3);
    EXPECT_FALSE(h.shown(kInfo));
    EXPECT_TRUE(h.inputEnabled());
    h.walkInto(missing);
    ASSERT_TRUE(h.shown(kInfo));
    h.hub().StarLevel();  // a click that reached it anyway
    h.play.seconds(1);
    EXPECT_EQ(h.play.engine().scenes().activeSceneName(), "Hub");
    EXPECT_TRUE(h.shown("Hub UI/Canvas/Level Info"));
    EXPECT_TRUE(h.player().activeSelf());
    EXPECT_TRUE(h.play.logged(fmt::format("Scene 'Level{}' couldn't be loaded", missing)));
}

TEST(HubPlay, PausingStopsGameTimeAndTheHubGoesBackToTheMenu) {
    HubPlay h({.record = finishedUpTo(1)});
    h.play.seconds(0.5f);
    // The pad's start button pauses and vibrates the pad for one second of real time.
    h.play.script("0.0 pad connect 0\n0.0 pad button 0 start down\n0.05 pad button 0 start up\n");
    h.play.frames(3);
    EXPECT_TRUE(h.hub().pause);
    EXPECT_TRUE(h.shown("Hub UI/Canvas/Panel Pause"));
    EXPECT_EQ(h.play.engine().time().timeScale(), 0.0f);
    GamepadDevice* pad = h.play.engine().services().get<InputSystem>().pad(0);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->vibration(), Vec2(1));
    // Taken after the pause has begun. With a time scale of 0 nothing is added to game time, which
    // is why the later comparison can ask for exact equality.
    double before = h.play.engine().time().time();
    // Three frames and 0.9 s are still within the second of vibration; another 0.2 s goes beyond
    // it. These waits advance real time even though game time stands still.
    h.play.seconds(0.9f);
    EXPECT_EQ(pad->vibration(), Vec2(1));
    h.play.seconds(0.2f);
    EXPECT_EQ(pad->vibration(), Vec2(0)) << "stopped after a second although game time stands";
    h.play.seconds(1);
    EXPECT_EQ(h.play.engine().time().time(), before);
    EXPECT_EQ(h.hub().pause, true);
    // Escape resumes.
    h.key("Escape");
    h.play.frames(3);
    EXPECT_FALSE(h.hub().pause);
    EXPECT_FALSE(h.shown("Hub UI/Canvas/Panel Pause"));
    EXPECT_EQ(h.play.engine().time().timeScale(), 1.0f);
    EXPECT_GT(h.play.engine().time().time(), before);

    h.hub().BackToMenu();
    h.play.seconds(1);
    EXPECT_EQ(h.play.engine().scenes().activeSceneName(), "Menu");
    EXPECT_EQ(h.play.engine().time().timeScale(), 1.0f);
}

TEST(HubPlay, TwoNarrationLinesLeaveTheRestOfTheIntroSilent) {
    HubPlay h({.record = GameData(1, 1, false)});
    h.intro().max_dialog = 2;  // before the intro's first frame
    // The second line starts at 13.5 s, so it is showing at 14 s. The third and fourth would have
    // replaced it at 20.5 and 27.5 s, and finding the same text at 29 s shows that neither did.
    h.play.seconds(14.0f);
    EXPECT_EQ(h.text(kDialog + "/Text"), LanguageManager::GetText("ui_intro_2"));
    h.play.seconds(15.0f);  // 29 s: no third or fourth line
    EXPECT_EQ(h.text(kDialog + "/Text"), LanguageManager::GetText("ui_intro_2"));
    EXPECT_TRUE(h.shown("Intro"));
    h.play.seconds(0.7f);
    EXPECT_FALSE(h.shown("Intro")) << "the intro still ends at 29.5 s";
}

TEST(HubPlay, APortalWithoutASignStillOpensItsPanelAndASecondExitChangesNothing) {
    HubPlay h({.record = finishedUpTo(3)});
    // The sign is removed before any frame runs, so the portal never starts up with one. The label
    // checks below then find a label for level 2 and none for level 3.
    h.play.find(portalPath(3))->getComponent<LevelEnter>()->letrero.reset(nullptr);
    h.play.seconds(0.5f);
    EXPECT_NE(h.play.find("World Labels/LevelText_2"), nullptr);
    EXPECT_EQ(h.text("World Labels/LevelText_2"), "2");
    EXPECT_EQ(h.play.find("World Labels/LevelText_3"), nullptr);
    h.walkInto(3);
    ASSERT_TRUE(h.shown(kInfo));
    EXPECT_EQ(h.play.find(kBox + "/Level Title")->getComponent<Text>()->text, "Level 3");

    h.hub().CloseLevelInfo();
    LevelEnter& portal = *h.play.find(portalPath(3))->getComponent<LevelEnter>();
    Collider& body = *h.player().getComponent<Collider>();
    // The exits are called by hand with the player's own collider, which fixes how many there are.
    // The first clears isPlayerEnter; the second then comes with nobody inside and must not switch
    // the input back on.
    portal.OnTriggerExit(body);
    EXPECT_FALSE(portal.isPlayerEnter);
    // Something else holds the input now; a second exit leaves it so.
    h.play.engine().services().get<InputSystem>().setEnabled(false);
    portal.OnTriggerExit(body);
    EXPECT_FALSE(h.inputEnabled());
}

// The player's way: the intro skipped, a walk to portal 1, Play, Level1 finished, on to
// Level2 from the completion panel, Level2 finished, back to the hub.
TEST(HubPlay, FromTheHubIntoLevel1AndLevel2AndBack) {
    HubPlay h({.record = GameData(1, 1, false)});
    ASSERT_TRUE(h.loaded);
    h.play.seconds(1);
    h.key("Return");  // skip
    h.play.frames(3);
    ASSERT_TRUE(h.controlEnabled());
    Vec3 portal = h.play.find(portalPath(1))->transform().position();
    Vec3 places = h.spot(1, "Places");
    h.route.follow({{places, false, 0.5f}, {{portal.x, 0, portal.z - 0.6f}, false, 0.3f}}, 20, [&] { return h.shown(kInfo); });
    h.play.frames(2);
    ASSERT_TRUE(h.shown(kInfo)) << "walked into portal 1";
    EXPECT_EQ(h.hub().LevelEnter, 1);
    EXPECT_FALSE(h.inputEnabled());
    // Play holds the selection; the pad presses it although the character's input is off.
    h.play.script("0.0 pad button 0 a down\n0.05 pad button 0 a up\n");
    h.play.seconds(2);
    ASSERT_EQ(h.play.engine().scenes().activeSceneName(), "Level1");
    EXPECT_TRUE(h.inputEnabled());

    auto level = [&] { return h.play.engine().find("Game/LevelController")->getComponent<LevelController>(); };
    auto menu = [&] { return h.play.find("Game UI/Canvas")->getComponent<MenuGameManager>(); };
    auto finish = [&](const char* scene) {
        h.play.seconds(0.5f);
        auto waypoints = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/" + scene + ".route.json");
        h.route.follow(waypoints, 90, [&] { return level()->isFinish; });
        h.play.seconds(0.5f);
        return level()->isFinish;
    };
    ASSERT_TRUE(finish("Level1"));
    menu()->NextLevel();
    h.play.seconds(2);
    ASSERT_EQ(h.play.engine().scenes().activeSceneName(), "Level2");
    ASSERT_TRUE(finish("Level2"));
    menu()->BackHUB();
    h.play.seconds(2);
    ASSERT_EQ(h.play.engine().scenes().activeSceneName(), "Hub");
    h.play.frames(2);
    EXPECT_EQ(h.openPortals(), (std::vector<int>{1, 2, 3})) << "Level3's portal opens with Level2's time";
    EXPECT_FALSE(h.shown("Intro"));
    EXPECT_TRUE(h.controlEnabled());
    EXPECT_LT(h.distanceTo(h.spot(2, "Places")), 0.1f) << "in front of the level just left";
    GameData saved = h.saved();
    EXPECT_EQ(saved.levelcomplete, 2);
    EXPECT_TRUE(saved.tutorialComplete);
}

// A level whose scene is built is played from its portal, once the save has opened it.
TEST(HubPlay, EveryBuiltLevelIsPlayedFromItsPortal) {
    {
        // A save with all 22 levels finished opens every portal, so whether Play is offered
        // depends only on the level's scene being there. This hub lives in an inner block and is
        // gone before the next ones start.
        HubPlay h({.record = finishedUpTo(22)});
        h.play.seconds(0.5f);
        for (int level = 1; level <= 22; ++level) {
            if (!h.hub().SceneExists(HubController::LevelScene(level))) continue;
            SCOPED_TRACE(fmt::format("portal {}", level));
            h.walkInto(level);
            ASSERT_TRUE(h.shown(kInfo));
            EXPECT_FALSE(h.shown(kBox + "/Not There Yet"));
            EXPECT_TRUE(h.play.find(kBox + "/Play")->getComponent<Button>()->interactable);
            // walkInto ends as soon as the info panel is visible, so the panel has to be closed
            // before the next portal is tried.
            h.hub().CloseLevelInfo();
            h.play.frames(2);
        }
    }
    // The two saves sit on either side of the limit: 11 finished levels leave portal 12 closed,
    // and 12 open it.
    HubPlay closed({.record = finishedUpTo(11)});
    closed.play.frames(2);
    EXPECT_FALSE(closed.shown(portalPath(12))) << "opened once the save has levelcomplete 12";

    HubPlay h({.record = finishedUpTo(12)});
    h.play.seconds(0.5f);
    ASSERT_TRUE(h.shown(portalPath(12)));
    h.walkInto(12);
    ASSERT_TRUE(h.shown(kInfo));
    EXPECT_EQ(h.hub().LevelEnter, 12);
    h.play.script("0.0 pad button 0 a down\n0.05 pad button 0 a up\n");
    h.play.seconds(2);
    EXPECT_EQ(h.play.engine().scenes().activeSceneName(), "Level12");
}

TEST(HubPlay, FinishingLevel1AndChoosingTheHubStandsTheCharacterAtPortal1) {
    HubPlay h({.record = finishedUpTo(1)});
    // Level1 replaces the hub directly, without a walk through its portal. The engine, data folder
    // and preferences stay the same, so what the level saves is there when the hub loads again.
    h.play.engine().scenes().loadSceneNow("Level1");
    h.play.seconds(0.5f);
    // This pointer is valid only until BackHUB below leaves the level, and it is not used after
    // that.
    auto* level = h.play.engine().find("Game/LevelController")->getComponent<LevelController>();
    auto waypoints = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level1.route.json");
    h.route.follow(waypoints, 60, [&] { return level->isFinish; });
    h.play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish);
    h.play.find("Game UI/Canvas")->getComponent<MenuGameManager>()->BackHUB();
    h.play.seconds(2);
    ASSERT_EQ(h.play.engine().scenes().activeSceneName(), "Hub");
    h.play.frames(2);
    // The completion panel's hub button also names the level left, which wins over
    // the finish spot: the character is in front of portal 1.
    EXPECT_LT(h.distanceTo(h.spot(1, "Places")), 0.1f);

    // Without that note (the game was quit at the completion panel) the finish spot.
    h.play.engine().services().get<PreferenceStore>().deleteKey("LastLevel");
    // The key is deleted before the hub is loaded, because the character's place is chosen when
    // the scene starts. The save still says level 1, so the fallback is that portal's finish spot.
    h.play.engine().scenes().loadSceneNow("Hub");
    h.play.frames(2);
    EXPECT_LT(h.distanceTo(h.spot(1, "Finish Spot")), 0.1f);
}

}  // namespace
