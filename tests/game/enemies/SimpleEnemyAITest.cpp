// The navigation enemy AI with real physics: patrol order, sight, hunting, fleeing,
// keeping height, and the pause.
#include "EnemyWorld.h"

#include <gtest/gtest.h>

namespace {

// --- Patrols ----------------------------------------------------------------------------

struct PatrolCase {
    // Used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int points;
    bool reverse;
    // Waypoint indices in the order they become current, beginning with the one that is current at
    // the start.
    std::vector<int> order;
};

class Patrol : public testing::TestWithParam<PatrolCase> {};

// Follows currentWaypoint() frame by frame and records its changes, which shows the order of the
// patrol without depending on exact positions or times.
TEST_P(Patrol, WaypointsAreVisitedInListOrder) {
    const PatrolCase& c = GetParam();
    EnemyWorld w;
    w.floor();
    std::vector<Ref<GameObject>> points;
    // Points lie 6 apart in a row at z = 8: (0, 1, 8), (6, 1, 8), (12, 1, 8).
    for (int i = 0; i < c.points; ++i) points.emplace_back(&w.point("Waypoint", Vec3(i * 6.0f, 1, 8)));
    // The lambda runs before aiEnemy ends construction, so the patrol settings are in place by
    // then. With requireTarget off the enemy patrols although no target exists.
    auto& ai = w.aiEnemy(Vec3(0, 0, 0), [&](SimpleEnemyAIBehavior& a) {
        a.requireTarget = false;
        a.useWaypoints = true;
        a.reversePatrol = c.reverse;
        a.waypoints = points;
    });
    // Read before the first frame, so the starting waypoint is part of the record and the expected
    // lists begin with 0.
    std::vector<int> visited{ai.currentWaypoint()};
    // Several sweeps' worth of time; a single waypoint gets all of it.
    for (int i = 0; i < 60 * 14 && (c.points == 1 || visited.size() < c.order.size()); ++i) {
        w.frames(1);
        int now = ai.currentWaypoint();
        ASSERT_GE(now, 0);
        ASSERT_LT(now, c.points);
        // Only changes are stored; the many frames spent walking to the same waypoint leave one
        // entry.
        if (now != visited.back()) visited.push_back(now);
    }
    if (c.points == 1) {
        // One waypoint: the enemy walks to it and stands there.
        EXPECT_EQ(visited, std::vector<int>{0});
        Vec3 p = w.position(ai);
        // Both heights are set to 1, so only the horizontal distance to the waypoint is measured.
        EXPECT_LT(glm::length(Vec3(p.x, 1, p.z) - Vec3(0, 1, 8)), 1.5f);
    } else {
        EXPECT_EQ(visited, c.order);
    }
}

// Back and forth turns round at the ends without repeating them: 0, 1, 2, 1, 0. With two points
// that gives the same order as a loop, and a single point stays at index 0 either way.
INSTANTIATE_TEST_SUITE_P(SimpleEnemyAI, Patrol,
                         testing::Values(PatrolCase{"ThreeBackAndForth", 3, true, {0, 1, 2, 1, 0, 1, 2}},
                                         PatrolCase{"ThreeInALoop", 3, false, {0, 1, 2, 0, 1, 2}},
                                         PatrolCase{"TwoBackAndForth", 2, true, {0, 1, 0, 1}}, PatrolCase{"OneBackAndForth", 1, true, {0}},
                                         PatrolCase{"OneInALoop", 1, false, {0}}),
                         [](const auto& info) { return info.param.name; });

TEST(SimpleEnemyAI, PausesAtWaypointsLastBetweenPauseMinAndPauseMax) {
    EnemyWorld w;
    w.floor();
    // A is only 0.5 ahead of the start, so the enemy arrives and begins its pause within the two
    // frames run below. B is far enough off that walking to it would show as movement.
    std::vector<Ref<GameObject>> points{&w.point("A", Vec3(0, 1, 0.5f)), &w.point("B", Vec3(0, 1, 10))};
    auto& ai = w.aiEnemy(Vec3(0, 0, 0), [&](SimpleEnemyAIBehavior& a) {
        a.requireTarget = false;
        a.useWaypoints = true;
        a.waypoints = points;
        a.pauseAtWaypoints = true;
        a.pauseMin = 1;
        a.pauseMax = 1.5f;
    });
    w.frames(2);
    ASSERT_TRUE(ai.isPausedAtWaypoint());
    Vec3 standing = w.position(ai);
    int frames = 0;
    // The limit of 200 frames makes a pause that does not end fail the check below instead of
    // hanging the test.
    while (ai.isPausedAtWaypoint() && frames < 200) {
        w.frames(1);
        ++frames;
        ASSERT_LT(glm::length(w.position(ai) - standing), 1e-3f) << "moved during the pause";
    }
    // A pause of 1 to 1.5 s is 60 to 90 frames. Up to two of them passed before counting began,
    // hence 58, and the upper bound allows one frame of rounding.
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 91);
    EXPECT_EQ(ai.currentWaypoint(), 1);
}

