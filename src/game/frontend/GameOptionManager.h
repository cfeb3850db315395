// The options panel: quality preset, shadow mode, shadow detail and the three
// volumes. Each enabling reads settings.dat into the controls and applies it;
// every change applies at once and writes the whole record back to
// settings.dat.
#pragma once

#include "game/data/GameSettings.h"
#include "platform/assets/AssetRef.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

template <class T>
class TypeBuilder;
class Dropdown;
class Slider;

class GameOptionManager : public Component {
public:
    // The record kept in settings.dat (streamed as
    // "GameOptionManager+GameSettings").
    using GameSettings = ::GameSettings;

    Ref<Dropdown> ResolutionDropDown;  // shown, but choosing in it does nothing
    Ref<Dropdown> GraphicsDropDown;
    Ref<Dropdown> ShadowTypeDropDown;
    Ref<Dropdown> ShadowResDropDown;
    AssetRef<AudioMixer> audioMixer;
    Ref<Slider> mainVolumen;
    Ref<Slider> musicVolumen;
    Ref<Slider> effectVolumen;
    GameSettings gameSettings;

    void OnEnable() override;

    void onGraphicsChange();
    void OnShadowTypeChange();
    void OnShadowResChange();
    void OnResolutionChange() {}
    void onGeneralVolumenChange();
    void onMusicVolumenChange();
    void onEffectslVolumenChange();

    void LoadSettingsFile(bool init);
    void SaveSettingsFile(const GameSettings* data, bool showToast);

    bool loadingControls() const { return isinit; }

    static void Describe(TypeBuilder<GameOptionManager>& t);

private:
    Routine DelayedSoundStep();
    void addListenersOnce();

    bool isinit = false;
    // The controls' listeners are added on the first enabling only: one change,
    // one write of settings.dat, however often the panel has been opened.
    bool listenersAdded = false;
    // While the panel opens (its controls filled, the delayed volume step) the writes
    // show no "Settings saved": the player changed nothing.
    bool opening = false;
};
