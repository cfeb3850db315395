// Reads one MS-NRBF stream into an object graph. Reading stops at the
// message-end record; whatever follows it is ignored.
#pragma once

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfGraph.h"

#include <cstdint>
#include <span>

namespace nrbf {

struct ReadOptions {
    // Arrays may hold this many slots beyond the stream's byte count, for runs of
    // nulls that a few bytes describe (a list's unused capacity).
    std::size_t nullRunAllowance = 65'536;
    // Objects written inline inside other objects, nested at most this deep.
    int maxDepth = 128;
};

// Throws FormatError for any damaged stream; never reads outside `bytes`.
// `consumed`, when given, receives the stream's length up to its message-end record.
Graph read(std::span<const std::uint8_t> bytes, std::size_t* consumed = nullptr, const ReadOptions& options = {});

}  // namespace nrbf
