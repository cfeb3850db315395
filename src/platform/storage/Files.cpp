/*
 * Reads files whole and replaces them atomically through POSIX calls, throwing FileError with the
 * system's reason on failure. A write resolves links, fills a temporary file beside the target,
 * flushes it, renames it over the target and then flushes the folder. The text overload and the
 * backup writer go through that same path, so the step hook is called for their writes too.
 * Replacing a file and moving one aside both end with persistWrites.
 */
#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/storage/Persist.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string failure(std::string_view what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Closes a descriptor on every path out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership before an explicit close, so that the destructor does not close the same
    // number again, which by then could belong to another file.
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

// A bare name such as "save.dat" has an empty parent, and open would fail on an empty path, so "."
// stands for it.
std::string parentFolder(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

FileStepHook& stepHook() {
    static FileStepHook hook;
    return hook;
}

void step(std::string_view name, const std::string& path) {
    if (stepHook()) stepHook()(name, path);
}

// Accepts "save.dat.tmp" and "save.dat.tmp-a1B2c3", whose tail "-a1B2c3" has 7 characters. A name
// that starts with its only ".tmp" is refused, as no file name comes before it.
bool isTemporaryName(const std::string& name) {
    const auto at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    const std::string tail = name.substr(at + 4);
    return tail.empty() || (tail.size() == 7 && tail[0] == '-');
}

}  // namespace

// stat follows links, so a link whose target is missing counts as no file, and so does a folder.
bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::uint8_t> readFileBytes(const std::string& path, std::size_t maxBytes) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw FileError(failure("cannot open", path, errno));
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) throw FileError(failure("cannot read", path, errno));
    if (!S_ISREG(st.st_mode)) throw FileError("cannot read " + path + ": not a regular file");
    // Refuses a large file before any memory is reserved for it. The check inside the loop is
    // still needed, because the file may grow after fstat.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) throw FileError("cannot read " + path + ": file too large");

    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        // A signal interrupted the call before it read anything; this is no failure, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError(failure("cannot read", path, errno));
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) throw FileError("cannot read " + path + ": file too large");
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

std::string readFileText(const std::string& path, std::size_t maxBytes) {
    const auto bytes = readFileBytes(path, maxBytes);
    return std::string(bytes.begin(), bytes.end());
}

std::string resolveLinks(const std::string& given) {
    std::string path = given;
    // The limit ends the walk when links form a circle; the path reached by then is returned.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A path that does not exist is returned as it is, which lets a write create a new file,
        // also at the end of a dangling link.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code error;
        const auto target = std::filesystem::read_symlink(path, error);
        if (error) return path;
        // A relative target counts from the link's own folder: "/a/link" pointing to "b/c" leads
        // to "/a/b/c".
        path = target.is_absolute() ? target.string() : (std::filesystem::path(parentFolder(path)) / target).string();
    }
    return path;
}

void setFileStepHook(FileStepHook hook) { stepHook() = std::move(hook); }

int removeStaleTemporaryFiles(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || !isTemporaryName(entry.path().filename().string())) continue;
        if (std::filesystem::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

void writeFileAtomic(const std::string& given, std::span<const std::uint8_t> bytes) {
    const std::string path = resolveLinks(given);
    // The temporary file sits beside the target because rename cannot move a file from one file
    // system to another.
    std::string temp = path + ".tmp-XXXXXX";
    step("create", path);
    // mkostemp writes the chosen characters into temp itself, so the later unlink and rename use
    // the real name. It creates the file for its owner alone, which is why the mode is widened
    // next.
    Descriptor file{::mkostemp(temp.data(), O_CLOEXEC)};
    if (file.fd < 0) throw FileError(failure("cannot create", path + ".tmp-*", errno));
    ::fchmod(file.fd, 0644);

    // Always throws. The error number comes in as an argument, so it is taken before close and
    // unlink can change errno.
    auto abandon = [&](std::string_view what, int error) {
        ::close(file.release());
        ::unlink(temp.c_str());
        throw FileError(failure(what, temp, error));
    };
    try {
        step("write", path);
    } catch (const FileError&) {
        abandon("cannot write", ENOSPC);
    }
    std::size_t done = 0;
    // write may take fewer bytes than offered: if 4096 of 10000 go out, the next call starts at
    // offset 4096 with 5904 left.
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) abandon("cannot write", errno);
        done += static_cast<std::size_t>(n);
    }
    try {
        step("flush", path);
    } catch (const FileError&) {
        abandon("cannot flush", EIO);
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on contents that were never stored.
    if (::fsync(file.fd) != 0) abandon("cannot flush", errno);
    if (::close(file.release()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        throw FileError(failure("cannot close", temp, error));
    }
    try {
        step("rename", path);
    } catch (const FileError&) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw FileError(failure("cannot replace", path, error));
    }
    // The rename itself is durable only once the folder is flushed; failing that is
    // no reason to report the write as failed.
    Descriptor folder{::open(parentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd >= 0) ::fsync(folder.fd);
    persistWrites();
}

void writeFileAtomic(const std::string& path, std::string_view text) {
    writeFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void writeKeepingGoodBackup(const std::string& path, std::span<const std::uint8_t> bytes,
                            const std::function<void(std::span<const std::uint8_t>)>& readsWell, std::size_t maxBytes) {
    if (fileExists(path)) {
        try {
            const auto previous = readFileBytes(path, maxBytes);
            // A refusal throws here, before the old backup is touched. Whatever fails in this
            // block, the new bytes are still written below.
            readsWell(previous);
            writeFileAtomic(path + ".bak", previous);
        } catch (const std::exception& e) {
            logWarning("no backup of " + path + " made: " + e.what());
        }
    }
    writeFileAtomic(path, bytes);
}

std::string keepUnreadableAside(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    const std::string base = path + ".unreadable-" + date;
    // Tries the plain dated name, then "-2" up to "-999". A taken name makes link fail with
    // EEXIST, which moves on to the next number.
    for (int n = 1; n < 1000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        // A hard link never replaces an existing name; the old name goes once it is made.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            persistWrites();
            return target;
        }
        if (errno == EEXIST) continue;
        // Folders without hard links: rename, having checked the name is free.
        if (!fileExists(target) && ::rename(path.c_str(), target.c_str()) == 0) {
            persistWrites();
            return target;
        }
        throw FileError(failure("cannot keep aside", path, errno));
    }
    throw FileError("cannot keep aside " + path + ": too many unreadable copies already");
}
