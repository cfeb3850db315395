/*
 * Plays real level scenes from start to finish and checks what the player sees and what lands in
 * save.dat. A small fixture starts a scene on its own data folder and steers the player along the
 * level's recorded waypoints; the tests advance time by seconds or frames, then read the
 * controller, the panels and the saved record. Engine state moves on only when a test asks for
 * time, so each wait stands between an action and the checks on its effect. Loading a scene
 * replaces its objects, so controllers and labels are looked up again after a restart or a change
 * of level. A few tests skip the route and set the clock or finish the level directly.
 */
#include "game/localization/ControlNames.h"
#include "game/data/RecordFiles.h"
#include "game/data/Save.h"
#include "game/level/LevelClockLabel.h"
#include "game/level/LevelController.h"
#include "game/level/MenuGameManager.h"
#include "game/localization/LanguageManager.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "platform/render/RenderService.h"
#include "platform/storage/Files.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace {

std::string routeFile(const std::string& level) { return std::string(BR_ASSET_DIR) + "/scenes/" + level + ".route.json"; }

// A real level scene, played with a gamepad along its route, the advertising stand-in
// answering "no fill".
class LevelPlay {
public:
    // `prepare` runs on the data folder before the level loads.
    explicit LevelPlay(const std::string& level, bool pictures = false, std::function<void(const std::string&)> prepare = {},
                       std::string lang = "en")
        : play(level, BR_ASSET_DIR, pictures ? levelPictureDisplay() : DisplaySetup{},
               [prepare, lang](CommandLine& o) {
                   // With no ad to show and no delay before the answer, the finish can be timed
                   // without an ad flow in between.
                   o.ads = "nofill";
                   o.adsLatency = 0.0f;
                   o.gameOptions["lang"] = lang;
                   // This runs while `play` is still being constructed, so the callback can work
                   // on the folder but must not use the LevelPlay object itself.
                   if (prepare) prepare(o.dataDir);
               }),
          route(play, [this] { return play.engine().findWithTag("Player"); }) {}

    // Looks the controller up on each call, because a restart or the next level brings a new one.
    // A reference kept across a scene load would dangle. The scene must contain the object, as the
    // result is dereferenced directly.
    LevelController& level() { return *play.engine().find("Game/LevelController")->getComponent<LevelController>(); }
    // An empty path gives the canvas itself, which is how the tests reach its MenuGameManager.
    GameObject* ui(const std::string& path) { return play.find("Game UI/Canvas/" + path); }
    // A missing object counts as not shown, so a negative check also holds for a path that names
    // nothing. Pair it with a positive check of the same path where that matters.
    bool shown(const std::string& path) {
        GameObject* g = ui(path);
        return g && g->activeInHierarchy();
    }
    // Follows the level's route until the level is finished (the last landing ends it).
    bool run(float seconds = 60) {
        // The route is chosen by the active scene, not by the level given to the constructor, so
        // the same call works again after moving on to Level2.
        auto waypoints = loadRoute(routeFile(play.engine().scenes().activeSceneName()));
        bool all = route.follow(waypoints, seconds, [this] { return level().isFinish; });
        // Either outcome counts as success, since the last landing can finish the level before the
        // follower reports its last waypoint. A true result alone therefore does not prove the
        // finish, and tests check isFinish as well.
        return all || level().isFinish;
    }
    // Reads the file afresh on each call, so checks see what was really written and not the game's
    // copy in memory.
    GameData savedRecord() { return readGameDataFile(play.dataDir().string() + "/save.dat"); }

    // Must stay declared before `route`, which is constructed from it; members are initialized in
    // declaration order.
    ScenePlay play;
    RouteFollower route;
};

