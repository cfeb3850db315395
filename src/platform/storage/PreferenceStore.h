// The preference store: integers, floats and texts by key, kept in a small JSON file
// ("prefs.json" in the data folder). Every change is written through at once, so a
// crash never loses one. An engine service (services().get<PreferenceStore>()).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class PreferenceStore {
public:
    // Reads the file, whatever its size; a missing one is an empty store. A damaged one
    // is moved aside (prefs.json.unreadable-DATE), named in a warning, and the store
    // starts empty (the file is rewritten whole on the next change).
    explicit PreferenceStore(std::filesystem::path file);

    bool hasKey(std::string_view key) const;
    // A key holding another type reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string fallback = "") const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the file if a change has not reached it yet (after a failed write).
    void save();

    const std::filesystem::path& file() const { return file_; }

private:
    using Entry = std::variant<int, float, std::string>;
    void set(std::string_view key, Entry value);
    void writeThrough();

    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool unsaved_ = false;
};
