#include "game/data/RecordFiles.h"
#include "game/ghost/GhostPreference.h"
#include "game/ghost/GhostRecorder.h"
#include "game/ghost/GhostReplay.h"
#include "game/ghost/LevelGhosts.h"
#include "game/level/LevelController.h"
#include "game/level/MenuGameManager.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "game/localization/LanguageManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

namespace {

// Level1 played along its route with a gamepad, in one data folder across restarts.
class GhostPlay {
public:
    GhostPlay()
        : play("Level1", BR_ASSET_DIR, DisplaySetup{},
               [](CommandLine& o) {
                   o.ads = "nofill";
                   o.adsLatency = 0.0f;
               }),
          route(play, [this] { return play.engine().findWithTag("Player"); }) {}

    LevelController& level() { return *play.engine().find("Game/LevelController")->getComponent<LevelController>(); }
    LevelGhosts& ghosts() {
        LevelGhosts* g = LevelGhosts::find(play.engine());
        if (!g) throw std::runtime_error("the level has no ghosts");
        return *g;
    }
    bool runRoute() {
        auto waypoints = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level1.route.json");
        route.follow(waypoints, 60, [this] { return level().isFinish; });
        return level().isFinish;
    }
    void restart() {
        play.engine().find("Game UI/Canvas")->getComponent<MenuGameManager>()->RestartLevel();
        play.frames(2);
    }
    std::string ghostFile() const { return play.dataDir().string() + "/ghosts/Level1.ghost"; }
    std::uint32_t savedBest() {
        GameData saved = readGameDataFile(play.dataDir().string() + "/save.dat");
        for (const LevelData& d : *saved.LevelsData)
            if (d.id == 1) return static_cast<std::uint32_t>(d.displayMinutes * 60 + d.displaySeconds);
        return 0;
    }
    Vec3 player() { return play.engine().findWithTag("Player")->transform().position(); }

    ScenePlay play;
    RouteFollower route;
};

}  // namespace

// The first run becomes the ghost; the second run shows it: a body that walks the
// recorded steps one per physics step, touches nothing, stops with the pause and
// starts over with the level.
TEST(GhostPlay, TheSecondRunOfLevel1ReplaysTheFirst) {
    GhostPlay p;
    ASSERT_TRUE(p.play.loaded());
    p.play.seconds(0.5f);
    EXPECT_FALSE(p.ghosts().ghostLoaded());  // no best time yet
    ASSERT_TRUE(p.runRoute());
    const std::vector<GhostSample> recorded = p.ghosts().recorder().samples();
    ASSERT_GT(recorded.size(), 200u);

    const GhostRun stored = ghost::readGhost(readFileBytes(p.ghostFile()));
    EXPECT_EQ(stored.level, 1);
    EXPECT_EQ(stored.bestSeconds, p.savedBest());
    EXPECT_EQ(stored.samples, recorded);

    p.restart();
    LevelGhosts& ghosts = p.ghosts();
    ASSERT_TRUE(ghosts.ghostLoaded());
    GameObject* body = ghosts.ghostBody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeInHierarchy());
    EXPECT_TRUE(body->getComponentsInChildren<Collider>(true).empty());
    EXPECT_TRUE(body->getComponentsInChildren<Rigidbody>(true).empty());
    EXPECT_TRUE(body->getComponentsInChildren<SimpleCharacterControl>(true).empty());
    EXPECT_NE(body->tag(), "Player");
    auto renderers = body->getComponentsInChildren<MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (MeshRenderer* r : renderers) {
        EXPECT_TRUE(r->sharedMaterial().transparent());
        EXPECT_LT(r->color.a, 0.6f);
    }

    // Frame for frame the ghost stands on the recorded step of the level clock, while
    // the player waits at the start the ghost passes through and over every button.
    GhostReplay& replay = *ghosts.replay();
    const std::size_t frames = recorded.size() * 6 / 5 + 60;
    for (std::size_t f = 0; f < frames; ++f) {
        p.play.frames(1);
        std::size_t step = std::min(replay.step(), recorded.size() - 1);
        GhostPose want = ghost::dequantize(recorded[step]);
        ASSERT_LE(glm::length(body->transform().position() - want.position), 1e-4f) << "frame " << f;
    }
    EXPECT_EQ(p.level().ButtonsTouch, 0);
    EXPECT_FALSE(p.level().isFinish);
    EXPECT_FALSE(p.play.logged("Ghost ")) << "the ghost was read without a complaint";
    EXPECT_FALSE(p.play.logged("to animate")) << "the ghost's animator finds every part it moves";
    // It stands where it stands after the same wait without a ghost.
    const Vec3 withGhost = p.player();
    ghost::setShown(p.play.engine(), false);
    p.restart();
    p.play.frames(static_cast<int>(frames));
    EXPECT_LE(glm::length(p.player() - withGhost), 1e-4f);
    ghost::setShown(p.play.engine(), true);

    // The pause holds the ghost where it is; a restart starts it over.
    p.restart();
    p.play.seconds(1.0f);
    std::size_t before = p.ghosts().replay()->step();
    EXPECT_GT(before, 40u);
    p.level().Pause();
    p.play.seconds(1.0f);
    EXPECT_EQ(p.ghosts().replay()->step(), before);
    p.level().Pause();
    p.play.seconds(0.5f);
    EXPECT_GT(p.ghosts().replay()->step(), before);
    p.restart();
    EXPECT_LE(p.ghosts().replay()->step(), 3u);
}

