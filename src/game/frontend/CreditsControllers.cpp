/*
 * Turns a template, a list of names and the localized section titles into one text, then moves its
 * panel up a little each frame until it has passed a computed end. OnStart does the one-time work:
 * it fills the text, measures it by its line count and scales the start and end positions by the
 * screen factor. OnUpdate relies on those values and advances initposition, the one piece of state
 * that places the panel. CancelCredits puts it back to the start, so the same text can scroll
 * again without being rebuilt.
 */
#include "game/frontend/CreditsControllers.h"

#include <algorithm>

#include "game/frontend/MainMenuController.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again and the loop ends. `from` must not be empty, since an empty string is found at
// every position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

}  // namespace

// There is one part more than there are separators: "a||b" split at '|' gives "a", "" and "b", and
// an empty text gives one empty part. OnStart counts lines this way, so its count is at least 1.
std::vector<std::string> CreditsControllers::Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The closing braces belong to the search text, so "{{name_1}}" does not match inside
// "{{name_10}}". A placeholder with no entry in its list stays in the text as it is.
std::string CreditsControllers::Fill(std::string text, const std::vector<std::string>& names, const std::vector<std::string>& titles) {
    for (size_t i = 0; i < names.size(); ++i) replaceAll(text, "{{name_" + std::to_string(i) + "}}", names[i]);
    for (size_t i = 0; i < titles.size(); ++i) replaceAll(text, "{{title_" + std::to_string(i) + "}}", titles[i]);
    return text;
}

float CreditsControllers::GetSpeed(float screenHeight) {
    if (screenHeight <= 480) return 0.1f;
    if (screenHeight <= 720) return 0.6f;
    if (screenHeight <= 1080) return 0.8f;
    if (screenHeight <= 1440) return 2;
    if (screenHeight <= 2160) return 3;
    return 2;
}

// Without an interface service the height counts as 0, which gives the smallest factor, 0.1.
float CreditsControllers::GetSpeed() const {
    auto* ui = engine().services().find<UiSystem>();
    return GetSpeed(ui ? ui->screenSize().y : 0);
}

void CreditsControllers::OnStart() {
    title = LanguageManager::GetText(keyTitles);
    creditsText = AssetCredits ? AssetCredits->text : std::string();
    titles = Split(title, '|');
    std::vector<std::string> names = AssetName ? Split(AssetName->text, '\n') : std::vector<std::string>{};
    creditsText = Fill(creditsText, names, titles);
    if (RichTextLabel* label = CreditsLabel.get()) label->setText(creditsText);
    int lines = static_cast<int>(Split(creditsText, '\n').size());
    // Example: 100 lines make the text 4500 high. At factor 0.8 the scroll ends past 0.8 * 45 *
    // 100 + 1200 = 4800.
    heightCredits = static_cast<float>(lines * kLineHeight);
    float factor = GetSpeed();
    heightCreditsFinal = factor * kLineHeight * static_cast<float>(lines) + kEndMargin;
    if (RectTransform* rect = TextRect.get()) rect->sizeDelta = Vec2(0, heightCredits);
    // An initposition of -500 at factor 0.8 becomes -500 * 0.8 + 200 = -200. The copy is taken
    // after the scaling, because CancelCredits restores it and this step must not be applied
    // twice.
    initposition = initposition * factor + kStartMargin;
    initpositionSave = initposition;
}

void CreditsControllers::OnUpdate() {
    Engine& e = engine();
    auto* keyboard = e.services().find<Keyboard>();
    auto* input = e.services().find<InputSystem>();
    if ((keyboard && keyboard->wentDown(Key::Escape)) || (input && input->activeDevice().action2().wasPressed())) CancelCredits();
    if (initposition > heightCreditsFinal) {
        CancelCredits();
        return;
    }
    if (GameObject* content = mainRech.get()) {
        // An interface object's position is counted in screen pixels, as the screen
        // factor assumes; its rectangle is placed in canvas units.
        if (auto* rect = content->getComponent<RectTransform>()) {
            auto* ui = e.services().find<UiSystem>();
            float pixelsPerUnit = ui ? canvasScaleFactor(ui->screenSize(), {1920, 1080}, 0.5f) : 1.0f;
            // Pixels divided by pixels per unit: position 600 at a canvas factor of 2 is 300
            // units. The lower bound keeps the division away from zero.
            rect->anchoredPosition = Vec2(rect->anchoredPosition.x, initposition / std::max(pixelsPerUnit, 1e-3f));
        } else {
            Vec3 p = content->transform().position();
            content->transform().setPosition(Vec3(p.x, initposition, 0));
        }
    }
    // Unscaled time keeps the credits moving when game time is slowed or stopped. At 1080 pixels
    // and speed 2, a frame of 1/60 s adds 2 * 0.8 = 1.6 and one of 1/30 s adds 3.2, so both make
    // 96 a second.
    initposition += speed * GetSpeed() * e.time().unscaledDeltaTime() / kSpeedFrame;
}

void CreditsControllers::CancelCredits() {
    initposition = initpositionSave;
    if (MainMenuController* menu = mainMenuController.get()) menu->CloseCredits();
}

// title, creditsText and the two heights are listed too, but OnStart overwrites whatever they were
// given.
void CreditsControllers::Describe(TypeBuilder<CreditsControllers>& t) {
    t.field("AssetCredits", &CreditsControllers::AssetCredits)
        .field("AssetName", &CreditsControllers::AssetName)
        .field("title", &CreditsControllers::title)
        .field("creditsText", &CreditsControllers::creditsText)
        .field("CreditsLabel", &CreditsControllers::CreditsLabel)
        .field("TextRect", &CreditsControllers::TextRect)
        .field("mainRech", &CreditsControllers::mainRech)
        .field("initposition", &CreditsControllers::initposition)
        .field("speed", &CreditsControllers::speed)
        .field("heightCredits", &CreditsControllers::heightCredits)
        .field("heightCreditsFinal", &CreditsControllers::heightCreditsFinal)
        .field("keyTitles", &CreditsControllers::keyTitles)
        .field("mainMenuController", &CreditsControllers::mainMenuController)
        .operation("CancelCredits", &CreditsControllers::CancelCredits);
}
