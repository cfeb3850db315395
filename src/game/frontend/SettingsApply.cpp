/*
 * Passes stored choices on to the renderer and the mixer. At the start of the game the settings
 * are read, or the defaults written, then the mixer is loaded and everything is applied in one
 * call. Failures along the way are logged, and the start goes on with whatever could be obtained.
 */
#include "game/frontend/SettingsApply.h"

#include "game/data/BackupRestore.h"
#include "game/data/RecordFiles.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/ui/Toast.h"

#include <exception>

bool applyQualityPreset(Engine& engine, int preset) {
    auto* render = engine.services().find<RenderService>();
    return render && render->quality().setQualityLevel(preset);
}

bool applyShadowMode(Engine& engine, int mode) {
    auto* render = engine.services().find<RenderService>();
    return render && mode >= 0 && mode <= 2 && render->quality().setShadows(mode);
}

bool applyVolume(AudioMixer* mixer, const std::string& parameter, float decibels) { return mixer && mixer->setFloat(parameter, decibels); }

// The results are ignored on purpose of independence: a refused preset or a null mixer does not
// stop the remaining settings from being applied.
void applyGameSettings(Engine& engine, AudioMixer* mixer, const GameSettings& s) {
    applyQualityPreset(engine, s.Graphics);
    applyShadowMode(engine, s.ShadowType);
    applyVolume(mixer, "volMaster", s.masterVolumen);
    applyVolume(mixer, "volMusic", s.musicVolumen);
    applyVolume(mixer, "volEffects", s.effectsVolumen);
}

void applyStoredSettingsAtStart(Engine& engine) {
    if (!engine.services().find<DataFolder>()) return;
    const std::string path = dataFilePath("settings.dat");
    GameSettings settings;
    if (!fileExists(path)) {
        try {
            // If this write fails, the defaults still apply for this run.
            writeGameSettingsFile(path, settings);
            logInfo("settings.dat not found: the default settings were written");
        } catch (const std::exception& e) {
            logError(std::string("The default settings could not be written: ") + e.what());
        }
    } else {
        try {
            auto loaded = readGameSettingsWithBackup(path);
            settings = loaded.data;
            // A primaryFailure beside loaded data means the main file could not be used, so the
            // restore step is run for it.
            if (loaded.primaryFailure) restoreFromBackup(engine, path, *loaded.primaryFailure, "ui_toast_settings_restored");
        } catch (const std::exception& e) {
            // Needed even after a successful read: if the restore step throws, settings already
            // holds the loaded data and is put back to the defaults here.
            settings = GameSettings{};
            logError(std::string("The settings could not be read, the defaults are "
                                 "used until an option changes: ") +
                     e.what());
        }
    }
    // Stays null when there is no asset database or the load fails; applyVolume then returns
    // false, while quality and shadows are still applied.
    std::shared_ptr<AudioMixer> mixer;
    if (auto* assets = engine.services().find<AssetDatabase>()) {
        try {
            mixer = assets->load<AudioMixer>(kGameMixerPath);
        } catch (const std::exception& e) {
            logError(std::string("The volumes cannot be applied: ") + e.what());
        }
    }
    applyGameSettings(engine, mixer.get(), settings);
}
