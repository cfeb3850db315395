/*
 * Opens a dialog with a localized hint when the player enters the trigger and closes it when the
 * player leaves. The flag isPlayerStay links the handlers: while it is set further entries are
 * ignored, and the exit clears it.
 */
#include "game/level/FounderInteraction.h"

#include "game/level/DialogManager.h"
#include "game/localization/ControlNames.h"
#include "game/localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

#include <fmt/format.h>

#include <stdexcept>

::DialogManager& FounderInteraction::dialog() const {
    ::DialogManager* d = DialogManager.get();
    // The dialog is required, so both opening and closing throw with the object's name when the
    // reference is empty.
    if (!d) throw std::runtime_error(fmt::format("FounderInteraction '{}': DialogManager is not set", gameObject().name()));
    return *d;
}

void FounderInteraction::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || isPlayerStay) return;
    // A hint that names a control names the one the player has bound, on the device in use.
    auto* input = engine().services().find<InputSystem>();
    // The localized text is looked up first and the control names are filled into it afterwards;
    // without an input system the keyboard names are used.
    dialog().OpenDialog(controlnames::fill(engine(), LanguageManager::GetText(keytext), input ? input->lastKind() : InputKind::Keyboard));
    isPlayerStay = true;
}

void FounderInteraction::OnTriggerStay(Collider& other) {
    if (other.gameObject().compareTag("Player")) isPlayerStay = true;
}

void FounderInteraction::OnTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Closes the shared panel even when another founder opened it.
    dialog().CloseDialog();
    isPlayerStay = false;
}

void FounderInteraction::Describe(TypeBuilder<FounderInteraction>& t) {
    t.field("DialogManager", &FounderInteraction::DialogManager)
        .field("isPlayerStay", &FounderInteraction::isPlayerStay)
        .field("keytext", &FounderInteraction::keytext);
}
