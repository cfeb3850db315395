#include "game/localization/TextoUI.h"

#include "game/localization/LanguageManager.h"
#include "platform/assets/ComponentRegistry.h"

void TextoUI::Describe(TypeBuilder<TextoUI>& t) {
    t.field("textMeshes", &TextoUI::textMeshes)
        .field("text", &TextoUI::text)
        .field("key", &TextoUI::key)
        .operation("UpdateText", &TextoUI::UpdateText);
}

void TextoUI::OnStart() { UpdateText(); }

void TextoUI::UpdateText() {
    text = LanguageManager::GetText(key);
    SetText();
}

void TextoUI::SetText() {
    // The text widgets come with the interface module; until it is there the text is
    // only resolved and kept in `text`. Any value other than the two kinds leaves the
    // label alone.
    switch (textMeshes) {
        case TextMeshes::BasicText:
        case TextMeshes::RichText:
        default:
            break;
    }
}

void registerLocalizationComponents(ComponentRegistry& registry) { registry.add<TextoUI>("TextoUI"); }