TEST(LevelPlay, Level1IsFinishedByLandingOnEveryButton) {
    LevelPlay p("Level1", true);
    ASSERT_TRUE(p.play.loaded());
    p.play.seconds(0.5f);
    EXPECT_TRUE(p.shown("Panel Principal"));
    EXPECT_EQ(p.level().TotalButtons, 4);
    levelPicture(p.play, "level1_start.png");  // once the sign's hint has opened
    EXPECT_TRUE(p.run()) << "reached " << p.route.reached() << " waypoints";
    p.play.seconds(0.5f);
    p.play.engine().services().get<RenderService>().captureScreenshot((p.play.dataDir() / "level1_complete.png").string());
    p.play.seconds(LevelController::kInterstitialDelay);  // the interstitial follows the panel

    LevelController& level = p.level();
    EXPECT_EQ(level.ButtonsTouch, 4);
    EXPECT_TRUE(level.isFinish);
    EXPECT_TRUE(p.shown("Panel Complete"));
    EXPECT_FALSE(p.shown("Panel Principal"));
    EXPECT_TRUE(p.play.logged("Interstitial ad is not ready yet."));

    GameData saved = p.savedRecord();
    EXPECT_EQ(saved.levelcomplete, 1);
    EXPECT_EQ(saved.CurrentLevel, 1);
    ASSERT_TRUE(saved.LevelsData.has_value());
    // Stops here on an empty list, because front() below needs at least one entry.
    ASSERT_EQ(saved.LevelsData->size(), 1u);
    const LevelData& best = saved.LevelsData->front();
    EXPECT_EQ(best.id, 1);
    // Minutes and seconds are compared as one total, so 1 min 5 s counts as 65.
    EXPECT_EQ(best.displayMinutes * 60 + best.displaySeconds, level.displayMinutes * 60 + level.displaySeconds);
    EXPECT_GT(best.displaySeconds + best.displayMinutes, 0.0f);
    // The expected date comes from a record constructed now, so no fixed date is written into the
    // test.
    EXPECT_EQ(best.datebeat, LevelData(1).datebeat) << "dated today";
    // The result on the completion panel is the level's time.
    auto* result = p.ui("Panel Complete/Final Score")->getComponent<RichTextLabel>();
    EXPECT_EQ(result->text, LevelController::FormatTime(level.displayMinutes, level.displaySeconds));
}

TEST(LevelPlay, AnUnreadableSaveIsKeptAsideAndTheLevelCanStillBeFinished) {
    std::string damaged = "not a save at all";
    // The temporary stream closes at the end of the statement, so the damaged text is fully on
    // disk before the level loads it.
    LevelPlay p("Level1", false, [&](const std::string& dir) { std::ofstream(dir + "/save.dat") << damaged; });
    ASSERT_TRUE(p.play.loaded());
    p.play.seconds(0.5f);
    Toast& toast = p.play.engine().services().get<Toast>();
    EXPECT_TRUE(toast.visible());
    EXPECT_EQ(toast.text(), "Your saved progress couldn't be read.\nIt was kept aside and a new game has started.");
    EXPECT_GT(p.level().currentTime, 0.0f) << "the clock runs";
    ASSERT_TRUE(p.run()) << "reached " << p.route.reached() << " waypoints";
    p.play.seconds(0.5f);
    EXPECT_TRUE(p.level().isFinish);
    EXPECT_TRUE(p.shown("Panel Complete"));
    GameData saved = p.savedRecord();
    EXPECT_EQ(saved.levelcomplete, 1);
    ASSERT_TRUE(saved.LevelsData.has_value());
    EXPECT_EQ(saved.LevelsData->size(), 1u);
    int kept = 0;
    // The name after the prefix varies, so files are matched by prefix only. Exactly one may
    // exist, and it must hold the damaged text unchanged.
    for (auto& e : std::filesystem::directory_iterator(p.play.dataDir()))
        if (e.path().filename().string().starts_with("save.dat.unreadable-")) {
            ++kept;
            std::ifstream in(e.path());
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
        }
    EXPECT_EQ(kept, 1);
    size_t toasts = 0;
    // Counts log lines rather than toasts on screen: each comparison adds 1 for a line with the
    // phrase and 0 otherwise.
    for (auto& l : p.play.engine().log().captured()) toasts += l.text.find("started a new record") != std::string::npos;
    EXPECT_EQ(toasts, 1u) << "told once";
}