// --- Sight, chase, hunt -----------------------------------------------------------------

TEST(SimpleEnemyAI, AWallBetweenBlocksSightAndAClearLineGivesIt) {
    // Each case gets a fresh world, so nothing seen without the wall carries over to the case with
    // it.
    for (bool wall : {false, true}) {
        EnemyWorld w;
        w.floor();
        GameObject& t = w.target(Vec3(0, 0, 12));
        // Halfway to the target, 8 wide and from the ground up to 4, so it covers the line between
        // the two origins, which are both about 1 above the ground.
        if (wall) w.box("Wall", Vec3(0, 2, 6), Vec3(8, 4, 0.5f));
        auto& ai = w.aiEnemy(Vec3(0, 0, 0), [&](SimpleEnemyAIBehavior& a) { a.target = &t; });
        w.frames(30);
        EXPECT_EQ(ai.hasSeenTarget(), !wall) << (wall ? "with" : "without") << " a wall";
        // A chaser that sees its target walks at it; an unseen one only wanders (slowly, in small steps).
        if (!wall) {
            // More than 2 units in half a second is an average above 4 per second, too fast for
            // wandering.
            EXPECT_GT(w.position(ai).z, 2.0f);
        }
    }
}

TEST(SimpleEnemyAI, AChaserStopsWithinAttackRangeAndRunsItsAttackClock) {
    EnemyWorld w;
    w.floor();
    GameObject& t = w.target(Vec3(0, 0, 15));
    auto& ai = w.aiEnemy(Vec3(0, 0, 0), [&](SimpleEnemyAIBehavior& a) { a.target = &t; });
    w.seconds(3);
    float d = glm::length(w.position(ai) - t.transform().position());
    // The enemy starts 15 away and should halt at about 10. The upper bound shows that it came
    // close enough, the lower one that it did not walk on to the target.
    EXPECT_LT(d, 10.2f);
    EXPECT_GT(d, 9.0f);
    float tick = ai.lastAttackTick();
    EXPECT_GT(tick, 0);
    w.seconds(1);
    // Two readings a second apart show that the clock keeps running while the enemy stands in
    // range.
    EXPECT_GT(ai.lastAttackTick(), tick);
}

TEST(SimpleEnemyAI, AHuntForALostTargetEndsAfterHuntingTimer) {
    EnemyWorld w;
    w.floor();
    GameObject& t = w.target(Vec3(0, 0, 30));
    // Spans z = 18 to 42 at x = 20, clear of the first line of sight along x = 0. Once the target
    // is at (24, 1, 30), the line from the start point crosses x = 20 at z = 25, in the middle of
    // the wall.
    w.box("Wall", Vec3(20, 2, 30), Vec3(0.5f, 4, 24));
    auto& ai = w.aiEnemy(Vec3(0, 0, 0), [&](SimpleEnemyAIBehavior& a) {
        a.target = &t;
        a.huntingTimer = 3;
        a.walkSpeed = 2;
    });
    w.frames(10);
    ASSERT_TRUE(ai.hasSeenTarget());
    // The target steps behind the wall.
    t.transform().setPosition(Vec3(24, 1, 30));
    w.frames(3);
    ASSERT_TRUE(ai.isHunting());
    // With the three frames above this is about 2.85 s, just short of the 3 s timer; the 0.4 s
    // that follow take it to about 3.25 s. The two checks bracket the end of the hunt.
    w.seconds(2.8f);
    EXPECT_TRUE(ai.isHunting());
    w.seconds(0.4f);
    EXPECT_FALSE(ai.isHunting());
    EXPECT_FALSE(ai.hasSeenTarget()) << "a hunt that gives up forgets the target";
}

