// Level10: lava. The safe and fast ways are played by the level rules test; this
// one shows a player's view of the start and of the ridge over the lava (the hardest
// spot), into the test's data folder, and to BR_LEVEL_SHOTS when
// that names a folder.
#include "game/level/LevelController.h"
#include "platform/render/RenderService.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

void picture(ScenePlay& play, const std::string& file) {
    std::string path = (play.dataDir() / file).string();
    play.engine().services().get<RenderService>().captureScreenshot(path);
    play.frames(1);
    if (const char* shots = std::getenv("BR_LEVEL_SHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(shots) / file, std::filesystem::copy_options::overwrite_existing);
}

TEST(Level10Play, PicturesOfTheStartAndOfTheRidgeOverTheLava) {
    bool shots = std::getenv("BR_LEVEL_SHOTS") != nullptr;
    ScenePlay play("Level10", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, shots ? 1280 : 640, shots ? 720 : 360},
                   [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    picture(play, "level10_start.png");
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0, 3.85f, 45.0f));
    RouteFollower follower(play, [&] { return p; });
    EXPECT_TRUE(follower.follow({{{0, 3.8f, 47.5f}, false, 0.3f}}, 3));
    play.frames(10);
    picture(play, "level10_ridge.png");
    if (shots)  // the spike lane over the lava, for a level designer's look
        for (auto [file, at] : {std::pair{"level10_lane.png", Vec3(0, 1.05f, 14)}}) {
            p->transform().setPosition(at);
            play.seconds(1.0f);
            picture(play, file);
        }
    // A first run has no save file yet, which the level's save component reports.
    for (auto& l : play.engine().log().captured()) EXPECT_TRUE(l.level != LogLevel::Error || l.text == "File not found") << l.text;
}

}  // namespace
