// The preference store: integers, floats and texts by key, kept in a small JSON file
// ("prefs.json" in the data folder). Every change is written through at once, so a
// crash never loses one. An engine service (services().get<PreferenceStore>()).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Where the store's text lives: prefs.json on disk, or memory (the fuzz target runs
// thousands of files a second through the store without touching the disk).
class PreferenceFile {
public:
    virtual ~PreferenceFile() = default;
    virtual std::string name() const = 0;
    // The text; nothing when there is no file yet. Throws when it cannot be read.
    virtual std::optional<std::string> read() = 0;
    // Replaces the text whole (on disk atomically); throws when it cannot.
    virtual void write(const std::string& text) = 0;
    // Keeps a damaged text aside and says where, or throws when it cannot.
    virtual std::string keepAside() = 0;
};

std::unique_ptr<PreferenceFile> preferenceFileOnDisk(std::filesystem::path path);

// A text in memory: `text()` is what the store last wrote, `keptAside()` the damaged texts.
class PreferenceFileInMemory : public PreferenceFile {
public:
    explicit PreferenceFileInMemory(std::optional<std::string> text = std::nullopt) : text_(std::move(text)) {}
    std::string name() const override { return "prefs.json (in memory)"; }
    std::optional<std::string> read() override { return text_; }
    void write(const std::string& text) override { text_ = text; }
    std::string keepAside() override;
    const std::optional<std::string>& text() const { return text_; }
    std::size_t keptAside() const { return keptAside_; }

private:
    std::optional<std::string> text_;
    std::size_t keptAside_ = 0;
};

class PreferenceStore {
public:
    // Reads the file, whatever its size; a missing one is an empty store. A damaged one
    // is moved aside (prefs.json.unreadable-DATE), named in a warning, and the store
    // starts empty (the file is rewritten whole on the next change).
    explicit PreferenceStore(std::filesystem::path file);
    // The same over any place for the text; `file` must outlive the store.
    explicit PreferenceStore(PreferenceFile& file);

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

    void load();

    std::filesystem::path file_;
    std::unique_ptr<PreferenceFile> own_;
    PreferenceFile* text_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool unsaved_ = false;
};
