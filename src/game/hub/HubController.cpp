#include "game/hub/HubController.h"

#include "game/data/Save.h"
#include "game/hub/LevelEnter.h"
#include "game/level/GameServices.h"
#include "game/player/AccessOptions.h"
#include "game/player/ChosenPlayer.h"
#include "game/player/GameHelpers.h"
#include "game/player/KeyBindings.h"
#include "game/player/PadBindings.h"
#include "game/player/SimpleCharacterControl.h"
#include "game/records/RecordsBoard.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// An empty reference is skipped, so panels and objects left unset in the scene do no harm here.
void show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// Switches only the control component; the character itself stays active and visible.
void enableControl(GameObject* player, bool on) {
    if (!player) return;
    if (auto* control = player->getComponent<SimpleCharacterControl>()) control->setEnabled(on);
}

void enableInput(Engine& engine, bool on) {
    if (auto* input = engine.services().find<InputSystem>()) input->setEnabled(on);
}

}  // namespace

// Level 3 gives "Level3"; the scene names must follow this pattern.
std::string HubController::LevelScene(int level) { return fmt::format("Level{}", level); }

// Without a scene builder no scene counts as existing, so the panel reports the level as missing.
bool HubController::SceneExists(const std::string& scene) {
    SceneBuilder* builder = engine().scenes().builder();
    return builder && builder->hasScene(scene);
}

int HubController::OpenPortalCount(const GameData& record) {
    int open = record.levelcomplete;
    const LevelData* last = record.findLevel(record.levelcomplete);
    if (last && (last->displayMinutes != 0 || last->displaySeconds != 0)) ++open;
    return std::clamp(open, 0, kLevelCount);
}

GameObject* HubController::lastOpenPortal() const {
    for (int i = std::min(openPortals_, static_cast<int>(Levels.size())) - 1; i >= 0; --i)
        if (GameObject* portal = Levels[i].get()) return portal;
    return nullptr;
}

// A move of zero duration, so the player jumps to the spot instead of gliding there.
void HubController::placeAt(GameObject& spot) {
    if (GameObject* p = Player.get()) Tweens::of(engine()).move(*p, spot, 0);
}

void HubController::OnStart() {
    Engine& e = engine();
    // The assist's game speed holds in the hub as in the levels.
    e.time().setTimeScale(accessibility::read(e).playSpeed());
    // 1. The character, in the chosen skin.
    if (skinsCollecion) {
        Player.reset(makeChosenPlayer(e, skinsCollecion->current(), initialPosition.get()));
    }

    // 2. The portals, child i being level i + 1.
    if (GameObject* selector = LevelSelector.get())
        for (Transform* child : selector->transform().children()) Levels.emplace_back(&child->gameObject());

    PreferenceStore* prefs = e.services().find<PreferenceStore>();
    // 3. Only a save made from the main menu opens portals and decides on the
    // intro.
    if (prefs && prefs->hasKey("starter")) {
        if (!Save) throw std::runtime_error("HubController: the hub has no Save component");
        Save->LoadFile();
        MaxLevel = Save->currentLevel;
        const GameData& record = Save->gameData;
        // A level just finished opens its successor's portal too, so a player back at
        // the map (or starting again after the completion panel) walks on to it.
        openPortals_ = Save->currentLevel > 0 ? OpenPortalCount(record) : 0;
        for (int i = 0; i < openPortals_; ++i) {
            if (i >= static_cast<int>(Levels.size())) break;
            GameObject* portal = Levels[i].get();
            if (!portal) continue;
            portal->setActive(true);
            if (i == record.CurrentLevel - 1) {
                auto* enter = portal->getComponentInChildren<::LevelEnter>(true);
                GameObject* spot = enter ? enter->placesFinish.get() : nullptr;
                if (spot && Player) Player->transform().setPosition(spot->transform().position());
            }
        }
        if (record.tutorialComplete) {
            show(PanelGame, true);
            show(Intro, false);
            enableControl(Player.get(), true);
            show(Camera, true);
        } else {
            enableControl(Player.get(), false);
            show(Intro, true);
            show(Camera, false);
        }
    }

    // 4. The reward for finishing every level.
    show(GameComplete, MaxLevel == kLevelCount);

    // 5. Back from a level through its menu: in front of that level's portal. A portal
    // still shut has nothing in front of it but its empty pad: the character stands at
    // the last open portal instead.
    if (prefs && prefs->hasKey("LastLevel") && !Levels.empty()) {
        int n = prefs->getInt("LastLevel");
        if (n >= 1 && n <= static_cast<int>(Levels.size())) {
            GameObject* portal = Levels[n - 1].get();
            if (portal && !portal->activeSelf()) portal = lastOpenPortal();
            if (portal)
                if (Transform* places = portal->transform().find("Places")) placeAt(places->gameObject());
        }
    }

    // 6. What phones do not show.
    GameServices::HideElements(hiddenIfMobile);
}

void HubController::OnUpdate() {
    Engine& e = engine();
    Keyboard* keyboard = e.services().find<Keyboard>();
    InputSystem* input = e.services().find<InputSystem>();
    InputDevice* device = input ? &input->activeDevice() : nullptr;
    // Escape is also the phone's back key. A press an open panel took (the pause's
    // resume, the level panel's close) is not a pause as well.
    if (EventSystem* events = EventSystem::current(); events && events->cancelTaken()) return;
    bool escape = keyboard && keybindings::wentDown(engine(), keybindings::Action::Pause);
    bool command = device && padbindings::control(e, *device, keybindings::Action::Pause).wasPressed();
    if (!escape && !command) return;
    if (device) {
        device->vibrate(1);
        startRoutine(DelayAction(device, 1));
    }
    Pause();
}

