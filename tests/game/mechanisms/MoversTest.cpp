/*
 * Drives a rotating platform, a push zone, a trampoline and a tracker by stepping game time, then
 * compares positions, angles and scales. Each test works in a MechanismWorld of its own, so no
 * movement carries over. PushZone and Watch bundle such a world with the objects under test; their
 * world member is declared first because the references after it are bound to objects inside it,
 * and members are initialised in order of declaration.
 */
#include "MechanismWorld.h"

#include "game/mechanisms/PistonController.h"
#include "game/mechanisms/PlataformRotator.h"
#include "game/mechanisms/Tracker.h"
#include "game/mechanisms/Trampoline.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace {

TEST(PlataformRotator, CarriesThePlayerOnceAndGivesItBack) {
    MechanismWorld w;
    GameObject& player = w.object("Player");
    GameObject& holder = w.object("Mechanisms/Holder");
    GameObject& platform = w.object("Mechanisms/Rotator");
    auto& rotator = *platform.getComponent<PlataformRotator>();
    // With a parent other than null, putting the player back can be told apart from merely
    // detaching it.
    player.transform().setParent(&holder.transform());
    w.play.frames(1);
    EXPECT_TRUE(rotator.rotating()) << "isRotateOnStart";

    // This is 1 m from the platform's axis at x = -8, the radius the distance check below expects.
    w.place({-7, 0.05f, 0});
    w.play.frames(2);
    ASSERT_TRUE(rotator.playerOnPlataform);
    EXPECT_EQ(player.transform().parentObject(), &platform);
    EXPECT_EQ(rotator.lastParent.get(), &holder);

    // A second entry without leaving keeps the first parent it had.
    rotator.OnTriggerEnter(*player.getComponent<Collider>());
    // The player's parent is the platform by now. Recording that on a second entry would make
    // leaving hand the player back to the platform itself.
    EXPECT_EQ(rotator.lastParent.get(), &holder);

    // The platform turns at 90 degrees a second and takes the player round with
    // it.
    Vec3 before = player.transform().position();
    w.play.seconds(0.5f);
    Vec3 after = player.transform().position();
    // Half a second turns 45 degrees, and at a radius of 1 m that is a chord of 2 x sin(22.5) =
    // 0.77 m, so 0.5 leaves some slack.
    EXPECT_GT(glm::length(after - before), 0.5f);
    EXPECT_NEAR(glm::length(Vec3(after.x + 8, 0, after.z)), 1.0f, 0.15f) << "it keeps its distance from the axis";

    w.place({-8, 0.05f, 6});
    w.play.frames(2);
    EXPECT_FALSE(rotator.playerOnPlataform);
    EXPECT_EQ(player.transform().parentObject(), &holder);
    EXPECT_FALSE(rotator.lastParent);
}

TEST(PlataformRotator, DoActionStartsAndStopsTheSpin) {
    MechanismWorld w;
    GameObject& platform = w.object("Mechanisms/Rotator");
    auto& rotator = *platform.getComponent<PlataformRotator>();
    w.play.frames(1);
    rotator.DoAction(false);
    float heading = platform.transform().eulerAngles().y;
    w.play.seconds(0.5f);
    EXPECT_NEAR(platform.transform().eulerAngles().y, heading, 1e-3);
    rotator.DoAction(true);
    w.play.seconds(0.5f);
    // deltaAngle goes the short way round, so a turn through 360, such as 340 to 25, still counts
    // as 45.
    EXPECT_NEAR(math::deltaAngle(heading, platform.transform().eulerAngles().y), 45, 2);
}

// A floating crate in the push zone: the zone's right axis is world -Z (it is
// turned 90 degrees).
struct PushZone {
    MechanismWorld w;
    PistonController& zone;
    GameObject& crate;
    // childCrate uses w while the members are still being initialised, which works only because w
    // comes before crate. Both kinds of crate have gravity off, so a drift can be put down to the
    // zone.
    explicit PushZone(bool colliderOnChild = false)
        : zone(*w.object("Mechanisms/Push Zone").getComponent<PistonController>()),
          crate(colliderOnChild ? childCrate() : w.ball({12, 1, 12}, 1, false)) {
        w.play.frames(2);
    }
    // The Rigidbody is on the parent and the collider on a child, so the zone meets a collider
    // whose own object has no body. The crate stays inactive until both are in place.
    GameObject& childCrate() {
        GameObject& c = w.empty("Crate", {12, 1, 12});
        c.setActive(false);
        c.addComponent<Rigidbody>().useGravity = false;
        GameObject& shape = w.play.engine().activeScene().createObject("Shape", &c.transform());
        shape.addComponent<BoxCollider>().size = Vec3(0.5f);
        c.setActive(true);
        return c;
    }
    Vec3 drift(float seconds) {
        Vec3 from = crate.transform().position();
        w.play.seconds(seconds);
        return crate.transform().position() - from;
    }
};

TEST(PistonController, AnActiveZonePushesAlongItsRightAxisFromRest) {
    PushZone p;
    Vec3 right = p.zone.transform().right();
    ASSERT_NEAR(right.z, -1, 1e-4);
    EXPECT_LT(glm::length(p.drift(0.5f)), 1e-3) << "an inactive zone leaves the body";
    // World X is at right angles to the push along -Z, so what is left of this motion cannot be
    // confused with the push.
    p.crate.getComponent<Rigidbody>()->setVelocity({3, 0, 0});
    p.zone.SetActive();
    p.w.play.frames(2);
    EXPECT_NEAR(p.crate.getComponent<Rigidbody>()->velocity().x, 0, 1e-3) << "its own motion is cancelled";
    // Every step the body starts from rest and gains force x step / mass: 0.4
    // m/s.
    Vec3 d = p.drift(1.0f);
    // At a constant 0.4 m/s one second gives 0.4 m. If the speed built up over the 50 steps of
    // 0.02 s instead, the crate would travel about 10 m.
    EXPECT_NEAR(glm::dot(d, right), 0.4f, 0.03f);
    EXPECT_NEAR(glm::length(d - right * glm::dot(d, right)), 0, 1e-3);
}

