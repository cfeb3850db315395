// The persistent data folder: where the save, the settings and the preferences live.
// An engine service (Engine::current().services().get<DataFolder>()).
#pragma once

#include <memory>
#include <string>
#include <string_view>

// Whose folder the user's data folder is: SDL's preference folder <maker>/<game>.
struct DataFolderOwner {
    std::string maker;
    std::string game;
};

class DataFolder {
public:
    // Why the game plays on a folder of its own for this session only.
    enum class Session {
        None,      // the player's folder: progress is kept
        NoFolder,  // the folder cannot be made or used: progress lasts until the game quits
        InUse,     // another copy of the game holds the folder: this one plays without saving
    };

    // Uses `path` as it is (trailing slashes removed) and creates it when missing.
    // Throws std::runtime_error when it cannot be created.
    explicit DataFolder(std::string path);

    // SDL's preference folder for the owner, or `overridePath` when it is not empty
    // (the app's --data-dir).
    static DataFolder resolve(const DataFolderOwner& owner, std::string_view overridePath = {});

    // A fresh folder under the system's temporary folder, removed when the last copy of
    // this DataFolder goes; `seedFrom` (when not empty) is copied into it first, so that
    // the session starts with the player's progress. Throws std::runtime_error.
    static DataFolder forSession(Session why, const std::string& seedFrom = {});

    // No trailing slash: files are path() + "/save.dat".
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

    Session session() const { return session_; }

    // Takes the folder's lock (the file ".lock" in it, held until the last copy of this
    // DataFolder goes). False when another process holds it. The same process may take
    // it any number of times.
    bool lock();

private:
    std::string path_;
    Session session_ = Session::None;
    std::shared_ptr<void> held_;  // the lock, or the session folder's removal
};
