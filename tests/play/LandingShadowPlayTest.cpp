// The landing shadow as a player sees it in Level1 with the first-run options (quality
// 2, no shadows): through a whole jump, the ground straight below the character is
// darker than the ground around it, and the darkest ground is the spot below it, not one
// beside it. Looked at from the player's seat (the level's camera) and from the side (a
// camera of the test's own, where a shadow thrown sideways would show).
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 320, kHeight = 180;

float luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

enum class Seat { Player, Side };

class LandingShadowPlay : public ::testing::TestWithParam<Seat> {
protected:
    ScenePlay play{"Level1", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}, levelRunOptions()};
    RenderService& render() { return play.engine().services().get<RenderService>(); }
    GameObject& player() { return *play.engine().findWithTag("Player"); }

    // Mean brightness of the 3 x 3 pixels where a world point is drawn by `camera`.
    float brightnessAt(const ScreenPixels& picture, Camera& camera, Vec3 world) {
        Vec3 s = camera.worldToScreenPoint(world, kWidth, kHeight);
        int x = static_cast<int>(s.x), y = kHeight - 1 - static_cast<int>(s.y);
        float sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) sum += luminance(picture.at(x + dx, y + dy));
        return sum / 9;
    }
};

TEST_P(LandingShadowPlay, TheGroundStraightBelowAnAirborneCharacterIsDarkerThroughoutAJump) {
    ASSERT_TRUE(play.loaded());
    EXPECT_EQ(render().quality().qualityLevel(), 2) << "a first run's preset";
    EXPECT_EQ(render().quality().shadows(), ShadowQuality::Disable) << "a first run has no real shadows";
    play.seconds(1.0f);
    auto* control = player().getComponent<SimpleCharacterControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->m_isGrounded) << "standing at the start";
    const Vec3 start = player().transform().position();
    const float ground = start.y;

    Camera* camera = Camera::main(play.engine());
    // Along the ground across the picture: the level's camera looks along +Z, so across
    // is X; the side camera looks along -X, so across is Z.
    Vec3 across(1, 0, 0);
    if (GetParam() == Seat::Side) {
        GameObject& eye = play.engine().activeScene().createObject("Test Eye");
        Vec3 at = start + Vec3(4, 1.5f, 0);
        eye.transform().setPosition(at);
        eye.transform().setRotation(math::lookRotation(start + Vec3(0, 0.5f, 0) - at));
        camera = &eye.addComponent<Camera>();
        camera->depth = 10;
        across = Vec3(0, 0, 1);
    }
    ASSERT_NE(camera, nullptr);

    play.script("0.00 key down Space\n0.15 key up Space\n");
    int seen = 0, darker = 0, underneath = 0;
    std::string firstFault;
    float highest = 0;
    for (int f = 0; f < 120; ++f) {
        play.frames(1);
        Vec3 at = player().transform().drawnPosition();
        float height = at.y - ground;
        highest = std::max(highest, height);
        if (control->m_isGrounded && f > 10) break;
        if (height < 0.3f) continue;  // the feet still cover the spot below
        ++seen;
        ScreenPixels picture = render().readScreen();
        Vec3 below(at.x, ground, at.z);
        float under = brightnessAt(picture, *camera, below);
        float left = brightnessAt(picture, *camera, below - across);
        float right = brightnessAt(picture, *camera, below + across);
        if (under < 0.85f * std::min(left, right)) ++darker;
        else if (firstFault.empty())
            firstFault = fmt::format("at {:.2f} m up: below {:.3f}, 1 m to the sides {:.3f} and {:.3f}", height, under, left, right);
        // The darkest ground along the line across the picture is the spot below.
        float darkest = 2, offset = 0;
        for (float d = -1.5f; d <= 1.51f; d += 0.1f) {
            float b = brightnessAt(picture, *camera, below + across * d);
            if (b < darkest) darkest = b, offset = d;
        }
        if (std::fabs(offset) <= 0.25f) ++underneath;
        else if (firstFault.empty()) firstFault = fmt::format("at {:.2f} m up the darkest ground is {:.1f} m to the side", height, offset);
    }
    EXPECT_EQ(darker, seen) << "frames where the spot below is darker than the ground beside it; first fault " << firstFault;
    EXPECT_EQ(underneath, seen) << "frames where the darkest ground is below the character; first fault " << firstFault;
    EXPECT_GT(highest, 1.0f) << "a full jump";
    EXPECT_GE(seen, 20) << "frames looked at in the air";
}

INSTANTIATE_TEST_SUITE_P(Seats, LandingShadowPlay, ::testing::Values(Seat::Player, Seat::Side),
                         [](const auto& info) { return info.param == Seat::Player ? "FromThePlayersSeat" : "FromTheSide"; });

}  // namespace
