// The two enemy controllers on a baked navigation mesh: the shove's direction
// and size, the kill once per cooldown, the guard's ranges and its patrol loop.
#include "EnemyWorld.h"

#include "game/player/SimpleCharacterControl.h"

#include <gtest/gtest.h>

namespace {

// A player stand-in: a floating body (no gravity, so only the shove moves it) tagged "Player".
Rigidbody& floatingPlayer(EnemyWorld& w, Vec3 at) {
    // The body and collider are configured between beginConstruction and endConstruction, so the
    // object is complete when construction ends.
    w.scene().beginConstruction();
    GameObject& g = w.scene().createObject("Player");
    g.setTag("Player");
    g.transform().setPosition(at);
    auto& body = g.addComponent<Rigidbody>();
    body.useGravity = false;
    // Without this a contact could tip the capsule over; frozen, it stays upright and the velocity
    // checks see pushes only.
    body.setFreezeRotation(true);
    auto& capsule = g.addComponent<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.4f;
    // Half the height: the 1.4 capsule then spans 0 to 1.4 above the origin, so the position
    // passed in is that of the feet.
    capsule.center = {0, 0.7f, 0};
    w.scene().endConstruction();
    return body;
}

// Builds an enemy with a trigger sphere and an agent, and wires the player and the agent into the
// controller by hand. The returned reference belongs to the world's scene and must not be used
// after the world is gone.
EnemyController& shover(EnemyWorld& w, Vec3 at, GameObject& player) {
    w.scene().beginConstruction();
    GameObject& g = w.scene().createObject("Shover");
    g.setTag("Enemy");
    g.transform().setPosition(at);
    auto& trigger = g.addComponent<SphereCollider>();
    trigger.isTrigger = true;
    // Sets which placements count as near: a player 0.3 to the side starts inside the volume, one
    // 6 away is outside it.
    trigger.radius = 1.5f;
    auto& agent = g.addComponent<NavMeshAgent>();
    auto& c = g.addComponent<EnemyController>();
    c.Player = &player;
    c.navigationAgent = &agent;
    w.scene().endConstruction();
    return c;
}

// Pins the two sides of the walking range: at 3 the agent gets a path to the player, at 5 it gets
// none. The exact limit between them is left open. Both distances lie outside the 1.5 trigger, so
// no shove mixes in.
TEST(EnemyController, ANearPlayerIsWalkedAtAndAFarOneIgnored) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(40, 1, 40));
    Rigidbody& near = floatingPlayer(w, Vec3(0, 0.1f, 3));
    EnemyController& c = shover(w, Vec3(0, 0, 0), near.gameObject());
    w.frames(2);
    auto* agent = c.navigationAgent.get();
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->destination().z, 3, 1e-4f);

    EnemyWorld far;
    far.floor(Vec3(0), Vec3(40, 1, 40));
    Rigidbody& away = floatingPlayer(far, Vec3(0, 0.1f, 5));
    EnemyController& idle = shover(far, Vec3(0, 0, 0), away.gameObject());
    // Half a second of frames, so an enemy that did notice the player would have had time to get a
    // path and move.
    far.frames(30);
    EXPECT_FALSE(idle.navigationAgent->hasPath());
    EXPECT_EQ(idle.transform().position(), Vec3(0, 0, 0));
}

TEST(EnemyController, TheShovePushesAlongTheEnemysForwardByForceAttackOverOneStep) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(40, 1, 40));
    // The player stands off the enemy's forward axis, at z 0.2. A push aimed from enemy to player
    // would carry some z, so the z check below tells it apart from a push along forward. The feet
    // are at 0.1, clear of the floor, so friction takes no part.
    Rigidbody& player = floatingPlayer(w, Vec3(0.3f, 0.1f, 0.2f));
    EnemyController& c = shover(w, Vec3(0, 0, 0), player.gameObject());
    c.transform().setEulerAngles(Vec3(0, 90, 0));  // facing +X
    c.forceAttack = 100;
    // Holds the enemy where it was placed, so the distances to the player set by hand stay true.
    c.navigationAgent->isStopped = true;
    // Trigger hooks run before the frame's update: the first frame that sees the player
    // in the volume starts a shove. Then out of contact range (but still in the volume),
    // so exactly one shove is pending.
    for (int i = 0; i < 30 && !c.isplayerNear; ++i) w.frames(1);
    ASSERT_TRUE(c.isplayerNear);
    ASSERT_TRUE(w.play.logged("Atack"));
    // About 0.93 from the enemy's origin, which is inside the 1.5 trigger: the pending shove still
    // finds its player in the volume.
    player.transform().setPosition(Vec3(0.9f, 0.1f, 0.2f));
    // If the shove were added to the old velocity instead of replacing it, y would read 0.5 and z
    // -0.3, both outside the 0.05 tolerance.
    player.setVelocity(Vec3(0, 0.5f, -0.3f));  // a jump in progress is cancelled
    // The push comes some time after "Atack" is logged, so the test waits long enough for the
    // pending one to land before it reads the velocity.
    w.seconds(0.6f);
    Vec3 v = player.velocity();
    // Force 100 on mass 1 for one 0.02 s step: 2 m/s, along +X only.
    EXPECT_NEAR(v.x, 2.0f, 0.05f);
    EXPECT_NEAR(v.y, 0, 0.05f);
    EXPECT_NEAR(v.z, 0, 0.05f);
}

