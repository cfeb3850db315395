/*
 * Runs a small menu whose currentPage says which page is up: 0 the main panel, 1 the skin page, 2
 * the options. Button operations and the back input polled in OnUpdate move between the pages. The
 * skin work itself is handed to the SkinSelection behind skinPage, and the options panel is
 * switched by the shared free functions. OnStart has to restore the stored unlocks before it
 * counts the locked skins, because that count decides whether an advertisement is loaded.
 */
#include "game/frontend/OptionsAndSkinsTrial.h"

#include "game/data/Save.h"
#include "game/frontend/OptionsPanelToggle.h"
#include "game/frontend/SkinSelection.h"
#include "game/level/SceneFade.h"
#include "game/services/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

#include <exception>

void OptionsAndSkinsTrial::OnStart() {
    SkinSelection* skins = skinPage.get();
    if (::Save* save = Save.get(); save && skins) {
        // Without a save file a first record is written, since a later unlock loads the file
        // before adding to it. A failed write is only logged and the menu carries on.
        if (save->CheckIfSaveExist()) {
            skins->RestoreSkinUnlocks();
        } else {
            try {
                save->SaveFile(GameData(1, 1, false));
            } catch (const std::exception& e) {
                logError(e.what());
            }
        }
    }
    if (skins) {
        // The watcher's routine is hosted by this component, not by the skin page.
        skins->StartRewardWatcher(*this);
        if (skins->CheckSkinLocks() > 0)
            if (::AdsManager* ads = AdsManager.get()) ads->LoadRewardedAd();
    }
}

void OptionsAndSkinsTrial::OnUpdate() {
    auto* input = engine().services().find<InputSystem>();
    if (!input || !input->activeDevice().action2().wasPressed()) return;
    if (EventSystem* events = EventSystem::current(); events && events->navigationHeld()) return;  // the controls page's press
    // On page 0 the press does nothing, as there is no page to leave.
    if (currentPage == 2) CloseOptions();
    else if (currentPage == 1) Backbutton();
}

void OptionsAndSkinsTrial::StarGame() {
    SkinSelection* skins = skinPage.get();
    // Without a skin page the method returns before currentPage changes, so the back input never
    // treats an unopened page as open.
    if (!skins) return;
    currentPage = 1;
    if (GameObject* p = MainPanel.get()) p->setActive(false);
    skins->AddSkin(skins->skinPosition);
    if (GameObject* p = PanelSkin.get()) p->setActive(true);
    // ResetPage leaves the position at 0, the first skin, so there is nothing further left to
    // browse to.
    if (GameObject* b = skins->buttonSkinLeft.get())
        if (auto* button = b->getComponent<Button>()) button->setInteractable(false);
}

void OptionsAndSkinsTrial::Backbutton() {
    currentPage = 0;
    if (GameObject* p = PanelSkin.get()) p->setActive(false);
    if (GameObject* p = MainPanel.get()) p->setActive(true);
    // Destroys the preview and returns to skin 0; the next StarGame builds a fresh preview through
    // AddSkin, which does not remove an old one.
    if (SkinSelection* skins = skinPage.get()) skins->ResetPage();
}

void OptionsAndSkinsTrial::SelectedAndStartGame() {
    // The choice goes into the skin collection before the fade to the hub begins.
    if (SkinSelection* skins = skinPage.get()) skins->StoreChosenSkin();
    fadeToScene(engine(), "Hub");
}

void OptionsAndSkinsTrial::OpenOptions() {
    // The leading :: picks the free function, which both opens and closes the panel and returns
    // the page now shown.
    currentPage = ::OpenOptions(PanelOption.get(), MainPanel.get(), MenuCharacterAnimation.get(), currentPage);
}

void OptionsAndSkinsTrial::CloseOptions() {
    // The call is a toggle, so it is made only while the panel is active; otherwise closing would
    // open it.
    if (GameObject* p = PanelOption.get(); p && p->activeSelf()) OpenOptions();
    if (GameObject* p = MainPanel.get()) p->setActive(true);
}

void OptionsAndSkinsTrial::showMenuPanel(int menu) { ::showMenuPanel(menu, grapichsPanel.get(), audioPanel.get()); }

void OptionsAndSkinsTrial::Describe(TypeBuilder<OptionsAndSkinsTrial>& t) {
    t.field("MainPanel", &OptionsAndSkinsTrial::MainPanel)
        .field("PanelOption", &OptionsAndSkinsTrial::PanelOption)
        .field("PanelSkin", &OptionsAndSkinsTrial::PanelSkin)
        .field("grapichsPanel", &OptionsAndSkinsTrial::grapichsPanel)
        .field("audioPanel", &OptionsAndSkinsTrial::audioPanel)
        .field("MenuCharacterAnimation", &OptionsAndSkinsTrial::MenuCharacterAnimation)
        .field("skinPage", &OptionsAndSkinsTrial::skinPage)
        .field("Save", &OptionsAndSkinsTrial::Save)
        .field("AdsManager", &OptionsAndSkinsTrial::AdsManager)
        .operation("StarGame", &OptionsAndSkinsTrial::StarGame)
        .operation("Backbutton", &OptionsAndSkinsTrial::Backbutton)
        .operation("SelectedAndStartGame", &OptionsAndSkinsTrial::SelectedAndStartGame)
        .operation("OpenOptions", &OptionsAndSkinsTrial::OpenOptions)
        .operation("CloseOptions", &OptionsAndSkinsTrial::CloseOptions)
        .operation("showMenuPanel", &OptionsAndSkinsTrial::showMenuPanel);
}
