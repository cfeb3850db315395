// The credits panel of the main menu: builds the credits text once from a template,
// the names and the localized section titles, scrolls it upwards, and closes the
// panel when it has passed or when the player cancels.
#pragma once

#include <string>
#include <vector>

#include "game/frontend/TextResource.h"
#include "platform/assets/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

template <class T>
class TypeBuilder;
class MainMenuController;
class RectTransform;
class RichTextLabel;

class CreditsControllers : public Component {
public:
    static constexpr int kLineHeight = 45;
    static constexpr float kEndMargin = 1200;
    static constexpr float kStartMargin = 200;

    AssetRef<TextResource> AssetCredits;
    AssetRef<TextResource> AssetName;
    std::string title;
    std::vector<std::string> titles;
    std::string creditsText;
    Ref<RichTextLabel> CreditsLabel;
    Ref<RectTransform> TextRect;
    Ref<GameObject> mainRech;
    float initposition = 0;
    // The scroll of one 1/60 s frame before the screen factor: the text moves by time,
    // at the same pace on screen at any frame rate.
    float speed = 2;
    static constexpr float kSpeedFrame = 1.0f / 60.0f;
    float heightCredits = 0;
    float heightCreditsFinal = 0;
    std::string keyTitles = "ui_credits";
    Ref<::MainMenuController> mainMenuController;

    void OnStart() override;
    void OnUpdate() override;
    void CancelCredits();

    // The scroll factor for a screen this many pixels high.
    static float GetSpeed(float screenHeight);
    // The template with name placeholders 0.. filled from `names`, then title ones from `titles`.
    static std::string Fill(std::string text, const std::vector<std::string>& names, const std::vector<std::string>& titles);
    // `text` split at every `separator`, empty parts kept.
    static std::vector<std::string> Split(const std::string& text, char separator);

    float startPosition() const { return initpositionSave; }

    static void Describe(TypeBuilder<CreditsControllers>& t);

private:
    float GetSpeed() const;

    float initpositionSave = 0;
};
