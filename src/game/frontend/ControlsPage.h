// The options panel's controls page: one row per action of play with its key and its
// pad button. Choosing one waits for the next key (or pad button) and binds it; a key
// or button another action has is refused, and the message line names that action;
// Escape gives up waiting. Defaults puts every key and button back. The bindings live
// in the preference store (keybindings, padbindings), never in settings.dat.
#pragma once

#include "game/player/KeyBindings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/InputControlType.h"
#include "platform/input/Key.h"
#include "platform/input/PadNames.h"

#include <string>

template <class T>
class TypeBuilder;
class RichTextLabel;
class ControlsPage;

// A key or pad button of one action on the page: its label shows what is bound, its
// click asks the page to wait for a new one. A pad button of an action the sticks make
// (moving, turning) shows the stick and cannot be chosen.
class BindingButton : public Component {
public:
    std::string action;  // "Jump": the action's preference name without "Key"
    bool pad = false;
    Ref<RichTextLabel> label;
    Ref<ControlsPage> page;

    void OnEnable() override { refresh(); }
    void Choose();
    void refresh();
    keybindings::Action actionValue() const;

    static void Describe(TypeBuilder<BindingButton>& t);
};

class ControlsPage : public Component {
public:
    Ref<RichTextLabel> message;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Waits for the next key (or pad button) for `row`.
    void listen(BindingButton& row);
    // Every key and pad button back to its default.
    void Defaults();
    bool listening() const { return waiting_.get() != nullptr; }

    static void Describe(TypeBuilder<ControlsPage>& t);

private:
    void stop(const std::string& messageText);
    void refreshRows();
    void setMessage(const std::string& text);
    // The key or button taken, until it is let go (so it makes nothing else on the way up).
    bool capturedStillHeld() const;

    Ref<BindingButton> waiting_;
    uint64_t startFrame_ = 0;
    bool holding_ = false;
    Key heldKey_ = Key::None;
    InputControlType heldButton_ = InputControlType::Count;
    PadKind shownKind_ = PadKind::Generic;
};
