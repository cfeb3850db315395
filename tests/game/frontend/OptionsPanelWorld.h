// An options panel built in a headless game the way the menu scene holds one:
// the quality, shadow and shadow-detail lists, three decibel sliders and the
// game's mixer.
#pragma once

#include "game/frontend/GameOptionManager.h"
#include "game/frontend/SettingsApply.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/ScenePlay.h"

// Builds a hidden options panel with its lists and sliders, and wires them into a
// GameOptionManager on the panel. The controls are children of the panel, so open and close switch
// them together with the manager. The pointers refer to objects made in the engine's scene and
// nothing here frees them, so use them only while that engine lives.
struct OptionsPanelWorld {
    GameObject* panel = nullptr;
    GameOptionManager* options = nullptr;
    Dropdown* quality = nullptr;
    Dropdown* shadows = nullptr;
    Dropdown* shadowDetail = nullptr;
    Slider* master = nullptr;
    Slider* music = nullptr;
    Slider* effects = nullptr;

    // Built hidden: showing it (open()) is what enables the options manager.
    explicit OptionsPanelWorld(Engine& engine) {
        Scene& scene = engine.activeScene();
        panel = &scene.createObject("Panel Option");
        panel->setActive(false);
        auto child = [&](const char* name) -> GameObject& {
            GameObject& o = scene.createObject(name);
            o.transform().setParent(&panel->transform());
            o.addComponent<RectTransform>();
            return o;
        };
        quality = &child("Quality").addComponent<Dropdown>();
        shadows = &child("Shadows").addComponent<Dropdown>();
        shadowDetail = &child("Shadow detail").addComponent<Dropdown>();
        // Only this list is filled here. The quality and shadow lists start without entries from
        // this code, and the tests read theirs after open().
        shadowDetail->options = {"0", "1", "2", "3"};
        auto slider = [&](const char* name) {
            Slider& s = child(name).addComponent<Slider>();
            s.minValue = -80;
            s.maxValue = 0;
            // 0 dB is the top of the range set just above. No listener is told, as this is setup
            // and not a player's choice.
            s.setValueWithoutNotify(0);
            return &s;
        };
        master = slider("Master");
        music = slider("Music");
        effects = slider("Effects");
        options = &panel->addComponent<GameOptionManager>();
        // The references must be set before open(), which is when the manager starts working with
        // them.
        options->GraphicsDropDown.reset(quality);
        options->ShadowTypeDropDown.reset(shadows);
        options->ShadowResDropDown.reset(shadowDetail);
        options->mainVolumen.reset(master);
        options->musicVolumen.reset(music);
        options->effectVolumen.reset(effects);
        options->audioMixer.path = kGameMixerPath;
        // Loaded by the same path the options tests use when they read the mixer's gains.
        options->audioMixer.asset = engine.services().get<AssetDatabase>().load<AudioMixer>(kGameMixerPath);
    }
    void open() { panel->setActive(true); }
    void close() { panel->setActive(false); }
};
