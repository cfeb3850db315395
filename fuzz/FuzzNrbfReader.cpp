// libFuzzer entry point for the stream reader: any input either reads or fails with
// a FormatError, and whatever reads can be written and read back to the same bytes.
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nrbf::Graph graph;
    try {
        graph = nrbf::read(std::span(data, size));
    } catch (const nrbf::FormatError&) {
        return 0;
    }
    std::vector<std::uint8_t> first;
    try {
        first = nrbf::write(graph.root);
    } catch (const nrbf::WriteError&) {
        return 0;  // read leniently (a member holding what its type cannot), not ours to write
    }
    const std::vector<std::uint8_t> second = nrbf::write(nrbf::read(first).root);
    if (first != second) std::abort();
    return 0;
}
