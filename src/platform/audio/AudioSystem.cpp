/*
 * Turns calls on audio sources into backend voices and renders their sound once a frame. A source
 * has at most one main voice, reused by each play, and a further voice for each one-shot; they all
 * sit in `voices_`. Each frame `audio` drops voices that are done, then `renderFor` refreshes the
 * listener before the voices' parameters, which are computed from its pose, and only then renders.
 * Time is counted in whole frames, so scheduled ends are met to the frame.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend) : engine_(engine), backend_(std::move(backend)) {
    engine_.addSystem(*this);
}

// Runs while the engine is still alive, since it unregisters there. The voices are given back
// before `backend_`, a member, is destroyed.
AudioSystem::~AudioSystem() {
    engine_.removeSystem(*this);
    for (auto& v : voices_) backend_->destroyVoice(v.id);
}

void AudioSystem::startCapture() {
    capture_.clear();
    capturing_ = true;
}

size_t AudioSystem::playingVoices() const {
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return backend_->playing(v.id); }));
}

// Compares `raw` by address and never follows it. The pointer returned is good only until a voice
// is added or dropped, as `voices_` may move.
AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) {
    for (auto& v : voices_)
        if (v.raw == &source && !v.oneShot) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) const {
    for (auto& v : voices_)
        if (v.raw == &source && !v.oneShot) return &v;
    return nullptr;
}

// Restarts the main voice if there is one. A source without a clip is left as it is.
void AudioSystem::play(AudioSource& source, float offsetSeconds) {
    if (!source.clip) return;
    if (source.mixer && !source.outputGroup.empty() && !source.mixer->hasGroup(source.outputGroup))
        engine_.log().write(LogLevel::Warning, fmt::format("AudioSource on '{}': the mixer has no group '{}', so no group's volume applies",
                                                           source.gameObject().path(), source.outputGroup));
    Voice* v = mainVoice(source);
    if (!v) {
        int id = backend_->createVoice();
        if (id < 0) {
            engine_.log().write(LogLevel::Warning, "Too many sounds at once: one was not played");
            return;
        }
        v = &voices_.emplace_back();
        v->id = id;
        v->owner.reset(&source);
        v->raw = &source;
    }
    v->clip = source.clip.asset;
    v->paused = false;
    // Clip, then parameters, then play: the OpenAL backend decides how to loop from the clip, and
    // a stream's start place depends on the loop setting.
    backend_->setClip(v->id, v->clip);
    applyParams(*v);
    backend_->play(v->id, offsetSeconds);
}

// Takes a new voice each time, so one-shots of the same source overlap. When no voice is free the
// sound is dropped without a warning.
void AudioSystem::playOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale) {
    int id = backend_->createVoice();
    if (id < 0) return;
    Voice& v = voices_.emplace_back();
    v.id = id;
    v.owner.reset(&source);
    v.raw = &source;
    v.clip = std::move(clip);
    v.oneShot = true;
    v.volumeScale = volumeScale;
    backend_->setClip(id, v.clip);
    applyParams(v);
    backend_->play(id, 0);
}

// The main voice is kept for the next play, while one-shots are destroyed. Walking backwards keeps
// the indexes still to be visited right when one is erased.
void AudioSystem::stop(AudioSource& source) {
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].raw == &source) {
            backend_->stop(voices_[i].id);
            voices_[i].scheduledEnd = -1;
            if (voices_[i].oneShot) dropVoice(i);
        }
}

void AudioSystem::pause(AudioSource& source, bool paused) {
    for (auto& v : voices_)
        if (v.raw == &source) {
            // Remembered because a paused voice does not count as playing, and `audio` would
            // otherwise take a paused one-shot for a finished one.
            v.paused = paused;
            if (paused) backend_->pause(v.id);
            else backend_->resume(v.id);
        }
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    const Voice* v = mainVoice(source);
    return v && backend_->playing(v->id);
}

float AudioSystem::offset(const AudioSource& source) const {
    const Voice* v = mainVoice(source);
    return v ? backend_->offset(v->id) : 0.f;
}

void AudioSystem::seek(AudioSource& source, float seconds) {
    if (Voice* v = mainVoice(source)) backend_->play(v->id, seconds);
}

// The time is on the `dspTime` clock; a negative one means no end. `advance` carries it out.
void AudioSystem::scheduleEnd(AudioSource& source, double dspTime) {
    if (Voice* v = mainVoice(source)) v->scheduledEnd = dspTime;
}

void AudioSystem::applyParams(Voice& v) {
    const AudioSource* s = v.owner.get();
    if (!s) return;
    VoiceParams p;
    float group = s->mixer ? s->mixer->groupGain(s->outputGroup.empty() ? "Master" : s->outputGroup) : 1.0f;
    // Volume 0.5, one-shot scale 0.5 and group gain 0.8 give 0.2.
    p.gain = std::max(0.0f, s->volume * v.volumeScale * group);
    p.pitch = std::max(0.0f, s->pitch);
    p.loop = s->loop && !v.oneShot;
    p.minDistance = std::max(0.0f, s->minDistance);
    p.maxDistance = std::max(p.minDistance, s->maxDistance);
    p.relative = true;
    float blend = std::clamp(s->spatialBlend, 0.0f, 1.0f);
    if (blend > 0) {
        // Partly 2D sounds sit part of the way between the listener and their place.
        Vec3 local = glm::inverse(listenerRotation_) * (s->transform().position() - listenerPosition_);
        // The offset is already in the listener's own axes: a source 10 units ahead with a blend
        // of 0.5 is placed 5 units ahead.
        p.position = local * blend;
    }
    backend_->setParams(v.id, p);
}

// With no active listener the last pose stays in use.
void AudioSystem::updateListener() {
    if (AudioListener* l = listener_.get(); l && l->isActiveAndEnabled()) {
        listenerPosition_ = l->transform().position();
        listenerRotation_ = l->transform().rotation();
    }
    // Voices are placed relative to the listener, so the device's listener stays put.
    backend_->setListener(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0));
}

void AudioSystem::dropVoice(size_t index) {
    backend_->destroyVoice(voices_[index].id);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AudioSystem::renderFrames(size_t frames) {
    if (frames == 0) return;
    // With no voice playing and nobody listening to the mix, mixing would only make
    // silence: the clock moves on without it.
    bool silent = !capturing_ && std::none_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return backend_->playing(v.id); });
    // While capturing, silent stretches are rendered too, so the capture keeps step with the
    // clock.
    if (!silent) backend_->render(frames, capturing_ ? &capture_ : nullptr);
    renderedFrames_ += frames;
    // Computed from the whole count, so rounding errors do not add up over time.
    dspTime_ = static_cast<double>(renderedFrames_) / backend_->sampleRate();
}

// Renders in pieces so a scheduled end falls on its own sample.
void AudioSystem::advance(double seconds) {
    const double rate = backend_->sampleRate();
    // The fraction of a frame is carried over: at 48000 Hz, steps of 0.0111 s are 532.8 frames, so
    // the first renders 532 and the second 533.
    pendingFrames_ += seconds * rate;
    auto total = static_cast<uint64_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(total);
    const uint64_t endFrame = renderedFrames_ + total;
    auto endOf = [&](const Voice& v) { return static_cast<uint64_t>(std::max<long long>(0, std::llround(v.scheduledEnd * rate))); };
    while (true) {
        // Due ends are handled before the exit test, so an end that falls exactly on `endFrame`
        // still stops its voice in this call.
        for (auto& v : voices_)
            if (v.scheduledEnd >= 0 && endOf(v) <= renderedFrames_) {
                backend_->stop(v.id);
                v.scheduledEnd = -1;
            }
        if (renderedFrames_ >= endFrame) break;
        // Ends already due were cleared above, so `next` lies past the current frame and the loop
        // moves on. From frame 1000 with 800 to render and an end at 1300, the pieces are 300 and
        // 500 frames.
        uint64_t next = endFrame;
        for (auto& v : voices_)
            if (v.scheduledEnd >= 0) next = std::min(next, endOf(v));
        renderFrames(static_cast<size_t>(next - renderedFrames_));
    }
}

void AudioSystem::renderFor(double seconds) {
    backend_->update();
    updateListener();
    for (auto& v : voices_) applyParams(v);
    advance(seconds);
}

void AudioSystem::audio(Engine& engine) {
    // Voices of destroyed sources end; finished one-shots give their voice back.
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        if (!v.owner.get() || (v.oneShot && !v.paused && !backend_->playing(v.id))) dropVoice(i);
    }
    renderFor(engine.time().unscaledDeltaTime());
    // Set after rendering, so the time published includes this frame's sound.
    engine.time().setDspTime(dspTime_);
}

// Called with a component of any kind; one that is no source matches no voice. Dropping here keeps
// a later source at the same address from being taken for the old one.
void AudioSystem::componentDestroyed(Component& component) {
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].raw == &component) dropVoice(i);
}
