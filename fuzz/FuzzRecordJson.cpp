// libFuzzer entry point for the records as JSON (`button-rush-save write FILE`
// reads them from whoever edits a save): any text is refused as JSON or with a
// RecordJsonError, or gives a stream that reads back to JSON giving the same
// stream.
#include "game/data/RecordJson.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(data, data + size);
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;  // not JSON, or a number too large for a double: the tool refuses both
    }
    std::vector<std::uint8_t> stream;
    try {
        stream = recordStreamFromJson(json);
    } catch (const RecordJsonError&) {
        return 0;
    }
    if (recordStreamFromJson(recordStreamToJson(stream)) != stream) std::abort();
    return 0;
}
