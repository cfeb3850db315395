// Puts a GameSettings into the engine: the quality preset, the shadow mode and
// the three volumes of the game's mixer. Used by the options panel as each
// choice changes, and once as the game starts so the stored choices hold in
// every scene.
#pragma once

#include "game/data/GameSettings.h"

#include <string>

class AudioMixer;
class Engine;

// The mixer every sound of the game plays through (its volumes are the
// options').
inline constexpr const char* kGameMixerPath = "mixers/GameMixer.json";

// False when the engine has no renderer or the preset is outside 0..2.
bool applyQualityPreset(Engine& engine, int preset);
// 0 none, 1 hard only, 2 hard and soft; other values change nothing (false).
bool applyShadowMode(Engine& engine, int mode);
// The value is the mixer's attenuation in decibels, passed unchanged.
bool applyVolume(AudioMixer* mixer, const std::string& parameter, float decibels);
void applyGameSettings(Engine& engine, AudioMixer* mixer, const GameSettings& settings);

// At every start: reads settings.dat and applies it, so a restart keeps the
// player's quality, shadows and volumes from the first frame. A first start
// writes the defaults; a damaged file gives the defaults and one error line,
// and stays as it is until the next change of an option rewrites it. Without a
// data folder the engine keeps its own values.
void applyStoredSettingsAtStart(Engine& engine);
