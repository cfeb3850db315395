// Short sound objects made from a template with an audio source, and the phone's
// vibration: what GameHelpers and the older GameState share.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TemplateRef.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

class GameObject;

namespace sound_effects {

// The lifetime of a sound object: the clip's length plus 0.1 s. At a pitch below 1
// the clip needs longer, so the object lives for the longer of the two.
float lifetime(const AudioClip& clip, float pitch);

GameObject* CreateSound(const TemplateRef& audioSource, const AssetRef<AudioClip>& clip, Vec3 position, float minPitch, float maxPitch,
                        float volume, float range);
GameObject* Create2DSound(const TemplateRef& audioSource, const AssetRef<AudioClip>& clip, float minPitch, float maxPitch, float volume);
GameObject* CreateSoundRange(const TemplateRef& audioSource, const AssetRef<AudioClip>& clip, Vec3 position, float volume, float start,
                             float finish);
void Vibrate();

}  // namespace sound_effects
