/*
 * Tests the book of best runs, medals and splits, from its bytes up to the files on disk. The
 * format tests write a filled book to memory and demand that it reads back equal, and that altered
 * bytes throw. The storage test works in a temporary folder, where each store may turn the
 * previous file into the backup that loading falls back on. The rest check the ranking of runs,
 * the medal limits and the texts shown for times and dates.
 */
#include "game/records/MedalTimes.h"
#include "game/records/RecordsFile.h"
#include "platform/core/Engine.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every level of the game with a full table of five and a split at each of six buttons.
RecordsBook fullBook() {
    RecordsBook book;
    for (int level = 1; level <= 22; ++level) {
        LevelRecords& r = book.levels[level];
        r.medal = static_cast<Medal>(level % 4);
        // The level number is mixed into each time, so entries that ended up under the wrong level
        // would not compare equal. The times rise with i, so the table is already in order.
        for (std::uint32_t i = 0; i < 5; ++i) r.best.push_back({3000u + 100u * i + static_cast<std::uint32_t>(level), 20270101u + i});
        for (std::uint32_t b = 1; b <= 6; ++b) r.splits.push_back(500u * b + static_cast<std::uint32_t>(level));
    }
    return book;
}

std::size_t countLines(Engine& engine, std::string_view text) {
    std::size_t n = 0;
    // Counts the log lines that hold the text, not how often it occurs within a line.
    for (const LogLine& l : engine.log().captured()) n += l.text.find(text) != std::string::npos;
    return n;
}

}  // namespace

TEST(RecordsFile, AFullBookReadsBackAndItsSizeIsSmall) {
    const RecordsBook book = fullBook();
    const auto bytes = records::writeBook(book);
    EXPECT_EQ(records::readBook(bytes), book);
    // 8 header bytes, 2 + 1 + 1 + 5 * 8 + 1 + 6 * 4 = 69 a level, 4 of checksum.
    EXPECT_EQ(bytes.size(), 8u + 22u * 69u + 4u);
    std::printf("records.dat for 22 levels, five runs and six splits each: %zu bytes\n", bytes.size());
}

// Every single-bit flip and every cut of a real book is refused: none reads as another.
TEST(RecordsFile, EveryFlippedBitAndEveryCutIsRefused) {
    RecordsBook book = fullBook();
    // Dropping the first 19 levels leaves 20, 21 and 22. That is 8 + 3 * 69 + 4 = 219 bytes, or
    // 1752 single-bit flips to try.
    book.levels.erase(book.levels.begin(), std::next(book.levels.begin(), 19));  // three levels keep it quick
    const auto good = records::writeBook(book);
    for (std::size_t at = 0; at < good.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            auto bad = good;
            bad[at] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_THROW(records::readBook(bad), RecordsFormatError) << "byte " << at << " bit " << bit;
        }
    // The cuts run from no bytes at all to one byte short of the full book.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(records::readBook(std::span(good).first(n)), RecordsFormatError) << n << " bytes";
    auto longer = good;
    // A byte too many is refused as well, even though the book before it is intact.
    longer.push_back(0);
    EXPECT_THROW(records::readBook(longer), RecordsFormatError);
}

TEST(RecordsFile, TheTableKeepsTheFiveFastestRunsInOrder) {
    const struct {
        std::vector<std::uint32_t> before;
        std::uint32_t run;
        // The zero-based position the run took, or nullopt when it did not make the table. An
        // equal time ranks behind the older one, so 900 against a full table ending in 900 gets no
        // place.
        std::optional<std::size_t> place;
        std::vector<std::uint32_t> after;
    } cases[] = {
        {{}, 900, 0, {900}},
        {{800, 1000}, 900, 1, {800, 900, 1000}},
        {{800, 900}, 900, 2, {800, 900, 900}},  // an equal time goes after the older one
        {{500, 600, 700, 800, 900}, 650, 2, {500, 600, 650, 700, 800}},
        {{500, 600, 700, 800, 900}, 900, std::nullopt, {500, 600, 700, 800, 900}},
        {{500, 600, 700, 800, 900}, 400, 0, {400, 500, 600, 700, 800}},
    };
    for (const auto& c : cases) {
        LevelRecords r;
        for (auto t : c.before) r.best.push_back({t, 20270101});
        EXPECT_EQ(records::enterRun(r, {c.run, 20270104}), c.place) << c.run;
        std::vector<std::uint32_t> times;
        for (const auto& e : r.best) times.push_back(e.hundredths);
        EXPECT_EQ(times, c.after) << c.run;
    }
}

