// The distant scenery of every level, the hub and the menu: there, out of reach (no
// collider, 120 to 400 m away and kept centred under the camera as it moves), three
// draws at most, and no part in the shadows.
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkySystem.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> scenesWithBackdrops() {
    std::vector<std::string> out = {"Menu", "Hub"};
    std::regex name("Level([0-9]+)\\.scene\\.json");
    for (auto& e : fs::directory_iterator(fs::path(BR_ASSET_DIR) / "scenes")) {
        std::string file = e.path().filename().string();
        if (std::regex_match(file, name)) out.push_back(file.substr(0, file.find('.')));
    }
    std::sort(out.begin() + 2, out.end(),
              [](const std::string& a, const std::string& b) { return std::stoi(a.substr(5)) < std::stoi(b.substr(5)); });
    return out;
}

float horizontal(Vec3 v) { return glm::length(Vec2(v.x, v.z)); }

class Backdrop : public testing::TestWithParam<std::string> {};

TEST_P(Backdrop, StandsOutOfReachUnderTheCameraWithoutCollidersOrShadows) {
    ScenePlay play(GetParam());
    ASSERT_TRUE(play.loaded());
    auto* sky = play.engine().activeScene().findObjectOfType<SkySystem>();
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(sky->scenery) << "the sky system has no distant scenery";
    GameObject& scenery = *sky->scenery;

    EXPECT_TRUE(scenery.getComponentsInChildren<Collider>(true).empty()) << "the scenery can be touched";
    auto renderers = scenery.getComponentsInChildren<MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    EXPECT_LE(renderers.size(), 3u) << "more than three draws";
    for (MeshRenderer* r : renderers) {
        EXPECT_FALSE(r->castShadows) << r->gameObject().name();
        EXPECT_FALSE(r->receiveShadows) << r->gameObject().name();
        // Out on the horizon: apart from a sea's flat water, nothing nearer than 100 m.
        Mesh* mesh = r->gameObject().getComponent<MeshFilter>()->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        float nearest = 1e9f, farthest = 0, highest = -1e9f;
        for (Vec3 v : mesh->vertices()) {
            farthest = std::max(farthest, horizontal(v));
            if (v.y > 0.5f) nearest = std::min(nearest, horizontal(v));
            highest = std::max(highest, v.y);
        }
        EXPECT_LE(farthest, 430.f) << r->gameObject().name() << " reaches past the fog's end";
        if (highest > 0.5f) {
            EXPECT_GE(nearest, 100.f) << r->gameObject().name() << " rises within reach";
        }
    }

    // It follows the camera across the ground, and keeps its height.
    float height = scenery.transform().position().y;
    play.seconds(1.0f);
    Camera* cam = Camera::main(play.engine());
    ASSERT_NE(cam, nullptr);
    cam->transform().setPosition(cam->transform().position() + Vec3(37, 0, -21));
    play.frames(2);
    Vec3 eye = cam->transform().position();
    Vec3 at = scenery.transform().position();
    EXPECT_LT(horizontal(at - eye), 1.0f) << "the scenery is not centred under the camera";
    EXPECT_FLOAT_EQ(at.y, height);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Backdrop, testing::ValuesIn(scenesWithBackdrops()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
