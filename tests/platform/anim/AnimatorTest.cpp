// Animation state machines: parameters, transitions on conditions, triggers,
// exit times, blending, posing children and the machine's enabled flag.
#include "platform/anim/AnimModule.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetModule.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

// A spike trap: "Action" raises the spikes and switches their trigger volume on;
// "Touch" bounces them once and fades them out; "MoveSpeed" blends two sway clips.
const char* kTrap = R"({
  "parameters": [
    {"name": "Action", "type": "bool"},
    {"name": "Touch", "type": "trigger"},
    {"name": "MoveSpeed", "type": "float"},
    {"name": "Level", "type": "int"}
  ],
  "clips": {
    "Down":   {"curves": [{"path": "Spikes", "property": "position", "keys": [[0, 0, -1, 0]]},
                          {"path": "Spikes/Volume", "property": "active", "keys": [[0, 0]]}]},
    "Up":     {"length": 1, "curves": [{"path": "Spikes", "property": "position", "keys": [[0, 0, -1, 0], [1, 0, 1, 0]]},
                          {"path": "Spikes/Volume", "property": "active", "keys": [[0, 1]]}]},
    "Bounce": {"length": 0.5, "curves": [{"path": "Spikes", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 2, 2, 2]]},
                                         {"path": "Spikes", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}]},
    "Slow":   {"loop": true, "length": 1, "curves": [{"property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 0, 0]]}]},
    "Fast":   {"loop": true, "length": 1, "curves": [{"property": "rotation", "keys": [[0, 0, 90, 0], [1, 0, 90, 0]]}]}
  },
  "states": [
    {"name": "Down", "clip": "Down"},
    {"name": "Up", "clip": "Up"},
    {"name": "Bounce", "clip": "Bounce"},
    {"name": "Sway", "blend": {"parameter": "MoveSpeed", "motions": [{"clip": "Fast", "threshold": 1}, {"clip": "Slow", "threshold": 0}]}},
    {"name": "High", "clip": "Down"}
  ],
  "defaultState": "Down",
  "transitions": [
    {"from": "Down", "to": "Up", "conditions": [{"parameter": "Action", "mode": "if"}]},
    {"from": "Up", "to": "Down", "conditions": [{"parameter": "Action", "mode": "ifNot"}], "duration": 0.5},
    {"from": "Any", "to": "Bounce", "conditions": [{"parameter": "Touch"}]},
    {"from": "Bounce", "to": "Down", "exitTime": 1},
    {"from": "Down", "to": "Sway", "conditions": [{"parameter": "MoveSpeed", "mode": "greater", "threshold": 0.01}]},
    {"from": "Down", "to": "High", "conditions": [{"parameter": "Level", "mode": "equals", "threshold": 3}]}
  ]
})";

// The objects form the chain Trap, Spikes, Volume because the curves address them by name from the
// animator's object, as "Spikes" and "Spikes/Volume". Renaming one here would leave its curves
// without a target.
class AnimatorTest : public ::testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    AnimationSystem& system = installAnimation(engine);
    GameObject& trap = engine.activeScene().createObject("Trap");
    GameObject& spikes = engine.activeScene().createObject("Spikes", &trap.transform());
    GameObject& volume = engine.activeScene().createObject("Volume", &spikes.transform());
    Animator& animator = trap.addComponent<Animator>();

    // The text is parsed afresh for each test; the path given with it is only a label, as no file
    // is read.
    void SetUp() override { animator.setController(AnimatorController::parse(Json::parse(kTrap), "animators/Trap.json")); }
    // Frames last 0.1 seconds unless stated, so the counts below read as tenths of a second. The
    // frame that enters a state leaves its clip at time 0.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.runFrame(dt);
    }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPosesChildren) {
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "Down");
    // The Down clip has a single key for the height, and that value holds at any time.
    EXPECT_FLOAT_EQ(spikes.transform().localPosition().y, -1);
    EXPECT_FALSE(volume.activeSelf());
}

TEST_F(AnimatorTest, BoolConditionMovesTheSpikesAndCarriesTheirVolume) {
    frames(1);
    animator.SetBool("Action", true);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "Up");
    // Ten frames of 0.1 seconds play the one-second clip to its end, from -1 to 1. It does not
    // loop, so the spikes would then stay up.
    frames(10);
    EXPECT_FLOAT_EQ(spikes.transform().localPosition().y, 1);
    EXPECT_TRUE(volume.activeSelf());

    animator.SetBool("Action", false);
    // This frame only starts the way back, at blend time 0; the blend advances from the next one
    // on.
    frames(1);
    EXPECT_TRUE(animator.isInTransition());
    frames(2);  // 0.2 s into the 0.5 s blend from the top (1) towards the bottom (-1)
    // 0.2 of 0.5 seconds is a weight of 0.4 for the lower pose: 1 * 0.6 + -1 * 0.4 = 0.2.
    EXPECT_NEAR(spikes.transform().localPosition().y, 0.2f, 1e-3f);
    // Brings the blend to 0.6 seconds, past its length of 0.5, so the state below is reached in
    // full and the volume is off.
    frames(4);
    EXPECT_EQ(animator.currentStateName(), "Down");
    EXPECT_FALSE(volume.activeSelf());
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsThenCleared) {
    frames(1);
    animator.SetTrigger("Touch");
    // A trigger can be read like a bool, which is how the test sees it pending here and cleared
    // once the transition has used it.
    EXPECT_TRUE(animator.GetBool("Touch"));
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "Bounce");
    EXPECT_FALSE(animator.GetBool("Touch"));
    // The exit time is a multiple of the clip's length, so 1 means 0.5 seconds here, or five
    // frames; the sixth leaves room for rounding.
    frames(6);  // exit time 1 of the 0.5 s clip sends it back down, and nothing more
    EXPECT_EQ(animator.currentStateName(), "Down");
    // The transition to Bounce starts from any state, so a trigger that was not cleared would fire
    // again from Down within these frames.
    frames(5);
    EXPECT_EQ(animator.currentStateName(), "Down");
}

