/*
 * Loads scene and template files from the fixture folder through a headless engine and checks the
 * live objects, the log and the reported faults. HookRecorder components do the observing: their
 * fields show what was read from the file, and their hooks write lines to a journal that shows
 * what ran and in which order. Tests load with loadSceneNow when they need the scene at once, and
 * step frames by hand where starts, queued loads or background loads have to happen. The journal
 * outlives a single test, so it is emptied before each one. Faulty files are tried both by loading
 * them and by checkSceneFile, which returns a list of faults.
 */
#include "platform/assets/AssetModule.h"
#include "platform/assets/FileSceneBuilder.h"
#include "platform/assets/SceneWriter.h"
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

namespace {

class SceneFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The journal is reached through a free function and not owned by the fixture, so lines
        // from an earlier test would otherwise be counted in this one.
        journal().lines.clear();
        registerTestComponents(installAssets(engine, BR_TEST_FIXTURES));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(1.0f / 60.0f);
    }
    // Inactive objects are found too, which the sleeper needs. The result is null when the path
    // matches nothing or the object has no HookRecorder.
    HookRecorder* recorder(const std::string& path) {
        GameObject* g = engine.activeScene().findIncludingInactive(path);
        return g ? g->getComponent<HookRecorder>() : nullptr;
    }
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
};

