// Loads and writes the player's progress (save.dat in the data folder). Every scene
// that shows or changes progress has one; whoever needs the record loads it whole,
// changes it and writes it back whole.
#pragma once

#include "game/data/GameData.h"
#include "platform/core/Component.h"

#include <stdexcept>

template <class T>
class TypeBuilder;
class ComponentRegistry;
class Engine;

class Save : public Component {
public:
    int currentLevel = 0;  // after LoadFile: the loaded levelcomplete, 0 without a file
    GameData gameData;     // the record last loaded here

    // Fills gameData and currentLevel from save.dat. A missing save.dat with a readable
    // save.dat.bak is restored from it first. No file: "File not found", currentLevel 0,
    // gameData kept. An unreadable file falls back to save.dat.bak; when neither reads,
    // the file is kept aside as save.dat.unreadable-DATE, the player is told with a
    // toast, and a new record is loaded and written (see docs/saves.md).
    void LoadFile();
    // Writes `data` (not gameData) to save.dat; throws SaveWriteError when it cannot be
    // written. The record is then kept for the session (every Save of the engine loads
    // it instead of the file) and written again at the next load or save. Without a
    // data folder the record is kept for the session only, and nothing throws.
    void SaveFile(const GameData& data);
    bool CheckIfSaveExist() const;

    static void Describe(TypeBuilder<Save>& t);

private:
    bool writeKeptRecord();
    void startOverFromUnreadable(const std::string& path, const std::string& failure);
};

// save.dat could not be written; what() names the file and why, reason() is the why
// alone ("No space left on device").
class SaveWriteError : public std::runtime_error {
public:
    SaveWriteError(const std::string& what, std::string reason) : std::runtime_error(what), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// When the game plays on a folder of this session's own (the player's cannot be made,
// or another copy of the game holds it), or on none, a toast says so once.
void tellWhenProgressIsNotKept(Engine& engine);

// Registers the components of the game's data (Save).
void registerDataComponents(ComponentRegistry& registry);
