/*
 * Turns a path into a folder that exists, in the constructor, so code holding a DataFolder can
 * build file names on it without checking again.
 */
#include "platform/storage/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

// The size test keeps the root "/" from shrinking to nothing, while "data//" becomes "data".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(withoutTrailingSlash(std::move(path))) {
    if (path_.empty()) throw std::runtime_error("data folder: empty path");
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error || !std::filesystem::is_directory(path_)) {
        throw std::runtime_error("data folder " + path_ + " cannot be created: " +
                                 (error ? error.message() : std::string("not a folder")));
    }
}

DataFolder DataFolder::resolve(std::string_view overridePath) {
    if (!overridePath.empty()) return DataFolder(std::string(overridePath));
    char* pref = SDL_GetPrefPath("Brambel", "ButtonRush");
    if (!pref) throw std::runtime_error(std::string("no persistent data folder: ") + SDL_GetError());
    std::string path(pref);
    // SDL hands over ownership of the string, so it is copied first and then freed with SDL's own
    // function.
    SDL_free(pref);
    return DataFolder(std::move(path));
}
