#include "support/ScenePlay.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildScenes, EachRunsASecondWithoutErrors) {
    ScenePlay probe("");
    auto names = probe.engine().scenes().sceneNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ScenePlay play(name);
        ASSERT_TRUE(play.loaded());
        play.script("0.1 key down Space\n0.3 key up Space\n");
        play.seconds(1);
        // A first run has no save file yet, which the level's save component reports.
        EXPECT_EQ(play.unexpectedErrors(), "");
        EXPECT_EQ(play.engine().scenes().activeSceneName(), name);
    }
}

}  // namespace
