/*
 * Lets the player rebind keys and pad buttons row by row. Choosing a BindingButton hands it to
 * ControlsPage::listen, which holds menu navigation and waits; OnUpdate then reads the next press,
 * tries to bind it, and calls stop to redraw the rows and show the result. Navigation stays held
 * after that until the captured press is let go, so waiting_ and holding_ are separate states:
 * holding_ outlasts waiting_.
 */
#include "game/frontend/ControlsPage.h"

#include "game/localization/ControlNames.h"
#include "game/localization/LanguageManager.h"
#include "game/player/PadBindings.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/GamepadDevice.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <string_view>

using keybindings::Action;

namespace {

// Compares the name with the preference key minus its first three characters, so a key "abcJump"
// answers to "Jump". A preference key shorter than three characters would make substr throw.
// Action::Count stands for no match, and callers must test for it.
Action actionNamed(std::string_view name) {
    for (std::size_t i = 0; i < keybindings::kActionCount; ++i) {
        auto a = static_cast<Action>(i);
        if (std::string_view(keybindings::info(a).prefKey).substr(3) == name) return a;
    }
    return Action::Count;
}

std::string actionText(Action a) { return LanguageManager::GetText(keybindings::info(a).textKey); }

}  // namespace

// --- BindingButton ---------------------------------------------------------------------

Action BindingButton::actionValue() const { return actionNamed(action); }

// Does nothing for a lost page, an unknown action name, or a pad row whose action cannot be bound.
void BindingButton::Choose() {
    ControlsPage* p = page.get();
    if (p && actionValue() != Action::Count && (!pad || padbindings::bindable(actionValue()))) p->listen(*this);
}

void BindingButton::refresh() {
    Action a = actionValue();
    if (a == Action::Count) return;
    auto* button = gameObject().getComponent<Button>();
    // The sticks move and turn as they are: their rows show the stick and are not chosen.
    if (button) button->setInteractable(!pad || padbindings::bindable(a));
    if (RichTextLabel* l = label.get()) l->setText(controlnames::actionLabel(engine(), a, pad ? InputKind::Gamepad : InputKind::Keyboard));
}

void BindingButton::Describe(TypeBuilder<BindingButton>& t) {
    t.field("action", &BindingButton::action)
        .field("pad", &BindingButton::pad)
        .field("label", &BindingButton::label)
        .field("page", &BindingButton::page)
        .operation("Choose", &BindingButton::Choose);
}

// --- ControlsPage ------------------------------------------------------------------------

void ControlsPage::OnEnable() {
    setMessage("");
    refreshRows();
}

// A page closed during a wait has to give navigation back here, because the usual release sits in
// OnUpdate.
void ControlsPage::OnDisable() {
    waiting_.reset();
    holding_ = false;
    if (EventSystem* events = EventSystem::current()) events->holdNavigation(false);
}

void ControlsPage::setMessage(const std::string& text) {
    if (RichTextLabel* m = message.get()) m->setText(text);
}

void ControlsPage::refreshRows() {
    // Remembers the pad kind the labels are drawn for, which OnUpdate compares with the one in
    // use.
    shownKind_ = controlnames::padKindInUse(engine());
    for (BindingButton* row : gameObject().getComponentsInChildren<BindingButton>()) row->refresh();
}

void ControlsPage::listen(BindingButton& row) {
    waiting_ = Ref<BindingButton>(&row);
    // OnUpdate ignores presses up to and including this frame: a row chosen on frame 100 takes its
    // binding from frame 101 on.
    startFrame_ = engine().time().frameCount();
    holding_ = true;
    // Clears the last capture, so an old key or button cannot delay the release of navigation.
    heldKey_ = Key::None;
    heldButton_ = InputControlType::Count;
    if (EventSystem* events = EventSystem::current()) events->holdNavigation(true);
    if (RichTextLabel* l = row.label.get()) l->setText("...");
    setMessage(LanguageManager::GetText(row.pad ? "ui_controls_press_button" : "ui_controls_press_key"));
}

// Redrawing the rows replaces the "..." with the binding now in force. Navigation is not released
// here; OnUpdate does that.
void ControlsPage::stop(const std::string& messageText) {
    waiting_.reset();
    refreshRows();
    setMessage(messageText);
}