TEST(SimpleEnemyAI, SightRegainedEndsTheHuntAtOnce) {
    EnemyWorld w;
    w.floor();
    GameObject& t = w.target(Vec3(0, 0, 20));
    w.box("Wall", Vec3(20, 2, 20), Vec3(0.5f, 4, 24));
    auto& ai = w.aiEnemy(Vec3(0, 0, 0), [&](SimpleEnemyAIBehavior& a) { a.target = &t; });
    w.frames(10);
    t.transform().setPosition(Vec3(24, 1, 20));
    w.frames(30);
    ASSERT_TRUE(ai.isHunting());
    // Back at its first place, clear of the wall. Two frames later the hunt is over but the target
    // is still remembered, which tells regained sight from a hunt that ran out and forgot it.
    t.transform().setPosition(Vec3(0, 1, 20));
    w.frames(2);
    EXPECT_FALSE(ai.isHunting());
    EXPECT_TRUE(ai.hasSeenTarget());
}

TEST(SimpleEnemyAI, AFleeingEnemyRunsUntilTheTargetIsPastRunBufferDistance) {
    EnemyWorld w;
    w.floor();
    GameObject& t = w.target(Vec3(0, 0, 0));
    // Starts 24 from the target, so it has to cover about 26 units before the distance passes 50.
    auto& ai = w.aiEnemy(Vec3(0, 0, 24), [&](SimpleEnemyAIBehavior& a) {
        a.target = &t;
        a.runAway = true;
        a.transform().setEulerAngles(Vec3(0, 0, 0));  // already facing away
    });
    w.frames(5);
    // The flight must have begun before the loop; otherwise the first frame without fleeing would
    // be taken for its end.
    ASSERT_TRUE(ai.isFleeing());
    bool stopped = false;
    float stoppedAt = 0;
    for (int i = 0; i < 60 * 6 && !stopped; ++i) {
        w.frames(1);
        if (!ai.isFleeing()) {
            stopped = true;
            // Measured on the first frame without fleeing, so the distance exceeds 50 by little
            // more than one frame's movement.
            stoppedAt = glm::length(w.position(ai) - t.transform().position());
        }
    }
    ASSERT_TRUE(stopped);
    EXPECT_GT(stoppedAt, 50);
    EXPECT_LT(stoppedAt, 51);
}

// --- Keeping height ---------------------------------------------------------------------

enum class Kind { Walker, Hoverer, Flyer };
// What lies under the enemy: ground with its top at 0, a box on that ground with its top at 1, or
// nothing.
enum class Below { Flat, Step, Gap };

struct HeightCase {
    const char* name;
    Kind kind;
    Below below;
    float startHeight;           // of the origin above y = 0
    float minHeight, maxHeight;  // where it is after 3 s
};

