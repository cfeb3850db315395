/*
 * Hands initialisation to the installed ad network or, without one, reports a NotReady adapter
 * status to the callback before returning.
 */
#include "platform/sdk/MobileAds.h"

#include "platform/sdk/AdNetwork.h"

void MobileAds::initialize(std::function<void(const InitializationStatus&)> done) {
    if (AdNetwork* network = AdNetwork::find()) {
        network->initialize(std::move(done));
        return;
    }
    InitializationStatus status;
    status.adapters["FakeAdNetwork"] = {AdapterStatus::State::NotReady, "The advertising SDK is not installed."};
    if (done) done(status);
}