// Presence in the trigger counts when the shove lands, not just when it is queued.
TEST(EnemyController, APendingShoveDoesNothingOnceThePlayerHasLeftTheTrigger) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(40, 1, 40));
    Rigidbody& player = floatingPlayer(w, Vec3(0.3f, 0.1f, 0));
    EnemyController& c = shover(w, Vec3(0, 0, 0), player.gameObject());
    c.navigationAgent->isStopped = true;
    for (int i = 0; i < 30 && !c.isplayerNear; ++i) w.frames(1);
    ASSERT_TRUE(c.isplayerNear);
    // 6 is beyond the trigger's 1.5 plus the capsule's 0.3, so the overlap ends while the shove is
    // still pending.
    player.transform().setPosition(Vec3(6, 0.1f, 0));
    // A marker: nothing else acts on the floating body, so reading the same velocity at the end
    // shows that no push arrived.
    player.setVelocity(Vec3(0, 0, 1));
    w.seconds(0.7f);
    EXPECT_FALSE(c.isplayerNear);
    EXPECT_NEAR(player.velocity().z, 1, 1e-3f);
    EXPECT_NEAR(player.velocity().x, 0, 1e-3f);
}

TEST(EnemyController, ThePauseQueuesNoShoves) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(40, 1, 40));
    Rigidbody& player = floatingPlayer(w, Vec3(0.3f, 0.1f, 0));
    EnemyController& c = shover(w, Vec3(0, 0, 0), player.gameObject());
    c.navigationAgent->isStopped = true;
    for (int i = 0; i < 30 && !c.isplayerNear; ++i) w.frames(1);
    ASSERT_TRUE(c.isplayerNear);
    // Counts the shoves queued so far by their log line. The log accumulates, so the test compares
    // two counts instead of expecting a fixed number.
    auto shoves = [&] {
        size_t n = 0;
        for (auto& l : w.engine().log().captured()) n += l.text == "Atack";
        return n;
    };
    size_t before = shoves();
    w.engine().time().setTimeScale(0);
    w.seconds(1);
    EXPECT_EQ(shoves(), before);
    w.engine().time().setTimeScale(1);
    w.frames(1);
    // The player is still near, so one running frame queues exactly one shove: the pause neither
    // saves up shoves nor blocks later ones.
    EXPECT_EQ(shoves(), before + 1);
}

// --- The guard ---------------------------------------------------------------------------

struct Guard {
    // Both pointers refer to components held by the world's scene, so a Guard must not outlive its
    // EnemyWorld.
    EnemyControllerV2* controller;
    SimpleCharacterControl* victim;
};

// Makes the player first, then the guard that targets it. The agent's speed of 3 is what the
// travel times in the tests below rest on. Without patrol positions the guard's list stays empty.
Guard guard(EnemyWorld& w, Vec3 at, Vec3 playerAt, std::vector<Vec3> patrol = {}) {
    w.scene().beginConstruction();
    GameObject& p = w.scene().createObject("Player");
    p.setTag("Player");
    p.transform().setPosition(playerAt);
    auto& victim = p.addComponent<SimpleCharacterControl>();
    GameObject& g = w.scene().createObject("Guard");
    g.setTag("Enemy");
    g.transform().setPosition(at);
    g.addComponent<NavMeshAgent>().speed = 3;
    auto& c = g.addComponent<EnemyControllerV2>();
    c.target = &p;
    // Every position becomes an object of its own, added in vector order, which is the order the
    // patrol test expects.
    for (size_t i = 0; i < patrol.size(); ++i) c.patrolPoints.emplace_back(&w.point("Post", patrol[i]));
    w.scene().endConstruction();
    return {&c, &victim};
}

// The total since the world was made, not the number in the last frame; callers compare it with an
// earlier count to spot a new attack.
size_t attacks(EnemyWorld& w) {
    size_t n = 0;
    for (auto& l : w.engine().log().captured()) n += l.text == "NPC ataca al jugador!";
    return n;
}

TEST(EnemyControllerV2, KillsAtOnceAndThenOncePerCooldown) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(30, 1, 30));
    Guard g = guard(w, Vec3(0, 0, 0), Vec3(0, 0, 1.5f));
    w.frames(1);
    EXPECT_EQ(attacks(w), 1u) << "with attackTimer 0 the first attack is immediate";
    EXPECT_FALSE(g.victim->Life);
    std::vector<double> times;
    size_t seen = 1;
    // Five seconds with a two second cooldown: after the first attack the next ones fall near 2 s
    // and 4 s, and the one near 6 s is outside the loop. That gives the two times expected below.
    for (int i = 0; i < 60 * 5; ++i) {
        w.frames(1);
        if (attacks(w) > seen) {
            times.push_back(w.engine().time().time());
            seen = attacks(w);
        }
    }
    ASSERT_EQ(times.size(), 2u);
    // Attacks happen on whole frames, so the gap may miss 2 s by up to one frame.
    EXPECT_NEAR(times[1] - times[0], 2.0, 1.0 / 60 + 1e-6);
}

