/*
 * Runs the intro as a chain in which each step starts the next: OnStart starts the walk, its
 * completion starts the camera glide, and that completion starts Narrative. Narrative and
 * TimeToStart then alternate, with current_dialog as the shared position, until the last wait
 * calls onResetGame. SkipIntro breaks the chain at whatever point it has reached and ends through
 * the same onResetGame.
 */
#include "game/hub/IntroGameManager.h"

#include "game/data/Save.h"
#include "game/hub/HubController.h"
#include "game/level/DialogManager.h"
#include "game/localization/LanguageManager.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr float kWalkDelay = 0.5f;
constexpr float kWalkSeconds = 3;
constexpr float kCameraSeconds = 3;
constexpr float kLineSeconds = 7;
constexpr float kLastLineSeconds = 2;
// Lines 1 to 3 are each followed by another; this does not follow max_dialog.
constexpr int kRepeatedLines = 3;

void touchControls(Engine& engine, bool on) {
    auto* input = engine.services().find<InputSystem>();
    if (TouchManager* touch = input ? input->touchManager() : nullptr) touch->setControlsEnabled(on);
}

// The control's own animator comes first; the search through the children serves a character
// without a control or with that reference empty.
Animator* animatorOf(GameObject& player) {
    if (auto* control = player.getComponent<SimpleCharacterControl>())
        if (Animator* a = control->m_animation.get()) return a;
    return player.getComponentInChildren<Animator>(true);
}

void setKinematic(GameObject& player, bool on) {
    if (auto* body = player.getComponent<Rigidbody>()) body->isKinematic = on;
}

// Throws with the field's name, so a marker left unset in the scene can be told from the others.
Vec3 positionOf(const Ref<GameObject>& o, const char* field) {
    GameObject* g = o.get();
    if (!g) throw std::runtime_error(fmt::format("IntroGameManager: {} is not set", field));
    return g->transform().position();
}

}  // namespace

// Needs the hub's Player to be set already; HubController::OnStart makes it when the hub has a
// skin collection. Throws instead of returning null, so callers use the result, and the Hub
// reference, unchecked.
GameObject& IntroGameManager::player() {
    ::HubController* hub = Hub.get();
    GameObject* p = hub ? hub->Player.get() : nullptr;
    if (!p) throw std::runtime_error("IntroGameManager: the hub has no player character");
    return *p;
}

void IntroGameManager::OnStart() {
    logInfo("Intro");
    GameObject& p = player();
    Tweens& tweens = Tweens::of(engine());
    // Read before the zero-length move to pos_init, because both that move and the walk below take
    // it as their starting point.
    Vec3 here = p.transform().position();
    TweenOptions place;
    place.from = here;
    tweens.move(p, positionOf(pos_init, "pos_init"), 0, std::move(place));
    // Stays set through the walk and the narration; onResetGame clears it on the normal end and on
    // a skip alike.
    setKinematic(p, true);
    if (Animator* anim = animatorOf(p)) {
        // The hub disables the character's control for the intro, so the walking pose is set by
        // hand here and MoveSpeed goes back to 0 when the walk ends or is skipped.
        anim->SetBool("Grounded", true);
        anim->SetFloat("MoveSpeed", 1);
    }
    TweenOptions walk;
    walk.delay = kWalkDelay;
    walk.from = here;
    walk.caller = this;
    walk.onComplete = [this] { onCompleInitWalk(); };
    tweens.move(p, positionOf(pos_front, "pos_front"), kWalkSeconds, std::move(walk));
    touchControls(engine(), false);
    if (RichTextLabel* label = skipLabel.get()) label->setText(LanguageManager::GetText("ui_skip_cutscene_mobile"));
}

void IntroGameManager::onCompleInitWalk() {
    if (Animator* anim = animatorOf(player())) anim->SetFloat("MoveSpeed", 0);
    GameObject* camera = Camera.get();
    if (!camera) throw std::runtime_error("IntroGameManager: Camera is not set");
    TweenOptions glide;
    glide.ease = Ease::OutExpo;
    glide.caller = this;
    // No line opens until the camera has arrived, 3 seconds after the walk ends.
    glide.onComplete = [this] { Narrative(); };
    Tweens::of(engine()).move(*camera, positionOf(pos_camera, "pos_camera"), kCameraSeconds, std::move(glide));
}

