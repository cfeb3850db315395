/*
 * Reads a regular file into a vector or a string through one shared template. Checks run in order
 * on the open descriptor: type, then size, and only then is the buffer allocated and filled.
 */
#include "platform/core/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rounds down to the whole unit: 1536 bytes reads as "1 KiB".
std::string sizeText(std::uint64_t bytes) {
    if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10)) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

template <class Out>
Out readInto(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::string name = path.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw WholeFileError(name + ": cannot be opened (" + std::strerror(errno) + ")");
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw WholeFileError(name + ": cannot be read (" + std::strerror(errno) + ")");
    if (!S_ISREG(st.st_mode)) throw WholeFileError(name + ": not a regular file");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes)
        throw WholeFileError(name + ": " + sizeText(size) + ", more than the " + sizeText(maxBytes) + " such a file may hold");
    // The buffer is fixed at the size just checked, so a file that grows meanwhile still cannot
    // exceed maxBytes.
    Out out(static_cast<std::size_t>(size), 0);
    std::size_t done = 0;
    // One read may return fewer bytes than asked for, so reading continues from done; a call
    // interrupted by a signal is repeated.
    while (done < out.size()) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw WholeFileError(name + ": cannot be read (" + std::strerror(errno) + ")");
        if (n == 0) break;  // shorter than it was a moment ago
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero padding if the file shrank: 100 bytes expected and 60 read gives 60.
    out.resize(done);
    return out;
}

}  // namespace

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    return readInto<std::vector<std::uint8_t>>(path, maxBytes);
}

std::string readWholeText(const std::filesystem::path& path, std::size_t maxBytes) { return readInto<std::string>(path, maxBytes); }
