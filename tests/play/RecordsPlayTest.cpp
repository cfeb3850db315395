// Medals, splits, tables of records and shared ghosts, played on the real Level1 and hub.
#include "game/GameComponents.h"
#include "game/data/RecordFiles.h"
#include "game/ghost/GhostReplay.h"
#include "game/ghost/LevelGhosts.h"
#include "game/ghost/RaceGhost.h"
#include "game/hub/HubController.h"
#include "game/hub/IntroGameManager.h"
#include "game/level/LevelController.h"
#include "game/level/MenuGameManager.h"
#include "game/localization/LanguageManager.h"
#include "game/records/RecordsFile.h"
#include "game/records/RecordsStore.h"
#include "game/records/RunRecords.h"
#include "game/records/SplitLabel.h"
#include "platform/app/GameDefinition.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::string textAt(ScenePlay& play, const std::string& path) {
    GameObject* g = play.find(path);
    auto* t = g ? g->getComponentInChildren<TextGraphic>(true) : nullptr;
    return t ? t->text : "<no label at " + path + ">";
}

bool shownAt(ScenePlay& play, const std::string& path) {
    GameObject* g = play.find(path);
    return g && g->activeInHierarchy();
}

// Level1 played along its route with a gamepad; `race` is a ghost file to race.
class RecordsPlay {
public:
    explicit RecordsPlay(std::string race = {}, DisplaySetup display = {}, std::string lang = "en")
        : play("", BR_ASSET_DIR, display,
               [&](CommandLine& o) {
                   o.gameOptions["lang"] = lang;
                   o.ads = "nofill";
                   o.adsLatency = 0.0f;
                   o.gameOptions["race"] = race;
               }),
          route(play, [this] { return play.engine().findWithTag("Player"); }) {
        LanguageManager::reset();
    }
    ~RecordsPlay() { LanguageManager::reset(); }

    bool start(const std::string& scene = "Level1") { return play.engine().scenes().loadSceneNow(scene); }
    LevelController& level() { return *play.engine().find("Game/LevelController")->getComponent<LevelController>(); }
    RunRecords& records() { return *play.engine().findObjectOfType<RunRecords>(); }
    // Follows the route; `atButton(index)` runs on the frame each button counts.
    bool runRoute(const std::function<void(int)>& atButton = {}) {
        auto waypoints = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level1.route.json");
        int seen = level().ButtonsTouch;
        auto count = [&] {
            while (seen < level().ButtonsTouch)
                if (atButton) atButton(seen++);
                else ++seen;
        };
        route.follow(waypoints, 60, [&] {
            count();
            return level().isFinish;
        });
        count();  // the last button, pressed as the route ends
        return level().isFinish;
    }
    void restart() {
        play.engine().find("Game UI/Canvas")->getComponent<MenuGameManager>()->RestartLevel();
        play.frames(2);
    }
    // Every file of this data folder copied into `other`'s, as the next start of the game finds them.
    void copyFilesTo(const fs::path& other) const {
        for (const auto& e : fs::recursive_directory_iterator(play.dataDir())) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name == ".lock" || name.rfind("button-rush.log", 0) == 0) continue;
            fs::path to = other / fs::relative(e.path(), play.dataDir());
            fs::create_directories(to.parent_path());
            fs::copy_file(e.path(), to, fs::copy_options::overwrite_existing);
        }
    }
    std::string file(const char* name) const { return (play.dataDir() / name).string(); }

    ScenePlay play;
    RouteFollower route;
};

const std::string kComplete = "Game UI/Canvas/Panel Complete";
const std::string kMedalBox = kComplete + "/Medal Box";
const std::string kInfoBox = "Hub UI/Canvas/Level Info/Box";

}  // namespace