// With the ghost running the same route beside it, the character still finishes: the
// ghost blocks nothing. A slower finish keeps the old ghost.
TEST(GhostPlay, TheGhostNeverStopsThePlayerAndASlowerRunKeepsTheOldGhost) {
    GhostPlay p;
    ASSERT_TRUE(p.play.loaded());
    p.play.seconds(0.5f);
    ASSERT_TRUE(p.runRoute());
    const auto first = readFileBytes(p.ghostFile());

    p.restart();
    ASSERT_TRUE(p.ghosts().ghostLoaded());
    p.play.seconds(3.0f);  // a slower start
    ASSERT_TRUE(p.runRoute());
    EXPECT_EQ(p.level().ButtonsTouch, p.level().TotalButtons);
    EXPECT_EQ(readFileBytes(p.ghostFile()), first);
    EXPECT_FALSE(p.ghosts().ghostBody()->activeInHierarchy()) << "the ghost leaves with the finish";
}

// Hidden ghosts: the preference keeps the choice, the body goes and comes back, and the
// run is still recorded.
TEST(GhostPlay, ThePreferenceHidesAndShowsTheGhost) {
    GhostPlay p;
    p.play.seconds(0.5f);
    ASSERT_TRUE(p.runRoute());
    ghost::setShown(p.play.engine(), false);
    p.restart();
    EXPECT_TRUE(p.ghosts().ghostLoaded());
    EXPECT_EQ(p.ghosts().ghostBody(), nullptr);
    p.play.seconds(0.5f);
    EXPECT_GT(p.ghosts().recorder().samples().size(), 20u);
    p.ghosts().setShown(true);
    EXPECT_TRUE(ghost::shown(p.play.engine()));
    ASSERT_NE(p.ghosts().ghostBody(), nullptr);
    EXPECT_TRUE(p.ghosts().ghostBody()->activeInHierarchy());
    p.ghosts().setShown(false);
    EXPECT_FALSE(p.ghosts().ghostBody()->activeInHierarchy());
    EXPECT_FALSE(ghost::shown(p.play.engine()));
}

