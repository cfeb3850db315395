// A loaded full-screen advertisement of the advertising SDK: whether it can be shown,
// its response information, destroying it, and its six events. Every event runs on
// the main thread. Made by InterstitialAd::load and RewardedAd::load.
#pragma once

#include "platform/sdk/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

class AdNetwork;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class Format { Interstitial, Rewarded };
    enum class State { Ready, Showing, Shown, Destroyed };

    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;

    Format format() const { return format_; }
    State state() const { return state_; }
    const std::string& adUnitId() const { return adUnitId_; }
    // True until the advertisement has been shown or destroyed: each one shows once.
    bool canShowAd() const { return state_ == State::Ready; }
    // Releases it; it shows no more and raises no more events (a showing one goes away).
    void destroy();
    // Null once destroyed.
    const ResponseInfo* responseInfo() const { return state_ == State::Destroyed ? nullptr : &responseInfo_; }

    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;

protected:
    FullScreenAd(Format format, std::string adUnitId, ResponseInfo info);
    // Opens the full-screen overlay, or raises the failed event with the reason.
    void present();
    // Hands `fire` to the SDK thread, which hands it back to the main thread; it is
    // skipped if the advertisement has been destroyed by then.
    void emit(std::function<void(FullScreenAd&)> fire);
    // The advertisement has left the screen, watched to its end or closed early.
    virtual void ended(bool watchedToEnd) { (void)watchedToEnd; }

private:
    friend class AdNetwork;
    Format format_;
    State state_ = State::Ready;
    std::string adUnitId_;
    ResponseInfo responseInfo_;
};
