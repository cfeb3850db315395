// Navigation: the bake at scene load, agents walking around walls, stopping, turning, settings.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavModule.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 20 m floor (top at y = 0) with a 12 m wall across the middle, between z = -5 and z = 5.
struct NavScene {
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    // The comma operator installs physics before navigation and keeps the second result. The
    // engine is declared above and so already exists.
    Navigation& nav = (installPhysics(engine), installNavigation(engine));
    Scene& scene = engine.activeScene();

    GameObject& box(const std::string& name, const Vec3& pos, const Vec3& size) {
        GameObject& g = scene.createObject(name);
        g.transform().setPosition(pos);
        g.addComponent<BoxCollider>().size = size;
        return g;
    }
    // The floor is 1 m thick and centred at y = -0.5, which puts its top at 0. The wall covers x
    // from -6 to 6 and z from -0.5 to 0.5 and stands 2 m high. Passing false leaves an open floor.
    NavScene(bool wall = true) {
        box("Floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
        if (wall) box("Wall", Vec3(0, 1, 0), Vec3(12, 2, 1));
    }
    NavMeshAgent& agent(const Vec3& at) {
        GameObject& g = scene.createObject("Agent");
        g.transform().setPosition(at);
        return g.addComponent<NavMeshAgent>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(1.0f / 60.0f);
    }
};

TEST(Navigation, ASceneWithAgentsIsBakedWhenItsFirstFrameRuns) {
    NavScene s;
    s.agent(Vec3(3, 0, -5));
    // Adding an agent does not bake by itself; the mesh appears with the first frame.
    EXPECT_FALSE(s.nav.hasMesh());
    s.frames(1);
    ASSERT_TRUE(s.nav.hasMesh());
    EXPECT_GT(s.nav.polygonCount(), 0u);
    Vec3 p;
    EXPECT_TRUE(s.nav.samplePosition(Vec3(3, 0.5f, -5), p));
    EXPECT_NEAR(p.y, 0, 0.2f);
    // The wall's top is too narrow for an agent of radius 0.5 and the wall itself is not walkable ground.
    EXPECT_FALSE(s.nav.samplePosition(Vec3(0, 1, 0), p, 0.3f));
}

TEST(Navigation, ASceneWithoutAgentsIsBakedOnlyWhenAnAgentAsks) {
    NavScene s;
    s.frames(3);
    EXPECT_FALSE(s.nav.hasMesh());
    // The first query bakes.
    NavMeshAgent& a = s.agent(Vec3(3, 0, -5));
    // No frame runs between creating the agent and this call, so the call itself has to bake the
    // mesh before it can look for a path.
    EXPECT_TRUE(a.SetDestination(Vec3(3, 0, 5)));
    EXPECT_TRUE(s.nav.hasMesh());
}

TEST(Navigation, AgentsAndMoversAreNotBakedAsObstacles) {
    NavScene s(false);
    // A solid walker in the middle of the floor: were it scenery, the floor would have a hole.
    GameObject& walker = s.box("Walker", Vec3(0, 1, 0), Vec3(3, 2, 3));
    walker.addComponent<NavMeshAgent>();
    // The shield has no agent of its own. It is left out of the bake only because an object above
    // it has one.
    GameObject& child = s.box("Shield", Vec3(0, 1, 0), Vec3(3, 2, 3));
    child.transform().setParent(&walker.transform(), true);
    s.frames(1);
    Vec3 p;
    // The boxes reach 1.5 m from the origin on each side. With a hole there, the nearest floor
    // would lie far outside the 0.3 m search range.
    ASSERT_TRUE(s.nav.samplePosition(Vec3(0, 0, 0), p, 0.3f));
    EXPECT_NEAR(p.y, 0, 0.2f);
}

TEST(Navigation, AnAgentSentOverTheEdgeStopsAtIt) {
    NavScene s(false);
    s.frames(1);
    NavMeshAgent& a = s.agent(Vec3(0, 0, 0));
    // A goal out over the drop, within reach of the mesh's end: the path ends at the edge.
    ASSERT_TRUE(a.SetDestination(Vec3(0, 0, 11.5f)));
    // Checked after each frame, so that an agent that overshoots the edge and comes back is caught
    // too. 600 frames are ten seconds.
    for (int i = 0; i < 600; ++i) {
        s.frames(1);
        ASSERT_LT(a.transform().position().z, 10.0f);
    }
    // The floor ends at z = 10; the mesh an agent's radius before it.
    EXPECT_GT(a.transform().position().z, 8.5f);
    EXPECT_NEAR(a.transform().position().y, 0, 0.15f);
}

TEST(Navigation, AnEmptySceneHasNoMeshAndSaysNothing) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    // Physics is not installed here: navigation has to cope without it, and a scene with nothing
    // to bake must not fill the log with warnings.
    Navigation& nav = installNavigation(engine);
    engine.runFrame(1.0f / 60.0f);
    EXPECT_FALSE(nav.hasMesh());
    EXPECT_TRUE(engine.log().captured().empty());
}

