/*
 * Runs the camera rig and the shared helper object inside a small play session and checks their
 * state after a known number of frames. Camera input arrives as scripted pad, mouse and key
 * events, or from a device attached to the input system, and the tests then read the rig's look
 * and tilt angles directly. Scripted events and object changes take effect only as frames are run,
 * so each test sets up, advances time and then checks. The helper tests cover which instance
 * survives scene loads and how long a sound object lives.
 */
#include "PlayerWorld.h"
#include "game/player/VirtualControllerHit.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

// Rig -> Pivot -> Camera, as the rig template lays it out.
FreeLookCam& makeRig(Scene& scene) {
    // Nothing here assigns the pivot or the camera to the rig. The first test expects FreeLookCam
    // to have found both, so the whole hierarchy, including the Camera component, is in place
    // before it is added and before construction ends.
    scene.beginConstruction();
    GameObject& rig = scene.createObject("FreeLookCameraRig");
    GameObject& pivot = scene.createObject("Pivot", &rig.transform());
    GameObject& cam = scene.createObject("Camera", &pivot.transform());
    cam.addComponent<Camera>();
    cam.transform().setLocalPosition({0, 2, -5});
    auto& look = rig.addComponent<FreeLookCam>();
    scene.endConstruction();
    return look;
}

// At 1.35 degrees a frame, 33 frames reach -44.55 and the 34th would reach -45.9, so the limit
// cuts that last step to -45.
TEST(FreeLookCam, TiltStopsAtMinus45AfterThirtyFourFrames) {
    PlayerWorld world;
    FreeLookCam& look = makeRig(world.scene());
    EXPECT_EQ(look.m_Pivot.get()->name(), "Pivot");
    EXPECT_EQ(look.m_Cam.get()->name(), "Camera");
    // SDL's right stick up is -1 on its y axis.
    world.play.script("0.0 pad connect 0\n0.0 pad axis 0 righty -1.0\n");
    world.play.frames(1);  // the pad becomes the active device
    float before = look.m_TiltAngle;
    int frames = 0;
    // The loop relies on the angle landing exactly on -45. The cap of 100 frames makes a rig that
    // never gets there fail instead of hanging. The first frame ran before the loop, hence the + 1
    // in the check after it.
    while (look.m_TiltAngle > -45.0f && frames < 100) {
        world.play.frames(1);
        ++frames;
    }
    EXPECT_NEAR(before, -1.35f, 1e-3f) << "1.35 degrees a frame at full stick";
    EXPECT_EQ(frames + 1, 34);
    // The stick is still held up for this second, so the angle must rest on the limit without
    // creeping past it or springing back.
    world.play.seconds(1);
    EXPECT_FLOAT_EQ(look.m_TiltAngle, -45.0f);
}

TEST(FreeLookCam, FindsThePlayerWhenOneAppearsAndFollowsIt) {
    PlayerWorld world;
    FreeLookCam& look = makeRig(world.scene());
    // With no player in the scene the rig must keep running without a target and stay at the
    // origin.
    world.play.frames(5);
    EXPECT_EQ(look.Target(), nullptr);
    EXPECT_EQ(look.transform().position(), Vec3(0));
    // The floor's top face is at y = 0, just below the character's start at 0.05. Without it the
    // character would fall while the rig follows.
    world.floor("Floor", {10, -0.5f, 0}, {4, 1, 4});
    auto& player = world.character({10, 0.05f, 0});
    world.play.seconds(0.5f);
    EXPECT_EQ(look.Target(), &player.gameObject());
    // The start-up snap follows almost at once.
    EXPECT_NEAR(look.transform().position().x, 10.0f, 0.05f);
}

TEST(FreeLookCam, APausedGameNeitherTurnsNorFollows) {
    PlayerWorld world;
    FreeLookCam& look = makeRig(world.scene());
    world.play.script("0.0 pad connect 0\n0.0 pad axis 0 rightx 1.0\n");
    // The angle is sampled with the stick already held, and the stick stays held through the
    // pause, so a single frame of turning in the next 30 would change the value.
    world.play.frames(2);
    float angle = look.m_LookAngle;
    world.engine().time().setTimeScale(0);
    world.play.frames(30);
    EXPECT_EQ(look.m_LookAngle, angle);
}

// A finger on a look area: it drags by a given part of the screen every tick.
class DraggingFinger : public InputDevice {
public:
    // A fraction of the screen, sent again on every update until it is changed. A test has to set
    // it back to zero to end the drag.
    Vec2 perTick{0};
    void update(uint64_t, float) override { updateLookMotion(perTick); }
};