TEST_F(SceneFileTest, ASceneLoadsWithItsFieldsAndWakesBeforeAnyStart) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Small"));
    EXPECT_EQ(engine.scenes().activeSceneName(), "Small");
    HookRecorder* root = recorder("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->counter, 7);
    EXPECT_EQ(root->mood, Mood::Busy);
    EXPECT_EQ(root->gameObject().tag(), "Respawn");
    EXPECT_NEAR(root->transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(root->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(recorder("Root/Sleeper")->gameObject().activeSelf());
    // Starts wait for a frame, so the order of hooks can be judged only after one has run.
    frames(1);
    // Every active object has woken before the first start; the sleeper has not woken.
    EXPECT_LT(journal().indexOf("child.Enable"), journal().indexOf("root.Start"));
    EXPECT_EQ(journal().count("sleeper.Wake"), 0u);
}

TEST_F(SceneFileTest, TemplateInstancesReferToTheirOwnCopies) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Refs"));
    HookRecorder* pad1 = recorder("Pad 1");
    HookRecorder* pad2 = recorder("Pad 2");
    ASSERT_TRUE(pad1 && pad2);
    // The references were written once in the template, so each instance must point at its own
    // child and its own component, not at the template's or its neighbour's.
    EXPECT_EQ(pad1->other.get(), &pad1->transform().find("Spark")->gameObject());
    EXPECT_EQ(pad1->partner.get(), pad1);
    EXPECT_EQ(pad2->partner.get(), pad2);
    // The instance's overrides win over the template's values.
    EXPECT_FLOAT_EQ(pad1->speed, 2.0f);
    EXPECT_FLOAT_EQ(pad2->speed, 9.0f);
    // This override points out of the instance, to an object of the scene, in place of the
    // template's own Spark.
    EXPECT_EQ(pad2->other.get(), &recorder("Controller")->gameObject());
    EXPECT_NEAR(pad2->transform().find("Spark")->position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(pad2->transform().position().x, -5.0f, 1e-5f);

    HookRecorder* ctl = recorder("Controller");
    ASSERT_EQ(ctl->targets.size(), 3u);
    EXPECT_EQ(ctl->targets[0].get(), &pad1->gameObject());
    EXPECT_EQ(ctl->targets[1].get(), &pad2->transform().find("Spark")->gameObject());
    // An empty entry keeps its place in the list: the size is still 3 and the last reference is
    // null.
    EXPECT_FALSE(ctl->targets[2]);
    EXPECT_NEAR(ctl->tint.g, 128.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(ctl->offset.z, -1.0f, 1e-6f);
}

TEST_F(SceneFileTest, ListenerListsFromTheFileCallOperations) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Refs"));
    HookRecorder* ctl = recorder("Controller");
    // The listener added in code holds this local by reference, which is fine because the ping is
    // invoked while the test is still running.
    int calledByCode = 0;
    ctl->onPing.addListener([&] { ++calledByCode; });
    ctl->onPing.Invoke();
    EXPECT_EQ(recorder("Pad 1")->counter, 5);
    EXPECT_EQ(journal().count("pad.Say hello"), 1u);
    // Pad 2/Spark is inactive when the scene loads, as the snapshot test shows, so it is looked up
    // here with find and not with findIncludingInactive: the ping has to have switched it on.
    EXPECT_TRUE(engine.activeScene().find("Pad 2/Spark"));
    EXPECT_EQ(calledByCode, 1);
}

TEST_F(SceneFileTest, InstantiatingATemplateAtRunTime) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Small"));
    frames(1);
    // Dropping the lines from loading leaves only those of the two instantiate calls below.
    journal().lines.clear();
    GameObject* a = instantiate(TemplateRef{"Pad"}, Vec3(0, 3, 0), math::identity(), nullptr);
    GameObject* b = instantiate(TemplateRef{"Pad"});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(journal().count("pad.Wake"), 2u);  // hooks ran inside instantiate
    EXPECT_NE(a->getComponent<HookRecorder>()->other.get(), b->getComponent<HookRecorder>()->other.get());
    EXPECT_NEAR(a->transform().position().y, 3.0f, 1e-5f);
    // An unknown template gives null and an error in the log, not an exception, so callers have to
    // test the result.
    EXPECT_EQ(instantiate(TemplateRef{"Nope"}), nullptr);
    EXPECT_TRUE(engine.log().contains("no template 'Nope'", LogLevel::Error));
}

TEST_F(SceneFileTest, CopyingAnObjectRemapsItsInternalReferences) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Refs"));
    HookRecorder* pad2 = recorder("Pad 2");
    GameObject* copy = instantiate(pad2->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* c = copy->getComponent<HookRecorder>();
    // In the original, partner is the component itself. In the copy it must be the copy's
    // component, or changes through it would reach back into Pad 2.
    EXPECT_EQ(c->partner.get(), c);
    EXPECT_EQ(c->other.get(), pad2->other.get()) << "a reference outside the copy keeps its target";
    EXPECT_EQ(copy->name(), "Pad 2(Clone)");
    // The speed of 9 came from the scene's override, so the copy is taken from the object as it is
    // now and not from its template.
    EXPECT_FLOAT_EQ(c->speed, 9.0f);
}

TEST_F(SceneFileTest, PlainLoadsHappenAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Small"));
    engine.scenes().loadScene("Refs");
    // loadScene only queues the request, so the old scene is still the active one until the next
    // frame begins.
    EXPECT_EQ(engine.scenes().activeSceneName(), "Small");
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Refs");
    // Replacing the scene destroys the old root exactly once.
    EXPECT_EQ(journal().count("root.Destroy"), 1u);

    engine.scenes().loadScene("NoSuchScene");
    frames(1);
    // A queued load that fails leaves the running scene in place.
    EXPECT_EQ(engine.scenes().activeSceneName(), "Refs");
    EXPECT_TRUE(engine.log().contains("Scene 'NoSuchScene' couldn't be loaded", LogLevel::Error));
}

TEST_F(SceneFileTest, BackgroundLoadsReportNineTenthsThenOne) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Small"));
    auto op = engine.scenes().loadSceneAsync("Refs");
    // Held back before any frame runs, so the load can't activate the scene before the test has
    // seen it wait.
    op->allowSceneActivation = false;
    float seen = 0;
    // The loading goes on in real time while the frames are simulated, so each pass sleeps for a
    // millisecond. The cap of 600 passes makes a stuck load fail the test instead of hanging it.
    for (int i = 0; i < 600 && op->progress() < 0.9f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frames(1);
        seen = op->progress();
    }
    EXPECT_FLOAT_EQ(seen, 0.9f);
    frames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f) << "waits while activation is held back";
    EXPECT_EQ(engine.scenes().activeSceneName(), "Small");
    op->allowSceneActivation = true;
    // One frame is enough once activation is allowed, because the file has already been read.
    frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.scenes().activeSceneName(), "Refs");
}

TEST_F(SceneFileTest, AFaultySceneIsRefusedWithItsFileAndPath) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Small"));
    EXPECT_FALSE(engine.scenes().loadSceneNow("Faulty"));
    EXPECT_TRUE(engine.log().contains("scenes/Faulty.scene.json: /objects/0/components/0/countr: unknown field 'countr' of HookRecorder",
                                      LogLevel::Error));
    frames(2);
    // The refusal comes before any object of the faulty scene wakes, even with frames run
    // afterwards.
    EXPECT_EQ(journal().count("A.Wake"), 0u);
}

