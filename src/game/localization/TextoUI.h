// Puts a localized text on the label of its scene object: the key is looked up on
// the first frame, and again when an interface event calls UpdateText(). A text that
// names a key of play ("Walk ({walk})") names the bound one, and is looked up again
// each time its label shows, so a key remapped meanwhile shows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/assets/EnumNames.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

class ComponentRegistry;

// Which label on the same scene object receives the text.
enum class TextMeshes : int32_t {
    BasicText = 0,  // the standard interface text element
    RichText = 1,   // the rich text label
};

template <>
struct EnumNames<TextMeshes> {
    static constexpr std::pair<TextMeshes, const char*> values[] = {
        {TextMeshes::BasicText, "BasicText"},
        {TextMeshes::RichText, "RichText"},
    };
};

class TextoUI : public Component {
public:
    TextMeshes textMeshes = TextMeshes::BasicText;
    std::string text;  // the last text looked up
    std::string key;

    void OnStart() override;
    void OnEnable() override;
    void UpdateText();

    static void Describe(TypeBuilder<TextoUI>& t);

private:
    void SetText();
    bool started_ = false;
    bool namesKeys_ = false;  // its text names keys of play ({walk})
};

// Makes the localization components known to scene files.
void registerLocalizationComponents(ComponentRegistry& registry);
