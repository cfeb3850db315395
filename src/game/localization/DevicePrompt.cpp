#include "game/localization/DevicePrompt.h"

#include "game/localization/LanguageManager.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"

const std::string& DevicePrompt::currentKey() const {
    auto* input = engine().services().find<InputSystem>();
    InputKind kind = input ? input->lastKind() : InputKind::Keyboard;
    const std::string& key = kind == InputKind::Gamepad ? padKey : kind == InputKind::Touch ? touchKey : keyboardKey;
    return key.empty() ? keyboardKey : key;
}

void DevicePrompt::refresh() {
    auto* label = gameObject().getComponent<TextGraphic>();
    if (!label) return;
    const std::string& key = currentKey();
    // Looked up again only when the device changed or something else wrote the label.
    if (!shown_.empty() && label->text == shown_ && key == lastKey_) return;
    lastKey_ = key;
    shown_ = LanguageManager::GetText(key);
    label->setText(shown_);
}

void DevicePrompt::Describe(TypeBuilder<DevicePrompt>& t) {
    t.field("keyboardKey", &DevicePrompt::keyboardKey).field("padKey", &DevicePrompt::padKey).field("touchKey", &DevicePrompt::touchKey);
}