// Level1's route (9 s against a gold time of 10 s) wins gold: the completion panel says
// so, with its place in the table; the records file keeps it beside save.dat; the next
// start of the game shows it on portal 1's sign, on its panel with the table's run and
// date, and in the hub's count of medals.
TEST(RecordsPlay, AMedalEarnedIsKeptAcrossARestartAndShownOnThePortal) {
    RecordsPlay first;
    ASSERT_TRUE(first.start());
    first.play.seconds(0.5f);
    ASSERT_TRUE(first.runRoute());
    first.play.seconds(2.0f);
    const auto& out = *first.records().outcome();
    EXPECT_EQ(out.medal, Medal::Gold) << out.hundredths;
    ASSERT_TRUE(shownAt(first.play, kMedalBox));
    EXPECT_EQ(textAt(first.play, kMedalBox + "/Medal Line"), "Gold medal");
    EXPECT_EQ(textAt(first.play, kMedalBox + "/Next Medal"), "Every medal won!");
    EXPECT_TRUE(shownAt(first.play, kMedalBox + "/Table Place"));
    EXPECT_EQ(textAt(first.play, kMedalBox + "/Table Place"), "Place 1 in your best five");
    const Color disc = first.play.find(kMedalBox + "/Medal Disc")->getComponent<Image>()->color;
    EXPECT_GT(disc.r, 0.9f);
    EXPECT_LT(disc.b, 0.4f);  // gold, not the grey of no medal

    const RecordsBook book = records::readBook(readFileBytes(first.file("records.dat")));
    ASSERT_EQ(book.levels.count(1), 1u);
    const LevelRecords& kept = book.levels.at(1);
    EXPECT_EQ(kept.medal, Medal::Gold);
    ASSERT_EQ(kept.best.size(), 1u);
    EXPECT_EQ(kept.best[0].hundredths, out.hundredths);
    EXPECT_EQ(kept.best[0].date, records::today());
    EXPECT_EQ(kept.splits.size(), static_cast<std::size_t>(first.level().TotalButtons));
    EXPECT_EQ(kept.splits.back(), out.hundredths);

    // The next start of the game, in the hub.
    RecordsPlay next;
    first.copyFilesTo(next.play.dataDir());
    next.play.engine().services().get<PreferenceStore>().setInt("starter", 1);
    ASSERT_TRUE(next.start("Hub"));
    next.play.seconds(0.5f);
    GameObject* sign = next.play.find("World Labels/LevelText_1/Medal");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->activeInHierarchy());
    EXPECT_GT(sign->getComponent<Image>()->color.r, 0.9f);
    EXPECT_EQ(textAt(next.play, "Hub UI/Canvas/Panel Game/Medal Count/Gold Count"), "1");
    EXPECT_EQ(textAt(next.play, "Hub UI/Canvas/Panel Game/Medal Count/Silver Count"), "0");

    auto& hub = *next.play.find("HubController")->getComponent<HubController>();
    next.play.find("Hub UI/Canvas/Level Info")->setActive(true);
    hub.LevelEnter = 1;
    hub.ShowLevelInfo();
    next.play.frames(2);
    EXPECT_EQ(textAt(next.play, kInfoBox + "/Records/Medal Name"), "Gold medal");
    EXPECT_EQ(textAt(next.play, kInfoBox + "/Records/Table"),
              fmt::format("1.  {}   {}", records::formatHundredths(out.hundredths), records::formatDate(records::today())));
    EXPECT_FALSE(shownAt(next.play, kInfoBox + "/Records/No Runs"));
    EXPECT_EQ(next.play.errorCount(), 0u);
}

