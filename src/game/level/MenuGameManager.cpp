/*
 * Runs the level's interface: it finds the LevelController on start, polls the restart and pause
 * inputs every frame, and animates the counter of pressed buttons. Pausing is handed over to
 * LevelController, which owns that state. The three exits share one path: canLoad checks that the
 * target scene exists, the GameHelpers object is destroyed, and fadeToScene starts the change. The
 * check has to come before any teardown, because a refused load must leave the level playable.
 */
#include "game/level/MenuGameManager.h"

#include "game/level/GameServices.h"
#include "game/level/LevelController.h"
#include "game/level/SceneFade.h"
#include "game/player/GameHelpers.h"
#include "game/player/KeyBindings.h"
#include "game/player/PadBindings.h"
#include "game/player/VirtualControllerHit.h"
#include "game/services/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

// Length of each half of the counter's pop, so growing and shrinking back take 0.6 seconds
// together.
constexpr float kCounterSeconds = 0.3f;
constexpr float kCounterGrowth = 1.8f;

// An unset panel reference is skipped, so a scene may do without the panel.
void hide(const Ref<GameObject>& o) {
    if (GameObject* g = o.get()) g->setActive(false);
}

// Without a PreferenceStore service the level is not remembered and the exit goes on.
void storeLastLevel(Engine& engine, int level) {
    if (auto* prefs = engine.services().find<PreferenceStore>()) prefs->setInt("LastLevel", level);
}

}  // namespace

std::string MenuGameManager::PadCount(int value) { return fmt::format("{:02d}", value); }

// With maxLevel 22, level 3 gives "Level4" and level 22 gives "Hub", since 23 is past the end.
std::string MenuGameManager::NextSceneName(int level, int maxLevel) {
    return level + 1 > maxLevel ? std::string("Hub") : fmt::format("Level{}", level + 1);
}

// Both references are replaced by what the controller object carries, and become empty if it lacks
// the component. When no such object is found they keep the values they had.
void MenuGameManager::OnStart() {
    Engine& e = engine();
    GameObject* controller = e.find("Game/LevelController");
    if (!controller) controller = e.find("LevelController");
    if (controller) {
        AdsManager.reset(controller->getComponent<::AdsManager>());
        levelController.reset(controller->getComponent<LevelController>());
    }
    virtualDevice = std::make_shared<VirtualControllerHit>();
    GameServices::HideElements(hiddenIfMobile);
}

// Keyboard and input service are both optional, and each input is tested only if its source
// exists. When the game goes out of sight Pause is called only if the level is neither paused nor
// finished, so a pause already in place is left alone; the pause input reaches the level in either
// state.
void MenuGameManager::OnUpdate() {
    Engine& e = engine();
    Keyboard* keyboard = e.services().find<Keyboard>();
    InputSystem* input = e.services().find<InputSystem>();
    InputDevice* device = input ? &input->activeDevice() : nullptr;

    using keybindings::Action;
    // The keyboard restarts on the press, the pad when its button is let go.
    if ((keyboard && keybindings::wentDown(e, Action::Restart)) ||
        (device && padbindings::control(e, *device, Action::Restart).wasReleased()))
        RestartLevel();

    // Out of sight (a phone's app switch, a hidden browser tab) the level pauses, so the
    // player comes back to the pause panel rather than to a run that went on.
    if (input && input->wentHidden())
        if (LevelController* level = levelController.get(); level && !level->pause && !level->isFinish) level->Pause();

    // Escape is also the phone's back key.
    if ((keyboard && keybindings::wentDown(e, Action::Pause)) || (device && padbindings::control(e, *device, Action::Pause).wasPressed())) {
        LevelController* level = levelController.get();
        // A pause input with no level to act on is treated as a scene set up wrongly, whereas the
        // out-of-sight check above just skips a missing level.
        if (!level) throw std::runtime_error("MenuGameManager: the pause input found no LevelController in this scene");
        // The level's pause hides the in-play panel and shows it again on resume.
        level->Pause();
    }
}

