// The persistent data folder: where the save, the settings and the preferences live.
// An engine service (Engine::current().services().get<DataFolder>()).
#pragma once

#include <string>
#include <string_view>

class DataFolder {
public:
    // Uses `path` as it is (trailing slashes removed) and creates it when missing.
    // Throws std::runtime_error when it cannot be created.
    explicit DataFolder(std::string path);

    // SDL's preference folder for "Brambel"/"ButtonRush", or `overridePath` when it is
    // not empty (the app's --data-dir).
    static DataFolder resolve(std::string_view overridePath = {});

    // No trailing slash: files are path() + "/save.dat".
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};