TEST(LevelPlay, Level1TeachesItsRuleBesideThePathBeforeTheFirstButton) {
    LevelPlay p("Level1");
    ASSERT_TRUE(p.play.loaded());
    p.play.seconds(0.5f);
    EXPECT_FALSE(p.shown("Dialog/Panel Dialog")) << "closed at the start";

    // The sign stands off the path (3 m wide along x = 0), between the start and the
    // first button, its face (-Z) turned to a player coming from the start.
    Transform& sign = p.play.find("Founder")->transform();
    Vec3 start = p.play.find("Start")->transform().position();
    Vec3 first = p.play.find("ButtonsCollection/Button 1")->transform().position();
    // Half of the 3 m path is 1.5 m, so more than 2 m from the centre line leaves the sign clear
    // of it. The absolute value accepts either side.
    EXPECT_GT(std::abs(sign.position().x), 2.0f);
    EXPECT_GT(sign.position().z, start.z);
    EXPECT_LT(sign.position().z, first.z);
    Vec3 face = -sign.forward();
    Vec3 toStart = start - sign.position();
    // Drops the height difference, so only the direction along the ground is compared.
    toStart.y = 0;
    // For unit vectors a dot product of 0.7 is an angle of about 45 degrees, so the sign may be
    // turned somewhat away from the start but not sideways to it.
    EXPECT_GT(glm::dot(face, glm::normalize(toStart)), 0.7f) << "faces the player coming along the path";

    // Running the route, the hint opens before the first landing and closes after it.
    // It names the jump key of the device in use.
    InputSystem& input = p.play.engine().services().get<InputSystem>();
    bool readBeforeFirstButton = false;
    // The stop condition doubles as a probe. It looks at the dialog each time it is asked and
    // remembers a match, since the hint may be closed again by the time the route stops.
    p.route.follow(loadRoute(routeFile("Level1")), 20, [&] {
        // Built again on each check, because the last used device can change once the follower
        // starts sending input and the key name in the hint changes with it.
        std::string hint = controlnames::fill(p.play.engine(), LanguageManager::GetText("ui_hint_level_1"), input.lastKind());
        if (p.level().ButtonsTouch == 0 && p.shown("Dialog/Panel Dialog") &&
            p.ui("Dialog/Panel Dialog/Text")->getComponent<RichTextLabel>()->text == hint)
            readBeforeFirstButton = true;
        // Ends the walk at the first landing, so the checks below see the state just after it.
        return p.level().ButtonsTouch >= 1;
    });
    ASSERT_EQ(p.level().ButtonsTouch, 1);
    EXPECT_TRUE(readBeforeFirstButton);
    p.play.seconds(2);
    EXPECT_FALSE(p.shown("Dialog/Panel Dialog")) << "closed once the player has gone on";
}

TEST(LevelPlay, PausedTimeIsNotCountedAndRRestartsWithAFreshClock) {
    LevelPlay p("Level1");
    p.play.seconds(1);
    p.play.script("0.0 key down Escape\n0.05 key up Escape\n");
    p.play.frames(3);
    EXPECT_TRUE(p.level().pause);
    EXPECT_TRUE(p.shown("Panel Pause"));
    float before = p.level().currentTime;
    p.play.seconds(3);
    // Exact equality is intended: a paused clock may not move at all in these three seconds.
    EXPECT_FLOAT_EQ(p.level().currentTime, before) << "the clock stands while paused";
    p.play.script("0.0 key down Escape\n0.05 key up Escape\n");
    p.play.seconds(1);
    EXPECT_FALSE(p.shown("Panel Pause"));
    // One second of play after three of pause must add about 1. If the pause were counted, the
    // clock would read about 4 more than before.
    EXPECT_NEAR(p.level().currentTime, before + 1, 0.1f);

    float running = p.level().currentTime;
    p.play.script("0.0 key down R\n0.05 key up R\n");
    p.play.seconds(2);  // the fade, then the reload
    EXPECT_EQ(p.play.engine().scenes().activeSceneName(), "Level1");
    // Two seconds pass after `running` is read. A clock that was never reset would end near
    // running + 2, while a fresh one stays below running + 1.
    EXPECT_LT(p.level().currentTime, running + 1.0f) << "a fresh clock, not the old one going on";
    EXPECT_EQ(p.play.engine().time().timeScale(), 1.0f);
}