// Each case drops an enemy of one kind at a given height over one kind of ground and checks the
// height it ends at.
class KeepsHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(KeepsHeight, OverTheGroundBelow) {
    const HeightCase& c = GetParam();
    EnemyWorld w;
    w.floor(Vec3(0, 0, -20), Vec3(40, 1, 30));  // ends at z = -5: beyond it is the gap
    if (c.below == Below::Step) w.box("Step", Vec3(0, 0.5f, 10), Vec3(6, 1, 6));
    if (c.below != Below::Gap) w.floor(Vec3(0, 0, 20), Vec3(40, 1, 30));  // from z = 5 on
    // Flat starts at z = -15 over the first floor. The others start at z = 10: over the step,
    // which covers z = 7 to 13, or over nothing, as Gap leaves out the second floor.
    auto& ai = w.aiEnemy(Vec3(0, 0, c.below == Below::Flat ? -15 : 10), [&](SimpleEnemyAIBehavior& a) {
        a.requireTarget = false;
        a.canFly = c.kind == Kind::Flyer;
        // A walker is the case with neither flight nor a float height. Hoverer and flyer share the
        // height 2 and differ in canFly alone.
        a.floatHeight = c.kind == Kind::Walker ? 0 : 2;
    });
    Vec3 start = w.position(ai);
    // aiEnemy puts the origin at 1.08, so the height is replaced here, before the first frame; x
    // and z stay as they were.
    ai.transform().setPosition(Vec3(start.x, c.startHeight, start.z));
    // Long enough to settle: a walker sinking at 2 per second from 4 reaches its standing height
    // of 1 after 1.5 s. Over a gap a hoverer does not settle, so its case allows a wide range of
    // depths.
    w.seconds(3);
    float y = w.position(ai).y;
    EXPECT_GE(y, c.minHeight);
    EXPECT_LE(y, c.maxHeight);
}

// Ground at y = 0, the step's top at y = 1; heights are the origin's (the capsule's middle).
INSTANTIATE_TEST_SUITE_P(SimpleEnemyAI, KeepsHeight,
                         testing::Values(
                             // A walker sinks at 2 per second onto the ground and stands on it
                             // (origin 1 above).
                             HeightCase{"WalkerSinksOntoTheGround", Kind::Walker, Below::Flat, 4, 1.0f, 1.2f},
                             HeightCase{"WalkerSinksOntoAStep", Kind::Walker, Below::Step, 4, 2.0f, 2.2f},
                             // Standing still over a gap, nothing pulls a walker down.
                             HeightCase{"WalkerOverAGapStays", Kind::Walker, Below::Gap, 4, 3.99f, 4.01f},
                             // A hoverer with floatHeight 2 rises at 2 per second while the ground
                             // is nearer than 2...
                             HeightCase{"HovererRisesOffTheGround", Kind::Hoverer, Below::Flat, 1.2f, 2.0f, 2.1f},
                             HeightCase{"HovererRisesOverAStep", Kind::Hoverer, Below::Step, 2.2f, 3.0f, 3.1f},
                             // ... holds between 2 and 3 ...
                             HeightCase{"HovererHoldsInItsBand", Kind::Hoverer, Below::Flat, 2.5f, 2.49f, 2.51f},
                             // ... and drops fast where the ground is farther than 3 or missing.
                             HeightCase{"HovererDropsOntoTheGround", Kind::Hoverer, Below::Flat, 8, 2.9f, 3.01f},
                             HeightCase{"HovererDropsIntoAGap", Kind::Hoverer, Below::Gap, 4, -60, -40},
                             // A flyer holds a band of 1.5 to 2.5 over the ground, and does nothing
                             // over a gap.
                             HeightCase{"FlyerRisesOverAStep", Kind::Flyer, Below::Step, 1.5f, 2.5f, 2.6f},
                             HeightCase{"FlyerSinksTowardsItsBand", Kind::Flyer, Below::Flat, 5, 2.4f, 2.51f},
                             HeightCase{"FlyerOverAGapStays", Kind::Flyer, Below::Gap, 4, 3.99f, 4.01f}),
                         [](const auto& info) { return info.param.name; });

TEST(SimpleEnemyAI, AMovingWalkerIsPulledDownOffALedgeAndIntoAGap) {
    EnemyWorld w;
    w.floor(Vec3(0, 0, 0), Vec3(10, 1, 10));           // ends at z = 5
    w.box("Ledge", Vec3(0, 0.5f, 0), Vec3(10, 1, 4));  // top at 1, from z = -2 to 2
    std::vector<Ref<GameObject>> points{&w.point("Below", Vec3(0, 1, 4)), &w.point("Over The Gap", Vec3(0, 1, 12))};
    // The feet start at y = 1, on top of the ledge, and both waypoints lie straight ahead along
    // +Z.
    auto& ai = w.aiEnemy(Vec3(0, 1, 0), [&](SimpleEnemyAIBehavior& a) {
        a.requireTarget = false;
        a.useWaypoints = true;
        a.reversePatrol = false;
        a.waypoints = points;
        a.walkSpeed = 3;
    });
    // At speed 3 it covers at most 3.6 units: past the ledge's edge at z = 2 but not yet at the
    // floor's end at z = 5.
    w.seconds(1.2f);
    EXPECT_NEAR(w.position(ai).y, 1.08f, 0.1f) << "down the ledge onto the floor";
    // Time to pass z = 5 on the way to the second waypoint at z = 12 and to drop well below the
    // floor.
    w.seconds(3);
    EXPECT_LT(w.position(ai).y, -5) << "fell into the gap";
}

