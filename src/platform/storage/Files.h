// File helpers for the data folder: existence, whole-file reads, and writes that
// replace a file atomically so a crash never leaves a half-written one behind.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A regular file (or a link to one) exists at the path.
bool fileExists(const std::string& path);

// The whole file. Throws FileError when it cannot be opened or read, or is larger than maxBytes.
std::vector<std::uint8_t> readFileBytes(const std::string& path, std::size_t maxBytes = 64u << 20);
std::string readFileText(const std::string& path, std::size_t maxBytes = 64u << 20);

// Writes a temporary file of its own in the same folder (`path` + ".tmp-" and six
// random characters, so that two writers never share one), flushes it to disk, then
// renames it over `path` and flushes the folder: readers see either the old file or the
// new one, whole. A `path` that is a symbolic link is written through: its target is
// replaced and the link stays. Throws FileError; the old file is untouched then.
void writeFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
void writeFileAtomic(const std::string& path, std::string_view text);

// Writes `bytes` to `path` atomically after copying the file already there to
// `path` + ".bak", but only when `readsWell` accepts its bytes (throws otherwise; then the
// backup stays as it was, with a warning): a damaged file never replaces a good backup.
// Files larger than `maxBytes` are not backed up.
void writeKeepingGoodBackup(const std::string& path, std::span<const std::uint8_t> bytes,
                            const std::function<void(std::span<const std::uint8_t>)>& readsWell, std::size_t maxBytes = 64u << 20);

// What readFileOrBackup found: the value read (from the file or, when the file is missing
// or refused, from its backup), whether the file itself was there, whether the backup
// served, and why the file (or, without a file, the backup) was refused. Neither file
// there: no value and no failure.
template <class T>
struct FileOrBackup {
    std::optional<T> value;
    bool fileExisted = false;
    bool fromBackup = false;
    std::string failure;
};

// Reads `path` with `readOne` (which throws on any damage), falling back on `path` + ".bak",
// the backup writeKeepingGoodBackup keeps. The caller says in its own words what happened.
template <class T, class ReadOne>
FileOrBackup<T> readFileOrBackup(const std::string& path, ReadOne&& readOne) {
    FileOrBackup<T> read;
    const std::string backup = path + ".bak";
    read.fileExisted = fileExists(path);
    if (read.fileExisted) {
        try {
            read.value = readOne(path);
            return read;
        } catch (const std::exception& e) {
            read.failure = e.what();
        }
    }
    if (fileExists(backup)) {
        try {
            read.value = readOne(backup);
            read.fromBackup = true;
        } catch (const std::exception& e) {
            if (!read.fileExisted) read.failure = e.what();
        }
    }
    return read;
}

// The file a symbolic link at `path` leads to (followed to its end), or `path` itself.
std::string resolveLinks(const std::string& path);

// Removes the temporary files (`name.tmp` and `name.tmp-XXXXXX`) that writes cut short
// by a crash left in `folder`; returns how many went. Only for a folder no other
// process writes to (the data folder while its lock is held).
int removeStaleTemporaryFiles(const std::string& folder);

// For tests of faults: called before each step of writeFileAtomic ("create", "write",
// "flush", "rename") with the file the step works on. It may throw FileError (the step
// fails as it would on a full disk) or end the process (a kill at that moment).
using FileStepHook = std::function<void(std::string_view step, const std::string& path)>;
void setFileStepHook(FileStepHook hook);

// Moves a file that cannot be read out of the way, bytes untouched, as
// `path` + ".unreadable-YYYY-MM-DD" (today's local date; "-2", "-3"... are added when
// that name is taken, so nothing kept earlier is ever overwritten). Returns the new
// path; throws FileError when the file cannot be moved (it stays where it was).
std::string keepUnreadableAside(const std::string& path);