TEST(Navigation, AnAgentWalksAroundAWallToItsGoal) {
    NavScene s;
    s.frames(1);
    NavMeshAgent& a = s.agent(Vec3(0, 0, -4));
    ASSERT_TRUE(a.SetDestination(Vec3(0, 0, 4)));
    EXPECT_FALSE(a.pathPending());
    // Read before the agent moves, so it is the length of the whole path. Getting to the wall's
    // end takes at least 6 m sideways and 3.5 m forward, about 6.9 m. Twice that plus the wall's 1
    // m thickness is about 14.9 m.
    float planned = a.remainingDistance();
    // Around the wall's end: much longer than the 8 m straight line.
    EXPECT_GT(planned, 14.0f);
    bool wentAround = false;
    // Arriving clears the path, which ends the loop early; the count only limits an agent that
    // never gets there.
    for (int i = 0; i < 600 && a.hasPath(); ++i) {
        s.frames(1);
        Vec3 p = a.transform().position();
        if (std::fabs(p.x) > 6) wentAround = true;
        // The agent's centre should keep its radius of 0.5 away from the wall, outside |x| < 6.5
        // and |z| < 1. The limits are 0.1 tighter to allow for the mesh's coarseness.
        ASSERT_FALSE(std::fabs(p.x) < 6.4f && std::fabs(p.z) < 0.9f) << "walked through the wall at " << p.x;
        EXPECT_LE(glm::length(a.velocity()), a.speed + 1e-3f);
    }
    EXPECT_TRUE(wentAround);
    Vec3 end = a.transform().position();
    EXPECT_LT(glm::length(Vec3(end.x, 0, end.z) - Vec3(0, 0, 4)), 0.05f);
    // On the mesh, which lies within a cell's height of the floor.
    EXPECT_NEAR(end.y, 0, 0.15f);
    EXPECT_EQ(a.remainingDistance(), 0);
    EXPECT_EQ(a.velocity(), Vec3(0));
}

TEST(Navigation, StoppingDistanceAndResetPathStopTheAgent) {
    NavScene s(false);
    s.frames(1);
    NavMeshAgent& a = s.agent(Vec3(0, 0, -6));
    // The goal is 12 m away, so the agent should halt near z = 4, 2 m short of it.
    a.stoppingDistance = 2;
    a.SetDestination(Vec3(0, 0, 6));
    s.frames(300);
    EXPECT_NEAR(glm::length(a.transform().position() - Vec3(0, 0, 6)), 2, 0.1f);

    NavMeshAgent& b = s.agent(Vec3(3, 0, -6));
    b.SetDestination(Vec3(3, 0, 6));
    s.frames(30);
    b.ResetPath();
    // Taken right after the reset: the agent must not coast on, not even for one frame. The last
    // check proves that it had been walking before.
    Vec3 stopped = b.transform().position();
    s.frames(30);
    EXPECT_EQ(b.transform().position(), stopped);
    EXPECT_FALSE(b.hasPath());
    EXPECT_GT(stopped.z, -6);
}

TEST(Navigation, AgentsTurnTowardsWhereTheyWalkAtTheirAngularSpeed) {
    NavScene s(false);
    s.frames(1);
    NavMeshAgent& a = s.agent(Vec3(0, 0, 0));
    a.angularSpeed = 90;
    a.SetDestination(Vec3(8, 0, 0));  // +X: a quarter turn from facing +Z
    // Half a second at 90 degrees per second is about 45 degrees, hence the window from 30 to 60.
    // A further second is enough to finish the quarter turn, and the yaw must then hold at 90
    // without swinging past.
    s.frames(30);
    float yaw = a.transform().eulerAngles().y;
    EXPECT_GT(yaw, 30);
    EXPECT_LT(yaw, 60);
    s.frames(60);
    EXPECT_NEAR(a.transform().eulerAngles().y, 90, 1);
}