TEST_F(AnimatorTest, AlphaFadesTheRendererAndLeavesItsColour) {
    MeshRenderer& look = spikes.addComponent<MeshRenderer>();
    // The green value of 0.8 is there to show that the fade writes the alpha and leaves the other
    // channels alone.
    look.color = {1, 0.8f, 0.2f, 1};
    frames(1);
    animator.SetTrigger("Touch");
    frames(1);  // the clip starts at 1
    EXPECT_FLOAT_EQ(look.color.a, 1);
    frames(3);  // 0.3 s of the 0.5 s fade
    // The fade runs from 1 to 0 in 0.5 seconds, so after 0.3 it stands at 1 - 0.3 / 0.5 = 0.4.
    EXPECT_NEAR(look.color.a, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(look.color.g, 0.8f);
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
    // Disabled before its first frame, the machine still reports the default state but evaluates
    // no transitions, so the trigger set next stays pending until it is enabled again.
    animator.setEnabled(false);
    animator.SetTrigger("Touch");
    frames(5);
    EXPECT_EQ(animator.currentStateName(), "Down");  // a disabled machine stands still
    EXPECT_TRUE(animator.GetBool("Touch"));
    animator.setEnabled(true);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "Bounce");
}

TEST_F(AnimatorTest, FloatBlendWeighsTheMotionsByTheParameter) {
    frames(1);
    // A speed of 0.5 does two things: it exceeds the 0.01 that leads from Down to Sway, and it
    // lies halfway between the thresholds 0 and 1, so each clip weighs a half and the yaw is 0 *
    // 0.5 + 90 * 0.5 = 45. The controller lists the faster motion first, so the blend may not
    // depend on the motions being written in ascending order.
    animator.SetFloat("MoveSpeed", 0.5f);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "Sway");
    EXPECT_NEAR(trap.transform().localEulerAngles().y, 45, 0.05f);
    // Beyond the highest threshold the last motion gets the full weight; the angle stays at 90 and
    // is not extrapolated to 180.
    animator.SetFloat("MoveSpeed", 2);
    frames(1);
    EXPECT_NEAR(trap.transform().localEulerAngles().y, 90, 0.05f);
}

TEST_F(AnimatorTest, IntegerConditions) {
    frames(1);
    // One below the required 3, to show that the condition wants equality and not just a value
    // that has been set.
    animator.SetInteger("Level", 2);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "Down");
    animator.SetInteger("Level", 3);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "High");
    EXPECT_EQ(animator.GetInteger("Level"), 3);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsTheMachine) {
    frames(1);
    animator.SetBool("Action", true);
    // At normal speed three frames would put the Up clip at 0.2 seconds and the spikes at -1 + 2 *
    // 0.2 = -0.6. With the time scale at 0 they must not have moved.
    engine.time().setTimeScale(0);
    frames(3);
    EXPECT_FLOAT_EQ(spikes.transform().localPosition().y, -1);
}

TEST_F(AnimatorTest, AnUnknownParameterIsOneWarning) {
    animator.SetFloat("Nope", 1);
    // The second call with the same unknown name must add nothing, so that code setting a
    // parameter each frame cannot flood the log.
    animator.SetFloat("Nope", 2);
    EXPECT_EQ(engine.log().count("Animator on 'Trap': parameter 'Nope' does not exist"), 1u);
}

TEST(AnimatorControllerFile, FaultsNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each entry is a controller with one fault and a part of the message it must cause. Most of
    // the messages give the place as a path into the JSON, with array positions counted from 0.
    // Position keys need a time and three values, alpha keys a time and one, and a transition
    // needs something that can set it off.
    const Case cases[] = {
        {R"({"states": []})", "animators/Bad.json: /states: a controller needs at least one state"},
        {R"({"states": [{"name": "A", "clip": "Missing"}]})", "/states/0/clip: unknown clip 'Missing'"},
        {R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})", "unknown parameter type 'colour'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "/transitions/0/to: unknown state 'B'"},
        {R"({"clips": {"C": {"curves": [{"property": "position", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})",
         "expected [time, x, y, z]"},
        {R"({"clips": {"C": {"curves": [{"property": "alpha", "keys": [[0, 1, 1, 1]]}]}}, "states": [{"name": "A"}]})",
         "/clips/C/curves/0/keys/0: expected [time, value]"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "needs conditions or an exit time"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::parse(Json::parse(c.json), "animators/Bad.json");
            // Reached only if parsing did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorControllerFile, ShippedControllersLoadThroughTheAssetDatabase) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    // The asset database has to be installed before it can be fetched below, and the controllers
    // are loaded only after the animation system is in place too.
    installAssets(engine, BR_ASSET_DIR);
    installAnimation(engine);
    auto& db = engine.services().get<AssetDatabase>();
    for (const char* path : {"animators/SpikeTrap.json", "animators/Portal.json", "animators/Button.json"}) {
        // Adds the path to any failure in this round, since the checks themselves do not say which
        // controller they were looking at.
        SCOPED_TRACE(path);
        auto c = db.load<AnimatorController>(path);
        ASSERT_TRUE(c);
        EXPECT_FALSE(c->states.empty());
    }
}

}  // namespace
