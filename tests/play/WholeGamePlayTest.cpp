// The whole game as a player goes through it with a gamepad, from a new save: the boot
// scene, the menu's title, Start and the skin page's Choose, the hub's intro skipped,
// then every level of scenes/build.json in turn: walked to along the hub's path, its
// portal's Play, the level played along its route to the completion panel, the
// interstitial closed, and back to the hub with the panel's hub button. At the end the
// record holds every level's best time, and every open portal's panel shows it. It
// grows as levels land in the build.
#include "game/data/RecordFiles.h"
#include "game/hub/HubController.h"
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/assets/Json.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <regex>

namespace {

namespace fs = std::filesystem;

// The levels the game must have: all 22 have landed.
constexpr int kLevelsDemanded = 22;

const std::string kInfo = "Hub UI/Canvas/Level Info";
const std::string kBox = kInfo + "/Box";

// The levels of scenes/build.json that a player can reach: 1, 2, 3... up to the first
// one missing (a level's portal opens once the one before is finished).
std::vector<int> reachableLevels() {
    std::ifstream in(fs::path(BR_ASSET_DIR) / "scenes" / "build.json");
    Json build = Json::parse(in);
    std::regex name("Level([0-9]+)");
    std::set<int> listed;
    for (auto& scene : build.at("scenes")) {
        std::smatch m;
        std::string s = scene.get<std::string>();
        if (std::regex_match(s, m, name)) listed.insert(std::stoi(m[1]));
    }
    std::vector<int> levels;
    for (int level : listed) {
        if (level != static_cast<int>(levels.size()) + 1) break;
        levels.push_back(level);
    }
    return levels;
}

std::string portalPath(int level) { return fmt::format("LevelSelector/Portal {:02d}", level); }

class Player {
public:
    explicit Player(const std::string& scene = "Boot")
        : play(scene, BR_ASSET_DIR, DisplaySetup{},
               [](CommandLine& o) {
                   o.ads = "fill";  // the advertisements show, and the player closes them
                   o.adsLatency = 0.0f;
                   o.seed = 12;
               }),
          route(play, [this] { return play.engine().findWithTag("Player"); }) {
        play.engine().services().get<InputSystem>().handlePadConnect(0);
    }

