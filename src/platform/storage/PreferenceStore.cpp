/*
 * Keeps preferences as int, float or text entries in memory, backed by one JSON object that is
 * read at construction and written whole after each change. The setters meet in set(), which skips
 * values already stored; it and the deletions then call writeThrough(). A failed write is logged
 * and remembered in unsaved_, so the entries stay usable and save() can try again. Text that does
 * not parse is put aside by the PreferenceFile behind the store, which then starts empty.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

// A number too large for a double (1e400) fails the whole parse; it is read as null
// instead (its key then dropped with a warning), so that the other keys are kept.
nlohmann::json parseKeepingWhatReads(std::string text, const std::string& file) {
    // Each round replaces one number and parses again. For {"a":1e400,"b":2} the first parse
    // throws, "1e400" becomes null, and the second parse succeeds with b intact.
    for (int tries = 0;; ++tries) {
        try {
            return nlohmann::json::parse(text);
        } catch (const nlohmann::json::out_of_range& e) {
            const std::string what = e.what();
            const auto open = what.find('\''), close = what.rfind('\'');
            // 406 is the JSON library's id for a number overflow, and its message quotes the
            // number. Other errors, or more than 100 such numbers, go on to the caller, which
            // treats the text as damaged.
            if (e.id != 406 || tries >= 100 || open == std::string::npos || close <= open) throw;
            const std::string number = what.substr(open + 1, close - open - 1);
            const auto at = text.find(number);
            if (number.empty() || at == std::string::npos) throw;
            text.replace(at, number.size(), "null");
            logWarning("preferences " + file + ": the number " + number + " is out of range");
        }
    }
}

class PreferenceFileOnDisk : public PreferenceFile {
public:
    explicit PreferenceFileOnDisk(std::filesystem::path path) : path_(std::move(path)) {}
    std::string name() const override { return path_.string(); }
    std::optional<std::string> read() override {
        if (!fileExists(path_.string())) return std::nullopt;
        // Any size that can be read is read: a store grown past a cap would lose every key.
        return readFileText(path_.string());
    }
    void write(const std::string& text) override { writeFileAtomic(path_.string(), text); }
    std::string keepAside() override {
        // An empty file holds nothing worth keeping; the empty result tells load() that nothing
        // was moved.
        if (std::filesystem::file_size(path_) == 0) return "";
        return keepUnreadableAside(path_.string());
    }

private:
    std::filesystem::path path_;
};

}  // namespace

std::unique_ptr<PreferenceFile> preferenceFileOnDisk(std::filesystem::path path) {
    return std::make_unique<PreferenceFileOnDisk>(std::move(path));
}

// Gives the same empty answer as the disk version when there is no text to keep, and does not
// count it.
std::string PreferenceFileInMemory::keepAside() {
    if (!text_ || text_->empty()) return "";
    ++keptAside_;
    text_.reset();
    return "text kept aside in memory";
}

// The members depend on each other in order: own_ is built from file_, and text_ points at what
// own_ holds. Declaring them in another order would read a member before it is set.
PreferenceStore::PreferenceStore(std::filesystem::path file)
    : file_(std::move(file)), own_(preferenceFileOnDisk(file_)), text_(own_.get()) {
    load();
}

// The store only borrows this file, so the caller must keep it alive as long as the store.
PreferenceStore::PreferenceStore(PreferenceFile& file) : file_(file.name()), text_(&file) { load(); }

void PreferenceStore::load() {
    try {
        const std::optional<std::string> text = text_->read();
        // No file yet is the normal first start: no entries and no warning.
        if (!text) return;
        const auto doc = parseKeepingWhatReads(*text, text_->name());
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : doc.items()) {
            // The range is checked before narrowing to int, so 3000000000 is not cut down to a
            // wrong value but falls to the last branch and is ignored with a warning.
            if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                entries_.emplace(key, value.get<int>());
            } else if (value.is_number_float()) {
                entries_.emplace(key, value.get<float>());
            } else if (value.is_string()) {
                entries_.emplace(key, value.get<std::string>());
            } else {
                logWarning("preferences " + text_->name() + ": key \"" + key + "\" holds no number or text; ignored");
            }
        }
    } catch (const std::exception& e) {
        // The next change rewrites the file whole, so the damaged one is kept aside first.
        entries_.clear();
        // This wording stands when keepAside() returns an empty string; a path or a failure
        // replaces it.
        std::string kept = "the file is empty";
        try {
            if (std::string where = text_->keepAside(); !where.empty()) kept = "kept them as " + where;
        } catch (const std::exception& moveFailure) {
            kept = std::string("they could not be kept aside: ") + moveFailure.what();
        }
        logWarning("preferences " + text_->name() + " are damaged (" + e.what() + "); " + kept + "; starting with none");
    }
}

bool PreferenceStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

// The getters do not convert: a key stored as a float or text gives the fallback here, the same as
// a missing key.
int PreferenceStore::getInt(std::string_view key, int fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void PreferenceStore::setInt(std::string_view key, int value) { set(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }
void PreferenceStore::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

void PreferenceStore::set(std::string_view key, Entry value) {
    auto it = entries_.find(key);
    // The comparison covers the type as well as the value, so int 1 over float 1.0 counts as a
    // change and is written. An equal value costs no disk write.
    if (it != entries_.end() && it->second == value) return;
    if (it == entries_.end()) entries_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
    writeThrough();
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting a key that is not there changes nothing, so the file is not rewritten.
    if (it == entries_.end()) return;
    entries_.erase(it);
    writeThrough();
}

void PreferenceStore::deleteAll() {
    entries_.clear();
    writeThrough();
}

void PreferenceStore::save() {
    // Changes are written as they are made; this does work only after the last write failed.
    if (unsaved_) writeThrough();
}

void PreferenceStore::writeThrough() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entry : entries_) {
        // Each value goes in with its own type, and the library writes a float 2 as 2.0, so it
        // loads as a float again and getFloat still finds it.
        std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
    }
    try {
        // Invalid UTF-8 in a text is written as the replacement character; by default dump would
        // throw, and one bad string would stop all preferences from being saved.
        text_->write(doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        unsaved_ = false;
    } catch (const std::exception& e) {
        // The error goes no further than the log, so a setter does not throw on a full disk. The
        // next change or save() writes all entries again, including this one.
        unsaved_ = true;
        logError(std::string("preferences not saved: ") + e.what());
    }
}