TEST(RecordsFile, MedalsGoToRunsAtOrUnderTheirTimes) {
    // The limits are in seconds and the runs in hundredths: 10 allows up to 1000 for gold, 1001
    // falls to silver, and 1701 is past the last limit of 17.
    const MedalTimes t{10, 12, 17};
    const struct {
        std::uint32_t hundredths;
        Medal medal;
    } cases[] = {{912, Medal::Gold},    {1000, Medal::Gold},   {1001, Medal::Silver}, {1200, Medal::Silver},
                 {1650, Medal::Bronze}, {1700, Medal::Bronze}, {1701, Medal::None}};
    for (const auto& c : cases) EXPECT_EQ(t.medalFor(c.hundredths), c.medal) << c.hundredths;
}

// A damaged file is refused with one line naming it, its good backup read instead; the
// next write never copies the damage over that backup. Nothing is written while reading.
TEST(RecordsFile, ADamagedFileIsRefusedForItsBackupWhichTheNextWriteKeeps) {
    TempFolder dir;
    const std::string folder = dir.path.string();
    RecordsBook old = fullBook();
    RecordsBook newer = old;
    newer.levels[1].medal = Medal::Gold;
    // The order of the two stores matters: the second one moves the first book into the backup,
    // which the damaged file is later replaced by.
    records::storeBook(folder, old);
    records::storeBook(folder, newer);  // old is now the backup
    const std::string path = records::recordsPathIn(folder);
    auto bytes = readFileBytes(path);
    // One flipped bit behind the 8 header bytes is enough to make the checksum disagree. The bytes
    // go back through writeFileAtomic, not storeBook, so the backup stays as it was.
    bytes[20] ^= 0x10;
    writeFileAtomic(path, bytes);

    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    EXPECT_EQ(records::loadBook(folder), old);
    EXPECT_EQ(countLines(engine, "refused"), 1u);
    EXPECT_TRUE(engine.log().contains("damaged (checksum mismatch)"));
    EXPECT_EQ(readFileBytes(path), bytes) << "reading wrote nothing";

    RecordsBook next = old;
    next.levels[2].medal = Medal::Silver;
    records::storeBook(folder, next);
    EXPECT_EQ(records::readBook(readFileBytes(path + ".bak")), old) << "the damaged file did not replace the backup";
    EXPECT_EQ(records::loadBook(folder), next);

    // Neither readable: an empty book and one line.
    writeFileAtomic(path, std::string_view("garbage"));
    writeFileAtomic(path + ".bak", std::string_view("BRRC"));
    // A new engine starts with an empty log, so the count below covers this load alone.
    Engine again(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    EXPECT_TRUE(records::loadBook(folder).levels.empty());
    // Both files fail here, yet the log gets a single line for the two together.
    EXPECT_EQ(countLines(again, "Records "), 1u);
}

TEST(RecordsFile, TimesAndDatesReadAsTheInterfaceShowsThem) {
    EXPECT_EQ(records::formatHundredths(912), "00:09.12");
    // This is 36507 hundredths: 6 minutes, 5 seconds and 7 hundredths, each padded to two digits.
    EXPECT_EQ(records::formatHundredths(6 * 6000 + 5 * 100 + 7), "06:05.07");
    // The date is stored as year, month, day in one number and shown day first, with the month
    // padded to two digits but not the day.
    EXPECT_EQ(records::formatDate(20240305), "5/03/2024");
}
