#include "platform/storage/DataFolder.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace {

// The size test keeps the root "/" from shrinking to nothing, while "data//" becomes "data".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// One descriptor per folder and process: a lock taken twice by the same process is the
// same lock (flock's locks belong to an open file, so a second open would refuse it).
struct FolderLock {
    int fd = -1;
    ~FolderLock() {
        if (fd >= 0) ::close(fd);  // closing lets the lock go
    }
};

std::mutex& locksMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::weak_ptr<FolderLock>>& locks() {
    static std::map<std::string, std::weak_ptr<FolderLock>> held;
    return held;
}

struct SessionFolder {
    std::string path;
    ~SessionFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

DataFolder::DataFolder(std::string path) : path_(withoutTrailingSlash(std::move(path))) {
    if (path_.empty()) throw std::runtime_error("data folder: empty path");
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error || !std::filesystem::is_directory(path_)) {
        throw std::runtime_error("data folder " + path_ + " cannot be created: " + (error ? error.message() : std::string("not a folder")));
    }
}

DataFolder DataFolder::resolve(const DataFolderOwner& owner, std::string_view overridePath) {
    if (!overridePath.empty()) return DataFolder(std::string(overridePath));
    char* pref = SDL_GetPrefPath(owner.maker.c_str(), owner.game.c_str());
    if (!pref) throw std::runtime_error(std::string("no persistent data folder: ") + SDL_GetError());
    std::string path(pref);
    SDL_free(pref);
    return DataFolder(std::move(path));
}

DataFolder DataFolder::forSession(Session why, const std::string& seedFrom) {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "game-session-XXXXXX").string();
    if (error || !::mkdtemp(pattern.data()))
        throw std::runtime_error("no folder for this session could be made under the temporary folder");
    auto owner = std::make_shared<SessionFolder>();
    owner->path = pattern;
    if (!seedFrom.empty()) {
        // The player's records, so that the session shows their progress; never the lock.
        for (const auto& entry : std::filesystem::directory_iterator(seedFrom, error)) {
            const std::string name = entry.path().filename().string();
            if (name == ".lock" || name.ends_with(".log") || name.ends_with(".log.1")) continue;
            std::filesystem::copy(entry.path(), std::filesystem::path(pattern) / name, std::filesystem::copy_options::recursive, error);
        }
    }
    DataFolder folder(pattern);
    folder.session_ = why;
    folder.held_ = owner;
    return folder;
}

bool DataFolder::lock() {
    if (session_ != Session::None) return true;
    std::lock_guard guard(locksMutex());
    auto& entry = locks()[path_];
    if (auto held = entry.lock()) {
        held_ = held;
        return true;
    }
    auto lock = std::make_shared<FolderLock>();
    lock->fd = ::open((path_ + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder where no lock file can be made cannot be shared safely either; writes
    // there will fail on their own and are reported then.
    if (lock->fd < 0) return true;
    if (::flock(lock->fd, LOCK_EX | LOCK_NB) != 0) return false;
    entry = lock;
    held_ = lock;
    return true;
}
