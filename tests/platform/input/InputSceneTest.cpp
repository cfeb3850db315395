/*
 * Checks that touch controls described in a scene file become working components with the values
 * given there. The test writes a small scene into a temporary folder, installs the asset module on
 * that folder, registers the input component types and loads the scene by name. It then looks the
 * objects up and compares their fields with the JSON.
 */
#include "InputTestSupport.h"
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

TEST(InputScene, TouchControlsComeFromTheSceneFile) {
    // The random suffix keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("br-touch-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(root / "scenes/Touch.scene.json") << R"({"objects": [
        {"name": "TouchControls", "components": [{"type": "TouchManager", "controlsEnabled": false, "enableControlsOnTouch": true}],
         "children": [
           {"name": "Stick", "components": [{"type": "TouchStick", "area": [0, 0.3, 0.45, 0.7], "radius": 0.1}]},
           {"name": "Look", "components": [{"type": "TouchLookArea"}]},
           {"name": "Jump", "components": [{"type": "TouchButton"}]},
           {"name": "Pause", "components": [{"type": "TouchButton", "target": "RightCommand", "label": "Pause",
                                              "center": [0.95, 0.06], "radius": 0.05}]}]}]})";
    {
        // The inner block destroys the engine before its folder is deleted below.
        InputFixture f;
        // Has to come before the load, because the scene names its components by these registered
        // types.
        registerInputComponents(installAssets(f.engine, root));
        ASSERT_TRUE(f.engine.scenes().loadSceneNow("Touch"));
        TouchManager* tm = f.input.touchManager();
        ASSERT_NE(tm, nullptr);
        EXPECT_EQ(&tm->gameObject(), f.engine.find("TouchControls"));
        EXPECT_FALSE(tm->areControlsEnabled());
        EXPECT_TRUE(tm->enableControlsOnTouch);
        auto* pause = f.engine.find("TouchControls/Pause")->getComponent<TouchButton>();
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->target, InputControlType::RightCommand);
        EXPECT_EQ(pause->label, "Pause");
    }
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a folder that cannot be deleted
    // does not fail the test.
    fs::remove_all(root, ec);
}

}  // namespace
