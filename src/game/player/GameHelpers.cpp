/*
 * Keeps one instance registered across scene loads and hands it out through Instance(). OnWake
 * registers the first instance and destroys later copies, and OnDestroy clears the registration
 * only for the instance that holds it. The sound and vibration calls go on to the sound_effects
 * functions, the sounds with this component's audioSource template.
 */
#include "game/player/GameHelpers.h"

#include "game/player/FreeLookCam.h"
#include "game/player/SoundEffects.h"
#include "platform/core/Engine.h"

Ref<GameHelpers>& GameHelpers::gameInstance() {
    // The process-wide instance; a Ref reads empty once its object is destroyed.
    static Ref<GameHelpers> instance;
    return instance;
}

GameHelpers* GameHelpers::Instance() {
    // An instance whose destruction has been requested, for itself or for its object, already
    // counts as gone. OnWake depends on this: a new copy can register while the old one still
    // waits to be destroyed.
    GameHelpers* g = gameInstance().get();
    return g && !g->destroyRequested() && !g->gameObject().destroyRequested() ? g : nullptr;
}

void GameHelpers::OnWake() {
    if (GameHelpers* existing = Instance(); existing && existing != this) {
        // The first one stays; this scene's copy goes with everything on its object.
        engine().destroy(gameObject());
        return;
    }
    gameInstance().reset(this);
    engine().dontDestroyOnLoad(gameObject());
}

void GameHelpers::OnDestroy() {
    // A rejected copy comes through here too when it is destroyed. Without the comparison it would
    // clear the registration of the instance that stayed.
    if (gameInstance().get() == this) gameInstance().reset();
}

GameObject* GameHelpers::CreateSound(const AssetRef<AudioClip>& clip, Vec3 position, float minPitch, float maxPitch, float volume,
                                     float range) {
    return sound_effects::CreateSound(audioSource, clip, position, minPitch, maxPitch, volume, range);
}

GameObject* GameHelpers::Create2DSound(const AssetRef<AudioClip>& clip, float minPitch, float maxPitch, float volume) {
    return sound_effects::Create2DSound(audioSource, clip, minPitch, maxPitch, volume);
}

GameObject* GameHelpers::CreateSoundRange(const AssetRef<AudioClip>& clip, Vec3 position, float volume, float start, float finish) {
    return sound_effects::CreateSoundRange(audioSource, clip, position, volume, start, finish);
}

void GameHelpers::Vibrate() { sound_effects::Vibrate(); }

void GameHelpers::MainCameraEnable(bool action) {
    GameObject* cam = MainCamera.get();
    // An empty MainCamera and an object without the component both end in the logged error below,
    // with nothing switched.
    FreeLookCam* look = cam ? cam->getComponent<FreeLookCam>() : nullptr;
    if (!look) {
        logError("MainCameraEnable: the camera rig has no FreeLookCam");
        return;
    }
    look->setEnabled(action);
}

void GameHelpers::Describe(TypeBuilder<GameHelpers>& t) {
    t.field("audioSource", &GameHelpers::audioSource)
        .field("MobilInput", &GameHelpers::MobilInput)
        .field("LevelController", &GameHelpers::LevelController)
        .field("MainCamera", &GameHelpers::MainCamera)
        .operation("Vibrate", &GameHelpers::Vibrate)
        .operation("MainCameraEnable", &GameHelpers::MainCameraEnable);
}