// The second run waits half a second at the start: at every button the HUD shows the
// difference to the first run's time there (stored in the records file), red and with
// a "+"; the table then holds both runs, the faster first, and its splits stay.
TEST(RecordsPlay, SplitsAreTakenAgainstTheStoredBestAtEachButtonOfARealRun) {
    RecordsPlay p;
    ASSERT_TRUE(p.start());
    p.play.seconds(0.5f);
    ASSERT_TRUE(p.runRoute());
    const std::vector<std::uint32_t> best = p.records().splits();
    ASSERT_EQ(best.size(), static_cast<std::size_t>(p.level().TotalButtons));
    for (std::size_t i = 1; i < best.size(); ++i) EXPECT_GT(best[i], best[i - 1]);

    p.restart();
    EXPECT_EQ(p.records().stored().splits, best) << "the next run reads the best run's splits";
    p.play.seconds(1.0f);  // half a second later than the first run set off
    std::vector<std::string> shown;
    std::vector<bool> red;
    ASSERT_TRUE(p.runRoute([&](int) {
        shown.push_back(textAt(p.play, "Game UI/Canvas/Panel Principal/Split/Split Box/Split Time"));
        // (The finish puts the whole in-play panel away on the last button; the line itself is up.)
        red.push_back(p.play.find("Game UI/Canvas/Panel Principal/Split/Split Box/Split Time")->getComponent<RichTextLabel>()->color.r >
                          0.9f &&
                      p.play.find("Game UI/Canvas/Panel Principal/Split/Split Box")->activeSelf());
    }));
    const std::vector<std::uint32_t> now = p.records().splits();
    ASSERT_EQ(now.size(), best.size());
    ASSERT_EQ(shown.size(), best.size());
    for (std::size_t i = 0; i < best.size(); ++i) {
        int delta = static_cast<int>(now[i]) - static_cast<int>(best[i]);
        EXPECT_GT(delta, 0) << "button " << i;
        EXPECT_EQ(shown[i], SplitLabel::format(delta)) << "button " << i;
        EXPECT_EQ(shown[i][0], '+');
        EXPECT_TRUE(red[i]) << "button " << i;
    }
    // A slower run takes the second place and leaves the best run's splits.
    EXPECT_EQ(p.records().outcome()->place, std::size_t{1});
    p.play.seconds(2.0f);
    EXPECT_EQ(textAt(p.play, kMedalBox + "/Table Place"), "Place 2 in your best five");
    const LevelRecords kept = records::readBook(readFileBytes(p.file("records.dat"))).levels.at(1);
    ASSERT_EQ(kept.best.size(), 2u);
    EXPECT_LT(kept.best[0].hundredths, kept.best[1].hundredths);
    EXPECT_EQ(kept.splits, best);
    // The split line goes after a moment of play.
    p.restart();
    SplitLabel& line = *p.play.engine().findObjectOfType<SplitLabel>();
    line.show(-124);
    EXPECT_EQ(textAt(p.play, "Game UI/Canvas/Panel Principal/Split/Split Box/Split Time"), "-1.24");
    EXPECT_LT(p.play.find("Game UI/Canvas/Panel Principal/Split/Split Box/Split Time")->getComponent<RichTextLabel>()->color.r, 0.5f);
    p.play.seconds(2.0f);
    EXPECT_TRUE(shownAt(p.play, "Game UI/Canvas/Panel Principal/Split/Split Box"));
    p.play.seconds(1.0f);
    EXPECT_FALSE(shownAt(p.play, "Game UI/Canvas/Panel Principal/Split/Split Box"));
}

// A damaged records.dat is refused with one line and its backup read; save.dat is not
// touched by it, byte for byte, through a hub visit and the portal's panel.
TEST(RecordsPlay, ADamagedRecordsFileIsRefusedForItsBackupAndSaveDatIsUntouched) {
    RecordsPlay p;
    const std::string dir = p.play.dataDir().string();
    GameData record(3, 3, true);
    LevelData one(1);
    one.displaySeconds = 11;
    record.LevelsData->push_back(one);
    writeGameDataWithBackup(dir + "/save.dat", record);
    RecordsBook older, newer;
    older.levels[1] = {Medal::Silver, {{1150, 20261231}}, {200, 500, 700, 900, 1150}};
    newer.levels[1] = {Medal::Gold, {{950, 20270102}, {1150, 20261231}}, {150, 400, 600, 800, 950}};
    records::storeBook(dir, older);
    records::storeBook(dir, newer);
    auto damaged = readFileBytes(dir + "/records.dat");
    damaged[12] ^= 0x01;
    writeFileAtomic(dir + "/records.dat", damaged);
    const auto saveBefore = readFileBytes(dir + "/save.dat");

    p.play.engine().services().get<PreferenceStore>().setInt("starter", 1);
    ASSERT_TRUE(p.start("Hub"));
    p.play.seconds(0.5f);
    auto& hub = *p.play.find("HubController")->getComponent<HubController>();
    p.play.find("Hub UI/Canvas/Level Info")->setActive(true);
    hub.LevelEnter = 1;
    hub.ShowLevelInfo();
    p.play.frames(2);
    hub.CloseLevelInfo();
    p.play.seconds(0.5f);

    EXPECT_EQ(textAt(p.play, kInfoBox + "/Records/Medal Name"), "Silver medal") << "the backup's medal";
    EXPECT_EQ(textAt(p.play, "Hub UI/Canvas/Panel Game/Medal Count/Silver Count"), "1");
    std::size_t lines = 0;
    for (const LogLine& l : p.play.engine().log().captured()) lines += l.text.find("records.dat") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(p.play.logged("damaged (checksum mismatch)"));
    EXPECT_EQ(readFileBytes(dir + "/save.dat"), saveBefore);
    EXPECT_EQ(readFileBytes(dir + "/records.dat"), damaged) << "nothing was written while reading";
    EXPECT_EQ(p.play.errorCount(), 0u);
}