// A phone's app switch or a hidden browser tab pauses the level; going out of sight again
// while paused leaves it paused (it is not the pause key, which toggles).
TEST(LevelPlay, GoingOutOfSightOpensThePausePanelAndKeepsItOpen) {
    LevelPlay p("Level1");
    p.play.seconds(1);
    auto& input = p.play.engine().services().get<InputSystem>();
    // The second pass is the telling one: a toggle would close the panel again on it.
    for (int time = 0; time < 2; ++time) {
        input.handleHidden();
        p.play.frames(3);
        EXPECT_TRUE(p.level().pause) << "out of sight " << time + 1 << " times";
        EXPECT_TRUE(p.shown("Panel Pause"));
    }
    float before = p.level().currentTime;
    p.play.seconds(2);
    EXPECT_FLOAT_EQ(p.level().currentTime, before) << "the clock stands";
}

TEST(LevelPlay, FallingShowsGameOverAndTheClockRunsOn) {
    LevelPlay p("Level1");
    p.play.seconds(0.5f);
    // Off the meadow's side, into the fall volume.
    p.route.follow({{{12, 0, -3}, false, 0.3f}}, 6, [&] { return p.shown("Panel GameOver"); });
    // The follower may stop before the fall has ended, so up to 180 more frames are granted,
    // ending as soon as the panel appears.
    for (int i = 0; i < 180 && !p.shown("Panel GameOver"); ++i) p.play.frames(1);
    EXPECT_TRUE(p.shown("Panel GameOver"));
    EXPECT_FALSE(p.shown("Panel Principal"));
    float t = p.level().currentTime;
    p.play.seconds(1);
    // The margin of 0.1 s allows for frame steps; a clock stopped by the fall would still read t.
    EXPECT_GT(p.level().currentTime, t + 0.9f);
    EXPECT_FALSE(p.level().isFinish);
}

TEST(LevelPlay, NextLevelGoesFromLevel1ToLevel2AndLevel2CanBeFinished) {
    LevelPlay p("Level1");
    p.play.seconds(0.5f);
    ASSERT_TRUE(p.run());
    p.play.seconds(0.5f);
    // Calls the menu's action directly instead of pressing its button, then allows time for the
    // scene change.
    p.ui("")->getComponent<MenuGameManager>()->NextLevel();
    p.play.seconds(2);
    ASSERT_EQ(p.play.engine().scenes().activeSceneName(), "Level2");
    EXPECT_EQ(p.level().TotalButtons, 5);
    p.play.seconds(0.5f);
    // Level2 gets 90 seconds of route time in place of the default 60.
    EXPECT_TRUE(p.run(90)) << "reached " << p.route.reached() << " waypoints of Level2";
    p.play.seconds(0.5f);
    EXPECT_TRUE(p.level().isFinish);
    GameData saved = p.savedRecord();
    EXPECT_EQ(saved.levelcomplete, 2);
    EXPECT_EQ(saved.LevelsData->size(), 2u);
}

// Every level's first frame makes the games service the active platform again (a
// level started on its own, or after the menu, finds it active).
TEST(LevelPlay, EachLevelsFirstFrameActivatesTheGamesService) {
    LevelPlay p("Level1");
    GamesPlatform& games = p.play.engine().services().get<GamesPlatform>();
    // Must be checked before any frame is run, as the first frame is what activates the service.
    EXPECT_FALSE(games.isActive()) << "nothing activated it before the level";
    p.play.frames(1);
    EXPECT_TRUE(games.isActive());
    EXPECT_EQ(games.activations(), 1);
    p.play.frames(30);
    EXPECT_EQ(games.activations(), 1) << "once, on the first frame";
    p.play.engine().scenes().loadSceneNow("Level2");
    p.play.frames(2);
    // A total of 2 shows that activation belongs to each level's start and not to the session. The
    // service itself outlives the scene change, so the reference taken above still holds.
    EXPECT_EQ(games.activations(), 2);
}