// --- The pause --------------------------------------------------------------------------

TEST(SimpleEnemyAI, TimeScaleZeroFreezesMovementTurningAndTimers) {
    // Three enemies cover the three things that must stop: a hunt's clock, a patrol's walking and
    // turning, and a hoverer's rise.
    EnemyWorld w;
    w.floor();
    GameObject& t = w.target(Vec3(0, 0, 30));
    w.box("Wall", Vec3(20, 2, 30), Vec3(0.5f, 4, 24));
    auto& hunter = w.aiEnemy(Vec3(0, 0, 0), [&](SimpleEnemyAIBehavior& a) {
        a.target = &t;
        a.huntingTimer = 2;
    });
    std::vector<Ref<GameObject>> points{&w.point("A", Vec3(-10, 1, 0)), &w.point("B", Vec3(-10, 1, 20))};
    // Starts to the side of A and facing +Z, so it has both turning and walking to do.
    auto& patroller = w.aiEnemy(Vec3(-12, 0, -5), [&](SimpleEnemyAIBehavior& a) {
        a.requireTarget = false;
        a.useWaypoints = true;
        a.waypoints = points;
    });
    auto& hoverer = w.aiEnemy(Vec3(10, 0, 0), [&](SimpleEnemyAIBehavior& a) {
        a.requireTarget = false;
        // Its origin starts at 1.08. Rising at 2 per second it gains about 0.5 in the 15 frames
        // before the pause, so it is still below 2 and moving when time stops.
        a.floatHeight = 2;
    });
    w.frames(10);
    t.transform().setPosition(Vec3(24, 1, 30));
    w.frames(5);
    ASSERT_TRUE(hunter.isHunting());

    w.engine().time().setTimeScale(0);
    std::vector<SimpleEnemyAIBehavior*> all{&hunter, &patroller, &hoverer};
    std::vector<Vec3> positions, angles;
    for (auto* a : all) {
        positions.push_back(w.position(*a));
        angles.push_back(a->transform().eulerAngles());
    }
    // Longer than the 2 s hunting timer, so a clock that ignored the time scale would have ended
    // the hunt by now.
    w.seconds(5);
    for (size_t i = 0; i < all.size(); ++i) {
        // Compared exactly: even a tiny drift during the pause is a failure.
        EXPECT_EQ(w.position(*all[i]), positions[i]) << i;
        EXPECT_EQ(all[i]->transform().eulerAngles(), angles[i]) << i;
    }
    EXPECT_TRUE(hunter.isHunting()) << "the hunt's clock stood still";
    w.engine().time().setTimeScale(1);
    // More than the whole 2 s timer, so the hunt ends whatever little of it had run before the
    // pause.
    w.seconds(2.2f);
    EXPECT_FALSE(hunter.isHunting());
}

TEST(SimpleEnemyAI, AnEnemyWithoutAMoverSaysSoAndStands) {
    EnemyWorld w;
    w.floor();
    GameObject& t = w.target(Vec3(0, 0, 10));
    // Built by hand because aiEnemy would add a CharacterMover. The target is in plain view 10
    // away, so the enemy has a reason to move and still must not.
    GameObject& g = w.scene().createObject("Moverless");
    g.transform().setPosition(Vec3(0, 1, 0));
    g.addComponent<SimpleEnemyAIBehavior>().target = &t;
    w.frames(30);
    EXPECT_TRUE(w.play.logged("SimpleEnemyAIBehavior on 'Moverless' has no CharacterMover"));
    EXPECT_EQ(g.transform().position(), Vec3(0, 1, 0));
}

}  // namespace
