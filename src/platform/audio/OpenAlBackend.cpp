// OpenAL Soft: one AL source per voice, one AL buffer per decoded clip; a streamed clip
// (the music) goes through the source's buffer queue, a few chunks decoded ahead and
// refilled as they are played. The loopback device (ALC_SOFT_loopback) mixes into
// memory when asked, for headless runs and tests.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#include <AL/efx.h>
#else
// The browser's OpenAL (emscripten's, over Web Audio) has no extensions header and no
// loopback device; only the type of its render call is needed here.
#define BR_AL_NO_LOOPBACK 1
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);
#endif
#include <fmt/format.h>

#include <array>
#include <deque>
#include <unordered_map>

namespace {

constexpr int kRate = 48000;
// A level plays far fewer sounds at once; one more is refused with a warning. (OpenAL
// Soft 1.19 sets aside its 256 voices' mixing memory whatever these say: 7.9 MB.)
constexpr ALCint kMonoSources = 96, kStereoSources = 8;
// Clips at least this big (bytes of samples) are let go once the library has its copy.
constexpr size_t kReleaseAfterUpload = 256 * 1024;
// A streamed clip keeps this many chunks queued (about 1.5 s at 44.1 kHz): the queue is
// refilled every frame, and the loopback device renders in pieces short enough that the
// queue never runs dry inside one.
constexpr size_t kStreamChunkFrames = 16384;
constexpr size_t kStreamBuffers = 4;
constexpr size_t kRenderPieceFrames = 4096;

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
            if (v.used) {
                alDeleteSources(1, &v.source);
                releaseStream(v);
            }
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
                voices_[i] = Voice{s, true, nullptr, {}, false, false, Stream{}};
                return static_cast<int>(i);
            }
        voices_.push_back(Voice{s, true, nullptr, {}, false, false, Stream{}});
        return static_cast<int>(voices_.size() - 1);
    }
    void destroyVoice(int v) override {
        if (!valid(v)) return;
        alSourceStop(voices_[v].source);
        alDeleteSources(1, &voices_[v].source);
        releaseStream(voices_[v]);
        voices_[v] = Voice{};
    }
    void setClip(int v, const std::shared_ptr<AudioClip>& clip) override {
        if (!valid(v) || voices_[v].clip == clip) return;
        ALuint s = voices_[v].source;
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        resetStream(voices_[v]);
        voices_[v].clip = clip;
        if (clip && !clip->streamed()) alSourcei(s, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
        // The source repeats a decoded clip itself; a stream loops by reading on (fill).
        alSourcei(s, AL_LOOPING, voices_[v].loop && clip && !clip->streamed() ? AL_TRUE : AL_FALSE);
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
        voices_[v].loop = p.loop;
        // A stream loops by reading on from its start, not by the source repeating its queue.
        const bool streamed = voices_[v].clip && voices_[v].clip->streamed();
        alSourcei(s, AL_LOOPING, p.loop && !streamed ? AL_TRUE : AL_FALSE);
        alSourcei(s, AL_SOURCE_RELATIVE, p.relative ? AL_TRUE : AL_FALSE);
        alSource3f(s, AL_POSITION, alX(p.position), p.position.y, alZ(p.position));
        alSourcef(s, AL_REFERENCE_DISTANCE, p.minDistance);
        alSourcef(s, AL_MAX_DISTANCE, p.maxDistance > p.minDistance ? p.maxDistance : p.minDistance + 0.001f);
        alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
    }
    void play(int v, float offsetSeconds) override {
        if (!valid(v) || !voices_[v].clip) return;
        ALuint s = voices_[v].source;
        if (voices_[v].clip->streamed()) {
            startStream(voices_[v], offsetSeconds);
            return;
        }
        alSourceStop(s);
        alSourceRewind(s);
        alSourcePlay(s);
        if (offsetSeconds > 0) alSourcef(s, AL_SEC_OFFSET, offsetSeconds);
    }
    void stop(int v) override {
        if (!valid(v)) return;
        alSourceStop(voices_[v].source);
        if (voices_[v].stream.decoder) {  // a stream starts again from its place at the next play
            alSourcei(voices_[v].source, AL_BUFFER, 0);
            resetStream(voices_[v]);
        }
    }
    void pause(int v) override {
        if (valid(v)) alSourcePause(voices_[v].source);
    }
    void resume(int v) override {
        if (valid(v) && state(v) == AL_PAUSED) alSourcePlay(voices_[v].source);
    }
    bool playing(int v) const override {
        if (!valid(v)) return false;
        const ALint st = state(v);
        if (st == AL_PLAYING) return true;
        // A stream whose queue ran dry before it was refilled is still playing.
        const Stream& stream = voices_[v].stream;
        return st == AL_STOPPED && stream.active && !stream.ended;
    }
    float offset(int v) const override {
        if (!valid(v)) return 0;
        if (voices_[v].stream.decoder) {
            const Voice& voice = voices_[v];
            ALint sample = 0;
            alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &sample);
            uint64_t frame = voice.stream.position + static_cast<uint64_t>(sample > 0 ? sample : 0);
            const uint64_t frames = voice.clip->frames();
            if (frames > 0) frame %= frames;
            return static_cast<float>(static_cast<double>(frame) / voice.clip->sampleRate());
        }
        ALfloat sec = 0;
        alGetSourcef(voices_[v].source, AL_SEC_OFFSET, &sec);
        return sec;
    }
    void setListener(Vec3 position, Vec3 forward, Vec3 up) override {
        alListener3f(AL_POSITION, alX(position), position.y, alZ(position));
        ALfloat orientation[] = {alX(forward), forward.y, alZ(forward), alX(up), up.y, alZ(up)};
        alListenerfv(AL_ORIENTATION, orientation);
    }
    void update() override { serviceStreams(); }
    void render(size_t frames, std::vector<float>* out) override {
        if (!render_ || frames == 0) return;
        scratch_.resize(std::min(frames, kRenderPieceFrames) * 2);
        for (size_t done = 0; done < frames;) {
            const size_t piece = std::min(frames - done, kRenderPieceFrames);
            serviceStreams();
            render_(device_, scratch_.data(), static_cast<ALCsizei>(piece));
            if (out) out->insert(out->end(), scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(piece * 2));
            done += piece;
        }
        serviceStreams();
    }