    std::string scene() { return play.engine().scenes().activeSceneName(); }
    bool shown(const std::string& path) {
        GameObject* g = play.find(path);
        return g && g->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        GameObject* g = play.find(path);
        auto* t = g ? g->getComponentInChildren<TextGraphic>(true) : nullptr;
        return t ? t->text : "<no label at " + path + ">";
    }
    // "Main Panel/Start" for the selected control, "" when nothing is selected.
    std::string selected() {
        EventSystem* events = EventSystem::current();
        GameObject* g = events ? events->currentSelectedGameObject() : nullptr;
        if (!g) return "";
        GameObject* parent = g->transform().parentObject();
        return (parent ? parent->name() + "/" : std::string()) + g->name();
    }
    // Frames until `done` holds, at most `seconds`; whether it came to hold.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            if (done()) return true;
            play.frames(1);
        }
        return done();
    }
    bool waitForScene(const std::string& name, float seconds = 10) {
        return waitFor([&] { return scene() == name; }, seconds);
    }
    bool waitForSelection(const std::string& control, float seconds = 5) {
        return waitFor([&] { return selected() == control; }, seconds);
    }
    // One press and release of a pad button.
    void pad(const char* button) {
        play.script(fmt::format("0.0 pad button 0 {0} down\n0.1 pad button 0 {0} up\n", button));
        play.frames(10);
    }

    GameObject* character() { return play.engine().findWithTag("Player"); }
    HubController& hub() { return *play.find("HubController")->getComponent<HubController>(); }
    LevelController& level() { return *play.find("Game/LevelController")->getComponent<LevelController>(); }
    bool dead() {
        GameObject* c = character();
        auto* control = c ? c->getComponent<SimpleCharacterControl>() : nullptr;
        return shown("Game UI/Canvas/Panel GameOver") || (control && !control->Life);
    }
    float distanceTo(Vec3 at) {
        Vec3 d = character()->transform().position() - at;
        d.y = 0;
        return glm::length(d);
    }

    // The way along the hub's path from where the character stands to the portal of
    // `level`: along its row to the turn, up or down the turn to the next row, and so on,
    // then into the portal from the path in front of it.
    std::vector<Waypoint> hubWay(int level) {
        std::vector<float> rows;
        for (int r = 1; GameObject* row = play.find(fmt::format("Path/Path Row {}", r)); ++r) rows.push_back(row->transform().position().z);
        auto rowOf = [&](float z) {
            size_t best = 0;
            for (size_t r = 1; r < rows.size(); ++r)
                if (std::abs(rows[r] - z) < std::abs(rows[best] - z)) best = r;
            return best;
        };
        Vec3 from = character()->transform().position();
        Vec3 places = play.find(portalPath(level) + "/Places")->transform().position();
        Vec3 portal = play.find(portalPath(level))->transform().position();
        std::vector<Waypoint> way;
        auto walk = [&](float x, float z) { way.push_back({{x, 0, z}, false, 0.5f}); };
        size_t r = rowOf(from.z), to = rowOf(places.z);
        if (r != to) walk(from.x, rows[r]);
        while (r != to) {
            size_t next = to > r ? r + 1 : r - 1;
            // Turn k joins rows k - 1 and k (counted from 1).
            float x = play.find(fmt::format("Path/Path Turn {}", std::max(r, next)))->transform().position().x;
            walk(x, rows[r]);
            walk(x, rows[next]);
            r = next;
        }
        walk(places.x, places.z);
        way.push_back({{portal.x, 0, portal.z - 0.6f}, false, 0.3f});
        return way;
    }
    // Walks to the portal of `level` until its level-information panel shows.
    bool walkIntoPortal(int level) {
        route.follow(hubWay(level), 90, [&] { return shown(kInfo); });
        play.frames(2);
        return shown(kInfo) && hub().LevelEnter == level;
    }

    // The level's result as its clock stood at the finish.
    struct Result {
        float minutes = 0, seconds = 0;
        bool operator<(const Result& o) const { return minutes < o.minutes || (minutes == o.minutes && seconds < o.seconds); }
    };

    // Walks into the portal of `level` and presses Play; "" or what went wrong.
    std::string playFromPortal(int level) {
        if (!walkIntoPortal(level)) return fmt::format("did not get into portal {}", level);
        if (text(kBox + "/Level Title") != fmt::format("Level {}", level)) return "the panel's title is " + text(kBox + "/Level Title");
        if (!waitForSelection("Box/Play")) return "Play is not selected but " + selected();
        pad("a");
        if (!waitForScene(fmt::format("Level{}", level))) return fmt::format("Level{} did not load from its portal", level);
        return "";
    }
    // Plays the loaded level along its route to the completion panel.
    std::string finishByRoute(int level, Result& result) {
        play.seconds(0.5f);
        double began = play.engine().time().unscaledTime();
        auto waypoints = loadRoute(levelRoute(fmt::format("Level{}.route.json", level)));
        route.follow(waypoints, 240, [&] { return this->level().isFinish || dead(); });
        // The route's last waypoint is reached in the air, over the last button.
        waitFor([&] { return this->level().isFinish || dead(); }, 3);
        inLevels += play.engine().time().unscaledTime() - began;
        ++levelsPlayed;
        LevelController& l = this->level();
        if (dead()) return fmt::format("Level{}: died heading for waypoint {} of {}", level, route.reached(), waypoints.size());
        if (!l.isFinish)
            return fmt::format("Level{}: reached {} of {} waypoints, {} of {} buttons", level, route.reached(), waypoints.size(),
                               l.ButtonsTouch, l.TotalButtons);
        if (!shown("Game UI/Canvas/Panel Complete")) return fmt::format("Level{}: no completion panel", level);
        result = {l.displayMinutes, l.displaySeconds};
        return "";
    }
    // The completion panel: its first button, Next, takes the selection once the panel
    // has come in; the interstitial follows, and A closes it and gives the selection
    // back. Then the hub button beside Next.
    std::string leaveCompletionPanelForTheHub() {
        if (!waitForSelection("Panel Complete/Next")) return "Next is not selected but " + selected();
        if (waitForSelection("Advertisement Overlay/Close", 2.0f)) {
            pad("a");
            if (!waitForSelection("Panel Complete/Next")) return "after the advertisement " + selected() + " is selected";
            ++adverts;
        }
        pad("dpright");
        if (selected() != "Panel Complete/Hub") return "the hub button is not selected but " + selected();
        pad("a");
        return "";
    }

    ScenePlay play;
    RouteFollower route;
    double inLevels = 0;  // simulated seconds spent playing levels
    int levelsPlayed = 0;
    int adverts = 0;
};