TEST(PistonController, TwoSwitchesLeaveTheZoneAsItWas) {
    PushZone p;
    // SetActive takes no argument and flips the state: off, on, off.
    p.zone.SetActive();
    p.zone.SetActive();
    EXPECT_FALSE(p.zone.isActive);
    EXPECT_LT(glm::length(p.drift(0.5f)), 1e-3);
}

TEST(PistonController, AColliderWithoutItsOwnBodyIsLeftAlone) {
    PushZone p(true);
    p.zone.SetActive();
    EXPECT_LT(glm::length(p.drift(0.5f)), 1e-3);
}

TEST(Trampoline, SquashesThenSpringsBackAlongItsLocalZ) {
    MechanismWorld w;
    GameObject& pad = w.object("Mechanisms/Trampoline Pad");
    w.play.frames(1);
    pad.getComponent<Trampoline>()->OnJumper();
    w.play.seconds(0.1f);
    EXPECT_NEAR(pad.transform().localScale().z, Trampoline::kSquashedZ, 1e-4);
    // The samples fall 0.1, 0.18 and 0.43 s after the jump: squashed, still resting, and
    // recovered.
    w.play.seconds(0.08f);
    EXPECT_NEAR(pad.transform().localScale().z, Trampoline::kSquashedZ, 1e-4) << "it rests 0.1 s before it recovers";
    w.play.seconds(0.25f);
    EXPECT_NEAR(pad.transform().localScale().z, Trampoline::kNormalZ, 1e-4);
    EXPECT_FLOAT_EQ(pad.transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(pad.transform().localScale().y, 1.5f);
}

// A tracker at the origin of a free area and a target 5 m away at a heading.
struct Watch {
    MechanismWorld w;
    GameObject& watcher;
    GameObject& target;
    Tracker& tracker;
    Watch() : watcher(w.empty("Watcher", {0, 1, -20})), target(w.empty("Target", {0, 1, -15})), tracker(watcher.addComponent<Tracker>()) {
        // Set before the first frame runs, since a tracker with an empty target takes the player.
        tracker.target = &target;
        // A tracker only turns from a heading inside its window: one step never
        // leaps into it.
        watcher.transform().setEulerAngles({0, 100, 0});
    }
    float heading() { return watcher.transform().eulerAngles().y; }
    // Heading 0 is +Z and 90 is +X, hence the sine on x and the cosine on z. The target keeps the
    // watcher's height, so only the heading has to change.
    void aimAt(float degrees, float seconds) {
        float r = glm::radians(degrees);
        target.transform().setPosition(watcher.transform().position() + Vec3(std::sin(r), 0, std::cos(r)) * 5.f);
        w.play.seconds(seconds);
    }
};

TEST(Tracker, TurnsToItsTargetInsideItsWindowAndHoldsOutsideIt) {
    Watch t;
    t.aimAt(90, 4);
    EXPECT_NEAR(t.heading(), 90, 0.5);
    EXPECT_NEAR(t.tracker.lastangle, t.heading(), 1e-4);
    Vec3 e = t.watcher.transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);

    // 190 is beyond the window's top of 180: the tracker follows until the next heading would
    // leave the window, then keeps the last one it took.
    t.aimAt(190, 4);
    EXPECT_LE(t.heading(), 180.001f);
    EXPECT_GT(t.heading(), 178);
    EXPECT_NEAR(t.tracker.lastangle, t.heading(), 1e-3);
}

TEST(Tracker, WithoutAHeadingInsideItsWindowItHoldsZero) {
    Watch t;
    t.watcher.transform().setEulerAngles({0, 0, 0});
    t.aimAt(350, 3);
    EXPECT_NEAR(t.heading(), 0, 1e-3);
    EXPECT_FLOAT_EQ(t.tracker.lastangle, 0);
}

TEST(Tracker, TheWindowRefusesItsLowerBoundAndTakesItsUpperOne) {
    // A tracker already facing its target keeps exactly that heading, so the
    // bounds can be met.
    struct Case {
        float min, max;
        bool taken;
    };
    // The heading is exactly 90. In the first case 90 < 90 fails and the old value stays; in the
    // second 90 <= 90 holds and it is taken. The third window has 90 well inside.
    for (const Case& c : {Case{90, 180, false}, Case{0, 90, true}, Case{89.9f, 90.1f, true}}) {
        Watch t;
        t.tracker.min = c.min;
        t.tracker.max = c.max;
        t.watcher.transform().setEulerAngles({0, 90, 0});
        // 45 differs from the heading of 90, so a refused heading shows as 45 left in place.
        t.tracker.lastangle = 45;
        t.aimAt(90, 0.1f);
        EXPECT_NEAR(t.tracker.lastangle, c.taken ? 90.f : 45.f, 1e-3) << c.min << " < h <= " << c.max;
    }
}

TEST(Tracker, AnEmptyTargetIsThePlayer) {
    MechanismWorld w;
    GameObject& watcher = w.empty("Watcher", {0, 1, -5});
    auto& tracker = watcher.addComponent<Tracker>();
    w.play.seconds(0.1f);
    EXPECT_EQ(tracker.target.get(), &w.object("Player"));
}

}  // namespace
