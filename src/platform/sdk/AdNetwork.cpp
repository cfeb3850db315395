/*
 * Answers advertisement requests from the settings alone and keeps track of the one advertisement
 * on screen. Each answer is worked out at the call, then goes through deliver to the worker
 * thread, which only posts it to the main-thread dispatcher. open claims showing_ and builds the
 * overlay; finish, dismiss and overlayGone give it up, and each does nothing unless showing_ still
 * holds that same advertisement.
 */
#include "platform/sdk/AdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

namespace {

constexpr const char* kAdapter = "FakeAdNetwork";

// What one impression earns, in micros of US dollars.
constexpr int64_t kImpressionValueMicros = 1500;

}  // namespace

AdNetwork::AdNetwork(Engine& engine, AdsSettings settings, MainThreadDispatcher& dispatcher)
    : engine_(engine), settings_(settings), dispatcher_(dispatcher) {}

AdNetwork::~AdNetwork() = default;

AdNetwork* AdNetwork::find() {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->services().find<AdNetwork>() : nullptr;
}

// The worker's task does nothing but post, so the callback itself never runs on the worker thread.
void AdNetwork::deliver(std::function<void()> callback, float delaySeconds) {
    worker_.submit([this, callback = std::move(callback)]() mutable { dispatcher_.post(std::move(callback)); }, delaySeconds);
}

void AdNetwork::initialize(std::function<void(const InitializationStatus&)> done) {
    // The status is fixed here, so a setSettings call made while the answer is waiting does not
    // change it.
    InitializationStatus status;
    if (settings_.mode == AdsMode::Offline) status.adapters[kAdapter] = {AdapterStatus::State::NotReady, "No network connection."};
    else status.adapters[kAdapter] = {AdapterStatus::State::Ready, "Ready."};
    deliver(
        [this, status, done = std::move(done)] {
            // Becomes true in Offline mode too, where the adapter reports NotReady: it means
            // answered, not usable.
            initialized_ = true;
            if (done) done(status);
        },
        settings_.loadLatency);
}

void AdNetwork::load(FullScreenAd::Format, const std::string& adUnitId, LoadDone done) {
    requested_.push_back(adUnitId);
    std::optional<LoadAdError> error;
    // The counter rises for failed requests as well, so if the first request fails, the second is
    // still "fake-response-2".
    ResponseInfo info{"fake-response-" + std::to_string(++responses_), kAdapter, adUnitId};
    // Tested before the mode, so an empty identifier gives kInvalidRequest even when offline.
    if (adUnitId.empty()) {
        error = LoadAdError{};
        error->code = LoadAdError::kInvalidRequest;
        error->message = "Invalid request: the ad unit identifier is empty.";
    } else if (settings_.mode == AdsMode::Offline) {
        error = LoadAdError{};
        error->code = LoadAdError::kNetworkError;
        error->message = "Network error: no connection.";
    } else if (settings_.mode == AdsMode::NoFill) {
        error = LoadAdError{};
        error->code = LoadAdError::kNoFill;
        error->message = "No fill.";
        error->responseInfo = info;
    }
    deliver([error, info, done = std::move(done)] { done(error, error ? ResponseInfo{} : info); }, settings_.loadLatency);
}

std::optional<AdError> AdNetwork::open(FullScreenAd& ad) {
    if (showing_) return AdError{3, "Another ad is already showing."};
    if (!engine_.services().find<UiSystem>()) return AdError{0, "The interface to show the ad on is not installed."};
    // Shared ownership keeps the advertisement alive while it plays, even if the game drops its
    // own pointer.
    showing_ = ad.shared_from_this();
    ad.state_ = FullScreenAd::State::Showing;
    EventSystem* events = EventSystem::current();
    // Must be read before the overlay exists, because building it and selecting its close button
    // move the selection.
    selectedBefore_ = events ? events->currentSelectedGameObject() : nullptr;
    GameObject& overlay = AdOverlay::create(engine_, *this, showing_, settings_.adSeconds);
    overlay_ = &overlay;
    if (events)
        if (auto* close = overlay.getComponent<AdOverlay>()->closeButton()) events->SetSelectedGameObject(&close->gameObject());
    // Handlers are looked up when the event fires, not here, so one assigned just after open
    // returns can still run.
    ad.emit([](FullScreenAd& a) {
        if (a.onAdFullScreenContentOpened) a.onAdFullScreenContentOpened();
    });
    ad.emit([](FullScreenAd& a) {
        if (a.onAdImpressionRecorded) a.onAdImpressionRecorded();
    });
    ad.emit([](FullScreenAd& a) {
        if (a.onAdPaid) a.onAdPaid(AdValue{kImpressionValueMicros, "USD"});
    });
    return std::nullopt;
}

void AdNetwork::finish(FullScreenAd& ad, bool watchedToEnd) {
    if (showing_.get() != &ad) return;
    // Emptying showing_ first makes an overlayGone call from the overlay's destruction do nothing.
    // The local pointer keeps ad valid, since the caller's reference may come from the overlay
    // being destroyed.
    auto keep = std::move(showing_);
    closeOverlay();
    ad.state_ = FullScreenAd::State::Shown;
    // Runs before the closed event is queued, with the state already Shown.
    ad.ended(watchedToEnd);
    ad.emit([](FullScreenAd& a) {
        if (a.onAdFullScreenContentClosed) a.onAdFullScreenContentClosed();
    });
}

void AdNetwork::click(FullScreenAd& ad) {
    if (showing_.get() != &ad) return;
    ad.emit([](FullScreenAd& a) {
        if (a.onAdClicked) a.onAdClicked();
    });
}

void AdNetwork::dismiss(FullScreenAd& ad) {
    if (showing_.get() != &ad) return;
    auto keep = std::move(showing_);
    closeOverlay();
}

// Covers an overlay destroyed from outside: the advertisement counts as shown, but ended is not
// called and no closed event is raised.
void AdNetwork::overlayGone(FullScreenAd& ad) {
    if (showing_.get() != &ad) return;
    ad.state_ = FullScreenAd::State::Shown;
    showing_.reset();
    overlay_.reset();
}

void AdNetwork::closeOverlay() {
    if (GameObject* o = overlay_.get()) engine_.destroy(*o);
    overlay_.reset();
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(selectedBefore_.get());
    selectedBefore_.reset();
}
