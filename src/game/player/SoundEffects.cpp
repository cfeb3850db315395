/*
 * Plays short sounds on throwaway objects. Each creator has makeSoundObject build an instance from
 * the template, sets up its audio source, plays it and books the object's destruction, so the
 * caller need not remove it. A null result means that no sound object is left behind. The
 * destruction delay depends on the source's pitch, so the pitch has to be set before lifetime is
 * asked.
 */
#include "game/player/SoundEffects.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace sound_effects {

namespace {

// A sound object at `position` with no rotation; null (and an error log) when the
// template or its audio source is missing.
AudioSource* makeSoundObject(const TemplateRef& audioSource, const AssetRef<AudioClip>& clip, Vec3 position, GameObject*& object) {
    // Cleared first, so the caller's pointer is null on the early returns too.
    object = nullptr;
    if (!clip) {
        logError("CreateSound: no clip to play");
        return nullptr;
    }
    object = instantiate(audioSource, position, math::identity());
    if (!object) return nullptr;
    auto* source = object->getComponent<AudioSource>();
    if (!source) {
        logError("CreateSound: the sound template '" + audioSource.name + "' has no audio source");
        // The instance already exists at this point, so it is removed here; the caller gets null
        // and could not do it.
        Engine::current().destroy(*object);
        object = nullptr;
        return nullptr;
    }
    source->setClip(clip.asset);
    return source;
}

// The bounds are percentages: 90 and 110 give a pitch between 0.9 and 1.1.
float randomPitch(float minPitch, float maxPitch) { return Engine::current().random().range(minPitch, maxPitch) / 100.0f; }

}  // namespace

float lifetime(const AudioClip& clip, float pitch) {
    // A 2 s clip at pitch 0.5 plays for 4 s and gets 4.1 s; at pitch 2 it plays for 1 s but still
    // gets 2.1 s. A zero or negative pitch falls back to the clip's own length, which also avoids
    // dividing by zero.
    float played = pitch > 0 ? clip.length() / pitch : clip.length();
    return std::max(clip.length(), played) + 0.1f;
}

GameObject* CreateSound(const TemplateRef& audioSource, const AssetRef<AudioClip>& clip, Vec3 position, float minPitch, float maxPitch,
                        float volume, float range) {
    GameObject* object = nullptr;
    AudioSource* source = makeSoundObject(audioSource, clip, position, object);
    if (!source) return nullptr;
    source->pitch = randomPitch(minPitch, maxPitch);
    source->volume = volume;
    source->maxDistance = range;
    source->Play();
    // The clip can be dereferenced because makeSoundObject has already refused an empty one.
    Engine::current().destroy(*object, lifetime(*clip, source->pitch));
    return object;
}

GameObject* Create2DSound(const TemplateRef& audioSource, const AssetRef<AudioClip>& clip, float minPitch, float maxPitch, float volume) {
    Camera* cam = Camera::main();
    // Without a main camera the sound is still made, at the origin.
    Vec3 at = cam ? cam->transform().position() : Vec3(0);
    GameObject* object = nullptr;
    AudioSource* source = makeSoundObject(audioSource, clip, at, object);
    if (!source) return nullptr;
    source->pitch = randomPitch(minPitch, maxPitch);
    source->volume = volume;
    source->spatialBlend = 0;
    // Straight to the listener, past the template's mixer group.
    source->mixer = {};
    source->outputGroup.clear();
    source->Play();
    Engine::current().destroy(*object, lifetime(*clip, source->pitch));
    return object;
}

GameObject* CreateSoundRange(const TemplateRef& audioSource, const AssetRef<AudioClip>& clip, Vec3 position, float volume, float start,
                             float finish) {
    GameObject* object = nullptr;
    AudioSource* source = makeSoundObject(audioSource, clip, position, object);
    if (!source) return nullptr;
    source->volume = volume;
    source->setTime(start);
    source->Play();
    Engine& engine = Engine::current();
    // The end is given as a moment on the audio clock, not as a duration, so the current time is
    // needed: a section from 1.5 to 2.25 ends 0.75 s from now. The engine's own time stands in
    // when no audio system is registered.
    double now = engine.services().find<AudioSystem>() ? engine.services().get<AudioSystem>().dspTime() : engine.time().dspTime();
    // Playing again here would only restart at the same offset within the same frame.
    source->SetScheduledEndTime(now + (finish - start));
    // The whole clip's length, not the section's: the object outlives the section.
    engine.destroy(*object, lifetime(*clip, source->pitch));
    return object;
}

void Vibrate() {
    InputSystem* input = Engine::current().services().find<InputSystem>();
    if (input && input->supportsVibration()) input->vibrateOnce();
    else logError("supportsVibration false");
}

}  // namespace sound_effects
