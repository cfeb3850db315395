// Scene files built to hurt the reader: deep nesting and templates that multiply. Each
// is refused with a fault naming its file; none may overflow the stack or run forever.
#include "platform/assets/AssetModule.h"
#include "platform/assets/FileSceneBuilder.h"
#include "platform/assets/JsonText.h"
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Reserving the full length up front matters at the sizes used here: 25,000 or 40,000 appends then
// grow the string without reallocating.
std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// `depth` objects each the only child of the one before.
std::string nestedChildren(int depth) {
    // The innermost "{}" is an object too, so a depth of 40 makes 41 objects. Each level adds one
    // object and one array to the JSON nesting: a depth of 60 gives 2 + 2 * 60 + 1 = 123 levels,
    // which passes the 128-level JSON limit but not the limit of 50 on objects.
    return "{\"objects\": [" + repeat("{\"name\": \"a\", \"children\": [", depth) + "{}" + repeat("]}", depth) + "]}";
}

class HostileSceneTest : public testing::Test {
protected:
    HostileSceneTest() {
        // The random suffix gives each test its own folder, so tests running side by side don't
        // write over each other's scenes.
        dir = std::filesystem::temp_directory_path() / ("br-hostile-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        std::filesystem::copy(std::string(BR_TEST_FIXTURES) + "/templates", dir / "templates", std::filesystem::copy_options::recursive);
        // The engine member is already built when this body runs. The component types have to be
        // registered before a scene that uses them is loaded.
        registerTestComponents(installAssets(engine, dir));
    }
    ~HostileSceneTest() override {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the caller gets the path.
        std::ofstream(dir / "scenes" / (name + ".scene.json")) << text;
        return (dir / "scenes" / (name + ".scene.json")).string();
    }
    // The scene is refused and the error log names its file and says why.
    void expectRefused(const std::string& name, const std::string& why) {
        EXPECT_FALSE(engine.scenes().loadSceneNow(name));
        EXPECT_TRUE(engine.log().contains("scenes/" + name + ".scene.json", LogLevel::Error)) << name;
        EXPECT_TRUE(engine.log().contains(why, LogLevel::Error)) << name << ": " << why;
    }
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    std::filesystem::path dir;
};

TEST_F(HostileSceneTest, DeepNestingIsRefusedWithItsFileAndLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        // 25,000 nested arrays under a comment key: 65 KB of brackets.
        {"DeepComment", "{\"_note\": " + repeat("[", 25000) + repeat("]", 25000) + ", \"objects\": []}",
         "nested deeper than 128 levels (line 1)"},
        {"DeepChildren", nestedChildren(40000), "nested deeper than 128 levels"},
        // Within the JSON limit, beyond the object limit.
        {"SixtyDeep", nestedChildren(60), "objects nest deeper than 50 levels"},
    };
    for (const Case& c : cases) {
        write(c.name, c.text);
        expectRefused(c.name, c.why);
    }
    // The same file goes through the checker as well, which returns faults rather than logging a
    // refusal. The ASSERT on the count guards the uses of faults[0].
    auto faults = checkSceneFile(engine, write("DeepChildren", nestedChildren(40000)));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].file.find("DeepChildren.scene.json"), std::string::npos);
    EXPECT_NE(faults[0].message.find("nested deeper than"), std::string::npos) << faults[0].message;
}

TEST_F(HostileSceneTest, ObjectsNestedWithinTheLimitsLoad) {
    write("FortyDeep", nestedChildren(40));
    EXPECT_TRUE(engine.scenes().loadSceneNow("FortyDeep"));
    // Forty named objects and the empty one at the bottom.
    EXPECT_EQ(engine.activeScene().objectCount(), 41u);
}

TEST_F(HostileSceneTest, ATemplateThatMultipliesItselfStopsAtTheLoadsBudget) {
    std::filesystem::copy_file(std::string(BR_TEST_FIXTURES) + "/faulty/self_instancing.scene.json",
                               dir / "scenes" / "SelfInstancing.scene.json");
    EXPECT_FALSE(engine.scenes().loadSceneNow("SelfInstancing"));
    EXPECT_TRUE(engine.log().contains(
        "Scene 'SelfInstancing' failed to load: templates/Thrice.json: /children/0/template: the load would make more "
        "than 20000 template instances",
        LogLevel::Error));
    EXPECT_EQ(engine.activeScene().objectCount(), 0u) << "a refused scene leaves nothing behind";
}

TEST(JsonText, BracketsInStringsDoNotCount) {
    // The limit is the deepest level allowed: the object and two arrays make exactly 3, and the
    // six brackets inside the string add nothing.
    EXPECT_FALSE(jsonTooDeepAt(R"({"a": "[[[[[[", "b": [[1]]})", 3));
    EXPECT_EQ(jsonTooDeepAt("{\n\"a\": [\n[[1]]]}", 3), 3u);
    // The escaped quote doesn't end the string, so the brackets after it are still text and the
    // depth stays at 1.
    EXPECT_FALSE(jsonTooDeepAt(R"({"a": "\"[[[["})", 1));
}

}  // namespace
