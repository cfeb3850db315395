// The camera rig keeps the character in view on the real levels: turned at the start of
// Levels 12, 15, 18 and 22 the first sign's post comes between the camera and the
// character; the camera stands in front of the post, with nothing solid or opaque
// between it and the character, and eases back out once the way is clear.
#include "game/player/FreeLookCam.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/LevelShots.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

// Where a segment from a to b passes a vertical axis at (x, z): the horizontal distance.
float horizontalDistance(Vec3 a, Vec3 b, Vec3 axis) {
    Vec2 p(axis.x, axis.z), s(a.x, a.z), e(b.x, b.z);
    Vec2 d = e - s;
    float t = std::clamp(glm::dot(p - s, d) / std::max(glm::dot(d, d), 1e-6f), 0.0f, 1.0f);
    return glm::length(s + d * t - p);
}

// Whether the segment crosses the box.
bool crosses(const Bounds& b, Vec3 from, Vec3 to) {
    Vec3 d = to - from;
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (from[i] < b.min()[i] || from[i] > b.max()[i]) return false;
            continue;
        }
        float u = (b.min()[i] - from[i]) / d[i], v = (b.max()[i] - from[i]) / d[i];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

class CameraInFrontOfAPost : public testing::TestWithParam<const char*> {};

TEST_P(CameraInFrontOfAPost, TheCameraStandsInFrontOfTheFirstSignsPostAndEasesBackOut) {
    const std::string level = GetParam();
    ScenePlay play(level, BR_ASSET_DIR, levelPictureDisplay());
    ASSERT_TRUE(play.loaded());
    play.script("0.0 pad connect 0\n");
    play.seconds(1.0f);
    Engine& e = play.engine();
    GameObject* character = e.findWithTag("Player");
    auto& rig = *e.find("FreeLookCameraRig")->getComponent<FreeLookCam>();
    const float rest = rig.clearance().restDistance();
    EXPECT_NEAR(rig.clearance().distance(), rest, 1e-3f) << "at the start the way is clear: the character's own "
                                                            "collider and the sign's trigger volume do not count";
    GameObject* post = play.find("Founder/Post");
    ASSERT_NE(post, nullptr);
    GameObject& pivot = *rig.m_Pivot;
    auto restPlace = [&] { return pivot.transform().transformPoint(Vec3(0, 0.9f, -5.2f)); };
    auto postBetween = [&] { return horizontalDistance(pivot.transform().position(), restPlace(), post->transform().position()) < 0.15f; };

    // Turn right with the stick, as a player does, until the post stands in the way.
    play.script("0.0 pad axis 0 rightx 1\n");
    int turned = 0;
    while (!postBetween() && turned < 400) {
        play.frames(1);
        ++turned;
    }
    play.script("0.0 pad axis 0 rightx 0\n");
    play.frames(2);
    ASSERT_TRUE(postBetween()) << "turned " << turned << " frames without the post coming between";

    Vec3 lens = Camera::main(e)->transform().position();
    Vec3 from = pivot.transform().position();
    Vec3 middle = character->transform().position() + Vec3(0, 0.65f, 0);
    EXPECT_LT(rig.clearance().distance(), rest - 0.5f) << "pulled in";
    EXPECT_LT(glm::length(lens - from), horizontalDistance(from, from, post->transform().position()) - 0.09f)
        << "the lens is on the character's side of the post";
    // Nothing solid on the line of sight, and whatever is drawn on it is faded.
    auto& physics = e.services().get<PhysicsWorld>();
    physics.queriesHitTriggers = false;
    RaycastHit hit;
    Vec3 shortOf = middle + glm::normalize(lens - middle) * 0.45f;
    bool blocked = physics.linecast(lens, shortOf, &hit);
    EXPECT_FALSE(blocked) << "the line of sight meets " << (blocked ? hit.collider->gameObject().name() : "");
    physics.queriesHitTriggers = true;
    GameObject& sign = *post->transform().parentObject();
    for (MeshRenderer* r : sign.getComponentsInChildren<MeshRenderer>())
        if (crosses(r->worldBounds(), lens, shortOf)) {
            EXPECT_LE(rig.clearance().fadeOf(*r), 0.5f) << r->gameObject().name() << " covers the character";
        }
    // The character is on the screen.
    Camera* cam = Camera::main(e);
    Vec4 clip = cam->projectionMatrix(16.0f / 9.0f) * cam->viewMatrix() * Vec4(middle, 1);
    Vec2 ndc = Vec2(clip) / clip.w;
    EXPECT_GT(clip.w, 0);
    EXPECT_LT(std::abs(ndc.x), 0.9f);
    EXPECT_LT(std::abs(ndc.y), 0.9f);
    levelPicture(play, fmt::format("{}_camera_in_front_of_the_post.png", level));

    // Turned on past the sign, the camera goes back out, gently.
    play.script("0.0 pad axis 0 rightx 1\n0.5 pad axis 0 rightx 0\n");
    float before = rig.clearance().distance();
    play.seconds(0.6f);
    ASSERT_FALSE(postBetween());
    EXPECT_GT(rig.clearance().distance(), before);
    EXPECT_LT(rig.clearance().distance(), rest - 0.05f) << "eased out, not jumped back";
    play.seconds(2.5f);
    EXPECT_NEAR(rig.clearance().distance(), rest, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(CameraPlay, CameraInFrontOfAPost, testing::Values("Level12", "Level15", "Level18", "Level22"));

}  // namespace
