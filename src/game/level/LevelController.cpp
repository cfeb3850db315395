/*
 * Runs one level from wake-up to the saved result. OnWake counts the buttons, finds the menu and
 * loads the stored best time, all of which OnStart uses when it sets up the player, sky, menu,
 * clock, ghosts and records. From then on OnUpdate drives the clock while countTime is set, and
 * buttons raise ButtonsTouch and call SetCurrentCount, which calls SetFinal once the total is
 * reached. SetFinal stops the clock, saves, and swaps the play view for the completion panel.
 * After that isFinish blocks pausing and a second finish through the count.
 */
#include "game/level/LevelController.h"

#include "game/data/Save.h"
#include "game/ghost/LevelGhosts.h"
#include "game/level/DialogManager.h"
#include "game/level/MenuGameManager.h"
#include "game/records/RunRecords.h"
#include "game/localization/LanguageManager.h"
#include "game/player/AccessOptions.h"
#include "game/player/ChosenPlayer.h"
#include "game/player/SimpleCharacterControl.h"
#include "game/player/TouchControlsGroup.h"
#include "game/services/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SkySystem.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Empty references are skipped, so callers can pass optional panels without checking them.
void show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// Null when there is no input system or it has no touch manager, so callers test the result before
// use.
TouchManager* touchManager(Engine& engine) {
    auto* input = engine.services().find<InputSystem>();
    return input ? input->touchManager() : nullptr;
}

// Drops the fraction before padding: 7.9 gives "07".
std::string pad2(float value) { return fmt::format("{:02d}", static_cast<int>(value)); }

}  // namespace

std::string LevelController::FormatTime(float minutes, float seconds) { return pad2(minutes) + ":" + pad2(seconds); }

int LevelController::GetArraySize(GameObject* CollectioName) {
    return CollectioName ? static_cast<int>(CollectioName->transform().childCount()) : 0;
}

// Holds the direct children in their order under the collection; a null collection gives an empty
// list.
std::vector<Ref<GameObject>> LevelController::FillArray(GameObject* CollectioName) {
    std::vector<Ref<GameObject>> out;
    if (!CollectioName) return out;
    for (Transform* child : CollectioName->transform().children()) out.emplace_back(&child->gameObject());
    return out;
}

void LevelController::OnWake() {
    Engine& e = engine();
    MainTheme.reset(e.find("MainTheme"));
    // TotalButtons is also a described field, but the number of direct children of the collection
    // replaces its value here.
    TotalButtons = GetArraySize(ButtonsCollection.get());
    Buttons = FillArray(ButtonsCollection.get());
    MainCamera.reset(e.find("FreeLookCameraRig"));

    // The first path that exists wins, and the search ends there even if that canvas has no menu
    // component. A PanelPausa that is already set is kept.
    for (const char* canvasPath : {"Game UI/Canvas", "Canvas"}) {
        GameObject* canvas = e.find(canvasPath);
        if (!canvas) continue;
        MenuGameManager.reset(canvas->getComponent<::MenuGameManager>());
        if (!PanelPausa) {
            Transform* pause = canvas->transform().find("Panel Pause");
            PanelPausa.reset(pause ? &pause->gameObject() : nullptr);
        }
        break;
    }

    // The stored best time; a failure here is logged and ends the wake-up.
    try {
        // OnStart tests the Save and the menu again, and there the exception is not caught, so a
        // level lacking either gets past the wake-up but not past the start.
        if (!Save) throw std::runtime_error("the level has no Save component");
        Save->LoadFile();
        // A level without a saved entry keeps this fresh record; otherwise the first entry with
        // the same id replaces it.
        levelData = LevelData(CurrentLevelid);
        if (const auto& list = Save->gameData.LevelsData)
            for (const LevelData& d : *list)
                if (d.id == CurrentLevelid) {
                    levelData = d;
                    break;
                }
        ::MenuGameManager* menu = MenuGameManager.get();
        if (!menu) throw std::runtime_error("the level has no in-level menu");
        // Zero minutes and zero seconds stand for no best time. The clock rounds up, so a clock
        // reading above zero is stored as at least one second and cannot be mistaken for it.
        if (levelData.displayMinutes != 0 || levelData.displaySeconds != 0) {
            show(menu->timerIcon, true);
            if (RichTextLabel* best = menu->bestTime.get()) best->setText(FormatTime(levelData.displayMinutes, levelData.displaySeconds));
        } else {
            if (RichTextLabel* best = menu->bestTime.get()) {
                best->setEnabled(false);
                best->setText("");
            }
            show(menu->timerIcon, false);
        }
    } catch (const std::exception& ex) {
        logError(ex.what());
    }
}