std::string twoDigits(float minutes, float seconds) {
    return fmt::format("{:02d}:{:02d}", static_cast<int>(minutes), static_cast<int>(seconds));
}

TEST(WholeGamePlay, FromBootThroughEveryLevelByItsRouteToTheHub) {
    auto wallStart = std::chrono::steady_clock::now();
    std::vector<int> levels = reachableLevels();
    ASSERT_GE(static_cast<int>(levels.size()), kLevelsDemanded) << "scenes/build.json lists fewer levels 1, 2, 3... than the game has";

    Player p;
    ASSERT_TRUE(p.play.loaded());
    const std::string save = (p.play.dataDir() / "save.dat").string();
    ASSERT_FALSE(fs::exists(save)) << "a first run";

    // Boot: the logo, then the menu loaded behind the bar.
    ASSERT_TRUE(p.waitForScene("Menu"));
    p.play.engine().services().get<GamesPlatform>().flush();  // the sign-in's answer, now rather than on the clock
    p.play.frames(2);
    EXPECT_EQ(readGameDataFile(save), GameData(1, 1, false)) << "the menu's first run makes a new game";
    EXPECT_EQ(p.play.engine().services().get<PreferenceStore>().getInt("starter"), 1);

    // The title goes on with A; Start holds the selection, then the skin page's Choose.
    p.play.seconds(0.5f);
    p.pad("a");
    ASSERT_TRUE(p.waitForSelection("Main Panel/Start")) << "selected: " << p.selected();
    p.pad("a");
    ASSERT_TRUE(p.waitForSelection("Actions/Choose")) << "selected: " << p.selected();
    p.pad("a");
    ASSERT_TRUE(p.waitForScene("Hub"));

    // The intro plays on a first visit; its Skip holds the selection.
    p.play.frames(2);
    ASSERT_TRUE(p.shown("Intro"));
    p.play.seconds(1.0f);
    p.pad("a");
    ASSERT_TRUE(p.waitFor([&] { return !p.shown("Intro"); }, 1)) << "skipped";
    EXPECT_TRUE(readGameDataFile(save).tutorialComplete);
    // The skip stops the opening walk: the character is the player's at once.
    EXPECT_FALSE(Tweens::of(p.play.engine()).isTweening(*p.character()));

    // Every level in turn from its portal, and back to the hub: a finished level opens
    // the next one's portal, so the player walks on to it and never replays one.
    std::map<int, Player::Result> best;
    for (int level : levels) {
        SCOPED_TRACE(fmt::format("Level{}", level));
        Player::Result result;
        ASSERT_TRUE(p.shown(portalPath(level))) << "the portal of the level after the last one finished is open";
        ASSERT_EQ(p.playFromPortal(level), "");
        ASSERT_EQ(p.finishByRoute(level, result), "");
        best[level] = result;
        ASSERT_EQ(p.leaveCompletionPanelForTheHub(), "");
        ASSERT_TRUE(p.waitForScene("Hub"));
        p.play.frames(2);
        // In front of the portal of the level just left, the finished levels' portals
        // and the next one open, the golden star once all 22 are finished.
        EXPECT_LT(p.distanceTo(p.play.find(portalPath(level) + "/Places")->transform().position()), 0.1f);
        for (int portal = 1; portal <= HubController::kLevelCount; ++portal)
            EXPECT_EQ(p.shown(portalPath(portal)), portal <= level + 1) << "portal " << portal;
        EXPECT_EQ(p.shown("Game Complete"), level == HubController::kLevelCount);
        EXPECT_EQ(readGameDataFile(save).levelcomplete, level);
    }

    // The record: every level with its time, and as many finished.
    const int count = static_cast<int>(levels.size());
    GameData record = readGameDataFile(save);
    EXPECT_EQ(record.levelcomplete, count);
    EXPECT_EQ(record.CurrentLevel, count);
    EXPECT_TRUE(record.tutorialComplete);
    ASSERT_TRUE(record.LevelsData.has_value());
    ASSERT_EQ(record.LevelsData->size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& stored = (*record.LevelsData)[i];
        int level = levels[i];
        EXPECT_EQ(stored.id, level);
        EXPECT_EQ(stored.displayMinutes, best[level].minutes) << "Level" << level << "'s best time";
        EXPECT_EQ(stored.displaySeconds, best[level].seconds) << "Level" << level << "'s best time";
        EXPECT_GT(stored.displayMinutes * 60 + stored.displaySeconds, 0) << "Level" << level;
    }
    EXPECT_EQ(p.shown("Game Complete"), count == HubController::kLevelCount);

    // Every open portal in turn: its panel shows the level's best time; Close (beside
    // Play) gives the walk back.
    for (int level : levels) {
        SCOPED_TRACE(fmt::format("portal {}", level));
        ASSERT_TRUE(p.walkIntoPortal(level));
        EXPECT_EQ(p.text(kBox + "/Level Title"), fmt::format("Level {}", level));
        EXPECT_TRUE(p.shown(kBox + "/Best Time"));
        EXPECT_EQ(p.text(kBox + "/Best Time"), twoDigits(best[level].minutes, best[level].seconds));
        ASSERT_TRUE(p.waitForSelection("Box/Play")) << "selected: " << p.selected();
        p.pad("dpright");
        ASSERT_EQ(p.selected(), "Box/Close");
        p.pad("a");
        EXPECT_FALSE(p.shown(kInfo));
    }
    EXPECT_EQ(p.scene(), "Hub");

    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    double total = p.play.engine().time().unscaledTime();
    std::printf("whole game: %d levels, %.1f simulated minutes in all (%.1f in the levels), %.1f s of wall-clock\n", count, total / 60,
                p.inLevels / 60, wall);
    std::string times;
    for (int level : levels) times += fmt::format(" Level{} {}", level, twoDigits(best[level].minutes, best[level].seconds));
    std::printf("best times:%s\n", times.c_str());
    EXPECT_EQ(p.adverts, p.levelsPlayed) << "an interstitial after every level";
    for (auto& l : p.play.engine().log().captured()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

// The hub's path leads past every portal, across the turns between its rows, so the
// whole-game run reaches each level as the build grows to 22.
TEST(WholeGamePlay, TheHubsPathLeadsToEveryPortalInTurn) {
    Player p("");
    writeGameDataWithBackup((p.play.dataDir() / "save.dat").string(), GameData(22, 22, true));
    p.play.engine().services().get<PreferenceStore>().setInt("starter", 1);
    ASSERT_TRUE(p.play.engine().scenes().loadSceneNow("Hub"));
    p.play.seconds(0.5f);
    EXPECT_TRUE(p.shown("Game Complete"));
    for (int level = 1; level <= HubController::kLevelCount; ++level) {
        SCOPED_TRACE(fmt::format("portal {}", level));
        ASSERT_TRUE(p.walkIntoPortal(level));
        // A level not built yet has no Play to press: Close holds the selection.
        if (p.hub().SceneExists(HubController::LevelScene(level))) {
            ASSERT_TRUE(p.waitForSelection("Box/Play")) << "selected: " << p.selected();
            p.pad("dpright");
        }
        ASSERT_TRUE(p.waitForSelection("Box/Close")) << "selected: " << p.selected();
        p.pad("a");
        ASSERT_FALSE(p.shown(kInfo)) << "closed with the pad";
    }
}

}  // namespace
