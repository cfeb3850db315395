/*
 * Connects sound to an engine: it picks a device, registers the asset loaders and creates the
 * audio system that owns the device. The asset database must be among the services before
 * installAudio runs, or the loaders are not registered.
 */
#include "platform/audio/AudioModule.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

#include <fmt/format.h>

AudioSystem& installAudio(Engine& engine, bool headless) {
    std::string error;
    auto backend = openOpenAlBackend(headless, error);
    if (!backend) {
        engine.log().write(LogLevel::Warning, fmt::format("No sound: {}; the game goes on in silence", error));
        backend = makeNullAudioBackend();
    }
    if (auto* assets = engine.services().find<AssetDatabase>()) {
        // A sound that cannot be read is silence: no scene is refused for one.
        assets->registerLoader<AudioClip>(&loadAudioClipOrSilence);
        // Unlike the clip loader, this one throws AssetError for a malformed file.
        assets->registerLoader<AudioMixer>(&loadAudioMixer);
    }
    return engine.services().emplace<AudioSystem>(engine, std::move(backend));
}

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
    registry.add<AudioListener>("AudioListener");
}
