/*
 * Passes each sound call, with this component's own audioSource template, and each vibration call
 * on to the shared sound_effects functions, the same ones GameHelpers uses. It has no wake or
 * destroy step, so a caller needs a reference to the component itself.
 */
#include "game/player/GameState.h"

#include "game/player/SoundEffects.h"

GameObject* GameState::CreateSound(const AssetRef<AudioClip>& clip, Vec3 position, float minPitch, float maxPitch, float volume,
                                   float range) {
    return sound_effects::CreateSound(audioSource, clip, position, minPitch, maxPitch, volume, range);
}

GameObject* GameState::Create2DSound(const AssetRef<AudioClip>& clip, float minPitch, float maxPitch, float volume) {
    return sound_effects::Create2DSound(audioSource, clip, minPitch, maxPitch, volume);
}

GameObject* GameState::CreateSoundRange(const AssetRef<AudioClip>& clip, Vec3 position, float volume, float start, float finish) {
    return sound_effects::CreateSoundRange(audioSource, clip, position, volume, start, finish);
}

void GameState::Vibrate() { sound_effects::Vibrate(); }

void GameState::Describe(TypeBuilder<GameState>& t) {
    // Vibrate is described as an operation beside the fields; the sound calls, which take
    // arguments, are not.
    t.field("Level", &GameState::Level)
        .field("audioSource", &GameState::audioSource)
        .field("MobilInput", &GameState::MobilInput)
        .operation("Vibrate", &GameState::Vibrate);
}
