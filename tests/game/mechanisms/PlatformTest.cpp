/*
 * Exercises Plataforma as a bridge, door, spike, piston and jump pad. Bridges and doors answer to
 * DoAction, spikes and pistons switch by game time, and spikes and jump pads also react to what
 * enters them. The outcome is read from the animator's "Action" flag, the piston head's local
 * position, the sound objects or onPressedEvent. The timed tests sample between the switches,
 * which come every 2 s, to stay clear of a move in progress.
 */
#include "MechanismWorld.h"

#include "game/mechanisms/PistonController.h"
#include "platform/core/Transform.h"

namespace {

struct ModeCase {
    const char* platform;
    int mode;
    bool actionAfter;  // "Action" after the call, from false
    size_t sounds;
};

TEST(Plataforma, BridgeAndDoorModesSetActionAndPlayTheirSound) {
    // Mode 0 sets "Action" and mode 1 clears it, both with a sound; the other numbers do nothing.
    // A jump pad and a piston ignore even mode 0. A new world for each case keeps the flag's
    // starting value at false.
    for (const ModeCase& c : {ModeCase{"Bridge", 0, true, 1}, ModeCase{"Bridge", 1, false, 1}, ModeCase{"Bridge", 2, false, 0},
                              ModeCase{"Bridge", -1, false, 0}, ModeCase{"Door", 0, true, 1}, ModeCase{"Door", 1, false, 1},
                              ModeCase{"Door", 7, false, 0}, ModeCase{"Jump Pad", 0, false, 0}, ModeCase{"Piston Odd", 0, false, 0}}) {
        SCOPED_TRACE(std::string(c.platform) + " mode " + std::to_string(c.mode));
        MechanismWorld w;
        w.play.frames(1);
        // No frame runs between the two counts, so the difference is what this one call added.
        size_t before = w.soundObjects();
        w.plataforma(c.platform).DoAction(c.mode);
        EXPECT_EQ(w.action(c.platform), c.actionAfter);
        EXPECT_EQ(w.soundObjects() - before, c.sounds);
    }
}

TEST(Plataforma, ABridgeOpenedTwicePlaysTwiceAndCloses) {
    MechanismWorld w;
    w.play.frames(1);
    Plataforma& bridge = w.plataforma("Bridge");
    bridge.DoAction(0);
    bridge.DoAction(0);
    EXPECT_TRUE(w.action("Bridge"));
    // The second opening plays again although "Action" is already true. Both objects are still
    // there because no frame has run since.
    EXPECT_EQ(w.soundObjects(), 2u);
    bridge.DoAction(1);
    EXPECT_FALSE(w.action("Bridge"));
}

TEST(Plataforma, ASpikeOnASpikeDoesNothing) {
    MechanismWorld w;
    w.play.frames(1);
    // Read from the spike and not assumed false, because a phase 1 spike starts raised.
    bool before = w.action("Spike One");
    w.plataforma("Spike One").DoAction(1);
    w.plataforma("Spike One").DoAction(0);
    EXPECT_EQ(w.action("Spike One"), before);
    EXPECT_EQ(w.soundObjects(), 0u);
}

TEST(Plataforma, SpikesAlternateFromTheirScenePhase) {
    MechanismWorld w;
    struct Seen {
        std::vector<bool> zero, one, odd;
    } seen;
    // Sampled at 1, 3, 5 and 7 s: between the switches at 2, 4 and 6 s.
    w.play.seconds(1.0f);
    for (int i = 0; i < 4; ++i) {
        // The first pass samples at 1 s without waiting; the later ones add 2 s each.
        if (i > 0) w.play.seconds(2.0f);
        seen.zero.push_back(w.action("Spike Zero"));
        seen.one.push_back(w.action("Spike One"));
        seen.odd.push_back(w.action("Spike Odd"));
    }
    // Phases 0 and 1 start opposite and flip together, so they stay opposite. The odd one does not
    // switch at all.
    EXPECT_EQ(seen.zero, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(seen.one, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(seen.odd, (std::vector<bool>{false, false, false, false}));
}

TEST(Plataforma, ASpikeKillsThePlayerWhateverItsState) {
    MechanismWorld w;
    w.play.frames(1);
    ASSERT_FALSE(w.action("Spike Zero")) << "the spike is down when the player walks in";
    // Contact alone kills: the player is put on a spike whose "Action" is false.
    w.place({8, 0.05f, -8});
    w.play.frames(3);
    EXPECT_FALSE(w.character().enabled());
    EXPECT_FALSE(w.level().PanelPrincipal->activeInHierarchy());
    EXPECT_TRUE(w.level().PanelGameOver->activeInHierarchy());
    EXPECT_TRUE(w.object("Player").getComponent<Animator>()->GetBool("Death"));

    // Out and in again, with the character already stopped: the panel shows
    // again.
    w.level().PanelGameOver->setActive(false);
    w.place({0, 0.05f, -8});
    // These frames outside let the physics notice the exit; without it the return would not count
    // as an entry.
    w.play.frames(3);
    w.place({8, 0.05f, -8});
    w.play.frames(3);
    EXPECT_TRUE(w.level().PanelGameOver->activeInHierarchy());
}

TEST(Plataforma, OnlyThePlayerDiesOnASpike) {
    MechanismWorld w;
    w.play.frames(1);
    // Without gravity the ball stays inside the spike for all five frames, so there is a lasting
    // contact to ignore.
    w.ball({8, 0.5f, -8}, 1, false);
    w.play.frames(5);
    EXPECT_FALSE(w.level().PanelGameOver->activeInHierarchy());
}

float headX(MechanismWorld& w, const std::string& piston) {
    return w.object("Mechanisms/" + piston + "/Head").transform().localPosition().x;
}

TEST(Plataforma, PistonsSlideFromTheirScenePhaseAndAnnounceEachMove) {
    MechanismWorld w;
    int zeroEvents = 0, oddEvents = 0;
    w.plataforma("Piston Zero").onPressedEvent.addListener([&] { ++zeroEvents; });
    w.plataforma("Piston Odd").onPressedEvent.addListener([&] { ++oddEvents; });
    w.play.frames(1);
    // Still before the first switch at 2 s: the phase 0 head has not moved and no event has fired.
    w.play.seconds(1.5f);
    EXPECT_FLOAT_EQ(headX(w, "Piston Zero"), 0);
    EXPECT_EQ(zeroEvents, 0);
    w.play.seconds(1.0f);  // past the switch at 2 s and its 0.3 s move
    EXPECT_NEAR(headX(w, "Piston Zero"), Plataforma::kPistonOut, 1e-4);
    EXPECT_NEAR(headX(w, "Piston One"), Plataforma::kPistonIn, 1e-4);
    EXPECT_EQ(zeroEvents, 1);
    w.play.seconds(2.0f);
    // At about 4.5 s the second switch, at 4 s, is over, so the two pistons have changed places.
    EXPECT_NEAR(headX(w, "Piston Zero"), Plataforma::kPistonIn, 1e-4);
    EXPECT_NEAR(headX(w, "Piston One"), Plataforma::kPistonOut, 1e-4);
    EXPECT_EQ(zeroEvents, 2);
    EXPECT_FLOAT_EQ(headX(w, "Piston Odd"), 0);
    EXPECT_EQ(oddEvents, 0);
}

TEST(Plataforma, APistonInPhaseOneFiresItsEventAtOnce) {
    MechanismWorld w;
    GameObject& p = w.object("Mechanisms/Piston One");
    // The scene's listener list of the phase 0 piston flips the push zone; here a
    // code listener.
    int events = 0;
    // Added before the first frame because a phase 1 piston fires on it; a later listener would
    // miss that event.
    p.getComponent<Plataforma>()->onPressedEvent.addListener([&] { ++events; });
    w.play.frames(1);
    EXPECT_EQ(events, 1);
    w.play.seconds(2.5f);
    // One event at the start and one at the 2 s switch.
    EXPECT_EQ(events, 2);
}

TEST(Plataforma, TheMovingPistonSwitchesItsPushZoneThroughTheScenesListenerList) {
    MechanismWorld w;
    auto& zone = *w.object("Mechanisms/Push Zone").getComponent<PistonController>();
    w.play.frames(1);
    EXPECT_FALSE(zone.isActive);
    // One piston move by 2.5 s flips the zone on, and the second, by 4.5 s, flips it off again.
    w.play.seconds(2.5f);
    EXPECT_TRUE(zone.isActive);
    w.play.seconds(2.0f);
    EXPECT_FALSE(zone.isActive);
}

TEST(Plataforma, AJumpPadCancelsAnyFallBeforeItsPush) {
    struct Case {
        float mass, fallSpeed;
    };
    // The push gives 400 x 0.02 / 1 = 8 m/s, or 4 m/s for mass 2. Were the fall not cancelled
    // first, the second case would end at 8 - 12 = -4 and the third at 4 - 6 = -2, and neither
    // ball would rise.
    for (const Case& c : {Case{1, 0}, Case{1, 12}, Case{2, 6}}) {
        SCOPED_TRACE("mass " + std::to_string(c.mass) + ", falling at " + std::to_string(c.fallSpeed));
        MechanismWorld w;
        int fired = 0;
        w.plataforma("Jump Pad").onPressedEvent.addListener([&] { ++fired; });
        w.play.frames(1);
        GameObject& b = w.ball({-6, 2.5f, -12}, c.mass);
        b.getComponent<Rigidbody>()->setVelocity({0, -c.fallSpeed, 0});
        float fastestUp = 0;
        for (int i = 0; i < 60; ++i) {
            w.play.frames(1);
            // The frame of contact varies with the fall speed, so the peak over all 60 frames is
            // kept.
            fastestUp = std::max(fastestUp, b.getComponent<Rigidbody>()->velocity().y);
        }
        // Force x step / mass, less at most a step of gravity.
        float expected = 400 * 0.02f / c.mass;
        EXPECT_EQ(fired, 1);
        EXPECT_LE(fastestUp, expected + 1e-3f);
        // One step of gravity takes 9.81 x 0.02 = 0.196 m/s, just within the 0.2 allowed.
        EXPECT_GE(fastestUp, expected - 0.2f);
    }
}

TEST(Plataforma, AJumpPadThrowsThePlayerHigherThanAJump) {
    MechanismWorld w;
    w.play.frames(1);
    w.place({-6, 0.05f, -12});
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        w.play.frames(1);
        highest = std::max(highest, w.object("Player").transform().position().y);
    }
    EXPECT_GT(highest, 2.5f);
}

}  // namespace
