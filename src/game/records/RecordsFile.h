// The records file of the data folder, records.dat beside save.dat: for every level the
// best medal won, its table of the five best runs with their dates, and the times at
// each button of the best of them (the splits). save.dat keeps its own format; nothing
// of this is in it.
//
//   offset  size  field (little-endian)
//   0       4     magic "BRRC"
//   4       2     format version (1)
//   6       2     level count L
//   then L times:
//           2     level number (1 to 999)
//           1     best medal (0 none, 1 bronze, 2 silver, 3 gold)
//           1     entry count E (0 to 5)
//           8·E   per entry: the run's time in hundredths of a second (4), its date as
//                 year·10000 + month·100 + day (4); fastest first
//           1     split count S
//           4·S   the best run's time at each button pressed, hundredths, rising
//   end     4     CRC-32 of every byte before it
//
// Written like the ghosts: atomically, the previous good file kept as records.dat.bak
// and read when the file itself is damaged.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

enum class Medal : std::uint8_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

struct RecordEntry {
    std::uint32_t hundredths = 0;
    std::uint32_t date = 0;  // yyyymmdd
    bool operator==(const RecordEntry&) const = default;
};

struct LevelRecords {
    Medal medal = Medal::None;
    std::vector<RecordEntry> best;      // at most kTableSize, fastest first
    std::vector<std::uint32_t> splits;  // the best run's time at each button, hundredths
    bool operator==(const LevelRecords&) const = default;
};

struct RecordsBook {
    std::map<int, LevelRecords> levels;
    bool operator==(const RecordsBook&) const = default;
};

class RecordsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace records {

constexpr std::uint16_t kFormatVersion = 1;
constexpr std::size_t kTableSize = 5;

std::vector<std::uint8_t> writeBook(const RecordsBook& book);
// The book in `bytes`; throws RecordsFormatError saying what is wrong.
RecordsBook readBook(std::span<const std::uint8_t> bytes);

// "<folder>/records.dat".
std::string recordsPathIn(const std::string& dataFolder);

// Writes the book, keeping the previous readable file as the backup. Throws when it
// cannot be written.
void storeBook(const std::string& dataFolder, const RecordsBook& book);

// The stored book: the file, else its backup when the file is damaged (one warning names
// the file and the reason), else an empty book (one warning when a file was there).
// Never throws, never writes.
RecordsBook loadBook(const std::string& dataFolder);

// Where a run of `hundredths` goes in the table: its place from 0, or nothing when five
// faster (or equal) runs are kept already. Adds it (dropping the sixth).
std::optional<std::size_t> enterRun(LevelRecords& level, RecordEntry entry);

// Today's local date as yyyymmdd.
std::uint32_t today();
// "5/03/2024", as the hub shows the best time's date.
std::string formatDate(std::uint32_t yyyymmdd);
// "00:35.20".
std::string formatHundredths(std::uint32_t hundredths);

}  // namespace records