Routine HubController::DelayAction(InputDevice* inputDevice, float delayTime) {
    // A pad unplugged meanwhile is gone: the routine holds the device weakly.
    std::weak_ptr<InputDevice> held;
    // Looks the raw pointer up among the connected devices to get a weak reference to its owner.
    // If it is not found, the reference stays empty and nothing is called after the wait.
    if (auto* input = engine().services().find<InputSystem>())
        for (const auto& d : input->devices())
            if (d.get() == inputDevice) held = d;
    co_await WaitForSecondsRealtime(delayTime);
    if (auto device = held.lock()) device->vibrate(0);
}

void HubController::Pause() {
    pause = !pause;
    engine().time().setTimeScale(pause ? 0.0f : accessibility::read(engine()).playSpeed());
    show(PanelPausa, pause);
}

void HubController::fadeToBlack(float fadedDelay) {
    auto* fader = engine().services().find<ScreenFader>();
    if (!fader) return;  // no interface module: the scene just changes
    FadeRequest request;
    request.color = Color(0, 0, 0, 1);
    request.fadedDelay = fadedDelay;
    fader->fade(request);
}

void HubController::destroyHelpers() {
    if (GameHelpers* helpers = GameHelpers::Instance()) engine().destroy(helpers->gameObject());
}

// The scene is checked before anything is torn down, so a missing level leaves the player and
// helpers in place.
void HubController::StarLevel() {
    std::string scene = LevelScene(LevelEnter);
    if (!SceneExists(scene)) {
        // The scene manager reports it; the player stays in the hub with the panel
        // up.
        engine().scenes().loadScene(scene);
        return;
    }
    // Both ways out of the level panel, this one and CloseLevelInfo, turn input on, so neither
    // leaves it disabled.
    enableInput(engine(), true);
    show(Player, false);
    destroyHelpers();
    fadeToBlack(0.2f);
    engine().scenes().loadScene(scene);
}

void HubController::ShowLevelInfo() {
    if (GameObject* info = CanvasControl.get())
        if (auto* board = info->getComponentInChildren<RecordsBoard>(true)) board->show(LevelEnter);
    bool there = SceneExists(LevelScene(LevelEnter));
    show(levelMissing, !there);
    if (GameObject* play = playButton.get())
        if (auto* button = play->getComponent<::Button>()) button->interactable = there;
    if (there) return;
    // Enter and A then land on a control that does something (Close).
    EventSystem* events = EventSystem::current();
    GameObject* panel = CanvasControl.get();
    if (!events || !panel) return;
    for (Selectable* s : panel->getComponentsInChildren<Selectable>())
        if (s->IsInteractable()) {
            events->SetSelectedGameObject(&s->gameObject());
            break;
        }
}

void HubController::CloseLevelInfo() {
    enableInput(engine(), true);
    show(CanvasControl, false);
}

void HubController::BackToMenu() {
    if (!SceneExists("Menu")) {
        // Until the menu is part of the game: the scene manager's error, and the
        // hub stays as it is.
        engine().scenes().loadScene("Menu");
        return;
    }
    fadeToBlack(0.01f);
    destroyHelpers();
    engine().scenes().loadScene("Menu");
    // The hub may be left while paused; without this the time scale of 0 would carry over and hold
    // the menu still.
    engine().time().setTimeScale(1);
}

// Loads the chosen level after three seconds, without the scene check, fade and cleanup that
// StarLevel does.
Routine HubController::Load() {
    co_await WaitForSeconds(3);
    engine().scenes().loadScene(LevelScene(LevelEnter));
}

// Lists the fields and operations that can be reached by name; the strings must stay in step with
// the data that uses them.
void HubController::Describe(TypeBuilder<HubController>& t) {
    t.field("LevelEnter", &HubController::LevelEnter)
        .field("PanelGame", &HubController::PanelGame)
        .field("PanelPausa", &HubController::PanelPausa)
        .field("levelText", &HubController::levelText)
        .field("CanvasControl", &HubController::CanvasControl)
        .field("Save", &HubController::Save)
        .field("MaxLevel", &HubController::MaxLevel)
        .field("LevelSelector", &HubController::LevelSelector)
        .field("Levels", &HubController::Levels)
        .field("Player", &HubController::Player)
        .field("Camera", &HubController::Camera)
        .field("Intro", &HubController::Intro)
        .field("GameComplete", &HubController::GameComplete)
        .field("txtBestTime", &HubController::txtBestTime)
        .field("txtDateBestTime", &HubController::txtDateBestTime)
        .field("skinsCollecion", &HubController::skinsCollecion)
        .field("initialPosition", &HubController::initialPosition)
        .field("pause", &HubController::pause)
        .field("hiddenIfMobile", &HubController::hiddenIfMobile)
        .field("levelMissing", &HubController::levelMissing)
        .field("playButton", &HubController::playButton)
        .operation("StarLevel", &HubController::StarLevel)
        .operation("ShowLevelInfo", &HubController::ShowLevelInfo)
        .operation("CloseLevelInfo", &HubController::CloseLevelInfo)
        .operation("Pause", &HubController::Pause)
        .operation("BackToMenu", &HubController::BackToMenu);
}
