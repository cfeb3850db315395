// The full-screen advertisement as the player sees it: an interface canvas above
// everything, clearly marked "Advertisement", with the ad's creative, a countdown to
// its end and a close button. It plays in real time, so it also runs while paused. Its
// words come from the engine's AdOverlayTexts when the game installed one.
#pragma once

#include "platform/core/Component.h"

#include <memory>

class AdNetwork;
struct AdOverlayTexts;
class Button;
class Engine;
class FullScreenAd;
class Text;

class AdOverlay : public Component {
public:
    // Builds the overlay in the persistent scene for `ad`, playing `seconds`.
    static GameObject& create(Engine& engine, AdNetwork& network, std::shared_ptr<FullScreenAd> ad, float seconds);

    float remaining() const { return remaining_; }
    Button* closeButton() const { return close_.get(); }
    Button* creative() const { return creative_.get(); }
    const Text* countdown() const { return countdown_.get(); }
    // The countdown's text for this many seconds left.
    static std::string countdownText(const FullScreenAd& ad, float remaining, const AdOverlayTexts& texts);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void refresh();

    AdNetwork* network_ = nullptr;
    std::shared_ptr<FullScreenAd> ad_;
    float remaining_ = 0;
    std::string endsInPattern_;
    bool done_ = false;
    Ref<Text> countdown_;
    Ref<Button> close_;
    Ref<Button> creative_;
};
