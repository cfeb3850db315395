/*
 * Tries a private read-only mapping first and falls back to a copy in memory; map_ tells data(),
 * size() and the destructor which of the two is in use.
 */
#include "platform/core/MappedFile.h"

#include "platform/core/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <sys/mman.h>
#endif

MappedFile::MappedFile(const std::filesystem::path& path, std::size_t maxBytes) {
#ifndef __EMSCRIPTEN__
    const std::string name = path.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        const auto size = regular ? static_cast<std::uint64_t>(st.st_size) : 0;
        // An empty file is left to the fallback, as mmap rejects a zero length.
        if (regular && size > 0 && size <= maxBytes) {
            void* m = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) {
                map_ = m;
                mapped_ = static_cast<std::size_t>(size);
            }
        }
        ::close(fd);
        // The mapping stays valid after its descriptor is closed.
        if (map_) return;
    }
#endif
    // Not mapped (an empty file, the browser's file system) or refused: the plain read
    // says why, or holds the bytes.
    copy_ = readWholeFile(path, maxBytes);
}

MappedFile::~MappedFile() {
#ifndef __EMSCRIPTEN__
    if (map_) ::munmap(map_, mapped_);
#endif
}
