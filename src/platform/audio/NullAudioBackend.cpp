// The silent device: voices advance their position with the clock, so a sound still
// ends after its length (divided by its pitch) and game logic sees the same states.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace {

// Voice ids are indexes into a list of slots. Calls with an id that is out of range or not in use
// change nothing, and queries on it give false or 0. Time passes only in render, which leaves the
// output buffer untouched.
class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "no sound device"; }
    int createVoice() override {
        // Takes the first free slot before growing the list. Slots are never erased, so the ids of
        // other voices stay valid.
        for (size_t i = 0; i < voices_.size(); ++i)
            if (!voices_[i].used) {
                voices_[i] = Voice{};
                voices_[i].used = true;
                return static_cast<int>(i);
            }
        voices_.push_back(Voice{});
        voices_.back().used = true;
        return static_cast<int>(voices_.size() - 1);
    }
    void destroyVoice(int v) override {
        // The blank voice marks the slot free and lets go of its share of the clip.
        if (valid(v)) voices_[v] = Voice{};
    }
    void setClip(int v, const std::shared_ptr<AudioClip>& clip) override {
        if (!valid(v)) return;
        voices_[v].clip = clip;
        // A new clip leaves the voice stopped, so play has to follow setClip.
        voices_[v].playing = voices_[v].paused = false;
    }
    void setParams(int v, const VoiceParams& p) override {
        if (valid(v)) voices_[v].params = p;
    }
    void play(int v, float offsetSeconds) override {
        if (!valid(v) || !voices_[v].clip) return;
        voices_[v].playing = true;
        voices_[v].paused = false;
        voices_[v].offset = offsetSeconds;
    }
    void stop(int v) override {
        if (!valid(v)) return;
        voices_[v].playing = voices_[v].paused = false;
        voices_[v].offset = 0;
    }
    void pause(int v) override {
        // Only a playing voice can be paused; otherwise the flag would be left on a voice with
        // nothing to resume.
        if (valid(v) && voices_[v].playing) voices_[v].paused = true;
    }
    void resume(int v) override {
        if (valid(v)) voices_[v].paused = false;
    }
    // A paused voice counts as not playing but keeps its offset, so resume carries on from there.
    bool playing(int v) const override { return valid(v) && voices_[v].playing && !voices_[v].paused; }
    float offset(int v) const override { return valid(v) ? static_cast<float>(voices_[v].offset) : 0.f; }
    void setListener(Vec3, Vec3, Vec3) override {}
    void render(size_t frames, std::vector<float>*) override {
        double seconds = static_cast<double>(frames) / sampleRate();
        for (auto& v : voices_) {
            if (!v.used || !v.playing || v.paused || !v.clip) continue;
            double length = v.clip->length();
            // The offset is in seconds of the clip: at pitch 0.5, rendering 0.1 s moves it by 0.05
            // s.
            v.offset += seconds * v.params.pitch;
            if (v.offset < length) continue;
            // A 2 s clip at 1.9 s that moves on by 0.3 s reaches 2.2 s: looping, it continues at
            // 0.2 s, otherwise it ends. The remainder also covers a step longer than several
            // loops. An empty clip ends even when looping, since fmod by zero would give NaN.
            if (v.params.loop && length > 0) v.offset = std::fmod(v.offset, length);
            else {
                v.playing = false;
                v.offset = 0;
            }
        }
    }

private:
    struct Voice {
        bool used = false, playing = false, paused = false;
        double offset = 0;
        std::shared_ptr<AudioClip> clip;
        VoiceParams params;
    };
    bool valid(int v) const { return v >= 0 && static_cast<size_t>(v) < voices_.size() && voices_[v].used; }
    std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }
