// A headless engine whose sound goes through OpenAL's loopback device into memory,
// synthetic clips, and readings of the captured mix.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cmath>
#include <memory>
#include <vector>

// A mono tone of 440 Hz in 16-bit samples. The count is seconds times rate, so 0.5 s at 48000 Hz
// gives 24000, and the default amplitude peaks near half of 32767.
inline std::shared_ptr<AudioClip> sineClip(float seconds, float amplitude = 0.5f, int rate = 48000) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(amplitude * 32767.0f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / static_cast<float>(rate)));
    return std::make_shared<AudioClip>("sine", std::move(s), 1, rate);
}

// The engine comes first because installAudio needs it. Capture starts in the constructor, before
// any frame runs, so captured frame 0 is time zero.
struct AudioFixture {
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    AudioSystem& audio = installAudio(engine, true);
    AudioFixture() { audio.startCapture(); }

    AudioSource& source(std::shared_ptr<AudioClip> clip, const std::string& name = "sound") {
        auto& s = engine.activeScene().createObject(name).addComponent<AudioSource>();
        // Leaves the start of the sound to the test's own call of Play().
        s.playOnAwake = false;
        s.setClip(std::move(clip));
        return s;
    }
    void run(float seconds) {
        // Rounds to whole engine frames, so a product just under a whole number does not lose one:
        // 0.1 s gives 6.
        int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) engine.runFrame(1 / 60.f);
    }
    // Stereo frame index of the last frame louder than `threshold`, or -1.
    long lastAudibleFrame(float threshold = 0.01f) const {
        const auto& c = audio.capture();
        // Counts down without letting the unsigned index wrap, and skips an empty capture. Left
        // and right alternate, so values 6 and 7 both belong to frame 3.
        for (size_t i = c.size(); i-- > 0;)
            if (std::fabs(c[i]) > threshold) return static_cast<long>(i / 2);
        return -1;
    }
    long firstAudibleFrame(float threshold = 0.01f) const {
        const auto& c = audio.capture();
        for (size_t i = 0; i < c.size(); ++i)
            if (std::fabs(c[i]) > threshold) return static_cast<long>(i / 2);
        return -1;
    }
    // The largest absolute value on either channel, or 0 for an empty capture.
    float peak() const {
        float p = 0;
        for (float v : audio.capture()) p = std::max(p, std::fabs(v));
        return p;
    }
};
