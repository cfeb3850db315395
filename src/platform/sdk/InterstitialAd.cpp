/*
 * Passes the interstitial format and the callback to the shared loader; the request itself is not
 * used.
 */
#include "platform/sdk/InterstitialAd.h"

#include "platform/sdk/AdLoadDetail.h"

void InterstitialAd::load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
    ad_detail::loadAd<InterstitialAd>(Format::Interstitial, adUnitId, std::move(done));
}