// A number no double holds is a fault of the file like any other bad JSON.
TEST_F(SceneFileTest, ANumberTooLargeIsBadJsonNamingTheFile) {
    EXPECT_FALSE(engine.scenes().loadSceneNow("Overflow"));
    EXPECT_TRUE(engine.log().contains("scenes/Overflow.scene.json: bad JSON", LogLevel::Error));
}

// One faulty fixture: its file name without the ending, the path of the fault inside the JSON, and
// a part of the message. A path of "/" stands for the file as a whole.
struct FaultCase {
    const char* file;
    const char* path;
    const char* message;
};

TEST_F(SceneFileTest, CheckingFilesNamesEachFault) {
    const FaultCase cases[] = {
        {"misspelt_field", "/objects/0/components/0/countr", "unknown field 'countr'"},
        {"unknown_component", "/objects/0/components/0/type", "unknown component type 'HookRecordr'"},
        {"wrong_type", "/objects/0/components/0/counter", "expected an integer, found a string"},
        {"broken_reference", "/objects/0/components/0/other", "no object #nobody"},
        {"unknown_template", "/objects/0/children/0/template", "no template 'NoSuchTemplate'"},
        {"short_vector", "/objects/0/position", "a list of 3 numbers"},
        {"bad_json", "/", "bad JSON"},
        {"number_overflow", "/", "bad JSON"},  // 1E400: no double holds it
        {"bad_override_path", "/objects/0/overrides/Sparkle", "no child 'Sparkle'"},
        {"unknown_operation", "/objects/0/components/0/onPing/0/operation", "'A' has no operation Pong"},
        {"wrong_argument", "/objects/0/components/0/onPing/0/argument", "Add on 'A' takes an int argument, found a bool"},
        {"unknown_enum", "/objects/0/components/0/mood", "expected one of Calm, Busy, Asleep"},
    };
    for (const auto& c : cases) {
        // Names the fixture in any failure below, as the rows share the same checks.
        SCOPED_TRACE(c.file);
        std::string file = std::string(BR_TEST_FIXTURES) + "/faulty/" + c.file + ".scene.json";
        auto faults = checkSceneFile(engine, file);
        // Exactly one fault is expected, so one mistake mustn't bring follow-on faults with it. A
        // mismatch ends the whole test and the later rows aren't tried.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].file, file);
        // The checker leaves the path empty for a fault of the whole file, such as bad JSON. It is
        // turned into "/" to match the table.
        EXPECT_EQ(faults[0].path.empty() ? "/" : faults[0].path, c.path);
        EXPECT_NE(faults[0].message.find(c.message), std::string::npos) << faults[0].message;
    }
    // A good file gives an empty list, which shows that the checker doesn't report faults
    // everywhere.
    EXPECT_TRUE(checkSceneFile(engine, std::string(BR_TEST_FIXTURES) + "/scenes/Refs.scene.json").empty());
}

TEST_F(SceneFileTest, SnapshotsListEveryObjectWithItsFields) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Refs"));
    Json snap = snapshotScene(engine);
    EXPECT_EQ(snap["scene"], "Refs");
    const Json* pad2 = nullptr;
    // pad2 points into snap, so snap has to stay alive and unchanged for as long as it is used.
    for (auto& o : snap["objects"])
        if (o["path"] == "Pad 2") pad2 = &o;
    ASSERT_NE(pad2, nullptr);
    EXPECT_FLOAT_EQ((*pad2)["position"][0].get<float>(), -5.0f);
    auto& fields = (*pad2)["components"][0]["fields"];
    EXPECT_EQ((*pad2)["components"][0]["type"], "HookRecorder");
    // A reference is written as text that names its target, here the object that Pad 2's override
    // points to.
    EXPECT_EQ(fields["other"], "Controller");
    EXPECT_FLOAT_EQ(fields["speed"].get<float>(), 9.0f);
    bool sparkListed = false;
    // The whole condition is worked out before it is or-ed in, so one object must match both the
    // path and the inactive state.
    for (auto& o : snap["objects"]) sparkListed |= o["path"] == "Pad 2/Spark" && o["active"] == false;
    EXPECT_TRUE(sparkListed);
}

}  // namespace
