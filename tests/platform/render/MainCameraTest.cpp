// The main camera is looked up among the renderer's enabled cameras; what it answers must
// follow destruction, retagging, disabling and deactivation at once.
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"

#include <gtest/gtest.h>

namespace {

// The render target is none, so the lookup is tested on camera state alone and runs on machines
// without a GPU.
class MainCameraTest : public testing::Test {
protected:
    void SetUp() override {
        // installAssets hands back the registry that the render component types go into; this
        // happens before the renderer itself is installed.
        registerRenderComponents(installAssets(engine, BR_ASSET_DIR));
        installRender(engine, RenderTarget::none());
    }
    // The tag is set before the Camera component exists, so the camera already stands on an object
    // with its final tag when it is added.
    Camera& addCamera(const char* name, const char* tag) {
        GameObject& o = engine.activeScene().createObject(name);
        o.setTag(tag);
        return o.addComponent<Camera>();
    }
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
};

TEST_F(MainCameraTest, FollowsDestructionRetaggingAndDisabling) {
    Camera& first = addCamera("First", "MainCamera");
    Camera& second = addCamera("Second", "Untagged");
    EXPECT_EQ(Camera::main(engine), &first);

    first.gameObject().setTag("Untagged");
    EXPECT_EQ(Camera::main(engine), nullptr) << "retagged away";
    second.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(engine), &second) << "retagged to main";

    // Only the component is switched off: the object stays active and keeps its tag, so this is a
    // separate path from setActive below.
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(engine), nullptr) << "disabled";
    second.setEnabled(true);
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr) << "object deactivated";
    second.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(engine), &second);

    // The lookup right after destroy runs before any frame has passed, so it must not answer with
    // an object that is only waiting to be removed.
    engine.destroy(second.gameObject());
    EXPECT_EQ(Camera::main(engine), nullptr) << "destroyed, before the end of the frame";
    engine.runFrame(1.f / 60);
    EXPECT_EQ(Camera::main(engine), nullptr) << "destroyed";
    // First stayed alive and enabled throughout, so giving the tag back is enough to make it the
    // answer again.
    first.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(engine), &first);
}

TEST_F(MainCameraTest, OfTwoTaggedCamerasTheFirstInTheSceneWins) {
    // Enabled in the other order than they stand in the scene.
    Camera& later = addCamera("Later", "MainCamera");
    later.setEnabled(false);
    Camera& earlier = addCamera("Earlier", "MainCamera");
    // Moves the camera created second to the front of its siblings. A lookup that went by creation
    // order would answer Later and fail here.
    earlier.gameObject().transform().setSiblingIndex(0);
    later.setEnabled(true);
    EXPECT_EQ(Camera::main(engine), &earlier);
}

}  // namespace
