/*
 * Turns a ghost run into a checksummed byte image and back, and keeps one such file per level with
 * a backup beside it. writeGhost lays out a fixed header, the encoded steps and a CRC; readGhost
 * checks that frame before it trusts a field. storeGhost passes readGhost to the file writer as
 * its test of a good file, and loadGhost runs both the file and its backup through readGhost plus
 * a check that the run belongs to the level and its best time. The layout in writeGhost and the
 * offsets in readGhost must change together, with kFormatVersion.
 */
#include "game/ghost/GhostFile.h"

#include "platform/core/Log.h"
#include "platform/storage/CheckedFiles.h"
#include "platform/storage/Files.h"

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace ghost {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'B', 'R', 'G', 'H'};
constexpr std::size_t kHeaderBytes = 28;
constexpr std::size_t kChecksumBytes = 4;
// Far above an hour's run at the most bytes a step can take.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Low byte first whatever the machine's byte order: 0x1234 goes out as 34 12. Higher bits are
// dropped, so put32 can build on it with two halves.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
std::uint32_t get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) { return get16(b, at) | get16(b, at + 2) << 16; }

}  // namespace

std::vector<std::uint8_t> writeGhost(const GhostRun& run) {
    const auto steps = encodeSamples(run.samples);
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    put16(out, kFormatVersion);
    put16(out, static_cast<std::uint32_t>(run.level));
    put32(out, run.bestSeconds);
    put32(out, static_cast<std::uint32_t>(run.skinId));
    // Rounded, not truncated: 0.02f lies just below 0.02, so a plain cast would store 19999
    // instead of 20000.
    put32(out, static_cast<std::uint32_t>(std::lround(run.stepSeconds * 1e6)));
    put32(out, static_cast<std::uint32_t>(run.samples.size()));
    put32(out, static_cast<std::uint32_t>(steps.size()));
    out.insert(out.end(), steps.begin(), steps.end());
    // The checksum is computed before put32 appends it, so it covers the header and the steps but
    // not itself.
    put32(out, ::crc32(out));
    return out;
}

GhostRun readGhost(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kMagic.size() || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        throw GhostFormatError("not a ghost file");
    if (bytes.size() < kHeaderBytes + kChecksumBytes) throw GhostFormatError("cut short");
    std::uint32_t version = get16(bytes, 4);
    if (version != kFormatVersion)
        throw GhostFormatError("format version " + std::to_string(version) + ", this game reads " + std::to_string(kFormatVersion));
    std::uint32_t stepBytes = get32(bytes, 24);
    // Summed in 64 bits, so a huge byte count from a damaged header cannot wrap round to a small
    // total and pass. The count is needed before the checksum test because it tells where the
    // checksum stands.
    if (static_cast<std::uint64_t>(stepBytes) + kHeaderBytes + kChecksumBytes > bytes.size()) throw GhostFormatError("cut short");
    if (stepBytes + kHeaderBytes + kChecksumBytes < bytes.size()) throw GhostFormatError("bytes follow the checksum");
    const std::size_t checked = kHeaderBytes + stepBytes;
    if (::crc32(bytes.first(checked)) != get32(bytes, checked)) throw GhostFormatError("damaged (checksum mismatch)");

    GhostRun run;
    run.level = static_cast<int>(get16(bytes, 6));
    run.bestSeconds = get32(bytes, 8);
    run.skinId = static_cast<int>(get32(bytes, 12));
    std::uint32_t micros = get32(bytes, 16);
    // A step must last from 1 ms to 1 s; the usual 20000 becomes 0.02 s below.
    if (micros < 1000 || micros > 1000000) throw GhostFormatError("a step of " + std::to_string(micros) + " us");
    run.stepSeconds = static_cast<float>(micros) / 1e6f;
    std::uint32_t count = get32(bytes, 20);
    if (count == 0) throw GhostFormatError("no steps");
    run.samples = decodeSamples(bytes.subspan(kHeaderBytes, stepBytes), count);
    return run;
}

std::string ghostPathIn(const std::string& dataFolder, int level) {
    return dataFolder + "/ghosts/Level" + std::to_string(level) + ".ghost";
}

void storeGhost(const std::string& dataFolder, const GhostRun& run) {
    const std::string path = ghostPathIn(dataFolder, run.level);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) throw FileError("cannot create the folder of " + path + ": " + ec.message());
    // The lambda drops the parsed run; what matters is that readGhost throws for bytes it cannot
    // accept.
    writeKeepingGoodBackup(
        path, writeGhost(run), [](std::span<const std::uint8_t> b) { readGhost(b); }, kMaxFileBytes);
}

std::optional<GhostRun> loadGhost(const std::string& dataFolder, int level, std::uint32_t bestSeconds) {
    const std::string path = ghostPathIn(dataFolder, level);
    // Reads and judges one candidate, so the file and its backup meet the same conditions. Every
    // refusal leaves as a GhostFormatError whose text ends up in the warnings below.
    auto readOne = [&](const std::string& p) -> GhostRun {
        GhostRun run;
        try {
            run = readGhost(readFileBytes(p, kMaxFileBytes));
        } catch (const FileError& e) {
            throw GhostFormatError(e.what());
        }
        if (run.level != level)
            throw GhostFormatError("it belongs to level " + std::to_string(run.level) + ", not " + std::to_string(level));
        // Tested apart from the comparison below, since a stored run of 0 s would otherwise match
        // a level that has no best time.
        if (bestSeconds == 0)
            throw GhostFormatError("stale: it was a " + std::to_string(run.bestSeconds) + " s run, the level has no best time");
        if (run.bestSeconds != bestSeconds)
            throw GhostFormatError("stale: it was a " + std::to_string(run.bestSeconds) + " s run, the best time is " +
                                   std::to_string(bestSeconds) + " s");
        return run;
    };
    const auto read = readFileOrBackup<GhostRun>(path, readOne);
    // A usable backup is replayed with a warning only if the main file was there and failed; if it
    // was simply missing, the backup is used silently.
    if (read.fromBackup && read.fileExisted) logWarning("Ghost " + path + " ignored: " + read.failure + "; replaying its backup");
    if (!read.value && !read.failure.empty())
        logWarning("Ghost " + (read.fileExisted ? path : path + ".bak") + " ignored: " + read.failure);
    return read.value;
}

}  // namespace ghost