// A ghost near the lens fades away instead of filling the screen, and comes back as the
// camera leaves it.
TEST(GhostPlay, TheGhostFadesAsTheCameraNearsIt) {
    GhostPlay p;
    p.play.seconds(0.5f);
    ASSERT_TRUE(p.runRoute());
    p.restart();
    p.play.seconds(0.5f);
    GameObject* body = p.ghosts().ghostBody();
    ASSERT_NE(body, nullptr);
    std::vector<std::pair<MeshRenderer*, float>> parts;
    for (MeshRenderer* r : body->getComponentsInChildren<MeshRenderer>()) parts.emplace_back(r, r->color.a);
    ASSERT_FALSE(parts.empty());
    p.level().Pause();  // the replay holds still; the camera still looks
    Transform& lens = Camera::main(p.play.engine())->transform();
    const struct {
        float metres;       // in front of the lens, the ghost's middle
        float most, least;  // its parts' opacity against their own
    } cases[] = {{0.5f, 0.0f, 0.01f}, {1.75f, 0.3f, 0.7f}, {4.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        body->transform().setPosition(lens.position() + lens.forward() * c.metres - Vec3(0, 0.65f, 0));
        p.play.frames(2);
        for (auto [r, alpha] : parts) {
            EXPECT_GE(r->color.a, alpha * c.most - 1e-4f);
            EXPECT_LE(r->color.a, alpha * c.least + 1e-4f);
        }
    }
}

// The pause panel's switch: Resume still takes the selection, the switch lies below
// the row of buttons for the d-pad and the arrows, and it flips the ghost and its
// label at once.
TEST(GhostPlay, ThePausePanelSwitchesTheGhostFromThePadAndTheKeyboard) {
    GhostPlay p;
    p.play.seconds(0.5f);
    ASSERT_TRUE(p.runRoute());
    p.restart();
    p.play.engine().services().get<InputSystem>().handlePadConnect(0);
    p.play.seconds(0.5f);
    auto selected = [] {
        GameObject* g = EventSystem::current()->currentSelectedGameObject();
        return g ? g->name() : std::string();
    };
    auto pad = [&](const char* button) {
        p.play.script(std::string("0.0 pad button 0 ") + button + " down\n0.1 pad button 0 " + button + " up\n");
        p.play.frames(10);
    };
    auto key = [&](const char* name) {
        p.play.script(std::string("0.0 key down ") + name + "\n0.05 key up " + name + "\n");
        p.play.frames(6);
    };
    auto label = [&] { return p.play.find("Game UI/Canvas/Panel Pause/Ghosts/Label")->getComponent<RichTextLabel>()->text; };

    pad("start");
    ASSERT_TRUE(p.level().pause);
    EXPECT_EQ(selected(), "Resume");
    EXPECT_EQ(label(), LanguageManager::GetText("ui_ghosts_on"));
    pad("dpdown");
    EXPECT_EQ(selected(), "Ghosts");
    pad("a");
    EXPECT_FALSE(ghost::shown(p.play.engine()));
    EXPECT_FALSE(p.ghosts().ghostBody()->activeInHierarchy());
    EXPECT_EQ(label(), LanguageManager::GetText("ui_ghosts_off"));
    EXPECT_TRUE(p.level().pause) << "the switch leaves the game paused";

    pad("start");
    ASSERT_FALSE(p.level().pause);
    key("Escape");
    ASSERT_TRUE(p.level().pause);
    EXPECT_EQ(selected(), "Resume");
    key("Down");
    EXPECT_EQ(selected(), "Ghosts");
    key("Return");
    EXPECT_TRUE(ghost::shown(p.play.engine()));
    EXPECT_TRUE(p.ghosts().ghostBody()->activeInHierarchy());
    EXPECT_EQ(label(), LanguageManager::GetText("ui_ghosts_on"));
    key("Up");
    EXPECT_NE(selected(), "Ghosts");
}

// The options panel of the menu has the same switch, with its own words; the pad
// reaches it from the panel's first control.
TEST(GhostPlay, TheOptionsPanelSwitchesGhostsFromThePad) {
    ScenePlay play("Menu");
    ASSERT_TRUE(play.loaded());
    play.script("0.0 pad connect 0\n0.1 pad button 0 a down\n0.2 pad button 0 a up\n");
    play.seconds(0.8f);
    play.find("Canvas/Main Panel/Options")->getComponent<Button>()->onSubmit();
    play.seconds(0.5f);
    auto selected = [] {
        GameObject* g = EventSystem::current()->currentSelectedGameObject();
        return g ? g->name() : std::string();
    };
    auto pad = [&](const char* button) {
        play.script(std::string("0.0 pad button 0 ") + button + " down\n0.1 pad button 0 " + button + " up\n");
        play.frames(10);
    };
    auto label = [&] { return play.find("Canvas/Panel Option/Box/Graphics/Ghosts/Label")->getComponent<RichTextLabel>()->text; };
    EXPECT_EQ(label(), LanguageManager::GetText("ui_ghost_shown"));
    // Down walks the panel in its order, from the first tab through every list to the
    // switch (it used to jump from the tabs straight to Close).
    const std::pair<const char*, const char*> path[] = {
        {"dpdown", "Audio Tab"}, {"dpdown", "Accessibility Tab"}, {"dpdown", "Controls Tab"}, {"dpdown", "Quality"},
        {"dpdown", "Shadows"},   {"dpdown", "Shadow Detail"},     {"dpdown", "Ghosts"}};
    for (const auto& [button, reached] : path) {
        pad(button);
        EXPECT_EQ(selected(), reached) << button;
    }
    ASSERT_EQ(selected(), "Ghosts");
    pad("a");
    EXPECT_EQ(label(), LanguageManager::GetText("ui_ghost_hidden"));
    EXPECT_EQ(play.engine().services().get<PreferenceStore>().getInt(ghost::kShownKey, 1), 0);
    pad("a");
    EXPECT_EQ(label(), LanguageManager::GetText("ui_ghost_shown"));
    EXPECT_TRUE(ghost::shown(play.engine()));
    EXPECT_EQ(play.errorCount(), 0u);
}
