/*
 * Keeps three things in step: the panel's controls, the gameSettings record and the engine.
 * Enabling the panel goes from file to record to controls and then applies the values; after that
 * each control's handler copies its value into the record, applies it and hands the record to
 * SaveSettingsFile. Two flags hold this back while the controls are being filled: isinit stops the
 * writes and the preset's hold over the shadow mode, and opening stops the message. The volumes
 * are applied once more by a short routine after the load.
 */
#include "game/frontend/GameOptionManager.h"

#include "game/data/RecordFiles.h"
#include "game/frontend/SettingsApply.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderService.h"
#include "platform/storage/Files.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"

#include <fmt/format.h>

#include <exception>

namespace {

constexpr float kSoundStepDelay = 0.2f;

// Entry i gets the text of key i: "ui_m_gra_{0}" with three entries asks for ui_m_gra_0 to
// ui_m_gra_2. The position in the list is the value the handlers store or apply, so the order of
// the keys matters. A list that already has entries is left alone, which keeps a second enabling
// from adding them again.
void fillIfEmpty(Dropdown* list, const char* keyPattern, int count = 3) {
    if (!list || !list->options.empty()) return;
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) entries.push_back(LanguageManager::GetText(fmt::format(fmt::runtime(keyPattern), i)));
    list->AddOptions(entries);
}

std::string settingsPath() { return dataFilePath("settings.dat"); }

}  // namespace

void GameOptionManager::OnEnable() {
    fillIfEmpty(GraphicsDropDown.get(), "ui_m_gra_{0}");
    fillIfEmpty(ShadowTypeDropDown.get(), "ui_m_shadow_{0}");
    // The shadow detail list speaks the player's language too.
    fillIfEmpty(ShadowResDropDown.get(), "ui_m_shadowres_{0}", 4);
    // It shows the engine's shadow detail, which is not stored.
    if (auto* list = ShadowResDropDown.get())
        if (auto* render = engine().services().find<RenderService>()) list->setValueWithoutNotify(render->quality().shadowResolution());
    // Loading comes before the listeners are added, so on the first enabling filling the controls
    // calls none of them. On later ones they are in place, and isinit keeps them from writing.
    LoadSettingsFile(true);
    addListenersOnce();
}

void GameOptionManager::addListenersOnce() {
    if (listenersAdded) return;
    listenersAdded = true;
    // The listeners hold a Ref instead of a bare pointer and look it up at each call, so one that
    // fires when the component is gone does nothing.
    Ref<GameOptionManager> self(this);
    auto call = [self](void (GameOptionManager::*op)()) {
        return [self, op] {
            if (GameOptionManager* m = self.get()) (m->*op)();
        };
    };
    if (auto* l = GraphicsDropDown.get()) l->onValueChanged.addListener(call(&GameOptionManager::onGraphicsChange));
    if (auto* l = ShadowTypeDropDown.get()) l->onValueChanged.addListener(call(&GameOptionManager::OnShadowTypeChange));
    if (auto* s = mainVolumen.get()) s->onValueChanged.addListener(call(&GameOptionManager::onGeneralVolumenChange));
    if (auto* s = musicVolumen.get()) s->onValueChanged.addListener(call(&GameOptionManager::onMusicVolumenChange));
    if (auto* s = effectVolumen.get()) s->onValueChanged.addListener(call(&GameOptionManager::onEffectslVolumenChange));
}

// With `init` true the controls are filled without writing the file back and without the preset
// choosing the shadow mode. `opening` is set as well, so that nothing done here shows the saved
// message.
void GameOptionManager::LoadSettingsFile(bool init) {
    isinit = init;
    opening = true;
    const std::string path = settingsPath();
    try {
        if (fileExists(path)) {
            gameSettings = readGameSettingsFile(path);
        } else {
            // isinit would make SaveSettingsFile return before its write, so it is lifted just
            // long enough to create the file with the defaults.
            isinit = false;
            gameSettings = GameSettings{};
            logError("2");
            SaveSettingsFile(&gameSettings, true);
            logError("File not found");
            isinit = init;
        }
    } catch (const std::exception& e) {
        logError(e.what());
        // A file that cannot be read leaves the panel on the defaults. With `init` true it is not
        // replaced during the load itself.
        gameSettings = GameSettings{};
        logError("No es posible generar un archivo de configuración");
    }

    if (auto* l = GraphicsDropDown.get()) {
        // Both lists must show the loaded values before the handlers run below, because the
        // handlers read the lists back into the record. In the other order the old list entries
        // would replace what was just loaded.
        l->setValue(gameSettings.Graphics);
        l->RefreshShownValue();
    }
    if (auto* l = ShadowTypeDropDown.get()) l->setValue(gameSettings.ShadowType);
    onGraphicsChange();
    OnShadowTypeChange();
    // The stored volumes, read before the sliders' own listeners can overwrite
    // them.
    const GameSettings stored = gameSettings;
    if (auto* s = mainVolumen.get()) s->setValue(stored.masterVolumen);
    if (auto* s = musicVolumen.get()) s->setValue(stored.musicVolumen);
    if (auto* s = effectVolumen.get()) s->setValue(stored.effectsVolumen);
    opening = false;
    startRoutine(DelayedSoundStep());
    isinit = false;
}

