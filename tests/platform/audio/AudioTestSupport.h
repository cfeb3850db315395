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

inline std::shared_ptr<AudioClip> sineClip(float seconds, float amplitude = 0.5f, int rate = 48000) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(amplitude * 32767.0f *
                                    std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / static_cast<float>(rate)));
    return std::make_shared<AudioClip>("sine", std::move(s), 1, rate);
}

// The same sine as a 16-bit mono WAV file in memory, streamed as it plays.
inline std::shared_ptr<AudioClip> streamedSineClip(float seconds, float amplitude = 0.5f, int rate = 48000) {
    auto clip = sineClip(seconds, amplitude, rate);
    const auto& s = clip->samples();
    const auto dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF"), put(36 + dataBytes, 4), tag("WAVE"), tag("fmt "), put(16, 4), put(1, 2), put(1, 2);
    put(static_cast<uint32_t>(rate), 4), put(static_cast<uint32_t>(rate * 2), 4), put(2, 2), put(16, 2), tag("data"), put(dataBytes, 4);
    for (int16_t v : s) put(static_cast<uint16_t>(v), 2);
    return streamAudioClip("streamed sine", audioBytesInMemory(std::move(b)));
}

struct AudioFixture {
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    AudioSystem& audio = installAudio(engine, true);
    AudioFixture() { audio.startCapture(); }

    AudioSource& source(std::shared_ptr<AudioClip> clip, const std::string& name = "sound") {
        auto& s = engine.activeScene().createObject(name).addComponent<AudioSource>();
        s.playOnAwake = false;
        s.setClip(std::move(clip));
        return s;
    }
    void run(float seconds) {
        int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) engine.runFrame(1 / 60.f);
    }
    // Stereo frame index of the last frame louder than `threshold`, or -1.
    long lastAudibleFrame(float threshold = 0.01f) const {
        const auto& c = audio.capture();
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
    // The longest run of frames at or below `threshold` between the first and the last
    // audible frame: a gap in a sine that should play on.
    long longestGap(float threshold = 0.01f) const {
        const auto& c = audio.capture();
        long first = firstAudibleFrame(threshold), last = lastAudibleFrame(threshold), run = 0, longest = 0;
        for (long i = first; first >= 0 && i <= last; ++i) {
            run = std::fabs(c[static_cast<size_t>(i) * 2]) > threshold ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        return longest;
    }
    float peak() const {
        float p = 0;
        for (float v : audio.capture()) p = std::max(p, std::fabs(v));
        return p;
    }
};
