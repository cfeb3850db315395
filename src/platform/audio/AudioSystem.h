// The audio service: owns the sound device, plays the sources' voices, applies the
// mixer groups and the listener each frame, keeps the DSP clock, and, on the loopback
// device, renders the mix into memory so tests can hear what was played.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

class AudioClip;
class AudioListener;
class AudioSource;
class Engine;

class AudioSystem : public EngineSystem {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    const char* deviceName() const { return backend_->name(); }
    bool rendersToMemory() const { return backend_->rendersToMemory(); }
    int sampleRate() const { return backend_->sampleRate(); }
    // Seconds of sound the device has played since the start.
    double dspTime() const { return dspTime_; }

    // The rendered mix (interleaved stereo floats) is kept from now on (loopback only).
    void startCapture();
    void stopCapture() { capturing_ = false; }
    const std::vector<float>& capture() const { return capture_; }
    // Renders `seconds` of sound now, outside the frame (tests, tools).
    void renderFor(double seconds);

    size_t playingVoices() const;

    // AudioSource and AudioListener side.
    void play(AudioSource& source, float offsetSeconds);
    void playOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale);
    void stop(AudioSource& source);
    void pause(AudioSource& source, bool paused);
    bool isPlaying(const AudioSource& source) const;
    float offset(const AudioSource& source) const;
    void seek(AudioSource& source, float seconds);
    void scheduleEnd(AudioSource& source, double dspTime);
    void setListener(AudioListener* listener) { listener_ = listener; }
    AudioListener* listener() const { return listener_.get(); }

    void audio(Engine& engine) override;
    void componentDestroyed(Component& component) override;

private:
    struct Voice {
        int id = -1;
        Ref<AudioSource> owner;
        const AudioSource* raw = nullptr;
        std::shared_ptr<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1;
        double scheduledEnd = -1;
        bool paused = false;
    };
    Voice* mainVoice(const AudioSource& source);
    const Voice* mainVoice(const AudioSource& source) const;
    void applyParams(Voice& v);
    void updateListener();
    void advance(double seconds);
    void renderFrames(size_t frames);
    void dropVoice(size_t index);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    Ref<AudioListener> listener_;
    Vec3 listenerPosition_{0};
    Quat listenerRotation_{1, 0, 0, 0};
    double dspTime_ = 0;
    double pendingFrames_ = 0;
    uint64_t renderedFrames_ = 0;
    bool capturing_ = false;
    std::vector<float> capture_;
};
