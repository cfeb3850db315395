/*
 * Gives the game one book of records per engine, held in memory and backed by the data folder. The
 * first call that needs the book loads it, and each put writes the whole book back. With no data
 * folder the path is empty: the same calls then work on an empty book that lasts for the session.
 */
#include "game/records/RecordsStore.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

RecordsStore& RecordsStore::of(Engine& engine) {
    if (auto* store = engine.services().find<RecordsStore>()) return *store;
    auto* folder = engine.services().find<DataFolder>();
    return engine.services().emplace<RecordsStore>(folder ? folder->path() : std::string());
}

const RecordsBook& RecordsStore::book() {
    if (!book_) book_ = folder_.empty() ? RecordsBook{} : records::loadBook(folder_);
    return *book_;
}

LevelRecords RecordsStore::level(int number) {
    const auto& levels = book().levels;
    auto it = levels.find(number);
    return it == levels.end() ? LevelRecords{} : it->second;
}

void RecordsStore::put(int number, const LevelRecords& records) {
    // Called for its loading: book_ must hold the stored levels before one is replaced, since the
    // whole book is written below.
    book();
    book_->levels[number] = records;
    if (folder_.empty()) return;
    try {
        records::storeBook(folder_, *book_);
    } catch (const std::exception& e) {
        logError("The records of level " + std::to_string(number) + " were not kept: " + e.what());
    }
}

int RecordsStore::medalCount(Medal m) {
    int n = 0;
    for (const auto& [level, r] : book().levels) n += r.medal == m ? 1 : 0;
    return n;
}
