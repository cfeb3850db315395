/*
 * Reads a level's medal times from its par file and gives the medals their name keys and colours.
 * medalTimes returns a value only when 0 < gold < silver < bronze < 36000 seconds, and medalFor
 * depends on that order.
 */
#include "game/records/MedalTimes.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cmath>

Medal MedalTimes::medalFor(std::uint32_t hundredths) const {
    // Goes from the hardest medal to the easiest, so the first match is the best one. Seconds are
    // rounded to whole hundredths, as float error could otherwise cost a run its medal by one:
    // gold at 35.2 becomes 3520, which 3520 wins and 3521 does not.
    for (Medal m : {Medal::Gold, Medal::Silver, Medal::Bronze})
        if (hundredths <= static_cast<std::uint32_t>(std::lround(timeOf(m) * 100))) return m;
    return Medal::None;
}

namespace records {

std::optional<MedalTimes> medalTimes(Engine& engine, int level) {
    const std::string file = "scenes/Level" + std::to_string(level) + ".par.json";
    auto* assets = engine.services().find<AssetDatabase>();
    // Leaves before the try block, so a level without a par file gives no warning here.
    if (!assets || !assets->exists(file)) return std::nullopt;
    try {
        auto doc = assets->jsonDocument(file);
        const Json& medals = doc->at("medals");
        MedalTimes t{medals.at("gold").get<float>(), medals.at("silver").get<float>(), medals.at("bronze").get<float>()};
        // Thrown into the catch below, so badly ordered times end like a missing key: one warning
        // and no value.
        if (!(t.gold > 0 && t.gold < t.silver && t.silver < t.bronze && t.bronze < 36000))
            throw std::runtime_error("the times are not gold < silver < bronze");
        return t;
    } catch (const std::exception& e) {
        logWarning("No medal times for level " + std::to_string(level) + " (" + file + "): " + e.what());
        return std::nullopt;
    }
}

std::string medalKey(Medal m) {
    switch (m) {
        case Medal::Gold: return "ui_medal_gold";
        case Medal::Silver: return "ui_medal_silver";
        case Medal::Bronze: return "ui_medal_bronze";
        default: return {};
    }
}

MedalColour medalColour(Medal m) {
    switch (m) {
        case Medal::Gold: return {1.0f, 0.82f, 0.25f};
        case Medal::Silver: return {0.82f, 0.86f, 0.9f};
        case Medal::Bronze: return {0.85f, 0.55f, 0.3f};
        default: return {0.55f, 0.6f, 0.65f};
    }
}

}  // namespace records
