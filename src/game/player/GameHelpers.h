// The one registered sound-and-vibration helper of a playing scene, reached through
// GameHelpers::Instance(): sound objects, vibration, and the scene's camera switch.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TemplateRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class LevelController;

class GameHelpers : public Component {
public:
    // The registered instance; null when none is registered or its object is gone.
    static GameHelpers* Instance();

    TemplateRef audioSource;
    Ref<GameObject> MobilInput;
    Ref<GameObject> MainCamera;
    // The scene's level controller (a component; held by its object so this file
    // needs no level code).
    Ref<GameObject> LevelController;

    void OnWake() override;
    void OnDestroy() override;

    GameObject* CreateSound(const AssetRef<AudioClip>& clip, Vec3 position, float minPitch, float maxPitch, float volume, float range);
    GameObject* Create2DSound(const AssetRef<AudioClip>& clip, float minPitch, float maxPitch, float volume);
    GameObject* CreateSoundRange(const AssetRef<AudioClip>& clip, Vec3 position, float volume, float start, float finish);
    void Vibrate();
    void MainCameraEnable(bool action);

    static void Describe(TypeBuilder<GameHelpers>& t);

private:
    static Ref<GameHelpers>& gameInstance();
};
