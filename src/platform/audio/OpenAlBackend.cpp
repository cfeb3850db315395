// OpenAL Soft: one AL source per voice, one AL buffer per clip. The loopback device
// (ALC_SOFT_loopback) mixes into memory when asked, for headless runs and tests.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The browser's OpenAL (emscripten's, over Web Audio) has no extensions header and no
// loopback device; only the type of its render call is needed here.
#define BR_AL_NO_LOOPBACK 1
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);
#endif
#include <fmt/format.h>

#include <unordered_map>

namespace {

constexpr int kRate = 48000;
// The library sets aside mixing memory for every source it may have (256 unless told,
// 8.5 MB): a level plays far fewer sounds at once, and one more is refused with a warning.
constexpr ALCint kMonoSources = 96, kStereoSources = 8;
// Clips at least this big (bytes of samples) are let go once the library has its copy.
constexpr size_t kReleaseAfterUpload = 256 * 1024;

ALfloat alX(const Vec3& v) { return v.x; }
// The game's frame is left-handed with +Z forward; OpenAL's is right-handed.
ALfloat alZ(const Vec3& v) { return -v.z; }

class OpenAlBackend : public AudioBackend {
public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render)
        : device_(device), context_(context), render_(render) {
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    }
    ~OpenAlBackend() override {
        for (auto& v : voices_)
            if (v.used) alDeleteSources(1, &v.source);
        for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    const char* name() const override { return render_ ? "OpenAL loopback" : "OpenAL"; }
    bool rendersToMemory() const override { return render_ != nullptr; }
    int sampleRate() const override { return kRate; }

    int createVoice() override {
        ALuint s = 0;
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) return -1;
        for (size_t i = 0; i < voices_.size(); ++i)
            if (!voices_[i].used) {
                voices_[i] = {s, true, nullptr, {}, false};
                return static_cast<int>(i);
            }
        voices_.push_back({s, true, nullptr, {}, false});
        return static_cast<int>(voices_.size() - 1);
    }
    void destroyVoice(int v) override {
        if (!valid(v)) return;
        alSourceStop(voices_[v].source);
        alDeleteSources(1, &voices_[v].source);
        voices_[v] = {};
    }
    void setClip(int v, const std::shared_ptr<AudioClip>& clip) override {
        if (!valid(v) || voices_[v].clip == clip) return;
        ALuint s = voices_[v].source;
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        voices_[v].clip = clip;
        if (clip) alSourcei(s, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
        pruneBuffers();
    }
    void setParams(int v, const VoiceParams& p) override {
        if (!valid(v)) return;
        // Each call takes the library's lock and queues an update: a voice whose
        // settings stay the same from frame to frame is told once.
        if (voices_[v].told && voices_[v].params == p) return;
        voices_[v].params = p;
        voices_[v].told = true;
        ALuint s = voices_[v].source;
        alSourcef(s, AL_GAIN, p.gain);
        alSourcef(s, AL_PITCH, p.pitch > 0 ? p.pitch : 0.0001f);
        alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        alSourcei(s, AL_SOURCE_RELATIVE, p.relative ? AL_TRUE : AL_FALSE);
        alSource3f(s, AL_POSITION, alX(p.position), p.position.y, alZ(p.position));
        alSourcef(s, AL_REFERENCE_DISTANCE, p.minDistance);
        alSourcef(s, AL_MAX_DISTANCE, p.maxDistance > p.minDistance ? p.maxDistance : p.minDistance + 0.001f);
        alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
    }
    void play(int v, float offsetSeconds) override {
        if (!valid(v) || !voices_[v].clip) return;
        ALuint s = voices_[v].source;
        alSourceStop(s);
        alSourceRewind(s);
        alSourcePlay(s);
        if (offsetSeconds > 0) alSourcef(s, AL_SEC_OFFSET, offsetSeconds);
    }
    void stop(int v) override {
        if (valid(v)) alSourceStop(voices_[v].source);
    }
    void pause(int v) override {
        if (valid(v)) alSourcePause(voices_[v].source);
    }
    void resume(int v) override {
        if (valid(v) && state(v) == AL_PAUSED) alSourcePlay(voices_[v].source);
    }
    bool playing(int v) const override { return valid(v) && state(v) == AL_PLAYING; }
    float offset(int v) const override {
        if (!valid(v)) return 0;
        ALfloat sec = 0;
        alGetSourcef(voices_[v].source, AL_SEC_OFFSET, &sec);
        return sec;
    }
    void setListener(Vec3 position, Vec3 forward, Vec3 up) override {
        alListener3f(AL_POSITION, alX(position), position.y, alZ(position));
        ALfloat orientation[] = {alX(forward), forward.y, alZ(forward), alX(up), up.y, alZ(up)};
        alListenerfv(AL_ORIENTATION, orientation);
    }
    void render(size_t frames, std::vector<float>* out) override {
        if (!render_ || frames == 0) return;
        scratch_.resize(frames * 2);
        render_(device_, scratch_.data(), static_cast<ALCsizei>(frames));
        if (out) out->insert(out->end(), scratch_.begin(), scratch_.end());
    }

private:
    struct Voice {
        ALuint source = 0;
        bool used = false;
        std::shared_ptr<AudioClip> clip;
        VoiceParams params;  // as last given to the source
        bool told = false;
    };
    struct Buffer {
        ALuint buffer = 0;
        std::weak_ptr<AudioClip> clip;
    };
    bool valid(int v) const { return v >= 0 && static_cast<size_t>(v) < voices_.size() && voices_[v].used; }
    ALint state(int v) const {
        ALint st = AL_STOPPED;
        alGetSourcei(voices_[v].source, AL_SOURCE_STATE, &st);
        return st;
    }
    ALuint bufferOf(const std::shared_ptr<AudioClip>& clip) {
        auto it = buffers_.find(clip->id());
        if (it != buffers_.end()) return it->second.buffer;
        ALuint b = 0;
        alGenBuffers(1, &b);
        ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        const auto& s = clip->samples();
        if (clip->samplesReleased()) logError(fmt::format("The sound {} was let go after a first upload", clip->name()));
        alBufferData(b, format, s.data(), static_cast<ALsizei>(s.size() * sizeof(int16_t)), clip->sampleRate());
        buffers_[clip->id()] = {b, clip};
        // A long clip (the music) is not kept twice: the library holds the samples now.
        if (s.size() * sizeof(int16_t) >= kReleaseAfterUpload) clip->releaseSamples();
        return b;
    }
    // Buffers of clips nobody holds any more.
    void pruneBuffers() {
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;
    std::vector<Voice> voices_;
    std::unordered_map<uint64_t, Buffer> buffers_;
    std::vector<float> scratch_;
};

}  // namespace

std::unique_ptr<AudioBackend> openOpenAlBackend(bool loopback, std::string& error) {
    ALCdevice* device = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<ALCint> attrs;
    if (loopback) {
#ifdef BR_AL_NO_LOOPBACK
        error = "OpenAL has no loopback device";
        return nullptr;
#else
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            error = "OpenAL has no loopback device";
            return nullptr;
        }
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device = open ? open(nullptr) : nullptr;
        // Plain stereo, no HRTF or limiter: what tests measure is what was played.
        attrs = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate,
                 ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_MONO_SOURCES, kMonoSources,
                 ALC_STEREO_SOURCES, kStereoSources, 0};
#endif
    } else {
        device = alcOpenDevice(nullptr);
        attrs = {ALC_FREQUENCY, kRate, ALC_MONO_SOURCES, kMonoSources, ALC_STEREO_SOURCES, kStereoSources, 0};
    }
    if (!device || (loopback && !render)) {
        error = loopback ? "the OpenAL loopback device couldn't be opened" : "no sound device could be opened";
        if (device) alcCloseDevice(device);
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attrs.data());
    if (!context || !alcMakeContextCurrent(context)) {
        error = "the OpenAL context couldn't be made";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, render);
}
