// An older sound-and-vibration component with no registration; kept for scenes that
// still carry it. GameHelpers is the one the game uses.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TemplateRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class GameState : public Component {
public:
    static inline GameState* gameInstance = nullptr;  // never set
    static inline bool pause = false;                 // never set

    int Level = 0;
    TemplateRef audioSource;
    Ref<GameObject> MobilInput;

    GameObject* CreateSound(const AssetRef<AudioClip>& clip, Vec3 position, float minPitch, float maxPitch, float volume, float range);
    GameObject* Create2DSound(const AssetRef<AudioClip>& clip, float minPitch, float maxPitch, float volume);
    GameObject* CreateSoundRange(const AssetRef<AudioClip>& clip, Vec3 position, float volume, float start, float finish);
    void Vibrate();

    static void Describe(TypeBuilder<GameState>& t);
};