// Reads the three sliders again after 0.2 s and sends their volumes to the mixer. By then isinit
// is false, so these calls also write the file; `opening` is raised around them only to keep the
// message away. There is no wait between raising and lowering it, so no change by the player falls
// in between.
Routine GameOptionManager::DelayedSoundStep() {
    co_await WaitForSeconds(kSoundStepDelay);
    opening = true;
    onEffectslVolumenChange();
    onGeneralVolumenChange();
    onMusicVolumenChange();
    opening = false;
}

void GameOptionManager::onGraphicsChange() {
    logInfo("Cambiando Graficos");
    if (auto* l = GraphicsDropDown.get()) gameSettings.Graphics = l->value();
    applyQualityPreset(engine(), gameSettings.Graphics);
    // A preset picked by the player also decides the shadow mode: presets 0 and 1 set it to 0,
    // higher ones to 2. While the file is loading this is skipped, or the stored shadow mode would
    // be lost.
    if (!isinit) {
        const int shadows = gameSettings.Graphics < 2 ? 0 : 2;
        gameSettings.ShadowType = shadows;
        // Set without notifying, since OnShadowTypeChange is called directly on the next line and
        // would otherwise run twice. It reads the list back, so the list has to be set first.
        if (auto* l = ShadowTypeDropDown.get()) l->setValueWithoutNotify(shadows);
        OnShadowTypeChange();
    }
    SaveSettingsFile(&gameSettings, true);
}

void GameOptionManager::OnShadowTypeChange() {
    if (auto* l = ShadowTypeDropDown.get()) gameSettings.ShadowType = l->value();
    applyShadowMode(engine(), gameSettings.ShadowType);
    SaveSettingsFile(&gameSettings, true);
}

// The list position goes to the renderer unchanged, and OnEnable reads the same number back.
// Nothing goes into the record, so this choice is not saved.
void GameOptionManager::OnShadowResChange() {
    auto* l = ShadowResDropDown.get();
    if (!l) return;
    if (auto* render = engine().services().find<RenderService>()) render->quality().setShadowResolution(l->value());
}

// The three volume handlers work alike: without a slider the value already in the record is
// applied and saved, so a panel that lacks one still sets its volume.
void GameOptionManager::onGeneralVolumenChange() {
    if (auto* s = mainVolumen.get()) gameSettings.masterVolumen = s->value();
    applyVolume(audioMixer.get(), "volMaster", gameSettings.masterVolumen);
    SaveSettingsFile(&gameSettings, true);
}

void GameOptionManager::onMusicVolumenChange() {
    if (auto* s = musicVolumen.get()) gameSettings.musicVolumen = s->value();
    applyVolume(audioMixer.get(), "volMusic", gameSettings.musicVolumen);
    SaveSettingsFile(&gameSettings, true);
}

void GameOptionManager::onEffectslVolumenChange() {
    if (auto* s = effectVolumen.get()) gameSettings.effectsVolumen = s->value();
    applyVolume(audioMixer.get(), "volEffects", gameSettings.effectsVolumen);
    SaveSettingsFile(&gameSettings, true);
}

void GameOptionManager::SaveSettingsFile(const GameSettings* data, bool showToast) {
    if (showToast && !opening) {
        if (auto* toast = engine().services().find<Toast>())
            toast->show(LanguageManager::GetText("ui_toast_config_save"), 2, Color(0, 1, 0, 1), ToastPosition::BottomRight);
    }
    // The check stands after the message because the two flags are independent: `opening` silences
    // the message, isinit blocks the write.
    if (!data || isinit) return;
    try {
        // The whole file is replaced, never written over in place: a shorter stream
        // leaves no tail behind and a failed write leaves the old file whole.
        writeGameSettingsFile(settingsPath(), *data);
        logInfo("Archivo de configuración guardado correctamente.");
    } catch (const std::exception& e) {
        // The player's choices stay as they are (in the controls, the engine and
        // this record); the next change tries the write again.
        logError(e.what());
    }
}

// gameSettings is not listed, as its values come from settings.dat.
void GameOptionManager::Describe(TypeBuilder<GameOptionManager>& t) {
    t.field("ResolutionDropDown", &GameOptionManager::ResolutionDropDown)
        .field("GraphicsDropDown", &GameOptionManager::GraphicsDropDown)
        .field("ShadowTypeDropDown", &GameOptionManager::ShadowTypeDropDown)
        .field("ShadowResDropDown", &GameOptionManager::ShadowResDropDown)
        .field("audioMixer", &GameOptionManager::audioMixer)
        .field("mainVolumen", &GameOptionManager::mainVolumen)
        .field("musicVolumen", &GameOptionManager::musicVolumen)
        .field("effectVolumen", &GameOptionManager::effectVolumen)
        .operation("onGraphicsChange", &GameOptionManager::onGraphicsChange)
        .operation("OnShadowTypeChange", &GameOptionManager::OnShadowTypeChange)
        .operation("OnShadowResChange", &GameOptionManager::OnShadowResChange)
        .operation("OnResolutionChange", &GameOptionManager::OnResolutionChange)
        .operation("onGeneralVolumenChange", &GameOptionManager::onGeneralVolumenChange)
        .operation("onMusicVolumenChange", &GameOptionManager::onMusicVolumenChange)
        .operation("onEffectslVolumenChange", &GameOptionManager::onEffectslVolumenChange);
}
