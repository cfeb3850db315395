/*
 * Picks a scene name from Nivel and loads it in one of two ways. In the background mode LoadLevel
 * stores the running load and sets isLoadAsync; from then on OnUpdate copies its progress to the
 * bar each frame and starts the fade once.
 */
#include "game/frontend/LogoManager.h"

#include <stdexcept>

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Slider.h"

namespace Brambel::Utils::Logo {

// Entry 1 is taken only if hasOptions is set and the key is not stored; a missing preference store
// counts as not stored. Nivel then needs two entries, or LoadLevel throws.
size_t LogoManager::sceneIndex() const {
    if (!hasOptions) return 0;
    auto* prefs = engine().services().find<PreferenceStore>();
    return prefs && prefs->hasKey(keyOptions) ? 0 : 1;
}

void LogoManager::LoadLevel() {
    size_t index = sceneIndex();
    if (index >= Nivel.size()) throw std::runtime_error("LogoManager: Nivel has no scene at entry " + std::to_string(index));
    if (mode == Mode::Normal) {
        engine().scenes().loadScene(Nivel[index]);
    } else if (mode == Mode::Asyn) {
        if (GameObject* load = panelLoad.get()) load->setActive(true);
        if (GameObject* icon = panelIcon.get()) icon->setActive(false);
        isLoadAsync = true;
        async = engine().scenes().loadSceneAsync(Nivel[index]);
    }
}

void LogoManager::OnUpdate() {
    if (!isLoadAsync) return;
    // A failed step is logged and tried again on the next frame, as isLoadAsync stays set.
    try {
        progressStep();
    } catch (const std::exception& e) {
        engine().log().write(LogLevel::Info, std::string("Async not loaded!") + e.what());
    }
}

void LogoManager::progressStep() {
    if (!async) throw std::runtime_error("there is no background load");
    ::Slider* bar = Slider.get();
    if (!bar) throw std::runtime_error("the loading panel has no progress bar");
    bar->setValue(async->progress());
    // The load shows exactly 0.9 on the frame its scene is read, just before it
    // switches in: the fade starts then, once.
    if (bar->value() == 0.9f && !isFade) {
        // The test above is exact and uses the value read back from the bar, so a bar that altered
        // 0.9 would start no fade. Since isFade is also a described field, a true value set there
        // prevents the fade as well.
        isFade = true;
        if (auto* screen = engine().services().find<ScreenFader>()) screen->fade(fader);
    }
}

void LogoManager::Describe(TypeBuilder<LogoManager>& t) {
    t.field("mode", &LogoManager::mode)
        .field("Nivel", &LogoManager::Nivel)
        .field("Slider", &LogoManager::Slider)
        .field("panelIcon", &LogoManager::panelIcon)
        .field("panelLoad", &LogoManager::panelLoad)
        .field("hasOptions", &LogoManager::hasOptions)
        .field("keyOptions", &LogoManager::keyOptions)
        .field("isFade", &LogoManager::isFade)
        .operation("LoadLevel", &LogoManager::LoadLevel);
}

}  // namespace Brambel::Utils::Logo
