// Sets up the audio side of an engine: the sound device (or loopback, or silence),
// the clip and mixer loaders, and the audio system in the frame.
#pragma once

class Engine;
class ComponentRegistry;
class AudioSystem;

// Headless renders through OpenAL's loopback device into memory; with a window it
// opens the default sound device. When neither opens: one warning, then silence.
AudioSystem& installAudio(Engine& engine, bool headless);
// AudioSource, AudioListener.
void registerAudioComponents(ComponentRegistry& registry);