// One drag: the frame rate, the distance in screen widths with negative meaning left, and the look
// angle it should give at 180 degrees a width, so 0.4 gives 72.
struct DragCase {
    int hz;
    float widths;
    float degrees;
};

TEST(FreeLookCam, ADragTurnsByHowFarItWentAtAnyFrameRate) {
    // About 180 degrees for a drag across the whole screen, as phone games of the kind.
    const DragCase cases[] = {{60, 1.0f, 180}, {144, 1.0f, 180}, {60, 0.4f, 72}, {144, -0.4f, -72}};
    for (const DragCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz, " << c.widths << " of the width");
        PlayerWorld world;
        world.play.setFrameTime(1.0f / static_cast<float>(c.hz));
        FreeLookCam& look = makeRig(world.scene());
        auto finger = std::make_shared<DraggingFinger>();
        world.engine().services().get<InputSystem>().attachDevice(finger);
        world.play.frames(2);
        // The same drag, spread over a quarter of a second.
        int ticks = c.hz / 4;
        // The distance per tick shrinks as the rate grows: a full width is 15 steps of 1/15 at 60
        // Hz and 36 steps of 1/36 at 144 Hz. A rig that scaled the drag by frame time as well
        // would give different angles for the two.
        finger->perTick = Vec2(c.widths / static_cast<float>(ticks), 0);
        world.play.frames(ticks);
        // Must be cleared before the extra frames. Three more ticks at 60 Hz would add 3/15 of the
        // drag, which is 36 degrees for a full width.
        finger->perTick = Vec2(0);
        world.play.frames(3);
        EXPECT_NEAR(look.m_LookAngle, c.degrees, 1.0f);
    }
}

TEST(FreeLookCam, TheMouseLooksWhileTheRightButtonIsHeldOrAfterTheLookKey) {
    PlayerWorld world;
    FreeLookCam& look = makeRig(world.scene());
    Keyboard& keys = world.engine().services().get<Keyboard>();
    world.play.frames(2);
    world.play.script("0 mouse move 0.75 0.5\n");  // no button: the cursor just moves
    world.play.frames(2);
    EXPECT_FLOAT_EQ(look.m_LookAngle, 0);
    // Mouse positions are fractions of the screen. Going from 0.75 to 0.5 is -0.25 of the width,
    // and -0.25 * 180 = -45.
    world.play.script("0 mouse down right 0.75 0.5\n0.02 mouse move 0.5 0.5\n0.04 mouse up right 0.5 0.5\n");
    world.play.frames(5);
    EXPECT_NEAR(look.m_LookAngle, -45, 0.5f) << "a quarter of the width to the left";
    EXPECT_FALSE(look.mouseLookCaptured());
    EXPECT_FALSE(keys.cursorLocked());
    // The look key captures the mouse until it is pressed again; moving up tilts up.
    world.play.script("0 key down C\n0.02 key up C\n0.04 mouse move 0.5 0.4\n");
    world.play.frames(5);
    EXPECT_TRUE(keys.cursorLocked());
    EXPECT_FALSE(keys.cursorVisible());
    // The cursor went from y 0.5 to 0.4, a tenth of the height towards the top, and tilting up is
    // negative just as with the stick.
    EXPECT_NEAR(look.m_TiltAngle, -10, 0.5f);
    // A pause lets the cursor go for the panel, and play takes it again.
    world.engine().time().setTimeScale(0);
    world.play.frames(2);
    EXPECT_FALSE(keys.cursorLocked());
    world.engine().time().setTimeScale(1);
    world.play.frames(2);
    EXPECT_TRUE(keys.cursorLocked());
    // The second press ends the capture before the mouse moves. Had it still been captured, the
    // 0.4 of a width would have added 72 degrees to the look angle checked below.
    world.play.script("0 key down C\n0.02 key up C\n0.04 mouse move 0.9 0.4\n");
    world.play.frames(5);
    EXPECT_FALSE(keys.cursorLocked());
    EXPECT_NEAR(look.m_LookAngle, -45, 0.5f);
}

