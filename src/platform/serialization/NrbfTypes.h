// The vocabulary of the MS-NRBF binary stream (the .NET binary object serializer):
// record kinds, member type tags and primitive values.
#pragma once

#include "platform/serialization/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a member (or an array's element) is typed in the stream.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
// System.Decimal travels as its invariant-culture text ("12.50").
struct Decimal {
    std::string text;
    bool operator==(const Decimal&) const = default;
};

// Alternative order follows nothing in particular; use primitiveTypeOf for the tag.
using Primitive = std::variant<bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t, std::int64_t, std::int8_t, float,
                               TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

PrimitiveType primitiveTypeOf(const Primitive& value);
std::string_view primitiveTypeName(PrimitiveType type);
// A type that can be stored as a primitive value (everything but Null and String).
bool isValuePrimitive(PrimitiveType type);

// The member type information of one member, or the element type of an array.
struct TypeRef {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                           // SystemClass and Class only
    std::string library;                             // Class only: the library's name

    static TypeRef ofPrimitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeRef ofString() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeRef ofObject() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    static TypeRef ofSystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}}; }
    static TypeRef ofClass(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
    static TypeRef ofObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}; }
    static TypeRef ofStringArray() { return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}; }
    static TypeRef ofPrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }

    bool operator==(const TypeRef& o) const;
};

}  // namespace nrbf