TEST(Navigation, AGoalOffTheMeshLeadsToItsNearestPoint) {
    NavScene s(false);
    s.frames(1);
    NavMeshAgent& a = s.agent(Vec3(0, 0, 0));
    // This goal is 90 m beyond the floor, too far to be moved onto the mesh, so the call fails and
    // logs a warning. The next one is only 0.5 m past the edge: it succeeds, and the agent stops
    // on the mesh before x = 10.
    EXPECT_FALSE(a.SetDestination(Vec3(100, 0, 0)));
    EXPECT_TRUE(s.engine.log().contains("NavMeshAgent on 'Agent' found no path", LogLevel::Warning));
    EXPECT_TRUE(a.SetDestination(Vec3(10.5f, 0, 0)));
    s.frames(400);
    EXPECT_GT(a.transform().position().x, 9.0f);
    EXPECT_LT(a.transform().position().x, 10.0f);
}

// The step height given to the surface, in metres, and whether a path should then end on top of
// the 0.3 m dais.
struct ClimbCase {
    float climb;
    bool reachesTop;
};

class Climb : public testing::TestWithParam<ClimbCase> {};

TEST_P(Climb, TheSceneSettingsDecideWhichLedgesAreSteppedUp) {
    NavScene s(false);
    s.box("Dais", Vec3(5, 0.15f, 0), Vec3(4, 0.3f, 4));
    // The surface has to be set up before anything bakes, because the bake takes its climb height
    // from it.
    NavMeshSurface& surface = s.scene.createObject("Navigation").addComponent<NavMeshSurface>();
    surface.agentClimb = GetParam().climb;
    s.frames(1);
    std::vector<Vec3> corners;
    // A path is found in both cases. When the ledge is too high it ends at the nearest point that
    // can be reached, so only the last corner shows whether the top was reached.
    ASSERT_TRUE(s.nav.findPath(Vec3(-5, 0, 0), Vec3(5, 0.3f, 0), corners));
    bool onTop = glm::length(corners.back() - Vec3(5, 0.3f, 0)) < 0.2f;
    EXPECT_EQ(onTop, GetParam().reachesTop);
}

INSTANTIATE_TEST_SUITE_P(Navigation, Climb, testing::Values(ClimbCase{0.4f, true}, ClimbCase{0.1f, false}),
                         [](const auto& info) { return info.param.reachesTop ? "Low" : "High"; });

TEST(Navigation, BodiesAreNotScenery) {
    NavScene s(false);
    // The crate stands on the floor and covers 3 m to each side of the origin. Baked as scenery,
    // it would leave no floor within the 0.5 m searched below.
    GameObject& crate = s.box("Crate", Vec3(0, 1, 0), Vec3(6, 2, 6));
    crate.addComponent<Rigidbody>();
    s.frames(1);
    Vec3 p;
    ASSERT_TRUE(s.nav.samplePosition(Vec3(0, 0, 0), p, 0.5f));
    EXPECT_NEAR(p.y, 0, 0.2f);
}

}  // namespace

namespace {

TEST(Navigation, ANewSceneGetsAMeshOfItsOwn) {
    NavScene s(false);
    s.frames(1);
    Vec3 p;
    ASSERT_TRUE(s.nav.samplePosition(Vec3(8, 0, 8), p, 0.5f));
    s.engine.replaceActiveScene("Small");
    // Replacing the scene drops the old mesh at once, before a frame runs.
    EXPECT_FALSE(s.nav.hasMesh());
    GameObject& floor = s.engine.activeScene().createObject("Floor");
    floor.transform().setPosition(Vec3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>().size = Vec3(4, 1, 4);
    s.frames(1);
    // The new scene has no agent, so this query does the baking and has to come before the hasMesh
    // check. The point (8, 8) was on the old 20 m floor but is far outside the new one, which ends
    // 2 m from its centre.
    EXPECT_TRUE(s.nav.samplePosition(Vec3(0, 0, 0), p, 0.5f));
    ASSERT_TRUE(s.nav.hasMesh());
    EXPECT_FALSE(s.nav.samplePosition(Vec3(8, 0, 8), p, 0.5f));
}

}  // namespace
