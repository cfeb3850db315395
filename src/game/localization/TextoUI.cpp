#include "game/localization/TextoUI.h"

#include "platform/ui/Text.h"

#include "game/localization/ControlNames.h"
#include "game/localization/DevicePrompt.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/ComponentRegistry.h"

void TextoUI::Describe(TypeBuilder<TextoUI>& t) {
    t.field("textMeshes", &TextoUI::textMeshes)
        .field("text", &TextoUI::text)
        .field("key", &TextoUI::key)
        .operation("UpdateText", &TextoUI::UpdateText);
}

void TextoUI::OnStart() {
    started_ = true;
    UpdateText();
}

void TextoUI::OnEnable() {
    if (started_ && namesKeys_) UpdateText();
}

void TextoUI::UpdateText() {
    text = LanguageManager::GetText(key);
    // The names of keys of play: the keyboard's, as these labels sit beside the options.
    // (Only those: a text with "{0}" that code fills in later is left to it.)
    std::string named = controlnames::fill(engine(), text, InputKind::Keyboard);
    namesKeys_ = named != text;
    text = std::move(named);
    SetText();
}

void TextoUI::SetText() {
    // Any value other than the two kinds leaves the label alone.
    switch (textMeshes) {
        case TextMeshes::RichText:
            if (auto* label = gameObject().getComponent<RichTextLabel>()) label->setText(text);
            break;
        case TextMeshes::BasicText:
            if (auto* label = gameObject().getComponent<Text>()) label->setText(text);
            break;
        default: break;
    }
}

void registerLocalizationComponents(ComponentRegistry& registry) {
    registry.add<TextoUI>("TextoUI");
    registry.add<DevicePrompt>("DevicePrompt");
}
