/*
 * Guards the one-time showing of an advertisement and the delivery of its events. present asks the
 * network to open it and reports a refusal as the failed event. Events go out through emit, which
 * checks the state again when they arrive, so destroying the advertisement also silences those
 * under way.
 */
#include "platform/sdk/FullScreenAd.h"

#include "platform/sdk/AdNetwork.h"

FullScreenAd::FullScreenAd(Format format, std::string adUnitId, ResponseInfo info)
    : format_(format), adUnitId_(std::move(adUnitId)), responseInfo_(std::move(info)) {}

void FullScreenAd::destroy() {
    if (state_ == State::Destroyed) return;
    // dismiss runs while the state is still Showing; Destroyed is set only afterwards.
    if (state_ == State::Showing)
        if (AdNetwork* network = AdNetwork::find()) network->dismiss(*this);
    state_ = State::Destroyed;
}

void FullScreenAd::present() {
    if (state_ == State::Destroyed) return;  // a destroyed advertisement raises nothing
    AdNetwork* network = AdNetwork::find();
    std::optional<AdError> error;
    if (state_ != State::Ready) error = AdError{1, "The ad has already been shown."};
    else if (!network) error = AdError{0, "The advertising SDK is not installed."};
    else error = network->open(*this);
    if (!error) return;
    if (!network) {
        // No SDK thread to pass through: the caller is on the main thread already.
        if (onAdFullScreenContentFailed) onAdFullScreenContentFailed(*error);
        return;
    }
    // The error is copied into the callback, which can run after present has returned.
    emit([error = *error](FullScreenAd& ad) {
        if (ad.onAdFullScreenContentFailed) ad.onAdFullScreenContentFailed(error);
    });
}

void FullScreenAd::emit(std::function<void(FullScreenAd&)> fire) {
    AdNetwork* network = AdNetwork::find();
    if (!network) return;
    // A weak pointer, so a waiting event does not keep an advertisement alive that its owners have
    // let go.
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    network->deliver([self, fire = std::move(fire)] {
        auto ad = self.lock();
        if (ad && ad->state_ != State::Destroyed) fire(*ad);
    });
}
