/*
 * Holds at most one interstitial and one rewarded ad and takes each through request, answer and
 * show. A load destroys the held ad before asking for the next; the answer comes through a
 * callback, which stores the new ad and attaches its logging handlers. Showing an ad neither
 * releases it nor requests another, so the next load is up to the caller.
 */
#include "game/services/AdsManager.h"

#include "game/localization/LanguageManager.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdUnits.h"
#include "platform/sdk/MobileAds.h"
#include "platform/ui/Toast.h"

#include <sstream>

namespace {

// Amounts as the advertising account reports them: 10 reads "10", 2.5 reads "2.5".
std::string amountText(double amount) {
    std::ostringstream out;
    // Default stream output drops trailing zeros, where std::to_string would turn 10 into
    // "10.000000".
    out << amount;
    return out.str();
}

// The event handlers only log: nothing is requested again after a show, close or failure.
void logEvents(FullScreenAd& ad, const std::string& format) {
    // Each handler captures format by value, because it runs long after logEvents has returned and
    // its argument is gone.
    ad.onAdPaid = [format](const AdValue& v) { logInfo(format + " ad paid " + std::to_string(v.value) + " " + v.currencyCode + "."); };
    ad.onAdImpressionRecorded = [format] { logInfo(format + " ad recorded an impression."); };
    ad.onAdClicked = [format] { logInfo(format + " ad was clicked."); };
    ad.onAdFullScreenContentOpened = [format] { logInfo(format + " ad full screen content opened."); };
    ad.onAdFullScreenContentClosed = [format] { logInfo(format + " ad full screen content closed."); };
    ad.onAdFullScreenContentFailed = [format](const AdError& e) {
        logError(format + " ad failed to open full screen content with error : " + e.toString());
    };
}

}  // namespace

void AdsManager::OnStart() {
    // The game neither waits for the SDK nor looks at its status.
    MobileAds::initialize([](const InitializationStatus&) {});
}

void AdsManager::LoadInterstitialAd() {
    // The old ad goes before the request is sent, so until an answer arrives there is nothing to
    // show, and a failed request does not bring the old one back.
    if (_interstitialAd) {
        _interstitialAd->destroy();
        _interstitialAd = nullptr;
    }
    logInfo("Loading the interstitial ad.");
    // The callback holds a Ref instead of a bare this, so it can find out whether the component
    // still exists when the answer comes.
    Ref<AdsManager> self(this);
    InterstitialAd::load(interstitialAdUnitId(), AdRequest{}, [self](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error) {
        // A failure returns before the manager is touched, so an ad stored by another request in
        // the meantime stays held.
        if (!ad || error) {
            logError("interstitial ad failed to load an ad with error : " + (error ? error->toString() : std::string()));
            return;
        }
        const ResponseInfo* info = ad->responseInfo();
        logInfo("Interstitial ad loaded with response : " + (info ? info->toString() : std::string()));
        AdsManager* manager = self.get();
        if (!manager) return;  // its scene has ended meanwhile
        // Two requests in flight: the later answer replaces the earlier one.
        if (manager->_interstitialAd) manager->_interstitialAd->destroy();
        manager->_interstitialAd = ad;
        manager->RegisterEventHandlers(*ad);
    });
}

void AdsManager::ShowInterstitialAd() {
    // Holding an ad is not enough: the SDK must also say that it can be shown. Otherwise the call
    // only logs an error and requests nothing.
    if (_interstitialAd && _interstitialAd->canShowAd()) {
        logInfo("Showing interstitial ad.");
        _interstitialAd->show();
    } else {
        logError("Interstitial ad is not ready yet.");
    }
}

void AdsManager::LoadRewardedAd() {
    if (_rewardedAd) {
        _rewardedAd->destroy();
        _rewardedAd = nullptr;
    }
    // Cleared together with the held ad, so that code polling the flag does not take the previous
    // answer for the new one.
    rewardIsLoad = false;
    logInfo("Loading the rewarded ad.");
    Ref<AdsManager> self(this);
    RewardedAd::load(rewardedAdUnitId(), AdRequest{}, [self](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error) {
        if (!ad || error) {
            logError("Rewarded ad failed to load an ad with error : " + (error ? error->toString() : std::string()));
            // The toast is reached through the current engine and not through the manager, so the
            // player is told of the failure even when the component has gone.
            if (Engine* engine = Engine::tryCurrent())
                if (auto* toast = engine->services().find<Toast>())
                    toast->show(LanguageManager::GetText("ui_toast_error_adsrewards"), 6, Color(1, 0, 0, 1));
            return;
        }
        const ResponseInfo* info = ad->responseInfo();
        logInfo("Rewarded ad loaded with response : " + (info ? info->toString() : std::string()));
        AdsManager* manager = self.get();
        if (!manager) return;
        // As with the interstitial, a second answer replaces the ad stored by the first.
        if (manager->_rewardedAd) manager->_rewardedAd->destroy();
        manager->_rewardedAd = ad;
        manager->RegisterEventHandlers(*ad);
        // Set last, once the ad is stored and has its handlers, so whoever sees true finds an ad
        // in _rewardedAd.
        manager->rewardIsLoad = true;
    });
}

// Asks the ad itself and does not read rewardIsLoad, which records that a load succeeded and is
// not cleared by a show.
bool AdsManager::RewardedAdIsLoad() const { return _rewardedAd && _rewardedAd->canShowAd(); }

void AdsManager::ShowRewardedAd() {
    if (!RewardedAdIsLoad()) return;
    // The reward handler given here only logs; a caller that has to grant something must show the
    // ad with its own handler.
    _rewardedAd->show([](const Reward& reward) {
        logInfo("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amountText(reward.amount) + ".");
    });
}

void AdsManager::RegisterEventHandlers(InterstitialAd& ad) { logEvents(ad, "Interstitial"); }

void AdsManager::RegisterEventHandlers(RewardedAd& ad) { logEvents(ad, "Rewarded"); }

void AdsManager::Describe(TypeBuilder<AdsManager>& t) {
    t.field("rewardIsLoad", &AdsManager::rewardIsLoad)
        .operation("LoadInterstitialAd", &AdsManager::LoadInterstitialAd)
        .operation("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .operation("LoadRewardedAd", &AdsManager::LoadRewardedAd)
        .operation("ShowRewardedAd", &AdsManager::ShowRewardedAd);
}