void IntroGameManager::Narrative() {
    // SkipIntro sets -1; a call arriving after that opens no line and starts no new wait.
    if (current_dialog == -1) return;
    // The index counts from 0 and the text keys from 1: index 0 opens ui_intro_1, and with
    // max_dialog 4 index 3 opens ui_intro_4. Past max_dialog no new line opens, yet the wait below
    // still runs.
    if (current_dialog <= max_dialog - 1) {
        ::DialogManager* dialog = DialogManager.get();
        if (!dialog) throw std::runtime_error("IntroGameManager: DialogManager is not set");
        dialog->OpenDialog(LanguageManager::GetText(fmt::format("ui_intro_{}", current_dialog + 1)));
    }
    // Indexes 0 to 2 wait 7 seconds and advance, index 3 waits 2 seconds and ends the intro: 3 x 7
    // + 2 = 23 seconds of narration from index 0, whatever max_dialog is.
    timer_ = startRoutine(TimeToStart(current_dialog >= 0 && current_dialog < kRepeatedLines));
}

Routine IntroGameManager::TimeToStart(bool can_repet) {
    logInfo(fmt::format("Started Coroutine at timestamp : {}", static_cast<float>(engine().time().time())));
    co_await WaitForSeconds(can_repet ? kLineSeconds : kLastLineSeconds);
    if (can_repet) {
        current_dialog += 1;
        // Starts the next wait and stores it in timer_ in place of this one, so a skip stops the
        // wait that is current.
        Narrative();
    } else {
        onResetGame();
    }
    logInfo(fmt::format("Finished Coroutine at timestamp : {}", static_cast<float>(engine().time().time())));
}

// The common ending of a narrated and a skipped intro: hands back physics, control, camera and
// touch input, and records the intro as seen.
void IntroGameManager::onResetGame() {
    GameObject& p = player();
    setKinematic(p, false);
    if (auto* control = p.getComponent<SimpleCharacterControl>()) control->setEnabled(true);
    if (::DialogManager* dialog = DialogManager.get()) dialog->CloseDialog();
    ::HubController* hub = Hub.get();
    if (GameObject* group = hub->Intro.get()) group->setActive(false);
    // This is the hub's own camera, which HubController::OnStart switched off for the intro, not
    // this component's Camera.
    if (GameObject* camera = hub->Camera.get()) camera->setActive(true);
    ::Save* save = hub->Save.get();
    if (!save) throw std::runtime_error("IntroGameManager: the hub has no Save component");
    // HubController::OnStart reads this flag after loading the save: when true it shows the game
    // panel and enables control instead of showing the intro.
    save->gameData.tutorialComplete = true;
    save->SaveFile(save->gameData);
    save->LoadFile();
    touchControls(engine(), true);
}

void IntroGameManager::SkipIntro() {
    // A wait left running would later call onResetGame a second time, or step current_dialog from
    // -1 to 0 and start the narration over.
    if (timer_) stopRoutine(timer_);
    current_dialog = -1;
    // The character stops where the skip finds it, standing: a walk left running would
    // drag it on for up to 3 s against the player's stick, and drop it into the path at
    // its end with the fall it gathered meanwhile.
    GameObject& p = player();
    Tweens& tweens = Tweens::of(engine());
    tweens.cancelAll(p);
    if (GameObject* camera = Camera.get()) tweens.cancelAll(*camera);
    if (auto* body = p.getComponent<Rigidbody>()) body->setVelocity(Vec3(0));
    if (Animator* anim = animatorOf(p)) anim->SetFloat("MoveSpeed", 0);
    if (::DialogManager* dialog = DialogManager.get()) dialog->CloseDialog();
    onResetGame();
}

// The private wait handle and TimeToStart are not described here; they matter only while the intro
// runs.
void IntroGameManager::Describe(TypeBuilder<IntroGameManager>& t) {
    t.field("Hub", &IntroGameManager::Hub)
        .field("DialogManager", &IntroGameManager::DialogManager)
        .field("pos_init", &IntroGameManager::pos_init)
        .field("pos_front", &IntroGameManager::pos_front)
        .field("pos_camera", &IntroGameManager::pos_camera)
        .field("Camera", &IntroGameManager::Camera)
        .field("current_dialog", &IntroGameManager::current_dialog)
        .field("max_dialog", &IntroGameManager::max_dialog)
        .field("skipLabel", &IntroGameManager::skipLabel)
        .operation("onCompleInitWalk", &IntroGameManager::onCompleInitWalk)
        .operation("Narrative", &IntroGameManager::Narrative)
        .operation("onResetGame", &IntroGameManager::onResetGame)
        .operation("SkipIntro", &IntroGameManager::SkipIntro);
}
