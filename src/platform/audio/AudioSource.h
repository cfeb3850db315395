// A sound emitter on a scene object: clip, pitch, volume, linear roll-off up to the
// maximum distance, spatial blend from 2D (0) to 3D (1), loop, mixer-group output,
// playback position, play and stop, one-shots and a scheduled end on the DSP clock.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

class AudioSystem;

class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    float volume = 1;
    // 1 is the clip's own speed; 0.5 plays it an octave down and twice as long.
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    // 0 plays straight to the listener; 1 is fully positioned in the world.
    float spatialBlend = 0;
    // Full volume up to minDistance, then linearly down to silence at maxDistance.
    float minDistance = 1;
    float maxDistance = 500;
    // The mixer group the sound goes through; no mixer goes straight to the listener.
    AssetRef<AudioMixer> mixer;
    std::string outputGroup;

    void setClip(std::shared_ptr<AudioClip> c);
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Playback position in seconds of the clip. Set before playing, it is where Play starts.
    float time() const;
    void setTime(float seconds);
    // Plays `c` once over whatever this source plays, at `volumeScale` of its volume.
    void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1);
    // Stops the playing sound when the DSP clock reaches `dspTime` (seconds).
    void SetScheduledEndTime(double dspTime);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    friend class AudioSystem;
    AudioSystem* system() const;
    float startOffset_ = 0;
};

// The ear of the scene, put on the main camera; the last one enabled hears.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<AudioListener>&) {}
};