struct RangeCase {
    float distance;
    bool attacks, chases;
};

class GuardRanges : public testing::TestWithParam<RangeCase> {};

// A single frame decides each case, so the chase is read from the agent's destination and not from
// movement.
TEST_P(GuardRanges, AttackAtTwoOrCloserChaseWithinTen) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(30, 1, 30));
    Guard g = guard(w, Vec3(0, 0, 0), Vec3(GetParam().distance, 0, 0));
    w.frames(1);
    EXPECT_EQ(attacks(w) > 0, GetParam().attacks);
    NavMeshAgent* agent = g.controller->agent.get();
    // A path alone is not enough: it must end at the player's x, which is the distance itself as
    // the guard stands at the origin.
    bool chasing = agent->hasPath() && std::fabs(agent->destination().x - GetParam().distance) < 1e-3f;
    EXPECT_EQ(chasing, GetParam().chases);
}

INSTANTIATE_TEST_SUITE_P(EnemyControllerV2, GuardRanges,
                         testing::Values(RangeCase{2.0f, true, false}, RangeCase{2.01f, false, true}, RangeCase{10.0f, false, true},
                                         RangeCase{10.5f, false, false}),
                         [](const auto& info) { return "At" + std::to_string(int(info.param.distance * 100)); });

TEST(EnemyControllerV2, PatrolPointsAreVisitedInALoop) {
    EnemyWorld w;
    w.floor();
    std::vector<Vec3> posts{Vec3(0, 0, 6), Vec3(6, 0, 6), Vec3(6, 0, 0)};
    // The player is about 11.3 from the nearest post, (6, 0, 6), so it stays beyond the chase
    // range of 10 and the patrol is not interrupted.
    Guard g = guard(w, Vec3(0, 0, 0), Vec3(14, 0, 14), posts);
    std::vector<int> order;
    // The five visits take about 32.5 units of walking, near 11 s at speed 3, so 20 s leaves room.
    // The loop ends early once all five are seen.
    for (int i = 0; i < 60 * 20 && order.size() < 5; ++i) {
        w.frames(1);
        Vec3 p = g.controller->transform().position();
        // A post counts as visited within 0.5 of it. The check against the last entry keeps the
        // frames spent near one post from being recorded again and again.
        for (int k = 0; k < 3; ++k)
            if (glm::length(p - posts[k]) < 0.5f && (order.empty() || order.back() != k)) order.push_back(k);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(EnemyControllerV2, WithoutATargetItWarnsEveryFrame) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(30, 1, 30));
    Guard g = guard(w, Vec3(0, 0, 0), Vec3(3, 0, 0));
    // Clears only the controller's reference; the player object stays in the scene, in range at 3.
    g.controller->target.reset();
    w.frames(3);
    size_t n = 0;
    for (auto& l : w.engine().log().captured()) n += l.text == "No target assigned to EnemyAI." && l.level == LogLevel::Warning;
    EXPECT_EQ(n, 3u);
}

TEST(EnemyControllerV2, ADistantPlayerIsNeverAttackedAndTheGuardFreezesAtTimeScaleZero) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(30, 1, 30));
    Guard g = guard(w, Vec3(0, 0, 0), Vec3(8, 0, 0));
    // At speed 3 the guard covers at most 0.5 in ten frames, so from 8 it is still far outside the
    // attack range of 2 when time stops.
    w.frames(10);
    w.engine().time().setTimeScale(0);
    Vec3 p = g.controller->transform().position();
    float timer = g.controller->attackTimer;
    w.seconds(2);
    EXPECT_EQ(g.controller->transform().position(), p);
    EXPECT_EQ(g.controller->attackTimer, timer);
    EXPECT_TRUE(g.victim->Life);
}

}  // namespace

namespace {

// Empty references are filled once a tagged player exists, however late it appears, while a target
// that is already set is left alone.
TEST(FindPlayerTarget, APlayerMadeAfterTheSceneBecomesEveryControllersTarget) {
    EnemyWorld w;
    w.floor(Vec3(0), Vec3(30, 1, 30));
    w.scene().beginConstruction();
    GameObject& e = w.scene().createObject("Enemy");
    e.addComponent<FindPlayerTarget>();
    e.addComponent<NavMeshAgent>();
    auto& guard = e.addComponent<EnemyControllerV2>();
    auto& shover = e.addComponent<EnemyController>();
    GameObject& other = w.scene().createObject("Set In The Scene");
    auto& ai = e.addComponent<SimpleEnemyAIBehavior>();
    ai.target = &other;
    w.scene().endConstruction();
    w.frames(2);
    EXPECT_FALSE(guard.target);
    // The level makes its character later.
    GameObject& player = w.target(Vec3(5, 0, 5));
    w.frames(1);
    EXPECT_EQ(guard.target.get(), &player);
    EXPECT_EQ(shover.Player.get(), &player);
    EXPECT_EQ(ai.target.get(), &other) << "what the scene set stays";
}

}  // namespace
