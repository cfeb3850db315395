/*
 * Keeps the records in a binary file: a header, the levels in ascending order and a CRC-32 at the
 * end, with numbers stored low byte first. storeBook encodes a book with writeBook and hands
 * readBook to the file helper as its check; loadBook reads the file or its backup through the same
 * readBook and ends with an empty book if neither gives one. readBook throws RecordsFormatError at
 * the first broken rule, so a partly read book does not get out. Whatever writeBook and enterRun
 * produce has to satisfy those rules.
 */
#include "game/records/RecordsFile.h"

#include "game/ghost/GhostFile.h"
#include "platform/core/Log.h"
#include "platform/storage/CheckedFiles.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <ctime>

namespace records {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'B', 'R', 'R', 'C'};
// Four bytes of magic, two of version and two for the number of levels.
constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kChecksumBytes = 4;
// 999 levels with full tables and 255 splits each stay far below this.
constexpr std::size_t kMaxFileBytes = 4u << 20;

void put8(std::vector<std::uint8_t>& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put8(out, v & 0xFF);
    put8(out, (v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Reads forward through the checked part of the file; running past its end is "cut short".
struct Reader {
    std::span<const std::uint8_t> b;
    std::size_t at = 0;
    void need(std::size_t n) const {
        // at does not pass the end, so the subtraction cannot wrap around, whereas at + n could
        // overflow.
        if (b.size() - at < n) throw RecordsFormatError("the levels end early");
    }
    std::uint32_t u8() {
        need(1);
        return b[at++];
    }
    std::uint32_t u16() {
        // The low byte is read in a statement of its own because C++ does not fix the order in
        // which the operands of | are evaluated.
        std::uint32_t lo = u8();
        return lo | u8() << 8;
    }
    std::uint32_t u32() {
        std::uint32_t lo = u16();
        return lo | u16() << 16;
    }
};

// Dates are decimal yyyymmdd: 20270104 splits into 2027, 1 and 4. The day is not checked against
// the month, so 31 February passes.
bool validDate(std::uint32_t d) {
    std::uint32_t month = d / 100 % 100, day = d % 100;
    return d / 10000 >= 2000 && d / 10000 <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::vector<std::uint8_t> writeBook(const RecordsBook& book) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    put16(out, kFormatVersion);
    put16(out, static_cast<std::uint32_t>(book.levels.size()));
    // The levels have to come out in ascending order, since readBook refuses any other.
    for (const auto& [level, r] : book.levels) {
        put16(out, static_cast<std::uint32_t>(level));
        put8(out, static_cast<std::uint32_t>(r.medal));
        // Capped at the size that readBook accepts; a longer table would make the whole file
        // unreadable.
        const std::size_t entries = std::min(r.best.size(), kTableSize);
        put8(out, static_cast<std::uint32_t>(entries));
        for (std::size_t i = 0; i < entries; ++i) {
            put32(out, r.best[i].hundredths);
            put32(out, r.best[i].date);
        }
        // The number of splits is stored in one byte, so those after the 255th are dropped.
        const std::size_t splits = std::min<std::size_t>(r.splits.size(), 255);
        put8(out, static_cast<std::uint32_t>(splits));
        for (std::size_t i = 0; i < splits; ++i) put32(out, r.splits[i]);
    }
    // Has to come last: the checksum covers all bytes before it, magic and header included.
    put32(out, ::crc32(out));
    return out;
}

RecordsBook readBook(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kMagic.size() || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        throw RecordsFormatError("not a records file");
    // Also guarantees that the subtraction below cannot wrap around.
    if (bytes.size() < kHeaderBytes + kChecksumBytes) throw RecordsFormatError("cut short");
    const std::size_t checked = bytes.size() - kChecksumBytes;
    Reader tail{bytes, checked};
    if (::crc32(bytes.first(checked)) != tail.u32()) throw RecordsFormatError("damaged (checksum mismatch)");
    // This reader ends where the checksum begins, so a wrong count cannot make it take checksum
    // bytes for level data.
    Reader r{bytes.first(checked), kMagic.size()};
    std::uint32_t version = r.u16();
    if (version != kFormatVersion) throw RecordsFormatError(fmt::format("format version {}, this game reads {}", version, kFormatVersion));
    std::uint32_t count = r.u16();
    RecordsBook book;
    int previous = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        int level = static_cast<int>(r.u16());
        if (level < 1 || level > 999) throw RecordsFormatError(fmt::format("a level numbered {}", level));
        // Strictly ascending numbers rule out duplicates too, so the emplace below does insert the
        // level.
        if (level <= previous) throw RecordsFormatError(fmt::format("level {} out of order", level));
        previous = level;
        LevelRecords rec;
        std::uint32_t medal = r.u8();
        // Tested before the cast, so the enum cannot take a value outside 0 to 3.
        if (medal > 3) throw RecordsFormatError(fmt::format("level {}: medal {}", level, medal));
        rec.medal = static_cast<Medal>(medal);
        std::uint32_t entries = r.u8();
        if (entries > kTableSize) throw RecordsFormatError(fmt::format("level {}: {} runs in a table of five", level, entries));
        for (std::uint32_t e = 0; e < entries; ++e) {
            // Braces evaluate their initialisers from left to right, so the time is read before
            // the date, as written.
            RecordEntry entry{r.u32(), r.u32()};
            if (entry.hundredths == 0 || !validDate(entry.date))
                throw RecordsFormatError(fmt::format("level {}: run {} reads {} on {}", level, e + 1, entry.hundredths, entry.date));
            // Equal times are allowed, as enterRun can place ties next to each other.
            if (!rec.best.empty() && entry.hundredths < rec.best.back().hundredths)
                throw RecordsFormatError(fmt::format("level {}: the table is out of order", level));
            rec.best.push_back(entry);
        }
        std::uint32_t splits = r.u8();
        for (std::uint32_t s = 0; s < splits; ++s) {
            std::uint32_t t = r.u32();
            if (!rec.splits.empty() && t < rec.splits.back())
                throw RecordsFormatError(fmt::format("level {}: the splits go back in time", level));
            rec.splits.push_back(t);
        }
        book.levels.emplace(level, std::move(rec));
    }
    // Catches a level count that is too small for the data, which the reader's own end check would
    // miss.
    if (r.at != checked) throw RecordsFormatError("bytes follow the last level");
    return book;
}

std::string recordsPathIn(const std::string& dataFolder) { return dataFolder + "/records.dat"; }

void storeBook(const std::string& dataFolder, const RecordsBook& book) {
    const std::string path = recordsPathIn(dataFolder);
    // The lambda drops the book and matters only for its exception, which marks the bytes as bad.
    writeKeepingGoodBackup(
        path, writeBook(book), [](std::span<const std::uint8_t> b) { readBook(b); }, kMaxFileBytes);
}

RecordsBook loadBook(const std::string& dataFolder) {
    const std::string path = recordsPathIn(dataFolder);
    const std::string backup = path + ".bak";
    auto readOne = [](const std::string& p) {
        try {
            return readBook(readFileBytes(p, kMaxFileBytes));
        } catch (const FileError& e) {
            // Gives an unreadable file the same exception type as a malformed one.
            throw RecordsFormatError(e.what());
        }
    };
    const auto read = readFileOrBackup<RecordsBook>(path, readOne);
    if (read.fromBackup)
        logWarning("Records " + (read.fileExisted ? path + " refused: " + read.failure : path + " missing") + "; read its backup " +
                   backup);
    // With no value and no failure text, as when there is nothing to read yet, the game starts
    // with an empty book and no warning.
    if (!read.value && !read.failure.empty())
        logWarning("Records " + (read.fileExisted ? path : backup) + " refused: " + read.failure + "; starting with none");
    return read.value.value_or(RecordsBook{});
}

// Puts the run behind those that are as fast or faster, so on a tie the older run keeps its place:
// 3520 entered into 3000, 3520, 3600 gets index 2. Returns that zero-based index, or nothing when
// a full table has no slower run.
std::optional<std::size_t> enterRun(LevelRecords& level, RecordEntry entry) {
    std::size_t place = 0;
    while (place < level.best.size() && level.best[place].hundredths <= entry.hundredths) ++place;
    if (place >= kTableSize) return std::nullopt;
    level.best.insert(level.best.begin() + static_cast<std::ptrdiff_t>(place), entry);
    // A sixth run pushes out the slowest. The new one survives the cut because its place was
    // checked above.
    if (level.best.size() > kTableSize) level.best.resize(kTableSize);
    return place;
}

std::uint32_t today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 4 January 2027 gives 2027 * 10000 + 1 * 100 +
    // 4 = 20270104.
    return static_cast<std::uint32_t>((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday);
}

std::string formatDate(std::uint32_t d) { return fmt::format("{}/{:02d}/{:04d}", d % 100, d / 100 % 100, d / 10000); }

// A minute has 6000 hundredths: 3520 gives 00:35.20. Minutes do not roll over into hours, so
// 366000 reads 61:00.00.
std::string formatHundredths(std::uint32_t h) { return fmt::format("{:02d}:{:02d}.{:02d}", h / 6000, h / 100 % 60, h % 100); }

}  // namespace records
