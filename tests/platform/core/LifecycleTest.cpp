/*
 * Checks when component hooks fire as objects are made, switched, destroyed and carried over a
 * scene change. The fixture tests make objects that write "Name.Hook" lines to a shared journal,
 * run frames of 1/60 s and compare the order and count of those lines. The unload test at the end
 * has its own engine and records what each dying component sees of another object.
 */
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

namespace {

class LifecycleTest : public testing::Test {
protected:
    // The journal is reached through a free function and is not part of the fixture, so lines of
    // an earlier test would upset the counts here.
    void SetUp() override { journal().lines.clear(); }
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    // Declared after the engine, since members are set up in order and this one needs a finished
    // engine.
    Scene& scene = engine.activeScene();

    HookRecorder& make(const std::string& name, Transform* parent = nullptr) {
        auto& c = scene.createObject(name, parent).addComponent<HookRecorder>();
        return c;
    }
    void frame() { engine.runFrame(1.0f / 60.0f); }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    make("A");
    frame();
    frame();
    // 1/60 s frames: the first physics step of 0.02 s falls due in the second frame.
    const auto& got = journal().lines;
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0], "A.Wake");
    EXPECT_EQ(got[1], "A.Enable");
    EXPECT_EQ(got[2], "A.Start");
    EXPECT_LT(journal().indexOf("A.Start"), journal().indexOf("A.Update"));
    EXPECT_LT(journal().indexOf("A.PhysicsStep"), journal().lines.size());
    // Start ran once, while Update and LateUpdate ran in both frames.
    EXPECT_EQ(journal().count("A.Update"), 2u);
    EXPECT_EQ(journal().count("A.LateUpdate"), 2u);
    EXPECT_EQ(journal().count("A.Start"), 1u);
}

TEST_F(LifecycleTest, SwitchingAParentFiresTheHooksOfItsDescendants) {
    HookRecorder& parent = make("Parent");
    HookRecorder& child = make("Child", &parent.transform());
    HookRecorder& hiddenChild = make("Hidden", &parent.transform());
    // Switched off by its own flag, so it must stay silent when the parent is switched below.
    hiddenChild.gameObject().setActive(false);
    frame();
    journal().lines.clear();

    parent.gameObject().setActive(false);
    // The hooks fire inside setActive, parent first, without waiting for a frame.
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"Parent.Disable", "Child.Disable"}));
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    // The child keeps its own flag when a parent goes off; activeInHierarchy also takes the
    // parents into account.
    EXPECT_TRUE(child.gameObject().activeSelf());
    frame();
    EXPECT_EQ(journal().count("Child.Update"), 0u);

    journal().lines.clear();
    parent.gameObject().setActive(true);
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"Parent.Enable", "Child.Enable"}));
    EXPECT_FALSE(hiddenChild.gameObject().activeInHierarchy());
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstSwitchedOn) {
    // Construction holds the hooks back, so the object can be switched off before it has woken.
    scene.beginConstruction();
    HookRecorder& a = make("Late");
    a.gameObject().setActive(false);
    scene.endConstruction();
    frame();
    EXPECT_TRUE(journal().lines.empty());
    // Wake and Enable come within this call; Start is left to the next frame.
    a.gameObject().setActive(true);
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"Late.Wake", "Late.Enable"}));
    frame();
    EXPECT_EQ(journal().count("Late.Start"), 1u);
}

TEST_F(LifecycleTest, ConstructionWakesEveryObjectBeforeAnyStart) {
    scene.beginConstruction();
    HookRecorder& a = make("A");
    make("B", &a.transform());
    scene.endConstruction();
    // Each object gets Wake and Enable together before the next one wakes, the parent ahead of its
    // child.
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"A.Wake", "A.Enable", "B.Wake", "B.Enable"}));
    frame();
    EXPECT_LT(journal().indexOf("B.Enable"), journal().indexOf("A.Start"));
}