// The running clock beside the counter: minutes, seconds and hundredths of the level
// controller's clock, standing while paused.
TEST(LevelPlay, TheInPlayPanelShowsTheRunningClockBesideTheCounter) {
    LevelPlay p("Level1", true);
    ASSERT_TRUE(p.play.loaded());
    p.play.seconds(2.5f);
    GameObject* clock = p.ui("Panel Principal/Running Clock Box/Running Clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->activeInHierarchy());
    // Reads the label anew on each call. The clock pointer stays valid because this test never
    // loads another scene.
    auto text = [&] { return clock->getComponent<RichTextLabel>()->text; };
    // No frame may run between reading the label and reading the clock, or the hundredths would
    // differ.
    EXPECT_EQ(text(), LevelClockLabel::FormatRunning(p.level().currentTime));
    EXPECT_TRUE(text().starts_with("00:02.")) << text();
    levelPicture(p.play, "level1_running_clock.png");
    // Beside the counter, at the top of the screen.
    Vec2 counter = p.ui("Panel Principal/Counter Box")->getComponent<RectTransform>()->anchoredPosition;
    Vec2 box = p.ui("Panel Principal/Running Clock Box")->getComponent<RectTransform>()->anchoredPosition;
    EXPECT_EQ(box.y, counter.y);
    EXPECT_GT(box.x, counter.x);

    p.play.script("0.0 key down Escape\n0.05 key up Escape\n");
    p.play.frames(3);
    std::string paused = text();
    p.play.seconds(2);
    EXPECT_EQ(text(), paused) << "the clock stands while paused";
    p.play.script("0.0 key down Escape\n0.05 key up Escape\n");
    p.play.seconds(1);
    // About 2.5 s before the pause and 1 s after it give roughly 3.5, hence the 00:03 prefix.
    // Counting the two paused seconds would show 00:05.
    EXPECT_TRUE(text().starts_with("00:03.")) << text();
}

// Hundredths are cut off, not rounded: 59.999 stays 00:59.99, where rounding would give 01:00.00.
// Past 99 minutes the minutes field grows, so 6000.5 gives 100:00.50, and a negative time shows as
// zero.
TEST(LevelClock, TheRunningClockShowsMinutesSecondsAndHundredthsCountedDown) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00:00.00"},       {0.009f, "00:00.00"},   {2.5f, "00:02.50"}, {59.999f, "00:59.99"},
                 {64.379f, "01:04.37"}, {6000.5f, "100:00.50"}, {-1, "00:00.00"}};
    for (const auto& c : cases) EXPECT_EQ(LevelClockLabel::FormatRunning(c.seconds), c.shown) << c.seconds;
}