private:
    // The playing position of a streamed clip and the chunks queued on the source.
    struct Stream {
        std::unique_ptr<AudioStream> decoder;
        std::array<ALuint, kStreamBuffers> buffers{};  // made at the first play
        std::vector<ALuint> idle;                      // not queued
        std::deque<size_t> queued;                     // frames of each queued chunk, oldest first
        uint64_t position = 0;                         // frame of the clip where the oldest queued chunk starts
        bool active = false;                           // played and neither stopped nor at its end
        bool ended = false;                            // the decoder has given its last chunk
    };
    struct Voice {
        ALuint source = 0;
        bool used = false;
        std::shared_ptr<AudioClip> clip;
        VoiceParams params;  // as last given to the source
        bool told = false;
        bool loop = false;
        Stream stream;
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
    static void releaseStream(Voice& v) {
        if (v.stream.buffers[0] != 0) alDeleteBuffers(static_cast<ALsizei>(kStreamBuffers), v.stream.buffers.data());
        v.stream = Stream{};
    }
    // The source's queue emptied (it must be stopped) and the decoder let go.
    static void resetStream(Voice& v) {
        Stream& st = v.stream;
        st.decoder.reset();
        st.queued.clear();
        st.idle.assign(st.buffers.begin(), st.buffers.end());
        if (st.buffers[0] == 0) st.idle.clear();
        st.active = st.ended = false;
        st.position = 0;
    }
    void startStream(Voice& v, float offsetSeconds) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        if (v.stream.buffers[0] == 0) alGenBuffers(static_cast<ALsizei>(kStreamBuffers), v.stream.buffers.data());
        resetStream(v);
        Stream& st = v.stream;
        const uint64_t frames = v.clip->frames();
        uint64_t start = offsetSeconds > 0 ? static_cast<uint64_t>(static_cast<double>(offsetSeconds) * v.clip->sampleRate()) : 0;
        if (v.loop && frames > 0) start %= frames;
        if (start >= frames) return;  // nothing left to play
        st.decoder = v.clip->openStream();
        if (!st.decoder || !st.decoder->seek(start)) {
            logError(fmt::format("The sound {} can no longer be read; it stops", v.clip->name()));
            st.decoder.reset();
            return;
        }
        st.position = start;
        st.active = true;
        fill(v);
        alSourcePlay(v.source);
    }
    // Decodes chunks into the idle buffers and queues them, reading on from the start
    // of the clip when it loops.
    void fill(Voice& v) {
        Stream& st = v.stream;
        const int channels = v.clip->channels();
        chunk_.resize(kStreamChunkFrames * static_cast<size_t>(channels));
        while (!st.idle.empty() && !st.ended) {
            size_t got = 0;
            bool rewound = false;
            while (got < kStreamChunkFrames) {
                const size_t n = st.decoder->read(chunk_.data() + got * static_cast<size_t>(channels), kStreamChunkFrames - got);
                got += n;
                if (st.decoder->failed()) {
                    logError(fmt::format("The sound {} could not be read on; it stops", v.clip->name()));
                    st.ended = true;
                    break;
                }
                if (n > 0) {
                    rewound = false;
                    continue;
                }
                // At the end: from the start again once (a clip of no frames does not loop).
                if (!v.loop || rewound || !st.decoder->seek(0)) {
                    st.ended = true;
                    break;
                }
                rewound = true;
            }
            if (got == 0) break;
            const ALuint buffer = st.idle.back();
            st.idle.pop_back();
            alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, chunk_.data(),
                         static_cast<ALsizei>(got * static_cast<size_t>(channels) * sizeof(int16_t)), v.clip->sampleRate());
            alSourceQueueBuffers(v.source, 1, &buffer);
            st.queued.push_back(got);
        }
    }
    // Played chunks come off the queue, new ones go on; a source whose queue ran dry
    // between two refills plays on.
    void serviceStreams() {
        for (auto& v : voices_) {
            Stream& st = v.stream;
            if (!v.used || !st.decoder) continue;
            ALint processed = 0;
            alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
            const uint64_t frames = v.clip->frames();
            for (; processed > 0 && !st.queued.empty(); --processed) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(v.source, 1, &buffer);
                st.position += st.queued.front();
                if (frames > 0) st.position %= frames;
                st.queued.pop_front();
                st.idle.push_back(buffer);
            }
            if (!st.active) continue;
            fill(v);
            ALint now = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &now);
            if (now == AL_STOPPED) {
                if (!st.queued.empty()) alSourcePlay(v.source);
                else if (st.ended) st.active = false;
            }
        }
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
    std::vector<int16_t> chunk_;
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
        attrs = {ALC_FORMAT_CHANNELS_SOFT,
                 ALC_STEREO_SOFT,
                 ALC_FORMAT_TYPE_SOFT,
                 ALC_FLOAT_SOFT,
                 ALC_FREQUENCY,
                 kRate,
                 ALC_HRTF_SOFT,
                 ALC_FALSE,
                 ALC_OUTPUT_LIMITER_SOFT,
                 ALC_FALSE,
                 ALC_MONO_SOURCES,
                 kMonoSources,
                 ALC_STEREO_SOURCES,
                 kStereoSources,
                 ALC_MAX_AUXILIARY_SENDS,
                 0,
                 0};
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
