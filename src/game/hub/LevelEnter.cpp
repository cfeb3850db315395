/*
 * Runs one hub portal from its sign to the information panel. At start it finds the hub controller
 * and builds the sign's numbered label. When the player walks in, the saved record goes into the
 * hub's time and date labels, input is switched off, the panel opens and the character is stopped;
 * leaving the trigger switches input back on. The flag isPlayerEnter links the two trigger
 * handlers. The save is loaded again at each entry rather than once at start, so the panel follows
 * the current record.
 */
#include "game/hub/LevelEnter.h"

#include "game/data/Save.h"
#include "game/hub/HubController.h"
#include "game/localization/LanguageManager.h"
#include "game/records/MedalTimes.h"
#include "game/records/RecordsStore.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

// The Animator is searched for below the portal object; a portal without one just skips the
// animation.
void fire(GameObject& portal, const char* trigger) {
    if (auto* anim = portal.getComponentInChildren<Animator>()) anim->SetTrigger(trigger);
}

// Accepts null, so callers can pass an optional object straight in and test only the result.
TextGraphic* labelOf(GameObject* o) { return o ? o->getComponentInChildren<TextGraphic>(true) : nullptr; }

}  // namespace

std::string LevelEnter::FormatBestTime(const LevelData& record) {
    // The format takes integers, so the casts drop any fraction first; 12 and 7 give "12:07".
    return fmt::format("{:02d}:{:02d}", static_cast<int>(record.displayMinutes), static_cast<int>(record.displaySeconds));
}

std::string LevelEnter::FormatDate(const LevelData& record) {
    nrbf::CalendarDate d = record.datebeat.date();
    // The separator is the invariant culture's: the game carries no per-country
    // formats.
    return fmt::format("{}/{:02d}/{:04d}", d.day, d.month, d.year);
}

void LevelEnter::OnStart() {
    Engine& e = engine();
    GameObject* hub = e.find("HubController");
    // Without a hub controller the reference stays empty, and the trigger handler then skips the
    // panel but still stops the character.
    hubController.reset(hub ? hub->getComponent<::HubController>() : nullptr);

    GameObject* sign = letrero.get();
    if (!sign) return;
    // The label hangs under the world canvas, not under the sign, so it inherits nothing from the
    // sign and has to copy its position and rotation.
    GameObject* label = instantiate(textoCanvas, CanvasWorld ? &CanvasWorld->transform() : nullptr);
    if (!label) return;
    label->setName(fmt::format("LevelText_{}", LevelNumber));
    label->transform().setPosition(sign->transform().position());
    label->transform().setRotation(sign->transform().rotation());
    if (TextGraphic* text = labelOf(label)) text->setText(fmt::format("{}", LevelNumber));
    // The level's best medal as a disc on the sign, beside its number.
    if (Transform* medal = label->transform().find("Medal")) {
        Medal best = RecordsStore::of(e).level(LevelNumber).medal;
        medal->gameObject().setActive(best != Medal::None);
        if (auto* disc = medal->gameObject().getComponent<Image>()) {
            auto c = records::medalColour(best);
            disc->color = Color(c.r, c.g, c.b, 1);
        }
    }
    label->setActive(true);
}

void LevelEnter::fillBestTime() {
    ::HubController* hub = hubController.get();
    // OnTriggerEnter catches and logs this, then goes on, so a portal without a Save still opens
    // the panel.
    if (!Save) throw std::runtime_error("LevelEnter: the portal has no Save component");
    Save->LoadFile();
    // Starts as a fresh record and is replaced by the first saved entry with this id; later
    // duplicates are not looked at.
    LevelData record(LevelNumber);
    if (const auto& list = Save->gameData.LevelsData)
        for (const LevelData& d : *list)
            if (d.id == LevelNumber) {
                record = d;
                break;
            }
    GameObject* best = hub ? hub->txtBestTime.get() : nullptr;
    GameObject* date = hub ? hub->txtDateBestTime.get() : nullptr;
    // Zero minutes and zero seconds mean there is no time yet, and both labels are hidden instead
    // of showing "00:00".
    bool timed = record.displayMinutes != 0 || record.displaySeconds != 0;
    if (best) best->setActive(timed);
    if (date) date->setActive(timed);
    if (!timed) return;
    if (TextGraphic* t = labelOf(best)) t->setText(FormatBestTime(record));
    if (TextGraphic* t = labelOf(date)) t->setText(FormatDate(record));
}

void LevelEnter::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Engine& e = engine();
    try {
        fillBestTime();
    } catch (const std::exception& ex) {
        logInfo(ex.what());
    }

    if (auto* input = e.services().find<InputSystem>()) {
        // The states are cleared before input is disabled, so the direction or button held while
        // walking in is not left standing in the device.
        InputDevice& device = input->activeDevice();
        device.action1().clearInputState();
        device.direction().clearInputState();
        input->setEnabled(false);
    }
    ::HubController* hub = hubController.get();
    if (hub)
        if (Text* title = hub->levelText.get()) title->setText(fmt::format("{} {}", LanguageManager::GetText("ui_level"), LevelNumber));
    fire(gameObject(), "Touch");
    if (hub) {
        if (GameObject* panel = hub->CanvasControl.get()) panel->setActive(true);
        // The number is stored before ShowLevelInfo is called, so the hub already holds the chosen
        // level at that point.
        hub->LevelEnter = LevelNumber;
        hub->ShowLevelInfo();
    }
    isPlayerEnter = true;
    // Disabling input does not remove momentum; without zeroing both velocities the body would
    // keep moving through the portal.
    if (Rigidbody* body = other.attachedRigidbody()) {
        body->setVelocity(Vec3(0));
        body->setAngularVelocity(Vec3(0));
    }
}

void LevelEnter::OnTriggerExit(Collider& other) {
    // An exit without a recorded entry is ignored, so it neither enables input nor fires
    // "UnTouch".
    if (!other.gameObject().compareTag("Player") || !isPlayerEnter) return;
    if (auto* input = engine().services().find<InputSystem>()) input->setEnabled(true);
    fire(gameObject(), "UnTouch");
    isPlayerEnter = false;
}

void LevelEnter::Describe(TypeBuilder<LevelEnter>& t) {
    t.field("LevelNumber", &LevelEnter::LevelNumber)
        .field("isPlayerEnter", &LevelEnter::isPlayerEnter)
        .field("hubController", &LevelEnter::hubController)
        .field("letrero", &LevelEnter::letrero)
        .field("CanvasWorld", &LevelEnter::CanvasWorld)
        .field("textoCanvas", &LevelEnter::textoCanvas)
        .field("placesFinish", &LevelEnter::placesFinish)
        .field("Save", &LevelEnter::Save);
}
