/*
 * Forwards the components' calls to the AudioSystem service, which is looked up through the
 * current engine on each call; without an engine or the service they do nothing. A source holds
 * only its settings and start offset, while the voices and their playing state live in the system.
 * Enabling a source may start its clip and disabling stops its voices; a listener registers and
 * withdraws itself the same way.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

AudioSystem* AudioSource::system() const {
    Engine* e = Engine::tryCurrent();
    return e ? e->services().find<AudioSystem>() : nullptr;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
    clip.path = c ? c->name() : "";
    clip.asset = std::move(c);
}

void AudioSource::Play() {
    if (auto* s = system()) s->play(*this, startOffset_);
}

void AudioSource::Stop() {
    // Resets the offset so the next Play starts at the beginning. OnDisable goes to the system
    // directly instead, so a position set with setTime survives disabling.
    startOffset_ = 0;
    if (auto* s = system()) s->stop(*this);
}

void AudioSource::Pause() {
    if (auto* s = system()) s->pause(*this, true);
}

void AudioSource::UnPause() {
    if (auto* s = system()) s->pause(*this, false);
}

bool AudioSource::isPlaying() const {
    auto* s = system();
    return s && s->isPlaying(*this);
}

float AudioSource::time() const {
    auto* s = system();
    return s && s->isPlaying(*this) ? s->offset(*this) : startOffset_;
}

void AudioSource::setTime(float seconds) {
    // The offset is kept even when the sound is playing, so a later Play without a Stop starts
    // from here again.
    startOffset_ = seconds < 0 ? 0 : seconds;
    if (auto* s = system(); s && s->isPlaying(*this)) s->seek(*this, startOffset_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (auto* s = system(); s && c) s->playOneShot(*this, std::move(c), volumeScale);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    if (auto* s = system()) s->scheduleEnd(*this, dspTime);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    if (auto* s = system()) s->stop(*this);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("mixer", &AudioSource::mixer)
        .field("outputGroup", &AudioSource::outputGroup)
        .operation("Play", &AudioSource::Play)
        .operation("Stop", &AudioSource::Stop)
        .operation("Pause", &AudioSource::Pause)
        .operation("UnPause", &AudioSource::UnPause);
}

void AudioListener::OnEnable() {
    Engine* e = Engine::tryCurrent();
    if (auto* s = e ? e->services().find<AudioSystem>() : nullptr) s->setListener(this);
}

void AudioListener::OnDisable() {
    Engine* e = Engine::tryCurrent();
    // Withdraws only if this is still the current listener: when A and then B were enabled,
    // disabling A must leave B in place.
    if (auto* s = e ? e->services().find<AudioSystem>() : nullptr; s && s->listener() == this) s->setListener(nullptr);
}
