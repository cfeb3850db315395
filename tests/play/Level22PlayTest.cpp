// Level22 as a player meets it: the finale, a volcano climbed at dusk with
// everything of the ladder. The guards patrol a pit under the stepping stones: out
// of reach from the stones, deadly to whoever falls in. The last button shows the
// whole level from over the summit, and the completion panel's next-level button
// leads to the hub, which shows its reward for a finished game. Pictures of the
// end's panorama and of the hub's reward go to the test's data folder, and to
// BR_LEVEL_SHOTS when that names a folder (the start and the pit: LevelPicturesPlayTest).
#include "game/data/RecordFiles.h"
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/Camera.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

void quickAds(CommandLine& o) {
    o.ads = "nofill";
    o.adsLatency = 0.0f;
}

GameObject* descendant(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (Transform* child : root->transform().children())
        if (GameObject* found = descendant(&child->gameObject(), name)) return found;
    return nullptr;
}

// Both ways up the volcano, with three seeds: every run reaches the completion
// panel with all eleven buttons and no death. The guards come for the player under
// the stones and never get within their 2 m; the saucer on the causeway, the ram on
// the plaza and the hunter in the court come for the player, and stay where they are.
TEST(Level22Play, BothWaysClimbToTheSummitPastEveryEnemyWithNoDeath) {
    for (const char* file : {"Level22.route.json", "Level22.fast.route.json"})
        for (unsigned seed : {12u, 3u, 31u}) {
            SCOPED_TRACE(std::string(file) + " seed " + std::to_string(seed));
            ScenePlay play("Level22", BR_ASSET_DIR, DisplaySetup{}, [seed](CommandLine& o) {
                quickAds(o);
                o.seed = seed;
            });
            ASSERT_TRUE(play.loaded());
            auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
            play.seconds(0.5f);
            EXPECT_EQ(level->TotalButtons, 11);
            auto enemies = play.engine().activeScene().findAllWithTag("Enemy");
            EXPECT_EQ(enemies.size(), 7u);
            GameObject* guards[] = {play.find("Enemies/Guard A"), play.find("Enemies/Guard B")};
            ASSERT_TRUE(guards[0] && guards[1]);
            float nearest = 1e9f, under = 1e9f, hunterNear = 1e9f, ramNear = 1e9f, saucerNear = 1e9f;
            bool alive = true;
            RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
            follower.follow(loadRoute(levelRoute(file)), 150, [&] {
                GameObject* p = play.engine().findWithTag("Player");
                for (GameObject* g : guards) {
                    Vec3 d = g->transform().position() - p->transform().position();
                    nearest = std::min(nearest, glm::length(d));
                    under = std::min(under, glm::length(Vec2(d.x, d.z)));
                }
                alive = alive && p->getComponent<SimpleCharacterControl>()->Life;
                auto nearer = [&](const char* path, float& closest) {
                    GameObject* e = play.find(path);
                    closest = e ? std::min(closest, glm::length(e->transform().position() - p->transform().position())) : -1.0f;
                };
                nearer("Enemies/Hunter", hunterNear);
                nearer("Enemies/Ram", ramNear);
                nearer("Enemies/Saucer", saucerNear);
                return level->isFinish || !alive;
            });
            play.seconds(0.5f);
            EXPECT_TRUE(level->isFinish) << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
            EXPECT_TRUE(alive);
            EXPECT_GT(nearest, 2.0f) << "a guard reached the player";
            EXPECT_LT(under, 4.0f) << "the guards came for the player under the stones";
            EXPECT_FALSE(play.logged("NPC ataca al jugador!"));
            // The others are met too, not walked round: the saucer crosses the causeway at
            // the player, the ram shoves, the hunter comes for the player in the court,
            // and they are all still in the level at the end.
            EXPECT_TRUE(play.logged("Atack")) << "the ram shoved the player";
            EXPECT_LT(ramNear, 1.5f);
            EXPECT_LT(saucerNear, 3.0f) << "the saucer came for the player on the causeway";
            EXPECT_LT(hunterNear, 6.0f) << "the hunter came for the player";
            EXPECT_GT(hunterNear, 0.0f) << "the hunter is still in its court";
            EXPECT_EQ(play.engine().activeScene().findAllWithTag("Enemy").size(), 7u);
        }
}

// A fall from the stones into the pit is a fall into the guards' reach: the
// nearest one comes and strikes, and the run ends on the game-over panel.
TEST(Level22Play, AFallIntoThePitEndsWithTheGuards) {
    ScenePlay play("Level22", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
        quickAds(o);
        o.seed = 12;
    });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0, -3.4f, -102.5f));  // at the foot of the first stone
    play.seconds(6.0f);
    EXPECT_FALSE(p->getComponent<SimpleCharacterControl>()->Life);
    EXPECT_TRUE(play.logged("NPC ataca al jugador!"));
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    EXPECT_TRUE(over && over->activeInHierarchy()) << "the game-over panel";
}

// The finale's end: the last button turns the level-end camera onto the whole
// volcano, the shore's start and the summit both in its frame; the completion
// panel's next-level button loads the hub, which shows the reward for a finished
// game. A player who has finished level 21 plays it.
TEST(Level22Play, TheLastButtonShowsTheWholeLevelAndNextLeadsToTheHubsReward) {
    // Played headless at a headless run's speed; each picture switches to the picture
    // display for the frame it is drawn in.
    ScenePlay play("", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
        quickAds(o);
        o.seed = 12;
    });
    writeGameDataWithBackup(play.dataDir().string() + "/save.dat", GameData(21, 21, true));
    play.engine().services().get<PreferenceStore>().setInt("starter", 1);
    ASSERT_TRUE(play.engine().scenes().loadSceneNow("Level22"));
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow(loadRoute(levelRoute("Level22.route.json")), 150, [&] { return level->isFinish; });
    ASSERT_TRUE(level->isFinish) << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
    play.seconds(3.0f);  // the panel's entrance

    levelPicture(play, "level22_panorama.png");
    GameObject* end = play.find("Complete Scenery/End Camera");
    ASSERT_TRUE(end && end->activeInHierarchy());
    auto* camera = end->getComponent<Camera>();
    EXPECT_EQ(Camera::main(play.engine()), camera);
    for (const char* spot : {"Start", "Finish", "Ground/Pit", "Ground/Battlement", "Mechanisms/Disc A"}) {
        GameObject* o = play.find(spot);
        ASSERT_NE(o, nullptr) << spot;
        Vec3 s = camera->worldToScreenPoint(o->transform().position(), 1280, 720);
        EXPECT_TRUE(s.z > 0 && s.x > 0 && s.x < 1280 && s.y > 0 && s.y < 720) << spot << " is out of the end view: " << s.x << ", " << s.y;
    }
    GameObject* next = descendant(play.find("Game UI/Canvas/Panel Complete"), "Next");
    ASSERT_TRUE(next && next->activeInHierarchy());
    next->getComponent<Button>()->onSubmit();
    play.seconds(2.0f);
    ASSERT_EQ(play.engine().scenes().activeSceneName(), "Hub");
    play.frames(2);
    EXPECT_EQ(readGameDataFile(play.dataDir().string() + "/save.dat").levelcomplete, 22);
    GameObject* reward = play.find("Game Complete");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->activeInHierarchy()) << "the hub's reward for a finished game";
    // The reward behind the last portal, as the player back from the level sees it.
    play.seconds(2.5f);
    levelPicture(play, "hub_game_complete.png");
}

}  // namespace