// The new number is written at once, while the label is still growing to 1.8 times its size; the
// tween's end calls OnCounterAnimationComplete to bring it back. Without playanimation only the
// texts change.
void MenuGameManager::SetCurrentCount(int ButtonsTouch, int TotalButtons, bool playanimation) {
    RichTextLabel* count = textMesh.get();
    if (playanimation && count) {
        TweenOptions grow;
        grow.ease = Ease::Spring;
        grow.caller = this;
        grow.onComplete = [this] { OnCounterAnimationComplete(); };
        Tweens::of(engine()).scale(count->gameObject(), Vec3(kCounterGrowth), kCounterSeconds, std::move(grow));
    }
    if (count) count->setText(PadCount(ButtonsTouch));
    if (RichTextLabel* total = textTotal.get()) total->setText("/ " + PadCount(TotalButtons));
}

// Second half of the pop. It scales to exactly 1 rather than by a factor, so pops that overlap
// cannot add up to a larger label.
void MenuGameManager::OnCounterAnimationComplete() {
    RichTextLabel* count = textMesh.get();
    if (!count) return;
    TweenOptions shrink;
    shrink.ease = Ease::OutBounce;
    Tweens::of(engine()).scale(count->gameObject(), Vec3(1), kCounterSeconds, std::move(shrink));
}

// Also false when the scene manager has no builder. The loadScene call here is made for its error
// report, not to change scene.
bool MenuGameManager::canLoad(const std::string& scene) {
    SceneManager& scenes = engine().scenes();
    if (scenes.builder() && scenes.builder()->hasScene(scene)) return true;
    // The scene manager reports the missing scene; nothing of the level is torn down.
    scenes.loadScene(scene);
    return false;
}

void MenuGameManager::destroyHelpers() {
    if (GameHelpers* helpers = GameHelpers::Instance()) engine().destroy(helpers->gameObject());
}

// Reloads the active scene by its own name. The time scale, pause panel and helpers are touched
// only after the check has passed.
void MenuGameManager::RestartLevel() {
    std::string scene = engine().activeScene().name();
    if (!canLoad(scene)) return;
    engine().time().setTimeScale(1);
    hide(PanelPause);
    destroyHelpers();
    fadeToScene(engine(), scene);
}

// The level is stored before the check, so LastLevel is written even if the hub cannot be loaded.
void MenuGameManager::BackHUB() {
    storeLastLevel(engine(), currentLevel);
    if (!canLoad("Hub")) return;
    hide(PanelPause);
    engine().time().setTimeScale(1);
    destroyHelpers();
    fadeToScene(engine(), "Hub");
}

// Stores the level being left, not the one to come: from level 5, LastLevel becomes 5 and "Level6"
// is loaded.
void MenuGameManager::NextLevel() {
    storeLastLevel(engine(), currentLevel);
    std::string scene = NextSceneName(currentLevel, maxLevel);
    if (!canLoad(scene)) return;
    destroyHelpers();
    fadeToScene(engine(), scene);
}

void MenuGameManager::MenuPause() {
    LevelController* level = levelController.get();
    if (!level) throw std::runtime_error("MenuGameManager: MenuPause found no LevelController in this scene");
    level->Pause();
}

// The operations registered after the fields make the exits, the pause and the tween's callback
// reachable by name as well as from code.
void MenuGameManager::Describe(TypeBuilder<MenuGameManager>& t) {
    t.field("PanelGameOver", &MenuGameManager::PanelGameOver)
        .field("PanelPrincipal", &MenuGameManager::PanelPrincipal)
        .field("PanelComplete", &MenuGameManager::PanelComplete)
        .field("PanelPause", &MenuGameManager::PanelPause)
        .field("timerIcon", &MenuGameManager::timerIcon)
        .field("textMesh", &MenuGameManager::textMesh)
        .field("textTotal", &MenuGameManager::textTotal)
        .field("finalScore", &MenuGameManager::finalScore)
        .field("bestTime", &MenuGameManager::bestTime)
        .field("AdsManager", &MenuGameManager::AdsManager)
        .field("currentLevel", &MenuGameManager::currentLevel)
        .field("maxLevel", &MenuGameManager::maxLevel)
        .field("hiddenIfMobile", &MenuGameManager::hiddenIfMobile)
        .field("imagePortraid", &MenuGameManager::imagePortraid)
        .field("levelController", &MenuGameManager::levelController)
        .operation("OnCounterAnimationComplete", &MenuGameManager::OnCounterAnimationComplete)
        .operation("RestartLevel", &MenuGameManager::RestartLevel)
        .operation("BackHUB", &MenuGameManager::BackHUB)
        .operation("NextLevel", &MenuGameManager::NextLevel)
        .operation("MenuPause", &MenuGameManager::MenuPause);
}
