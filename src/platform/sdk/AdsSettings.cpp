/*
 * Converts between mode names and AdsMode through one shared table, and lays stored preferences
 * over given settings, each key on its own.
 */
#include "platform/sdk/AdsSettings.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

// The match is exact, including case: "Fill" gives nothing.
std::optional<AdsMode> parseAdsMode(std::string_view text) {
    for (auto& [mode, name] : EnumNames<AdsMode>::values)
        if (text == name) return mode;
    return std::nullopt;
}

std::string_view adsModeName(AdsMode mode) {
    for (auto& [m, name] : EnumNames<AdsMode>::values)
        if (m == mode) return name;
    // Reached only by a value outside the enum's three, as the table lists them all.
    return "fill";
}

AdsSettings adsSettingsFromPreferences(const PreferenceStore& prefs, AdsSettings base) {
    if (prefs.hasKey("ads")) {
        std::string text = prefs.getString("ads");
        if (auto mode = parseAdsMode(text)) base.mode = *mode;
        else
            logWarning("Preference \"ads\" must be fill, nofill or offline, not \"" + text + "\"; keeping " +
                       std::string(adsModeName(base.mode)) + ".");
    }
    if (prefs.hasKey("ads_latency")) {
        // Stored by hand as either an integer or a float.
        float latency = prefs.getFloat("ads_latency", static_cast<float>(prefs.getInt("ads_latency", -1)));
        // The inner default of -1 makes an entry that yields no number fail the same test as a
        // negative one. 0 passes and means no added delay.
        if (latency >= 0) base.loadLatency = latency;
        else
            logWarning("Preference \"ads_latency\" must be a number of seconds of 0 or more; keeping " + std::to_string(base.loadLatency) +
                       ".");
    }
    return base;
}
