/*
 * Finds a level's saved entry by a linear scan, shared by the const and the mutable lookup.
 */
#include "game/data/GameData.h"

#include <utility>

const LevelData* GameData::findLevel(int id) const {
    if (!LevelsData) return nullptr;
    for (const LevelData& l : *LevelsData) {
        if (l.id == id) return &l;
    }
    return nullptr;
}

// Casting const away is legal because this overload is called on a non-const object.
LevelData* GameData::findLevel(int id) { return const_cast<LevelData*>(std::as_const(*this).findLevel(id)); }
