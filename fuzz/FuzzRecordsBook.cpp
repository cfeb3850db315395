// libFuzzer entry point for the records file (records.dat: medals, tables of five,
// splits): any input reads or fails with RecordsFormatError; what reads writes a file
// that reads back to the same book, byte for byte.
#include "game/records/RecordsFile.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordsBook book;
    try {
        book = records::readBook(std::span<const std::uint8_t>(data, size));
    } catch (const RecordsFormatError&) {
        return 0;
    }
    const auto bytes = records::writeBook(book);
    if (records::readBook(bytes) != book) std::abort();
    if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) std::abort();
    return 0;
}
