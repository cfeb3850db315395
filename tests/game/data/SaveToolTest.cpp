// button-rush-save on the reference files: what it shows, and that writing what it
// showed gives the same file back.
#include "support/TempFolder.h"

#include "game/data/SaveTool.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

std::string fixturePath(const std::string& name) { return std::string(BR_TEST_FIXTURES) + "/nrbf/" + name; }

// The status values checked in these tests are 0 for success, 1 for a file or JSON that is
// refused, and 2 for wrong arguments.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool inside the test process, with strings in place of the standard streams. The
// callback is how the tool asks where the player's save is; a test that passes no playerSave fails
// if the tool asks, so a named file must never lead it there.
ToolRun tool(std::vector<std::string> args, const std::string& input = "", const std::string& playerSave = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runSaveTool(args, in, out, err, [&] {
        if (playerSave.empty()) ADD_FAILURE() << "asked for the player's save";
        return playerSave;
    });
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(SaveTool, ShowsEveryReferenceFileAndWritesItBackIdentically) {
    // The expected text is compact JSON with the keys in the tool's order. New game and null lists
    // are separate cases because an empty list and a null one are different bytes in the file and
    // must stay apart as [] and null.
    const struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"save_progress.dat", R"({"class":"GameData","levelcomplete":7,"CurrentLevel":3,"tutorialComplete":true,"LevelsData":[)"
                              R"({"id":1,"displaySeconds":5.0,"displayMinutes":1.0,"datebeat":"2024-03-05"},)"
                              R"({"id":2,"displaySeconds":42.0,"displayMinutes":0.0,"datebeat":"2024-03-06"},)"
                              R"({"id":3,"displaySeconds":0.0,"displayMinutes":12.0,"datebeat":"2025-12-31"}],)"
                              R"("SkinSave":[{"id":0,"Unlock":true},{"id":10,"Unlock":false},{"id":20,"Unlock":true}]})"},
        {"save_new_game.dat",
         R"({"class":"GameData","levelcomplete":1,"CurrentLevel":1,"tutorialComplete":false,"LevelsData":[],"SkinSave":[]})"},
        {"save_null_lists.dat",
         R"({"class":"GameData","levelcomplete":2,"CurrentLevel":2,"tutorialComplete":true,"LevelsData":null,"SkinSave":null})"},
        {"gamesave_fresh.dat", R"({"class":"GameSave","LevelData":null,"Playedhours":0,"Playedminutes":0,"Playedsecs":0})"},
        {"settings_default.dat",
         R"({"class":"GameOptionManager+GameSettings","Graphics":2,"ShadowType":0,"masterVolumen":0.0,"musicVolumen":0.0,"effectsVolumen":0.0})"},
        {"settings_custom.dat",
         R"({"class":"GameOptionManager+GameSettings","Graphics":0,"ShadowType":1,"masterVolumen":-20.0,"musicVolumen":-5.5,"effectsVolumen":0.0})"},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        const ToolRun shown = tool({"show", fixturePath(c.file)});
        ASSERT_EQ(shown.status, 0) << c.file << shown.err;
        // Parsing and dumping again removes the tool's spacing. The ordered type keeps the keys as
        // they were printed, where plain nlohmann::json would sort them and hide a changed order.
        EXPECT_EQ(nlohmann::ordered_json::parse(shown.out).dump(), c.expected) << c.file;

        const std::string target = dir.file(c.file);
        // The shown text goes back in unedited, so anything that show drops or rounds turns up as
        // a byte difference from the fixture.
        const ToolRun written = tool({"write", target}, shown.out);
        ASSERT_EQ(written.status, 0) << c.file << written.err;
        EXPECT_EQ(readFileBytes(target), readFileBytes(fixturePath(c.file))) << c.file;
    }
}

TEST(SaveTool, DamagedFilesAndBadJsonAreClearErrors) {
    // A missing file is reported like a damaged one: status 1, its path in the error, and nothing
    // on standard output that could be taken for a record.
    for (const char* file : {"save_truncated.dat", "not_a_stream.dat", "root_is_string.dat", "no_such_file.dat"}) {
        const ToolRun r = tool({"show", fixturePath(file)});
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_TRUE(r.out.empty()) << file;
        EXPECT_NE(r.err.find(fixturePath(file)), std::string::npos) << r.err;
    }

    // Most entries break a single rule. 3000000000 is above 2147483647, the largest signed 32-bit
    // value, and February 2024 has 29 days, so the 30th is no date even though it has the right
    // form.
    const struct {
        const char* json;
        const char* message;
    } bad[] = {
        {"{", "standard input is not JSON"},
        {R"({"class":"Other"})", "record.class: expected"},
        {R"({"class":"GameSave","LevelData":null,"Playedhours":0,"Playedminutes":0})", "missing \"Playedsecs\""},
        {R"({"class":"GameSave","LevelData":null,"Playedhours":0,"Playedminutes":0,"Playedsecs":0,"extra":1})", "unknown key \"extra\""},
        {R"({"class":"GameOptionManager+GameSettings","Graphics":3000000000,"ShadowType":0,"masterVolumen":0,"musicVolumen":0,"effectsVolumen":0})",
         "record.Graphics: expected a 32-bit integer"},
        {R"({"class":"GameData","levelcomplete":1,"CurrentLevel":1,"tutorialComplete":false,"SkinSave":[],)"
         R"("LevelsData":[{"id":1,"displaySeconds":0,"displayMinutes":0,"datebeat":"2024-02-30"}]})",
         "record.LevelsData[0].datebeat: expected a date"},
    };
    TempFolder dir;
    for (const auto& b : bad) {
        const ToolRun r = tool({"write", dir.file("save.dat")}, b.json);
        EXPECT_EQ(r.status, 1) << b.json;
        EXPECT_NE(r.err.find(b.message), std::string::npos) << r.err;
        // All cases share one target. It does not exist at the start, so finding it here means
        // that refused input was written anyway.
        EXPECT_FALSE(fileExists(dir.file("save.dat"))) << b.json;
    }
    // Wrong use has a status of its own: no command, write without a target, and show with two
    // files. Show with no file at all is allowed, as the next test checks.
    EXPECT_EQ(tool({}).status, 2);
    EXPECT_EQ(tool({"write"}).status, 2);
    EXPECT_EQ(tool({"show", "a", "b"}).status, 2);
}

TEST(SaveTool, ShowWithoutAFileReadsThePlayersSave) {
    const ToolRun r = tool({"show"}, "", fixturePath("save_progress.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    // The space after the colon belongs to the tool's own layout. This searches the raw output,
    // not the compact form compared in the first test.
    EXPECT_NE(r.out.find("\"levelcomplete\": 7"), std::string::npos) << r.out;
}
