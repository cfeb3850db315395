// Trigger hooks: once per entry and exit, also when the visitor is switched off or destroyed.
#include "PhysicsScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A trigger volume at the origin and a ball that starts inside it.
struct TriggerScene : PhysicsScene {
    // The base is built first, so box and sphereBody can be used in these initialisers. Each probe
    // must be declared after the object it is added to.
    GameObject& volume = box("Volume", Vec3(0), Vec3(2), Vec3(0), true);
    HookProbe& volumeProbe = volume.addComponent<HookProbe>();
    Rigidbody& ball = sphereBody("Ball", Vec3(0), 0.3f);
    HookProbe& ballProbe = ball.gameObject().addComponent<HookProbe>();
    TriggerScene() { ball.useGravity = false; }
};

TEST(Triggers, EnterOnceStayEveryStepExitOnceOnBothSides) {
    TriggerScene s;
    s.steps(10);
    for (HookProbe* p : {&s.volumeProbe, &s.ballProbe}) {
        EXPECT_EQ(p->count("TriggerEnter"), 1);
        // The first of the ten steps reports the enter and the other nine a stay.
        EXPECT_EQ(p->count("TriggerStay"), 9);
        EXPECT_EQ(p->count("ContactEnter"), 0);
    }
    EXPECT_EQ(s.volumeProbe.lastOther, "Ball");
    EXPECT_EQ(s.ballProbe.lastOther, "Volume");

    // The ball leaves once its centre is 1 + 0.3 = 1.3 m out, half the volume plus its own radius,
    // which takes 0.13 s at this speed.
    s.ball.setVelocity(Vec3(0, 0, 10));
    s.steps(20);
    for (HookProbe* p : {&s.volumeProbe, &s.ballProbe}) {
        EXPECT_EQ(p->count("TriggerEnter"), 1);
        EXPECT_EQ(p->count("TriggerExit"), 1);
    }
}

struct Ending {
    const char* name;
    std::function<void(TriggerScene&)> end;
};

class TriggerEndings : public testing::TestWithParam<Ending> {};

// Only the volume's probe is read, because one ending destroys the ball's object and its probe
// with it. The five steps beforehand make sure the enter has been reported, so there is a pair to
// end.
TEST_P(TriggerEndings, ReportOneExitToTheVolume) {
    TriggerScene s;
    s.steps(5);
    GetParam().end(s);
    s.steps(5);
    EXPECT_EQ(s.volumeProbe.count("TriggerEnter"), 1);
    EXPECT_EQ(s.volumeProbe.count("TriggerExit"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerEndings,
    testing::Values(Ending{"ColliderDisabled", [](TriggerScene& s) { s.ball.gameObject().getComponent<Collider>()->setEnabled(false); }},
                    Ending{"ObjectDeactivated", [](TriggerScene& s) { s.ball.gameObject().setActive(false); }},
                    Ending{"ObjectDestroyed", [](TriggerScene& s) { s.engine.destroy(s.ball.gameObject()); }},
                    Ending{"ColliderDestroyed", [](TriggerScene& s) { s.engine.destroy(*s.ball.gameObject().getComponent<Collider>()); }},
                    Ending{"VolumeDisabled", [](TriggerScene& s) { s.volume.getComponent<Collider>()->setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, ComingBackAfterAnExitEntersAgain) {
    TriggerScene s;
    s.steps(5);
    s.ball.gameObject().setActive(false);
    s.steps(5);
    s.ball.gameObject().setActive(true);
    s.steps(5);
    // Two stretches inside give two enters. The ball is still inside at the end, so only the first
    // stretch has an exit.
    EXPECT_EQ(s.volumeProbe.count("TriggerEnter"), 2);
    EXPECT_EQ(s.volumeProbe.count("TriggerExit"), 1);
}

struct Visitor {
    const char* name;
    bool withBody;
    // Read only when withBody is true.
    bool kinematic;
    bool heard;
};

class TriggerVisitors : public testing::TestWithParam<Visitor> {};

TEST_P(TriggerVisitors, NeedABodyOnOneSide) {
    PhysicsScene s;
    auto& probe = s.box("Volume", Vec3(0), Vec3(2), Vec3(0), true).addComponent<HookProbe>();
    // Spans x from 0.25 to 0.75, wholly inside the volume. The shapes overlap in every case, so
    // only the visitor's body decides whether the volume hears it.
    GameObject& visitor = s.box("Visitor", Vec3(0.5f, 0, 0), Vec3(0.5f));
    if (GetParam().withBody) {
        auto& rb = visitor.addComponent<Rigidbody>();
        rb.isKinematic = GetParam().kinematic;
        rb.useGravity = false;
    }
    s.steps(3);
    EXPECT_EQ(probe.count("TriggerEnter"), GetParam().heard ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerVisitors,
                         testing::Values(Visitor{"Dynamic", true, false, true}, Visitor{"Kinematic", true, true, true},
                                         Visitor{"Static", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, ATriggerOnAChildOfABodyTellsTheBodyToo) {
    PhysicsScene s;
    auto& volumeProbe = s.box("Volume", Vec3(0), Vec3(2), Vec3(0), true).addComponent<HookProbe>();
    // Starts 5 m away so that the first two steps see no overlap and the enter comes from the
    // move.
    GameObject& carrier = s.object("Carrier", Vec3(5, 0, 0));
    auto& rb = carrier.addComponent<Rigidbody>();
    rb.isKinematic = true;
    auto& carrierProbe = carrier.addComponent<HookProbe>();
    // The position is local because a parent is given, so the sensor sits on the carrier and moves
    // with it.
    GameObject& sensor = s.object("Sensor", Vec3(0), Vec3(0), &carrier.transform());
    sensor.addComponent<SphereCollider>().isTrigger = true;
    s.steps(2);
    carrier.transform().setPosition(Vec3(0, 0, 0));
    s.steps(2);
    EXPECT_EQ(volumeProbe.count("TriggerEnter"), 1);
    // The volume is told of the collider's own object, not of the body above it. The carrier hears
    // the event through its child's collider, though it has none itself.
    EXPECT_EQ(volumeProbe.lastOther, "Sensor");
    EXPECT_EQ(carrierProbe.count("TriggerEnter"), 1);
}

}  // namespace
