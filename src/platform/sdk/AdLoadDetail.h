// Shared by the two formats' load: asks the network, or answers at once with an
// error when no advertising SDK is installed. Not for game code.
#pragma once

#include "platform/sdk/AdNetwork.h"

#include <memory>
#include <optional>
#include <string>

namespace ad_detail {

template <class Ad>
void loadAd(FullScreenAd::Format format, const std::string& unit, typename Ad::LoadCallback done) {
    AdNetwork* network = AdNetwork::find();
    if (!network) {
        LoadAdError error;
        error.code = LoadAdError::kInternalError;
        error.message = "The advertising SDK is not installed.";
        // No SDK thread to wait for: the caller is on the main thread already.
        done(nullptr, error);
        return;
    }
    network->load(format, unit, [unit, done = std::move(done)](std::optional<LoadAdError> error, ResponseInfo info) {
        if (error) done(nullptr, std::move(error));
        else done(std::make_shared<Ad>(unit, std::move(info)), std::nullopt);
    });
}

}  // namespace ad_detail
