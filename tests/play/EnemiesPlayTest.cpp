#include "game/enemies/EnemyControllerV2.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/assets/TemplateRef.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/RenderService.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

namespace {

// The Enemies scene as a player meets it: the guard's patch, where standing still is
// fatal and running away is not; the whole scene for a minute; and a seeded run that
// repeats frame for frame.
constexpr float kGuardPatchX = 22;

class EnemiesPlay : public testing::Test {
protected:
    GameObject& player(ScenePlay& p) { return *p.engine().findWithTag("Player"); }
    SimpleCharacterControl& character(ScenePlay& p) { return *player(p).getComponent<SimpleCharacterControl>(); }
    GameObject& guard(ScenePlay& p) { return *p.find("Guard/Guard"); }
    // Puts the player on the guard's patch before the first frame.
    void standAt(ScenePlay& p, Vec3 at) { player(p).transform().setPosition(at); }
};

TEST_F(EnemiesPlay, TheGuardCatchesAPlayerWhoStandsStill) {
    ScenePlay play("Enemies", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, 640, 360});
    ASSERT_TRUE(play.loaded());
    standAt(play, Vec3(kGuardPatchX + 1, 0.05f, 1));
    for (int i = 0; i < 60 * 10 && character(play).Life; ++i) play.frames(1);
    EXPECT_FALSE(character(play).Life) << "the guard at " << guard(play).transform().position().x;
    EXPECT_TRUE(play.logged("NPC ataca al jugador!"));
    float d = glm::length(guard(play).transform().position() - player(play).transform().position());
    EXPECT_LE(d, 2.0f);
    play.frames(20);
    play.engine().services().get<RenderService>().captureScreenshot((play.dataDir() / "enemies_caught.png").string());
    play.frames(1);
    EXPECT_EQ(play.errorCount(), 0u);
}

TEST_F(EnemiesPlay, APlayerWhoRunsAwayFromTheGuardEscapes) {
    ScenePlay play("Enemies");
    ASSERT_TRUE(play.loaded());
    // Within the guard's detection range of its first post, then away west over the bridges.
    standAt(play, Vec3(kGuardPatchX - 5, 0.05f, -1));
    RouteFollower route(play, [&] { return &player(play); });
    play.frames(10);
    ASSERT_TRUE(guard(play).getComponent<NavMeshAgent>()->hasPath());
    std::vector<Waypoint> away = {{{kGuardPatchX - 8, 0, 0}}, {{-3, 0, 0}, false, 1.0f}, {{-22, 0, 0}, false, 1.0f}};
    route.follow(away, 14, [&] { return !character(play).Life; });
    EXPECT_TRUE(character(play).Life);
    EXPECT_FALSE(play.logged("NPC ataca al jugador!"));
    EXPECT_GT(glm::length(guard(play).transform().position() - player(play).transform().position()), 8.0f);
}

TEST_F(EnemiesPlay, AMinuteInTheSceneLogsNoError) {
    ScenePlay play("Enemies");
    ASSERT_TRUE(play.loaded());
    play.seconds(60);
    EXPECT_EQ(play.errorCount(), 0u);
    for (auto& l : play.engine().log().captured()) EXPECT_NE(l.level, LogLevel::Warning) << l.text;
}

TEST_F(EnemiesPlay, InALevelTheGuardFindsTheCharacterMadeFromTheSkin) {
    ScenePlay play("Level1");
    ASSERT_TRUE(play.loaded());
    // Dropped into the level as a level builder would: no target set.
    GameObject* g = instantiate(TemplateRef{"EnemyGuard"}, Vec3(6, 0, 10), math::identity());
    ASSERT_NE(g, nullptr);
    play.frames(3);
    GameObject* character = play.engine().findWithTag("Player");
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(g->getComponent<EnemyControllerV2>()->target.get(), character);
    EXPECT_FALSE(play.logged("No target assigned to EnemyAI."));
}

std::vector<Vec3> enemyPositions(ScenePlay& p) {
    std::vector<Vec3> out;
    for (GameObject* g : p.engine().activeScene().findAllWithTag("Enemy")) out.push_back(g->transform().position());
    return out;
}

TEST_F(EnemiesPlay, TheSameSeedGivesTheSameEnemiesFrameForFrame) {
    auto run = [](uint64_t seed) {
        ScenePlay play("Enemies");
        play.engine().random().seed(seed);
        // Walk onto the wanderers' patch, so they see the player and draw wider directions.
        RouteFollower route(play, [&] { return play.engine().findWithTag("Player"); });
        std::vector<std::vector<Vec3>> frames;
        route.follow({{{-6, 0, 0}}, {{2, 0, 2}}}, 8, [&] {
            frames.push_back(enemyPositions(play));
            return false;
        });
        for (int i = 0; i < 300; ++i) {
            play.frames(1);
            frames.push_back(enemyPositions(play));
        }
        return frames;
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 400u);
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "frame " << i;
    EXPECT_NE(a.back(), c.back()) << "another seed, other wanderings";
}

}  // namespace
