/*
 * Gives an engine its single advertising network, changing the settings of an existing one in
 * place so that references to it stay valid.
 */
#include "platform/sdk/AdsModule.h"

#include "platform/core/Engine.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/MainThreadDispatcher.h"

#include <cstdio>

AdNetwork& installAds(Engine& engine, const AdsSettings& settings) {
    if (auto* existing = engine.services().find<AdNetwork>()) {
        existing->setSettings(settings);
        return *existing;
    }
    MainThreadDispatcher& dispatcher = installMainThreadDispatcher(engine);
    char latency[32];
    // %g keeps the log short: 0.5 prints as "0.5", not "0.500000".
    std::snprintf(latency, sizeof latency, "%g", settings.loadLatency);
    engine.log().write(LogLevel::Info,
                       "Advertising stand-in: " + std::string(adsModeName(settings.mode)) + ", answers after " + latency + " s.");
    return engine.services().emplace<AdNetwork>(engine, settings, dispatcher);
}
