// The records of this session: read from the data folder once (a refused file is
// logged once), changed in memory and written through at every finish.
#pragma once

#include "game/records/RecordsFile.h"

#include <optional>
#include <string>

class Engine;

class RecordsStore {
public:
    explicit RecordsStore(std::string folder) : folder_(std::move(folder)) {}
    // The engine's store (made on first use, over its data folder).
    static RecordsStore& of(Engine& engine);

    const RecordsBook& book();
    LevelRecords level(int number);
    // Keeps the level's records and writes the file; a failed write is logged, the
    // records stand for the session.
    void put(int number, const LevelRecords& records);
    // How many levels have `m` as their best medal.
    int medalCount(Medal m);
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::optional<RecordsBook> book_;
};