// The completion panel: the time, the best time after the run, and "New record" only
// when the run beat a stored time, in the player's language.
TEST(LevelPlay, TheCompletionPanelShowsTheBestTimeAndANewRecord) {
    const struct {
        const char* what;
        // Empty means no earlier finish. The stored times are extreme on purpose: 300 s is far
        // beyond the 60 s route limit, so the run beats it, and 1 s is too short for the run to
        // beat.
        std::optional<float> storedSeconds;  // Level1's stored time
        const char* lang;
        bool record;
    } cases[] = {
        {"a first finish", std::nullopt, "en", false},   {"beat a slow time", 5 * 60, "en", true},
        {"slower than the stored time", 1, "en", false}, {"beat a slow time, in Spanish", 5 * 60, "es", true},
        {"slower, in German", 1, "de", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The language state is static and would carry over from the previous case, so it is
        // cleared before each level starts and once more after the loop.
        LanguageManager::reset();
        LevelPlay p(
            "Level1", c.record,
            [&](const std::string& dir) {
                GameData record(1, 1, true);
                if (c.storedSeconds) {
                    LevelData stored(1);
                    // Splits the total as the record stores it: 300 becomes 5 min 0 s, and 1
                    // becomes 0 min 1 s.
                    stored.displayMinutes = std::floor(*c.storedSeconds / 60);
                    stored.displaySeconds = std::fmod(*c.storedSeconds, 60.0f);
                    record.LevelsData->push_back(stored);
                }
                writeGameDataWithBackup(dir + "/save.dat", record);
            },
            c.lang);
        p.play.seconds(0.5f);
        ASSERT_TRUE(p.run());
        p.play.seconds(1.5f);
        LevelController& level = p.level();
        ASSERT_TRUE(p.shown("Panel Complete"));
        std::string time = LevelController::FormatTime(level.displayMinutes, level.displaySeconds);
        EXPECT_EQ(p.ui("Panel Complete/Final Score")->getComponent<RichTextLabel>()->text, time);
        // When the stored time was not beaten it stays the best, otherwise the run's own time is.
        // The literal fits because both slower cases store 1 second; a new slower case with
        // another stored time needs this line changed.
        std::string best = c.storedSeconds && !c.record ? "00:01" : time;
        std::string line = LanguageManager::GetText("ui_best_time_result");
        EXPECT_NE(line, "ui_best_time_result");
        // The translated line must contain {0}. Without it find returns npos and replace throws
        // std::out_of_range.
        line.replace(line.find("{0}"), 3, best);
        EXPECT_EQ(p.ui("Panel Complete/Record Box/Best Time Result")->getComponent<RichTextLabel>()->text, line);
        EXPECT_TRUE(p.shown("Panel Complete/Record Box/Best Time Result"));
        // A first finish shows its own time as the best but is no record, since there was nothing
        // to beat.
        EXPECT_EQ(p.shown("Panel Complete/Record Box/New Record"), c.record);
        if (c.record) {
            EXPECT_EQ(p.ui("Panel Complete/Record Box/New Record")->getComponent<RichTextLabel>()->text,
                      LanguageManager::GetText("ui_new_record"));
            // Two cases set a record; the picture is taken for the English one only.
            if (std::string(c.lang) == "en") levelPicture(p.play, "level1_new_record.png");
        }
        // The in-play panel's best-time label still shows the time stored when the level began.
        auto* stored = p.ui("Panel Principal/Best Time/Best")->getComponent<RichTextLabel>();
        EXPECT_EQ(stored->text, c.storedSeconds
                                    ? LevelController::FormatTime(std::floor(*c.storedSeconds / 60), std::fmod(*c.storedSeconds, 60.0f))
                                    : "");
    }
    LanguageManager::reset();
}

// save.dat cannot be written at the finish: the panel shows the time all the same, a
// toast says why it is not kept, and the next save point writes it.
TEST(LevelPlay, AFinishThatCannotBeSavedShowsThePanelAndIsSavedAtTheNextSavePoint) {
    struct Fault {
        const char* name;
        // `start` makes saving fail and `end` repairs it. Both get the data folder, though the
        // disk-full pair works through a hook and ignores it.
        std::function<void(const std::string&dataDir)> start, end;
        const char* reason;
    };
    const Fault faults[] = {
        {"save.dat is a folder", [](const std::string& d) { std::filesystem::create_directories(d + "/save.dat/inside"); },
         [](const std::string& d) { std::filesystem::remove_all(d + "/save.dat"); }, "Is a directory"},
        {"the disk is full",
         [](const std::string&) {
             // The hook is set through a free function and not on this level's engine, so it must
             // be cleared again by `end` before save.dat can be written.
             setFileStepHook([](std::string_view step, const std::string& path) {
                 // Fails only the write step of paths ending in save.dat; other steps and other
                 // files go on as usual.
                 if (step == "write" && path.ends_with("save.dat")) throw FileError("full");
             });
         },
         [](const std::string&) { setFileStepHook({}); }, "No space left on device"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        LevelPlay p("Level1");
        ASSERT_TRUE(p.play.loaded());
        // The fault begins after the level has loaded, so the scene starts normally and the finish
        // meets the failure.
        f.start(p.play.dataDir().string());
        p.play.seconds(0.5f);
        ASSERT_TRUE(p.run());
        p.play.seconds(0.5f);
        EXPECT_TRUE(p.level().isFinish);
        EXPECT_TRUE(p.shown("Panel Complete"));
        EXPECT_FALSE(p.shown("Panel Principal"));
        const Toast& toast = p.play.engine().services().get<Toast>();
        EXPECT_TRUE(toast.visible());
        EXPECT_NE(toast.text().find(f.reason), std::string::npos) << toast.text();

        // Repaired before moving on, so that the load of the next level finds save.dat writable.
        f.end(p.play.dataDir().string());
        p.ui("")->getComponent<MenuGameManager>()->NextLevel();
        p.play.seconds(2);  // the next level's wake-up load is the next save point
        ASSERT_EQ(p.play.engine().scenes().activeSceneName(), "Level2");
        // No finish happened after the repair, so this entry can only be the Level1 result that
        // was held in memory.
        EXPECT_EQ(p.savedRecord().levelcomplete, 1);
        EXPECT_EQ(p.savedRecord().LevelsData->size(), 1u);
    }
}

// --data-dir names a file: the level plays and is finished, the progress lasts the
// session, and the player is told once.
TEST(LevelPlay, WithoutADataFolderALevelIsFinishedAndTheProgressLastsTheSession) {
    // Uses ScenePlay directly, because LevelPlay's callback receives the folder as a constant
    // string and cannot point the option elsewhere.
    ScenePlay play("Level1", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
        o.ads = "nofill";
        o.adsLatency = 0.0f;
        // The file is created inside the real folder first; only then is the option changed to
        // name that file, so no data folder can exist at the path.
        std::ofstream(o.dataDir + "/a-file") << "not a folder";
        o.dataDir += "/a-file";
    });
    ASSERT_TRUE(play.loaded());
    EXPECT_TRUE(play.engine().services().get<Toast>().visible());
    EXPECT_EQ(play.engine().services().get<Toast>().text(), LanguageManager::GetText("ui_toast_no_data_folder"));
    LevelController& level = *play.engine().find("Game/LevelController")->getComponent<LevelController>();
    level.displaySeconds = 12;
    // Finishes the level by hand with a 12 second clock, since this test is about saving and not
    // about the route.
    level.SetFinal();
    EXPECT_TRUE(level.isFinish);
    EXPECT_TRUE(play.find("Game UI/Canvas/Panel Complete")->activeInHierarchy());
    EXPECT_FALSE(play.logged("engine service not available"));
    // Loading again must not fall back to an empty record: with nothing on disk, the finish has to
    // come from the session's own copy.
    level.Save->LoadFile();
    EXPECT_EQ(level.Save->gameData.levelcomplete, 1) << "the session keeps the finish";
}

TEST(LevelPlay, OnlyABetterTimeReplacesTheStoredOne) {
    LevelPlay p("Level1");
    p.play.seconds(0.5f);
    ASSERT_TRUE(p.run());
    p.play.seconds(0.5f);
    // Taken as a copy, because savedRecord returns a temporary that is gone after this statement.
    LevelData first = p.savedRecord().LevelsData->front();
    float firstTotal = first.displayMinutes * 60 + first.displaySeconds;
    // Keeps firstTotal - 1 above one second, so the better time used below is still a valid one.
    ASSERT_GT(firstTotal, 2.0f);

    // Replays of the real level, finished with a chosen clock.
    auto replay = [&](float totalSeconds) {
        // Reloads the scene, which is why the controller is fetched only after the wait. A failed
        // ASSERT inside the lambda leaves just the lambda, not the whole test.
        p.ui("")->getComponent<MenuGameManager>()->RestartLevel();
        p.play.seconds(1.5f);
        ASSERT_EQ(p.play.engine().scenes().activeSceneName(), "Level1");
        LevelController& level = p.level();
        // Holds for both replays: the label shows the stored time at the start, and the worse
        // first replay has not changed it.
        EXPECT_EQ(p.ui("Panel Principal/Best Time/Best")->getComponent<RichTextLabel>()->text,
                  LevelController::FormatTime(first.displayMinutes, first.displaySeconds));
        // Stops the clock so that it cannot overwrite the chosen time. A total of 65, for example,
        // is set as 1 minute and 5 seconds.
        level.countTime = false;
        level.displayMinutes = std::floor(totalSeconds / 60);
        level.displaySeconds = totalSeconds - level.displayMinutes * 60;
        level.SetFinal();
    };
    replay(firstTotal + 5);
    LevelData afterWorse = p.savedRecord().LevelsData->front();
    EXPECT_EQ(afterWorse.displaySeconds, first.displaySeconds) << "a worse time leaves the record";
    EXPECT_EQ(afterWorse.displayMinutes, first.displayMinutes);

    replay(firstTotal - 1);
    auto levels = *p.savedRecord().LevelsData;
    // The better time takes the place of the old entry; a second entry for the same level would
    // make the size 2.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels.front().displayMinutes * 60 + levels.front().displaySeconds, firstTotal - 1);
    EXPECT_EQ(levels.front().datebeat, LevelData(1).datebeat);
}

}  // namespace