void LevelController::OnStart() {
    Engine& e = engine();
    // With a skin collection the player is created from the current skin and the menu gets its
    // portrait; without one the object tagged "Player" is used.
    if (skinsCollecion) {
        auto& skin = skinsCollecion->current();
        Player.reset(makeChosenPlayer(e, skin, initialPosition.get()));
        if (Player.get())
            if (::MenuGameManager* menu = MenuGameManager.get())
                if (Image* portrait = menu->imagePortraid.get()) portrait->sprite = skin.spritePortraid;
    } else {
        Player.reset(e.findWithTag("Player"));
    }

    SkySystem* sky = e.findObjectOfType<SkySystem>();
    if (sky) sky->setHour(static_cast<float>(SkyHour));
    if (::AdsManager* ads = AdsManager.get()) ads->LoadInterstitialAd();
    if (auto* games = e.services().find<GamesPlatform>()) games->activate();
    show(MobilControllers, false);
    if (TouchManager* touch = touchManager(e)) touch->setControlsEnabled(true);
    if (sky) {
        // The sky is given the player and the main camera, so this has to come after the player
        // has been resolved above.
        sky->assign(Player.get(), Camera::main(e));
        sky->startSky();
        sky->makeSunTheScenesSun();
    }
    ::MenuGameManager* menu = MenuGameManager.get();
    if (!menu) throw std::runtime_error("the level has no in-level menu");
    menu->SetCurrentCount(ButtonsTouch, TotalButtons, false);
    menu->currentLevel = CurrentLevelid;
    menu->maxLevel = maxCurrentLevel;
    if (!Save) throw std::runtime_error("the level has no Save component");
    Save->LoadFile();
    // The assist's game speed holds for the whole run; the run is marked if it has any assist.
    const accessibility::Options assists = accessibility::read(e);
    e.time().setTimeScale(assists.playSpeed());
    runAssisted = assists.assisted();
    // The clock is measured as a difference from this moment, so startTime must be set before
    // countTime lets OnUpdate run.
    startTime = static_cast<float>(e.time().time());
    countTime = true;
    if (GameObject* p = Player.get()) {
        // The ghosts take the best time as whole seconds: 1 minute 5 seconds becomes 65, and a
        // record without a time gives 0.
        auto best = static_cast<std::uint32_t>(levelData.displayMinutes * 60 + levelData.displaySeconds);
        ghosts_.reset(&LevelGhosts::start({CurrentLevelid, best, p, skinsCollecion.get()}));
    }
    records_.reset(&RunRecords::start(scene(), CurrentLevelid));
}

void LevelController::OnUpdate() {
    // Once countTime is cleared, the displayed minutes and seconds keep their last reading, which
    // SetFinal compares and saves.
    if (!countTime) return;
    currentTime = static_cast<float>(engine().time().time()) - startTime;
    // The clock rounds up: 0.2 s counts as a second, 60.0 s stays 60.
    int s = static_cast<int>(std::ceil(currentTime));
    // A currentTime of 64.2 gives s = 65, which splits into 1 minute and 5 seconds.
    displaySeconds = static_cast<float>(s % 60);
    displayMinutes = static_cast<float>(s / 60);
}

// Reads the time at the moment of the call, with its fraction, rather than the last frame's
// rounded display. It does not depend on countTime, so it goes on growing after the finish.
float LevelController::runSeconds() const { return static_cast<float>(engine().time().time()) - startTime; }

void LevelController::SetCurrentCount() {
    // Reported before SetFinal can clear countTime, or the last press would be lost. The index
    // counts presses from zero in the order they happen, so the third press is index 2 whichever
    // button it was.
    if (!isFinish && countTime && ButtonsTouch > 0)
        if (RunRecords* r = records_.get()) r->buttonPressed(static_cast<std::size_t>(ButtonsTouch - 1), runSeconds());
    if (!isFinish && TotalButtons == ButtonsTouch) SetFinal();
    // Updated after a possible finish too, so the counter also shows the last press.
    if (::MenuGameManager* menu = MenuGameManager.get()) menu->SetCurrentCount(ButtonsTouch, TotalButtons, true);
}

