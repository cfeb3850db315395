#include "game/localization/DevicePrompt.h"

#include "game/localization/ControlNames.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"

namespace {
// The kind whose text shows: the one used last, the keyboard's when it has no text of its own.
InputKind shownKind(Engine& engine, const DevicePrompt& p) {
    auto* input = engine.services().find<InputSystem>();
    InputKind kind = input ? input->lastKind() : InputKind::Keyboard;
    if ((kind == InputKind::Gamepad && p.padKey.empty()) || (kind == InputKind::Touch && p.touchKey.empty())) return InputKind::Keyboard;
    return kind;
}
}  // namespace

const std::string& DevicePrompt::currentKey() const {
    InputKind kind = shownKind(engine(), *this);
    return kind == InputKind::Gamepad ? padKey : kind == InputKind::Touch ? touchKey : keyboardKey;
}

void DevicePrompt::refresh() {
    auto* label = gameObject().getComponent<TextGraphic>();
    if (!label) return;
    // The names of the bound controls and of the pad in use go into the text; the label
    // is written again when that changed or something else wrote it.
    std::string next = controlnames::fill(engine(), LanguageManager::GetText(currentKey()), shownKind(engine(), *this));
    if (label->text == next && shown_ == next) return;
    shown_ = std::move(next);
    label->setText(shown_);
}

void DevicePrompt::Describe(TypeBuilder<DevicePrompt>& t) {
    t.field("keyboardKey", &DevicePrompt::keyboardKey).field("padKey", &DevicePrompt::padKey).field("touchKey", &DevicePrompt::touchKey);
}
