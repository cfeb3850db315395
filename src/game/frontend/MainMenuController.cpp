/*
 * Runs the main menu from the title screen to the fade into the "Hub" scene. OnStart prepares the
 * save, the skin unlocks and the blinking title text; the first input then leads through
 * PressStart, which removes the title for good and sets isInit. From there currentPage tells
 * OnUpdate what the back button leaves: 1 is the skin page, 2 the options, 0 neither. The buttons'
 * operations switch panels and keep that number in step, so a new page has to set it on opening
 * and clear it on closing.
 */
#include "game/frontend/MainMenuController.h"

#include <stdexcept>

#include "game/data/Save.h"
#include "game/data/SkinUnlocks.h"
#include "game/frontend/SkinSelection.h"
#include "game/level/SceneFade.h"
#include "game/localization/LanguageManager.h"
#include "game/player/VirtualControllerHit.h"
#include "game/services/AdsManager.h"
#include "game/services/PlayGamesManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TouchManager.h"
#include "platform/render/Camera.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/sdk/SystemShell.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"

namespace {

// Panels that are not set are passed over, so a menu that lacks one still works.
void show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

void trigger(Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

const std::string& MainMenuController::privacyPolicyUrl() {
    static const std::string url = BR_PRIVACY_POLICY_URL;
    return url;
}

// The languages are set up here because OnStart already asks for a text.
void MainMenuController::OnWake() { LanguageManager::Init(); }

void MainMenuController::OnEnable() {
    virtualDevice = std::make_shared<VirtualControllerHit>();
    if (auto* input = engine().services().find<InputSystem>())
        if (TouchManager* touch = input->touchManager()) touch->setControlsEnabled(true);
}

void MainMenuController::OnStart() {
    if (Text* version = VersionTxt.get()) version->setText(LanguageManager::GetText("ui_version") + " " + applicationVersion());
    TextAnimation = startRoutine(FadeImage(true, TouchText));
    isTextAnim = true;

    ::Save* save = Save.get();
    // The title text is already blinking at this point, but without a save the unlocks, the reward
    // watcher and the ad request below are not reached.
    if (!save) throw std::runtime_error("MainMenuController: no Save component is set");
    if (save->CheckIfSaveExist()) {
        if (auto* skins = skinsCollecion.get()) restoreSkinUnlocks(*save, *skins);
    } else {
        // First start: a save for level 1 is written at once, so the next start finds it and takes
        // the other branch.
        save->currentLevel = 1;
        save->SaveFile(GameData(1, 1, false));
        if (auto* prefs = engine().services().find<PreferenceStore>()) prefs->setInt("starter", 1);
    }
    if (SkinSelection* page = skinPage.get()) page->StartRewardWatcher(*this);
    // Counted after the stored unlocks are restored, so an ad is requested only while a skin is
    // really still locked.
    if (CheckSkinLocks() > 0)
        if (::AdsManager* ads = AdsManager.get()) ads->LoadRewardedAd();
}

// Each locked skin adds 1: five skins with two unlocked give 3. Without a collection the result is
// 0, and OnStart requests no ad.
int MainMenuController::CheckSkinLocks() const {
    int locked = 0;
    if (auto* skins = skinsCollecion.get())
        for (const auto& skin : skins->Skins) locked += !skin.Unlock;
    return locked;
}

// Alpha changes by the frame's seconds, so one fade takes about a second: frames of 0.25 s show 1,
// 0.75, 0.5, 0.25 and 0. isTextAnim is looked at only between two fades, which is why PressStart
// also stops the routine. The label is looked up on each frame, as it may go away while the text
// blinks.
Routine MainMenuController::FadeImage(bool fadeAway, Ref<Text> label) {
    while (isTextAnim) {
        if (fadeAway) {
            for (float a = 1; a >= 0; a -= engine().time().deltaTime()) {
                if (Text* t = label.get()) t->color = Color(1, 1, 1, a);
                co_await NextFrame{};
            }
            fadeAway = false;
        } else {
            for (float a = 0; a <= 1; a += engine().time().deltaTime()) {
                if (Text* t = label.get()) t->color = Color(1, 1, 1, a);
                co_await NextFrame{};
            }
            fadeAway = true;
        }
    }
}

void MainMenuController::OnUpdate() {
    Engine& e = engine();
    auto* input = e.services().find<InputSystem>();
    auto* keyboard = e.services().find<Keyboard>();
    InputDevice* device = input ? &input->activeDevice() : nullptr;
    if (!isInit) {
        // This button and the wider check below can both call PressStart on one frame; the second
        // call returns at once because isInit is set by then.
        if (device && device->action1().isPressed()) PressStart();
        // Escape is the phone's back key: on the frame it goes down it leaves nothing.
        bool anything = (keyboard && keyboard->anyKey()) || (input && input->anyTouch()) ||
                        (device && (device->start().isPressed() || device->action2().isPressed()));
        if (anything && !(keyboard && keyboard->wentDown(Key::Escape))) PressStart();
    } else if (device && device->action2().isPressed() && !(EventSystem::current() && EventSystem::current()->navigationHeld())) {
        // (B is the controls page's while it waits for a button.)
        if (currentPage == 2) {
            // OpenOptions closes the panel when it is open and sets currentPage to 0, so holding
            // the button down does not go on to another page. It does not bring the main panel
            // back itself, hence the next line.
            OpenOptions();
            show(MainPanel, true);
        } else if (currentPage == 1) {
            Backbutton();
        }
    }
}

void MainMenuController::PressStart() {
    if (isInit) return;
    engine().log().write(LogLevel::Info, "Press Start");
    // The fade is ended before the title objects are destroyed. Clearing the flag alone would let
    // the current fade run to its end.
    isTextAnim = false;
    stopRoutine(TextAnimation);
    Vibrate();
    if (GameObject* camera = MainCamera.get()) trigger(camera->getComponent<Animator>(), "Menu");
    show(TitlePanel, false);
    show(MainPanel, true);
    DestroyTitle();
    trigger(MenuCharacterAnimation.get(), "Wave");
    // Set last: from the next frame on, OnUpdate handles the back button and no longer waits for a
    // start.
    isInit = true;
}

// The references are cleared along with the object, so a second call finds no title and destroys
// nothing.
void MainMenuController::DestroyTitle() {
    VersionTxt.reset();
    TouchText.reset();
    if (GameObject* title = TitlePanel.get()) engine().destroy(*title);
    TitlePanel.reset();
}

// Opens the skin page when there is one; the game itself starts from SelectedAndStartGame.
void MainMenuController::StarGame() {
    SkinSelection* page = skinPage.get();
    if (!page) {
        // A menu without a skin page goes on at once with the skin the data asset names.
        SelectedAndStartGame();
        return;
    }
    currentPage = 1;
    if (GameObject* camera = CurrentCamera.get()) {
        if (auto* animator = camera->getComponent<Animator>()) animator->setEnabled(false);
        // Taken before the camera moves, because Backbutton returns it to this place. Taken later,
        // it would hold the skin page's own spot.
        currentPostionCamera = camera->transform().position();
        if (GameObject* spot = SkinCameraPosition.get()) Tweens::of(engine()).move(*camera, *spot, 0);
    }
    show(MainPanel, false);
    page->AddSkin(page->skinPosition);
    show(PanelSkin, true);
    show(page->buttonSelected, true);
    if (GameObject* left = page->buttonSkinLeft.get())
        if (auto* b = left->getComponent<Button>()) b->setInteractable(false);
}

// Undoes StarGame and relies on the camera position stored there. OnUpdate calls it only on page
// 1, which StarGame sets.
void MainMenuController::Backbutton() {
    currentPage = 0;
    show(PanelSkin, false);
    if (GameObject* camera = CurrentCamera.get()) Tweens::of(engine()).move(*camera, currentPostionCamera, 0);
    show(MainPanel, true);
    skinPosition = 0;
    if (SkinSelection* page = skinPage.get()) page->ResetPage();
}

void MainMenuController::SelectedAndStartGame() {
    if (SkinSelection* page = skinPage.get()) skinPosition = page->skinPosition;
    // The choice is put into the skin collection before the fade to the next scene begins.
    if (auto* skins = skinsCollecion.get()) skins->currentSkin = skinPosition;
    fadeToScene(engine(), "Hub");
}

// One operation for both directions: whether the panel is active decides if this call opens or
// closes it.
void MainMenuController::OpenOptions() {
    GameObject* options = PanelOption.get();
    if (!options) return;
    bool closing = options->activeSelf();
    if (closing) {
        currentPage = 0;
        trigger(MenuCharacterAnimation.get(), "Wave");
    } else {
        currentPage = 2;
        if (GameObject* main = MainPanel.get()) {
            TweenOptions slide;
            slide.caller = this;
            Ref<GameObject> panel(main);
            // The main panel is switched off only when its slide ends, so it stays visible while
            // moving out. The callback runs later and therefore looks the panel up again through
            // its Ref.
            slide.onComplete = [panel] {
                if (GameObject* p = panel.get()) p->setActive(false);
            };
            Tweens::of(engine()).moveLocalX(*main, kOptionsSlideX, kOptionsSlideSeconds, slide);
        }
    }
    options->setActive(!closing);
}

// 0 shows the graphics panel, 1 the audio panel; with other numbers both stay as they are.
void MainMenuController::showMenuPanel(int menu) {
    if (menu == 0) {
        show(grapichsPanel, true);
        show(audioPanel, false);
    } else if (menu == 1) {
        show(grapichsPanel, false);
        show(audioPanel, true);
    }
}

void MainMenuController::OpenCredits() {
    show(PanelCredits, true);
    if (GameObject* camera = MainCamera.get())
        if (auto* c = camera->getComponent<Camera>()) c->farClipPlane = kCreditsCameraFar;
}

// Called by the credits both when the text has passed and when the player cancels. The far plane
// goes back to the constant kCameraFar, not to a remembered value, so the constant has to fit the
// menu camera.
void MainMenuController::CloseCredits() {
    if (GameObject* camera = MainCamera.get())
        if (auto* c = camera->getComponent<Camera>()) c->farClipPlane = kCameraFar;
    show(PanelCredits, false);
}

// Does nothing until the games manager exists and the player is signed in.
void MainMenuController::ShowAchievements() {
    PlayGamesManager* games = PlayGamesManager::gameInstance.get();
    if (!games || !games->Authenticated()) return;
    if (auto* platform = engine().services().find<GamesPlatform>()) platform->showAchievementsUI();
}

void MainMenuController::OpenPrivacyPolice() {
    try {
        openURL(privacyPolicyUrl());
    } catch (const std::exception& e) {
        engine().log().write(LogLevel::Info, e.what());
        // Without a browser the player still learns where the page is.
        std::string text = LanguageManager::GetText("ui_toast_privacy_failed");
        // Puts the address in place of the first "{0}", three characters long. A translation
        // without it is shown unchanged.
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, privacyPolicyUrl());
        if (auto* toast = engine().services().find<Toast>())
            toast->show(text, kPrivacyToastSeconds, Color(1, 0.85f, 0.3f, 1), ToastPosition::TopCenter);
    }
}

void MainMenuController::QuitAplication() { engine().requestQuit(); }

// Errors end here because PressStart calls this before it switches the panels: an exception
// passing through would leave the title up with its animation already stopped.
void MainMenuController::Vibrate() {
    try {
        if (auto* input = engine().services().find<InputSystem>(); input && input->supportsVibration()) input->vibrateOnce();
    } catch (const std::exception& e) {
        engine().log().write(LogLevel::Error, e.what());
    }
}

// Working state such as currentPage and currentPostionCamera is not listed, as it is set while the
// menu runs.
void MainMenuController::Describe(TypeBuilder<MainMenuController>& t) {
    t.field("VersionTxt", &MainMenuController::VersionTxt)
        .field("TouchText", &MainMenuController::TouchText)
        .field("TitlePanel", &MainMenuController::TitlePanel)
        .field("MainPanel", &MainMenuController::MainPanel)
        .field("PanelOption", &MainMenuController::PanelOption)
        .field("PanelSkin", &MainMenuController::PanelSkin)
        .field("MainCamera", &MainMenuController::MainCamera)
        .field("PanelCredits", &MainMenuController::PanelCredits)
        .field("Save", &MainMenuController::Save)
        .field("AdsManager", &MainMenuController::AdsManager)
        .field("MenuCharacterAnimation", &MainMenuController::MenuCharacterAnimation)
        .field("grapichsPanel", &MainMenuController::grapichsPanel)
        .field("audioPanel", &MainMenuController::audioPanel)
        .field("isInit", &MainMenuController::isInit)
        .field("skinsCollecion", &MainMenuController::skinsCollecion)
        .field("CurrentCamera", &MainMenuController::CurrentCamera)
        .field("SkinCameraPosition", &MainMenuController::SkinCameraPosition)
        .field("skinPage", &MainMenuController::skinPage)
        .operation("PressStart", &MainMenuController::PressStart)
        .operation("StarGame", &MainMenuController::StarGame)
        .operation("Backbutton", &MainMenuController::Backbutton)
        .operation("SelectedAndStartGame", &MainMenuController::SelectedAndStartGame)
        .operation("OpenOptions", &MainMenuController::OpenOptions)
        .operation("showMenuPanel", &MainMenuController::showMenuPanel)
        .operation("OpenCredits", &MainMenuController::OpenCredits)
        .operation("CloseCredits", &MainMenuController::CloseCredits)
        .operation("ShowAchievements", &MainMenuController::ShowAchievements)
        .operation("OpenPrivacyPolice", &MainMenuController::OpenPrivacyPolice)
        .operation("QuitAplication", &MainMenuController::QuitAplication)
        .operation("Vibrate", &MainMenuController::Vibrate)
        .operation("DestroyTitle", &MainMenuController::DestroyTitle)
        .operation("CheckIfRewardIsLoad", &MainMenuController::CheckIfRewardIsLoad);
}