void LevelController::SetFinal() {
    // Stops OnUpdate first, so the minutes and seconds used below stay fixed.
    countTime = false;
    // An assist that is on at the start or at the finish marks the run; the second reading can set
    // the mark but not remove it.
    runAssisted = runAssisted || accessibility::read(engine()).assisted();
    if (!Save) throw std::runtime_error("the level has no Save component");
    // The save is loaded again so the result is merged into its current content. The changes go
    // into a copy, which SaveFile then receives as a whole.
    Save->LoadFile();
    GameData record = Save->gameData;
    // The highest completed level only rises, while CurrentLevel follows the level just played:
    // finishing level 3 after level 7 leaves 7 and sets CurrentLevel to 3.
    if (record.levelcomplete < CurrentLevelid) record.levelcomplete = CurrentLevelid;
    record.CurrentLevel = CurrentLevelid;

    if (!record.LevelsData) record.LevelsData.emplace();
    // Points into the vector, whose elements can move on push_back. That call is reached only when
    // this pointer is null, and the pointer is not used after it.
    LevelData* stored = nullptr;
    for (LevelData& d : *record.LevelsData)
        if (d.id == CurrentLevelid) {
            stored = &d;
            break;
        }
    // A first unassisted finish is a best by itself; with a stored entry only a faster time makes
    // it one.
    bool newBest = !stored && !runAssisted;
    if (runAssisted) {
        // Completed, but kept apart from the records: no best time, no ghost.
    } else if (stored) {
        // Seconds count only when the minutes are equal, so 1:58 beats 2:03. An equal time is not
        // faster and leaves the stored time and date alone.
        bool faster = displayMinutes < stored->displayMinutes ||
                      (displayMinutes == stored->displayMinutes && displaySeconds < stored->displaySeconds);
        if (faster) {
            stored->displaySeconds = displaySeconds;
            stored->displayMinutes = displayMinutes;
            // The date is taken from a newly built record, as it is for a first finish, so it
            // moves together with the time.
            stored->datebeat = LevelData(CurrentLevelid).datebeat;
            newBest = true;
        }
    } else {
        LevelData fresh(CurrentLevelid);
        fresh.displaySeconds = displaySeconds;
        fresh.displayMinutes = displayMinutes;
        record.LevelsData->push_back(fresh);
    }
    try {
        Save->SaveFile(record);
    } catch (const SaveWriteError& e) {
        // The run is finished all the same: the panel shows the time, the player is told
        // why it is not kept yet, and the Save writes it at the next load or save.
        logError(std::string("The finished run could not be saved: ") + e.what());
        if (auto* toast = engine().services().find<Toast>()) {
            std::string text = LanguageManager::GetText("ui_toast_time_not_saved");
            // Only the first "{0}", three characters long, is replaced; a text without it is shown
            // unchanged.
            if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, e.reason());
            toast->show(text, 6, Color(1, 0.6f, 0.2f, 1));
        }
    }
    // An assisted run earns no medal and no place in the table of five either.
    if (RunRecords* r = records_.get(); r && !runAssisted) r->runFinished(runSeconds());
    // The ghosts are told of slower and assisted finishes too, with newBest false for them. The
    // time is again in whole seconds, so 2:05 is passed as 125.
    if (LevelGhosts* ghosts = ghosts_.get()) ghosts->runFinished(newBest, static_cast<std::uint32_t>(displayMinutes * 60 + displaySeconds));
    if (runAssisted)
        if (auto* toast = engine().services().find<Toast>())
            toast->show(LanguageManager::GetText("ui_toast_assisted_run"), 5, Color(0.55f, 0.8f, 1, 1));

    // The result is the text that textMesh holds at this point, not a newly formatted time;
    // without a textMesh the result is emptied.
    if (RichTextLabel* result = finalScore.get()) result->setText(textMesh ? textMesh->text : std::string());
    show(PanelPrincipal, false);
    // The player stays hidden while it is moved to the final position and is shown again together
    // with the completion panel.
    show(Player, false);
    show(MainCamera, false);
    show(CompleteLevel, true);
    onComplete.Invoke();

    GameObject* player = Player.get();
    if (player)
        if (auto* control = player->getComponent<SimpleCharacterControl>()) control->setEnabled(false);
    if (player && PlayerFinalPosition) {
        player->transform().setPosition(PlayerFinalPosition->transform().position());
        player->transform().setRotation(PlayerFinalPosition->transform().rotation());
    }
    if (TouchManager* touch = touchManager(engine())) {
        touch->setControlsEnabled(false);
        if (auto* group = touch->gameObject().getComponent<TouchControlsGroup>()) group->Hide();
    }
    show(PanelComplete, true);
    show(Player, true);
    // The interstitial waits until the player has seen the panel and the result.
    startRoutine(ShowInterstitialWhenPanelHasPlayed());
    if (player)
        if (auto* anim = player->getComponentInChildren<Animator>(true)) {
            anim->SetTrigger("Wave");
            // The last button is pressed from the air and the character control is now disabled,
            // so the animator is told directly that the player stands on the ground.
            anim->SetBool("Grounded", true);
        }
    // From here on Pause returns at once, and SetCurrentCount neither reports presses nor finishes
    // the level again.
    isFinish = true;
    logInfo(fmt::format("Level {} finished in {:.2f} s", CurrentLevelid, runSeconds()));
    UnlockAchivement(Google_Achivement);
}