// The best run's ghost exported with --export-ghost races a second run (of another
// player's data folder) as a second, orange ghost with its time shown; a damaged race
// file beside it is refused with one line, and the run finishes.
TEST(RecordsPlay, AnExportedGhostIsRacedByASecondRun) {
    TempFolder shared;
    const std::string exported = shared.file("Level1-best.ghost");
    float firstRun = 0;
    {
        RecordsPlay first;
        ASSERT_TRUE(first.start());
        first.play.seconds(0.5f);
        ASSERT_TRUE(first.runRoute());
        firstRun = first.records().outcome()->hundredths / 100.0f;
        CommandLine command;
        command.gameOptions["export-ghost"] = "Level1\n" + exported;
        EXPECT_EQ(buttonRushGame().command(first.play.engine(), command), std::optional<int>(0));
        command.gameOptions["export-ghost"] = "Level9\n" + shared.file("none.ghost");
        EXPECT_EQ(buttonRushGame().command(first.play.engine(), command), std::optional<int>(1)) << "no ghost there";
        EXPECT_FALSE(fileExists(shared.file("none.ghost")));
    }
    const GhostRun run = ghost::readGhost(readFileBytes(exported));
    EXPECT_EQ(run.level, 1);

    RecordsPlay second(exported);
    fs::create_directories(second.play.dataDir() / "ghosts/race");
    auto bad = readFileBytes(exported);
    bad[bad.size() / 2] ^= 0x40;
    writeFileAtomic((second.play.dataDir() / "ghosts/race/damaged.ghost").string(), bad);
    // The race folder's files are read only without --race's; a second engine shows it.
    ASSERT_TRUE(second.start());
    second.play.seconds(0.2f);
    LevelGhosts* ghosts = LevelGhosts::find(second.play.engine());
    ASSERT_NE(ghosts, nullptr);
    EXPECT_FALSE(ghosts->ghostLoaded()) << "this player has no best run of their own";
    ASSERT_TRUE(ghosts->raceLoaded());
    GameObject* body = ghosts->raceBody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeInHierarchy());
    EXPECT_TRUE(body->getComponentsInChildren<Rigidbody>(true).empty());
    for (MeshRenderer* r : body->getComponentsInChildren<MeshRenderer>(true)) EXPECT_GT(r->color.r, r->color.b);
    EXPECT_TRUE(shownAt(second.play, "Game UI/Canvas/Panel Principal/Race/Race Box"));
    EXPECT_EQ(textAt(second.play, "Game UI/Canvas/Panel Principal/Race/Race Box/Race Time"),
              "Rival " + records::formatHundredths(RunRecords::toHundredths(ghost::runSeconds(run))));
    EXPECT_NEAR(ghost::runSeconds(run), firstRun, 0.1f);

    // The raced ghost walks the exported steps and blocks nothing.
    GhostReplay& replay = *ghosts->raceReplay();
    second.play.seconds(1.0f);
    std::size_t step = std::min(replay.step(), run.samples.size() - 1);
    EXPECT_LE(glm::length(body->transform().position() - ghost::dequantize(run.samples[step]).position), 1e-4f);
    ASSERT_TRUE(second.runRoute());
    EXPECT_FALSE(body->activeInHierarchy()) << "it leaves with the player's finish";

    // Without --race, the race folder: the damaged file refused in one line, a good one raced.
    RecordsPlay third;
    fs::create_directories(third.play.dataDir() / "ghosts/race");
    writeFileAtomic((third.play.dataDir() / "ghosts/race/damaged.ghost").string(), bad);
    fs::copy_file(exported, third.play.dataDir() / "ghosts/race/friend.ghost");
    ASSERT_TRUE(third.start());
    third.play.seconds(0.2f);
    ASSERT_NE(LevelGhosts::find(third.play.engine()), nullptr);
    EXPECT_TRUE(LevelGhosts::find(third.play.engine())->raceLoaded());
    std::size_t lines = 0;
    for (const LogLine& l : third.play.engine().log().captured()) lines += l.text.find("damaged.ghost") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(third.play.logged("refused: damaged (checksum mismatch)"));
}

