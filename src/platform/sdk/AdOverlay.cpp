/*
 * Builds the advertisement's canvas and runs its countdown. create lays out the widgets, then
 * hands the AdOverlay component references to those it needs later. From there the advertisement
 * ends in one of three ways: the close button, the countdown reaching zero, or the object being
 * destroyed. done_ is shared by all three so that the network hears of only one ending.
 */
#include "platform/sdk/AdOverlay.h"

#include "platform/core/Engine.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdOverlayTexts.h"
#include "platform/sdk/FullScreenAd.h"
#include "platform/sdk/OverlayWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

using namespace overlay_widgets;

namespace {

// Above every canvas of the game.
constexpr int kSortingOrder = 30000;

}  // namespace

namespace {

std::string countdownPattern(const FullScreenAd& ad, const AdOverlayTexts& texts) {
    return ad.format() == FullScreenAd::Format::Rewarded ? texts.text(ad_text::kRewardIn, "Reward in {0} s")
                                                         : texts.text(ad_text::kEndsIn, "Ends in {0} s");
}

// Rounds up, so 4.2 seconds left reads as 5 and 0 appears only once the time is up. The clamp
// turns an overshoot such as -0.01 into 0.
std::string countdownFor(const std::string& pattern, float remaining) {
    int seconds = static_cast<int>(std::ceil(std::max(0.0f, remaining)));
    return AdOverlayTexts::fill(pattern, std::to_string(seconds));
}

}  // namespace

std::string AdOverlay::countdownText(const FullScreenAd& ad, float remaining, const AdOverlayTexts& texts) {
    return countdownFor(countdownPattern(ad, texts), remaining);
}

GameObject& AdOverlay::create(Engine& engine, AdNetwork& network, std::shared_ptr<FullScreenAd> ad, float seconds) {
    Scene& scene = engine.persistentScene();
    // Holds no source and serves as the English fallback. It lives only until create returns, so
    // the overlay must copy the strings it needs and keep no reference to texts.
    AdOverlayTexts english;
    const AdOverlayTexts* found = engine.services().find<AdOverlayTexts>();
    const AdOverlayTexts& texts = found ? *found : english;
    GameObject& root = scene.createObject("Advertisement Overlay");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>().sortingOrder = kSortingOrder;

    // The backdrop takes every touch, so nothing of the game below reacts while it shows.
    GameObject& backdrop = scene.createObject("Backdrop", &root.transform());
    backdrop.addComponent<RectTransform>().stretchToParent();
    panel(backdrop, Color(0.06f, 0.06f, 0.1f, 1), true);

    GameObject& creative = scene.createObject("Creative", &root.transform());
    place(creative, {0.5f, 0.5f}, {0, -20}, {1200, 600});
    panel(creative, Color(0.98f, 0.62f, 0.1f, 1), true);
    auto& creativeButton = creative.addComponent<Button>();
    GameObject& headline = scene.createObject("Headline", &creative.transform());
    headline.addComponent<RectTransform>().stretchToParent();
    label(headline, texts.text(ad_text::kHeadline, "Sample advertisement\nTap to learn more"), 64, Color::black(), TextAlign::MiddleCenter,
          true)
        .bestFit = true;

    GameObject& badge = scene.createObject("Label", &root.transform());
    place(badge, {0, 1}, {40, -30}, {420, 80});
    panel(badge, Color(1, 0.85f, 0.1f, 1), false);
    Text& badgeText = label(badge, texts.text(ad_text::kBadge, "Advertisement"), 48, Color::black(), TextAlign::MiddleCenter, true);
    badgeText.wrap = false;
    badgeText.bestFit = true;
    badgeText.minFontSize = 24;

    GameObject& countdown = scene.createObject("Countdown", &root.transform());
    place(countdown, {0.5f, 1}, {0, -30}, {700, 80});
    // Left empty here; the refresh call below fills it in before the first update.
    auto& countdownText = label(countdown, "", 48, Color::white(), TextAlign::MiddleCenter);
    countdownText.wrap = false;
    countdownText.bestFit = true;
    countdownText.minFontSize = 24;

    GameObject& close = scene.createObject("Close", &root.transform());
    place(close, {1, 1}, {-30, -30}, {120, 120});
    panel(close, Color(0.92f, 0.92f, 0.92f, 1), true);
    auto& closeButton = close.addComponent<Button>();
    GameObject& cross = scene.createObject("X", &close.transform());
    cross.addComponent<RectTransform>().stretchToParent();
    label(cross, "X", 64, Color::black(), TextAlign::MiddleCenter, true);

    auto& overlay = root.addComponent<AdOverlay>();
    overlay.network_ = &network;
    overlay.ad_ = std::move(ad);
    overlay.remaining_ = seconds;
    // The pattern is looked up once and stored, so the wording stays the same for this showing and
    // each frame only fills in the number. ad_ must already be set, as its format picks between
    // the reward and the plain wording.
    overlay.endsInPattern_ = countdownPattern(*overlay.ad_, texts);
    overlay.countdown_ = &countdownText;
    overlay.close_ = &closeButton;
    overlay.creative_ = &creativeButton;
    AdOverlay* self = &overlay;
    // The listeners hold a Ref and test it rather than using a bare pointer, since a click could
    // arrive after the overlay is gone.
    Ref<AdOverlay> ref(self);
    closeButton.onClick.addListener([ref] {
        if (AdOverlay* o = ref.get(); o && !o->done_) {
            // Set before finish, which destroys this overlay: a second click or a later update
            // then cannot finish again, and OnDestroy does not report the overlay as lost.
            o->done_ = true;
            o->network_->finish(*o->ad_, false);
        }
    });
    // A click leaves done_ alone, so the countdown goes on and further clicks are reported too.
    creativeButton.onClick.addListener([ref] {
        if (AdOverlay* o = ref.get(); o && !o->done_) o->network_->click(*o->ad_);
    });
    overlay.refresh();
    // A panel of its own: keys and the pad stay on it while it shows (Escape reaches
    // no page below), and the selection goes back when it closes.
    auto& focus = root.addComponent<PanelFocus>();
    // The close button takes the first selection, so a player without touch or mouse can leave the
    // advertisement.
    focus.firstSelected = &close;
    if (EventSystem* events = EventSystem::current()) events->panelOpened(focus);
    return root;
}

void AdOverlay::refresh() {
    if (Text* t = countdown_.get()) t->setText(countdownFor(endsInPattern_, remaining_));
}

// With 0.02 seconds left, a frame of 0.03 brings remaining_ to -0.01: the text shows 0 and the
// advertisement finishes as watched to its end. A starting time of 0 or less finishes on the first
// update. The finish call stays last because it takes this overlay down.
void AdOverlay::OnUpdate() {
    if (done_) return;
    remaining_ -= engine().time().unscaledDeltaTime();
    refresh();
    if (remaining_ <= 0) {
        done_ = true;
        network_->finish(*ad_, true);
    }
}

// Reports only a destruction that neither the close button nor the countdown caused. The ad_ test
// skips a component that was never given an advertisement.
void AdOverlay::OnDestroy() {
    if (!done_ && ad_) network_->overlayGone(*ad_);
    done_ = true;
}