Routine LevelController::ShowInterstitialWhenPanelHasPlayed() {
    // Waits in real time, so an assist's slower game speed does not stretch the delay.
    co_await WaitForSecondsRealtime(kInterstitialDelay);
    if (::AdsManager* ads = AdsManager.get()) ads->ShowInterstitialAd();
}

void LevelController::Pause() {
    if (isFinish) return;
    pause = !pause;
    logInfo(pause ? "The level is paused" : "The level goes on");
    // Resuming reads the option again instead of restoring an earlier value, so a game speed
    // changed during the pause takes effect.
    engine().time().setTimeScale(pause ? 0.0f : accessibility::read(engine()).playSpeed());
    show(PanelPausa, pause);
    if (pause) enterPause();
    else leavePause();
}

// Every way of pausing and resuming (Escape, Start, the pause panel's button) comes
// through Pause, so the in-play panel and the touch controls come back whichever the
// player used; they come back only when the pause put them away (a game-over panel
// stays alone).
void LevelController::enterPause() {
    GameObject* principal = PanelPrincipal.get();
    // Both states are read before they are switched off; read afterwards, they would be false and
    // leavePause would bring nothing back.
    principalShownAtPause_ = principal && principal->activeSelf();
    if (principal) principal->setActive(false);
    TouchManager* touch = touchManager(engine());
    touchEnabledAtPause_ = touch && touch->areControlsEnabled();
    if (touch) touch->setControlsEnabled(false);
    // The founder's hint closes with the pause instead of hanging over the pause panel.
    if (::MenuGameManager* menu = MenuGameManager.get())
        if (auto* dialog = menu->gameObject().getComponentInChildren<DialogManager>(true)) dialog->CloseNow();
}

void LevelController::leavePause() {
    if (principalShownAtPause_) show(PanelPrincipal, true);
    if (TouchManager* touch = touchManager(engine()); touch && touchEnabledAtPause_) touch->setControlsEnabled(true);
    // Cleared after use, so what one pause remembered does not carry over to a later one.
    principalShownAtPause_ = touchEnabledAtPause_ = false;
}

void LevelController::UnlockAchivement(std::string) {
    // A finished level reports no achievement.
}

void LevelController::Describe(TypeBuilder<LevelController>& t) {
    // Beside the fields, four methods are registered by name as operations. Player, Buttons,
    // MainCamera and MenuGameManager are not listed, because OnWake and OnStart fill them at run
    // time.
    t.field("skinsCollecion", &LevelController::skinsCollecion)
        .field("initialPosition", &LevelController::initialPosition)
        .field("ButtonsCollection", &LevelController::ButtonsCollection)
        .field("PanelGameOver", &LevelController::PanelGameOver)
        .field("PanelPrincipal", &LevelController::PanelPrincipal)
        .field("PanelComplete", &LevelController::PanelComplete)
        .field("PanelPausa", &LevelController::PanelPausa)
        .field("TotalButtons", &LevelController::TotalButtons)
        .field("ButtonsTouch", &LevelController::ButtonsTouch)
        .field("textMesh", &LevelController::textMesh)
        .field("finalScore", &LevelController::finalScore)
        .field("CompleteLevel", &LevelController::CompleteLevel)
        .field("PlayerFinalPosition", &LevelController::PlayerFinalPosition)
        .field("MobilControllers", &LevelController::MobilControllers)
        .field("isFinish", &LevelController::isFinish)
        .field("Save", &LevelController::Save)
        .field("CurrentLevelid", &LevelController::CurrentLevelid)
        .field("AdsManager", &LevelController::AdsManager)
        .field("SkyHour", &LevelController::SkyHour)
        .field("Google_Achivement", &LevelController::Google_Achivement)
        .field("onComplete", &LevelController::onComplete)
        .field("pause", &LevelController::pause)
        .field("countTime", &LevelController::countTime)
        .field("currentTime", &LevelController::currentTime)
        .field("displaySeconds", &LevelController::displaySeconds)
        .field("displayMinutes", &LevelController::displayMinutes)
        .operation("SetCurrentCount", &LevelController::SetCurrentCount)
        .operation("SetFinal", &LevelController::SetFinal)
        .operation("Pause", &LevelController::Pause)
        .operation("UnlockAchivement", &LevelController::UnlockAchivement);
}