TEST_F(LifecycleTest, DisabledComponentsWakeButDoNotStartOrUpdate) {
    scene.beginConstruction();
    HookRecorder& a = make("A");
    // This switches off the component and not its object, which is why Wake still comes while
    // Enable, Start and Update do not.
    a.setEnabled(false);
    scene.endConstruction();
    frame();
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"A.Wake"}));
    a.setEnabled(true);
    frame();
    EXPECT_EQ(journal().count("A.Enable"), 1u);
    EXPECT_EQ(journal().count("A.Start"), 1u);
    EXPECT_EQ(journal().count("A.Update"), 1u);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
    HookRecorder& a = make("A");
    make("Child", &a.transform());
    // These handles do not keep their targets alive: they read as false once the object is gone,
    // so they can be tested after the destruction.
    Ref<GameObject> handle(&a.gameObject());
    Ref<HookRecorder> comp(&a);
    frame();
    scene.destroy(a.gameObject());
    scene.destroy(a.gameObject());  // twice is harmless
    EXPECT_TRUE(handle);            // still there until the frame ends
    frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(comp);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_EQ(journal().count("A.Destroy"), 1u);
    EXPECT_EQ(journal().count("Child.Destroy"), 1u);
    // Children go first, so a child's Destroy hook runs ahead of its parent's.
    EXPECT_LT(journal().indexOf("Child.Destroy"), journal().indexOf("A.Destroy"));
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestructionUsesGameTime) {
    HookRecorder& a = make("A");
    Ref<GameObject> handle(&a.gameObject());
    scene.destroy(a.gameObject(), 0.5f);
    // 20 frames are 0.33 s of game time, short of the 0.5 s delay.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(handle);
    engine.time().setTimeScale(0);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(handle) << "paused game time holds a delayed destruction back";
    engine.time().setTimeScale(1);
    // 12 more frames bring the game time to 32 / 60 = 0.53 s, past the delay; the 60 paused frames
    // added nothing.
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    // Made ahead of "Fine", whose update must still run in the frame where this one fails.
    scene.createObject("Broken").addComponent<FailingComponent>();
    make("Fine");
    frame();
    EXPECT_TRUE(engine.log().contains("FailingComponent.OnUpdate on 'Broken' failed: broken on purpose", LogLevel::Error));
    EXPECT_EQ(journal().count("Fine.Update"), 1u);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneChange) {
    HookRecorder& kept = make("Kept");
    HookRecorder& gone = make("Gone");
    Ref<HookRecorder> keptRef(&kept), goneRef(&gone);
    // Has to come before the scene is replaced; "Gone" has no such mark and goes with the old
    // scene.
    engine.dontDestroyOnLoad(kept.gameObject());
    frame();
    engine.replaceActiveScene("Next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    // The same object lives on at the same address; it is not made anew.
    EXPECT_EQ(engine.find("Kept"), &kept.gameObject());
    frame();
    EXPECT_EQ(journal().count("Kept.Update"), 2u);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    make("A");
    engine.time().setTimeScale(0);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(journal().count("A.PhysicsStep"), 0u);
    EXPECT_EQ(journal().count("A.Update"), 30u);
    EXPECT_DOUBLE_EQ(engine.time().time(), 0.0);
    // 30 frames of 1/60 s add up to 0.5 s of unscaled time, while game time stays at zero.
    EXPECT_NEAR(engine.time().unscaledTime(), 0.5, 1e-6);
    engine.time().setTimeScale(1);
    journal().lines.clear();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(journal().count("A.PhysicsStep"), 50u);  // one second of 0.02 s steps
}

}  // namespace

namespace {

// Looks at another object while its own scene unloads.
struct UnloadWatcher : Component {
    Ref<GameObject> other;
    // Not owned, and used without a check, so it must be set before the component is destroyed.
    std::vector<bool>* seen = nullptr;
    // Records whether the other object still exists at the moment this one is destroyed.
    void OnDestroy() override { seen->push_back(static_cast<bool>(other)); }
};

TEST(SceneUnload, RootsGoInOrderAndEarlierOnesReadAsGoneToLaterHooks) {
    // Outlives the engine: the last watcher's hook runs when the engine goes.
    std::vector<bool> seen;
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Scene& scene = engine.activeScene();
    GameObject& first = scene.createObject("First");
    GameObject& second = scene.createObject("Second");
    GameObject& third = scene.createObject("Third");
    auto& a = first.addComponent<UnloadWatcher>();
    auto& b = second.addComponent<UnloadWatcher>();
    auto& c = third.addComponent<UnloadWatcher>();
    a.other = &third;  // still there when the first goes
    b.other = &first;  // already gone
    c.other = &second;
    for (UnloadWatcher* w : {&a, &b, &c}) w->seen = &seen;
    engine.runFrame(1.0f / 60.0f);
    scene.unloadAll();
    // First still sees Third; Second finds First gone, and Third finds Second gone.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_TRUE(scene.components().empty());
    // The scene is usable again after its unload.
    scene.createObject("Next").addComponent<UnloadWatcher>().seen = &seen;
    // One object, not four: the unload left nothing behind to be counted.
    EXPECT_EQ(scene.objectCount(), 1u);
    EXPECT_EQ(scene.components().size(), 1u);
}

}  // namespace
