// What the level play tests share: the path of a level's route file, and a picture of
// the frame kept in the test's data folder (and in BR_LEVEL_SHOTS when that names a
// folder, for looking at a level from the player's seat). A picture waits for the
// founder's dialog to finish growing or shrinking (1.4 s each way): taken half way,
// the hint showed as a tiny box in the middle of the screen.
#pragma once

#include "platform/render/RenderService.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

// How a level is played to its completion panel in a test: no interstitial to wait for
// and a fixed seed, so a route finishes the same way on every run.
inline std::function<void(CommandLine&)> levelRunOptions(uint64_t seed = 12) {
    return [seed](CommandLine& o) {
        o.ads = "nofill";
        o.adsLatency = 0.0f;
        o.seed = seed;
    };
}

inline std::string levelRoute(const std::string& file) { return std::string(BR_ASSET_DIR) + "/scenes/" + file; }

// Pictures are taken at 1280x720 when they are kept for looking at, smaller otherwise.
inline bool levelShotsKept() { return std::getenv("BR_LEVEL_SHOTS") != nullptr; }
inline DisplaySetup levelPictureDisplay() {
    bool kept = levelShotsKept();
    return DisplaySetup{DisplaySetup::Kind::Offscreen, kept ? 1280 : 640, kept ? 720 : 360};
}

// Runs frames until the level's dialog panel is either hidden or at its full size (at
// most three seconds: a dialog that never settles still gets its picture).
inline void levelDialogSettled(ScenePlay& play) {
    for (int f = 0; f < 180; ++f) {
        GameObject* panel = play.find("Game UI/Canvas/Dialog/Panel Dialog");
        if (!panel || !panel->activeInHierarchy()) return;
        Vec3 s = panel->transform().localScale();
        if (s.x > 0.999f && s.y > 0.999f) return;
        play.frames(1);
    }
}

// Takes the picture once the dialog has settled. A run played headless switches to the
// picture display for the one frame the picture is drawn in, and back: routes are
// followed at a headless run's speed, and only the pictures pay for drawing.
inline void levelPicture(ScenePlay& play, const std::string& file) {
    levelDialogSettled(play);
    std::string path = (play.dataDir() / file).string();
    DisplaySetup was = play.display();
    bool switched = was.kind == DisplaySetup::Kind::None;
    if (switched) play.switchDisplay(levelPictureDisplay());
    play.engine().services().get<RenderService>().captureScreenshot(path);
    play.frames(1);
    if (switched) play.switchDisplay(was);
    EXPECT_TRUE(std::filesystem::exists(path)) << "no picture " << file << " (" << play.unexpectedErrors() << ")";
    if (const char* shots = std::getenv("BR_LEVEL_SHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(shots) / file, std::filesystem::copy_options::overwrite_existing);
}
