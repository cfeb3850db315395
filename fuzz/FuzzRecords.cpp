// libFuzzer entry point for the record mapping: save.dat (GameData),
// gamesave.dat (GameSave) and settings.dat (GameSettings) from the same bytes.
// Any input either reads or fails with nrbf::FormatError or RecordError;
// whatever reads writes a stream that reads back and writes the same bytes
// again.
#include "game/data/RecordStreams.h"
#include "platform/serialization/NrbfError.h"

#include <cstdlib>
#include <span>

namespace {

template <class Read, class Write>
void roundTrip(std::span<const std::uint8_t> bytes, Read read, Write write) {
    decltype(read(bytes)) record;
    try {
        record = read(bytes);
    } catch (const nrbf::FormatError&) {
        return;
    } catch (const RecordError&) {
        return;
    }
    const std::vector<std::uint8_t> first = write(record);
    const std::vector<std::uint8_t> second = write(read(first));
    if (first != second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    roundTrip(bytes, readGameData, writeGameData);
    roundTrip(bytes, readGameSave, writeGameSave);
    roundTrip(bytes, readGameSettings, writeGameSettings);
    return 0;
}
