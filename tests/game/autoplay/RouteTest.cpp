// Route files as level builders write them, and the clear word a broken one gets.
#include "game/autoplay/Route.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The first waypoint holds only `at` and so shows the defaults, here tolerance 0.4 and axis 1; the
// second gives values for the optional fields and must get them back.
TEST(Route, AWaypointKeepsEveryFieldAndTheDefaults) {
    TempFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // loadRoute opens it.
    std::ofstream(folder.file("r.json")) << R"({"waypoints": [
        {"at": [1, 2, 3]},
        {"at": [4, 5, 6], "jump": true, "tolerance": 0.6, "settle": true, "waitFor": "Traps/A/Spikes", "below": -0.3, "axis": 0, "wait": 1.5}]})";
    auto route = loadRoute(folder.file("r.json"));
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(route[0].at, Vec3(1, 2, 3));
    EXPECT_FALSE(route[0].jump);
    EXPECT_FLOAT_EQ(route[0].tolerance, 0.4f);
    EXPECT_EQ(route[0].axis, 1);
    EXPECT_TRUE(route[0].waitFor.empty());
    EXPECT_TRUE(route[1].jump);
    EXPECT_TRUE(route[1].settle);
    EXPECT_FLOAT_EQ(route[1].tolerance, 0.6f);
    EXPECT_EQ(route[1].waitFor, "Traps/A/Spikes");
    EXPECT_FLOAT_EQ(route[1].below, -0.3f);
    EXPECT_EQ(route[1].axis, 0);
    EXPECT_FLOAT_EQ(route[1].wait, 1.5f);
}

// Each text breaks one rule and is paired with a part of the expected message. Waypoints are
// counted from 1 there, so the second entry, without `at`, is waypoint 2.
TEST(Route, ABrokenFileIsRefusedWithWhatIsWrong) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"waypoints\": [", "not a JSON file"},
        {"[]", "no \"waypoints\" list"},
        {"{\"waypoints\": {}}", "no \"waypoints\" list"},
        {"{\"waypoints\": [{\"at\": [0, 0, 0]}, {\"jump\": true}]}", "waypoint 2 has no \"at\": [x, y, z]"},
        {"{\"waypoints\": [{\"at\": [0, 0]}]}", "waypoint 1 has no \"at\""},
        {"{\"waypoints\": [{\"at\": [0, \"up\", 0]}]}", "waypoint 1 has no \"at\""},
        {"{\"waypoints\": [{\"at\": [0, 0, 0], \"jump\": \"yes\"}]}", "waypoint 1 has a field of the wrong type"},
        {"{\"waypoints\": [{\"at\": [0, 0, 0], \"axis\": 3}]}", "a waypoint's axis is 0, 1 or 2"},
        {"{\"waypoints\": [{\"at\": [0, 0, 0], \"tolerance\": 0}]}", "waypoint 1 has a tolerance that is not above 0"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(folder.file("r.json"), std::ios::trunc) << c.text;
        try {
            loadRoute(folder.file("r.json"));
            // Reached only when loadRoute did not throw. An exception of a type other than
            // runtime_error leaves the loop and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("r.json"), std::string::npos) << "names the file";
        }
    }
    // A file that does not exist is the same kind of error as a broken one.
    EXPECT_THROW(loadRoute(folder.file("none.json")), std::runtime_error);
}

}  // namespace