// Looks for the captured button on each connected pad, not just the one that sent it. A missing
// keyboard or an unplugged pad counts as let go, so the menus cannot stay held by a device that is
// gone.
bool ControlsPage::capturedStillHeld() const {
    auto* input = engine().services().find<InputSystem>();
    if (heldKey_ != Key::None) {
        auto* keyboard = engine().services().find<Keyboard>();
        if (keyboard && keyboard->held(heldKey_)) return true;
    }
    if (heldButton_ != InputControlType::Count && input)
        for (const auto& d : input->devices())
            if (dynamic_cast<GamepadDevice*>(d.get()) && d->control(heldButton_).isPressed()) return true;
    return false;
}

void ControlsPage::OnUpdate() {
    // A pad of another kind plugged in: its names.
    if (PadKind kind = controlnames::padKindInUse(engine()); kind != shownKind_) {
        shownKind_ = kind;
        // A redraw during a wait would wipe the "..." from the waiting row; stop redraws the
        // labels later.
        if (!waiting_.get()) refreshRows();
    }
    if (!waiting_.get()) {
        // The press that ended the wait makes nothing else in the menus until it is let go.
        if (holding_ && !capturedStillHeld()) {
            holding_ = false;
            if (EventSystem* events = EventSystem::current()) events->holdNavigation(false);
        }
        return;
    }
    // The press that chose the row is not its new binding.
    if (engine().time().frameCount() <= startFrame_) return;
    BindingButton& row = *waiting_.get();
    Action a = row.actionValue();
    auto* keyboard = engine().services().find<Keyboard>();
    auto* input = engine().services().find<InputSystem>();

    Key key = keyboard ? keyboard->firstKeyDown() : Key::None;
    // Tested before binding, so Escape cancels on both kinds of row and cannot become a binding
    // here.
    if (key == Key::Escape) {
        heldKey_ = key;
        stop("");
        return;
    }
    // On a pad row other keys are ignored and the wait goes on.
    if (!row.pad && key != Key::None) {
        heldKey_ = key;
        // A copy taken before bind runs, used to name the action that already owns the key.
        keybindings::Keys keys = keybindings::current(engine());
        switch (keybindings::bind(engine(), a, key)) {
            case keybindings::BindResult::Bound: stop(""); return;
            case keybindings::BindResult::Conflict:
                // The translated text is known only at run time, so fmt cannot check it while
                // compiling. It gets two arguments, the key and its owner; a placeholder for a
                // third would throw.
                stop(fmt::format(fmt::runtime(LanguageManager::GetText("ui_controls_taken")), controlnames::keyLabel(key),
                                 actionText(keybindings::actionOf(keys, key))));
                return;
            // A key that cannot be bound leaves the row waiting for another press.
            case keybindings::BindResult::NotAKey: return;
        }
    }
    if (!input) return;
    for (const auto& d : input->devices()) {
        auto* pad = dynamic_cast<GamepadDevice*>(d.get());
        if (!pad) continue;
        // The d-pad runs the menus and moves: it gives up waiting, as Escape does.
        for (auto t : {InputControlType::DPadUp, InputControlType::DPadDown, InputControlType::DPadLeft, InputControlType::DPadRight})
            if (pad->control(t).wasPressed()) {
                // Remembered so that the same d-pad press does not also move the menu selection
                // when the wait ends.
                heldButton_ = t;
                stop("");
                return;
            }
        for (InputControlType b : padbindings::buttons()) {
            if (!pad->control(b).wasPressed()) continue;
            heldButton_ = b;
            if (!row.pad) {
                stop("");  // a pad's button on a key's row: nothing to bind, the wait ends
                return;
            }
            // Read before bind, so the conflict message names the owner as it was before the
            // attempt.
            Action owner = padbindings::actionOf(engine(), b);
            switch (padbindings::bind(engine(), a, b)) {
                case padbindings::BindResult::Bound: stop(""); return;
                case padbindings::BindResult::Conflict:
                    stop(fmt::format(fmt::runtime(LanguageManager::GetText("ui_controls_taken")), controlnames::padLabel(pad->kind(), b),
                                     actionText(owner)));
                    return;
                case padbindings::BindResult::NotAButton: return;
            }
        }
    }
}

// Also ends a wait in progress without binding anything. holding_ is left as it is, and OnUpdate
// releases navigation once nothing captured is held.
void ControlsPage::Defaults() {
    waiting_.reset();
    keybindings::resetDefaults(engine());
    padbindings::resetDefaults(engine());
    refreshRows();
    setMessage(LanguageManager::GetText("ui_controls_defaults_done"));
}

void ControlsPage::Describe(TypeBuilder<ControlsPage>& t) {
    t.field("message", &ControlsPage::message).operation("Defaults", &ControlsPage::Defaults);
}