TEST(FreeLookCam, TheSensitivityPreferenceScalesEveryWayOfTurning) {
    PlayerWorld world;
    // Stored before the rig is made, so the value is there whenever the rig first reads it.
    world.engine().services().get<PreferenceStore>().setFloat(FreeLookCam::kSensitivityKey, 2);
    FreeLookCam& look = makeRig(world.scene());
    world.play.script("0 mouse down right 0.5 0.5\n0.02 mouse move 0.6 0.5\n");
    world.play.frames(4);
    // A tenth of the width is 18 degrees, doubled by the preference to 36.
    EXPECT_NEAR(look.m_LookAngle, 36, 0.5f);
    // Q is the keyboard device's right stick to the left.
    auto device = std::make_shared<VirtualControllerHit>();
    world.engine().services().get<InputSystem>().attachDevice(device);
    world.play.script("0 mouse up right 0.6 0.5\n0 key down Q\n");
    world.play.frames(1);
    world.play.frames(30);
    // Twice the normal 1.35, so 2.7 degrees a frame. 31 frames run with Q down, but the keyboard
    // stick builds up gradually, so the total must lie between 25 and 31 full frames of turning:
    // from 36 down to between -31.5 and -47.7.
    float perFrame = 1.35f * 2;
    EXPECT_LT(look.m_LookAngle, 36 - 25 * perFrame);
    EXPECT_GT(look.m_LookAngle, 36 - 31 * perFrame);
}

TEST(GameHelpers, TheFirstInstanceStaysAcrossSceneLoads) {
    ScenePlay play("HelpersA", std::string(BR_TEST_FIXTURES) + "/player");
    GameHelpers* first = GameHelpers::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Helpers A");
    // The second scene brings a helper of its own. The instance from the first scene has to
    // outlive the load, and the newcomer's object has to be gone a frame later.
    ASSERT_TRUE(play.engine().scenes().loadSceneNow("HelpersB"));
    play.frames(1);
    EXPECT_EQ(GameHelpers::Instance(), first);
    EXPECT_EQ(play.engine().activeScene().findIncludingInactive("Helpers B"), nullptr) << "the second one went";
    // Once the instance's object is destroyed, the next one to wake takes over.
    play.engine().destroy(first->gameObject());
    // The destruction gets a frame to take effect before Instance() is read. From here on the
    // pointer first must not be used.
    play.frames(1);
    EXPECT_EQ(GameHelpers::Instance(), nullptr);
    // No frame runs after this load, so the new helper has to register itself while the scene is
    // loading.
    ASSERT_TRUE(play.engine().scenes().loadSceneNow("HelpersB"));
    ASSERT_NE(GameHelpers::Instance(), nullptr);
    EXPECT_EQ(GameHelpers::Instance()->gameObject().name(), "Helpers B");
}

TEST(GameHelpers, ASoundObjectLivesForItsClipAndATenthOfASecond) {
    PlayerWorld world;
    auto clip = AssetRef<AudioClip>{"audio/two_seconds.wav",
                                    world.engine().services().get<AssetDatabase>().load<AudioClip>("audio/two_seconds.wav")};
    GameObject* sound = GameHelpers::Instance()->CreateSound(clip, {1, 2, 3}, 100, 100, 0.5f, 20);
    ASSERT_NE(sound, nullptr);
    // The raw pointers dangle once the object is destroyed, while the handle turns false, so only
    // the handle is used after time has passed.
    Ref<GameObject> handle(sound);
    auto* source = sound->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(source->pitch, 1.0f) << "pitch 100 to 100 is exactly 1";
    EXPECT_FLOAT_EQ(source->maxDistance, 20.0f);
    EXPECT_EQ(sound->transform().position(), Vec3(1, 2, 3));
    // The expected lifetime is 2 + 0.1 = 2.1 s. The checks at 2.05 s and 2.15 s sit on either side
    // of it.
    world.play.seconds(2.05f);
    EXPECT_TRUE(handle);
    world.play.seconds(0.1f);
    EXPECT_FALSE(handle);
}

TEST(GameHelpers, ALowPitchKeepsTheSoundObjectUntilTheClipEnds) {
    PlayerWorld world;
    auto clip = AssetRef<AudioClip>{"audio/two_seconds.wav",
                                    world.engine().services().get<AssetDatabase>().load<AudioClip>("audio/two_seconds.wav")};
    Ref<GameObject> handle(GameHelpers::Instance()->CreateSound(clip, {0, 0, 0}, 90, 90, 1, 20));
    // At pitch 0.9 the clip needs 2.22 s; its end is not cut off.
    world.play.seconds(2.25f);
    // A lifetime that ignored pitch would have ended at 2.1 s. With it the end comes at about 2.22
    // + 0.1 = 2.32 s, between this check at 2.25 s and the next at 2.4 s.
    EXPECT_TRUE(handle);
    world.play.seconds(0.15f);
    EXPECT_FALSE(handle);
}

TEST(GameHelpers, VibrationWithoutADeviceIsAnError) {
    PlayerWorld world;
    // The helper comes from PlayerWorld's constructor, so Instance() can be used before any frame
    // has run.
    GameHelpers::Instance()->Vibrate();
    EXPECT_TRUE(world.engine().log().contains("supportsVibration false", LogLevel::Error));
}

}  // namespace
