// Writes an object graph as one MS-NRBF stream, the way the .NET serializer lays it
// out: objects breadth first from the root (id 1), each library record just before
// its first use, class metadata written once and reused by id, runs of nulls in
// arrays folded into null-multiple records.
#pragma once

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfGraph.h"

#include <cstdint>
#include <vector>

namespace nrbf {

// The root must be a class object, an array or a string. Throws WriteError when a
// value does not fit its member type or an array's length does not match.
std::vector<std::uint8_t> write(const Value& root);

}  // namespace nrbf
