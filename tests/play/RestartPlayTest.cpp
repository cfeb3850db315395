// Long sessions: restarting a level again and again leaves nothing behind.
#include "platform/input/InputSystem.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

namespace {

// A snapshot of how many devices and setup handlers the input system holds, taken after the first
// load and again after six restarts, so the two can be compared.
struct DeviceCounts {
    size_t devices;
    size_t handlers;
};

DeviceCounts counts(ScenePlay& play) {
    auto& input = play.engine().services().get<InputSystem>();
    return {input.devices().size(), input.setupHandlerCount()};
}

TEST(RestartPlay, RestartsKeepTheInputDevicesOfTheFirstLoad) {
    ScenePlay play("Level1");
    ASSERT_TRUE(play.loaded());
    play.seconds(1);
    // The baseline already includes what the first load registered.
    DeviceCounts first = counts(play);
    EXPECT_GE(first.devices, 1u) << "the character's keyboard device";
    for (int i = 0; i < 6; ++i) {
        play.script("0.0 key down R\n0.05 key up R\n");
        play.seconds(1.5f);  // the fade, then the reload
        ASSERT_EQ(play.engine().scenes().activeSceneName(), "Level1");
    }
    DeviceCounts last = counts(play);
    // Equality catches both directions: one device left behind per restart would give
    // first.devices + 6, and a lost one would give fewer.
    EXPECT_EQ(last.devices, first.devices);
    EXPECT_EQ(last.handlers, first.handlers);
}

}  // namespace
