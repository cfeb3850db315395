// The record files as JSON, for people: support staff and players looking into a
// save, and tests checking one. Dates are local calendar dates "YYYY-MM-DD".
//
//   {"class": "GameData", "levelcomplete": 7, "CurrentLevel": 3, "tutorialComplete": true,
//    "LevelsData": [{"id": 1, "displaySeconds": 5.0, "displayMinutes": 1.0, "datebeat": "2024-03-05"}],
//    "SkinSave": [{"id": 0, "Unlock": true}]}
//   {"class": "GameSave", "LevelData": null, "Playedhours": 0, "Playedminutes": 0, "Playedsecs": 0}
//   {"class": "GameOptionManager+GameSettings", "Graphics": 2, "ShadowType": 0, "masterVolumen": 0.0, ...}
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any of the three streams, told apart by the root's class. Throws nrbf::FormatError
// or RecordError.
nlohmann::ordered_json recordStreamToJson(std::span<const std::uint8_t> stream);
// The stream of the record the JSON describes. Throws RecordJsonError naming the fault.
std::vector<std::uint8_t> recordStreamFromJson(const nlohmann::ordered_json& json);