// Pictures of the split line, the completion panel's medal box and the hub's records
// (reached by walking into portal 1) in each language, when BR_LEVEL_SHOTS names a folder.
TEST(RecordsPlay, PicturesOfTheSplitTheMedalBoxAndTheHubsRecords) {
    // Half a minute a language on the software rasteriser: for looking at, not for every run.
    if (!levelShotsKept()) GTEST_SKIP() << "BR_LEVEL_SHOTS names no folder for the pictures";
    const std::vector<std::string> langs = {"en", "es", "fr", "de", "it", "pt"};
    for (const std::string& lang : langs) {
        SCOPED_TRACE(lang);
        RecordsPlay p({}, levelPictureDisplay(), lang);
        ASSERT_TRUE(p.start());
        p.play.seconds(0.5f);
        ASSERT_TRUE(p.runRoute());
        p.restart();
        p.play.seconds(1.0f);
        bool pictured = false;
        ASSERT_TRUE(p.runRoute([&](int button) {
            if (button != 1 || pictured) return;
            p.play.frames(1);
            levelPicture(p.play, "records_split_" + lang + ".png");
            pictured = true;
        }));
        p.play.seconds(2.5f);
        levelPicture(p.play, "records_complete_" + lang + ".png");

        RecordsPlay hub({}, levelPictureDisplay(), lang);
        p.copyFilesTo(hub.play.dataDir());
        hub.play.engine().services().get<PreferenceStore>().setInt("starter", 1);
        ASSERT_TRUE(hub.start("Hub"));
        hub.play.seconds(0.5f);
        if (GameObject* intro = hub.play.find("Intro")) intro->getComponent<IntroGameManager>()->SkipIntro();
        hub.play.seconds(0.5f);
        // Walked into portal 1 from the path in front of it, as a player does.
        auto& controller = *hub.play.find("HubController")->getComponent<HubController>();
        GameObject& player = *controller.Player;
        player.transform().setPosition(hub.play.find("LevelSelector/Portal 01/Places")->transform().position());
        player.getComponent<Rigidbody>()->setVelocity(Vec3(0));
        hub.play.seconds(1.0f);
        levelPicture(hub.play, "records_portal_" + lang + ".png");  // the sign's medal
        Vec3 inside = hub.play.find("LevelSelector/Portal 01")->transform().position();
        hub.route.follow({{{inside.x, 0, inside.z - 0.6f}, false, 0.3f}}, 6, [&] { return shownAt(hub.play, "Hub UI/Canvas/Level Info"); });
        hub.play.seconds(0.5f);
        EXPECT_TRUE(shownAt(hub.play, "Hub UI/Canvas/Level Info"));
        EXPECT_EQ(textAt(hub.play, kInfoBox + "/Records/Medal Name"), LanguageManager::GetText("ui_medal_gold"));
        levelPicture(hub.play, "records_hub_" + lang + ".png");
        EXPECT_EQ(hub.play.errorCount(), 0u);
    }
}
