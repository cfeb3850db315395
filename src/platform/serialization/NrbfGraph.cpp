/*
 * Builds, compares and describes the parts of an object graph. addClass and addArray store objects
 * in the graph's deques, whose growth at the end moves no element, so the references they return
 * and the raw pointers held in values stay valid as the graph grows. Fresh slots are filled
 * through defaultFor, which gives declared primitives their zero from zeroOf and leaves the others
 * null.
 */
#include "platform/serialization/NrbfGraph.h"

#include <algorithm>
#include <utility>

namespace nrbf {

// std::visit picks the overload by the exact type held, so the width and sign decide: an int8 0
// gives SByte, a uint8 0 gives Byte.
PrimitiveType primitiveTypeOf(const Primitive& value) {
    struct Tag {
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(std::uint8_t) const { return PrimitiveType::Byte; }
        PrimitiveType operator()(const Char&) const { return PrimitiveType::Char; }
        PrimitiveType operator()(const Decimal&) const { return PrimitiveType::Decimal; }
        PrimitiveType operator()(double) const { return PrimitiveType::Double; }
        PrimitiveType operator()(std::int16_t) const { return PrimitiveType::Int16; }
        PrimitiveType operator()(std::int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(std::int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(std::int8_t) const { return PrimitiveType::SByte; }
        PrimitiveType operator()(float) const { return PrimitiveType::Single; }
        PrimitiveType operator()(const TimeSpan&) const { return PrimitiveType::TimeSpan; }
        PrimitiveType operator()(const DateTime&) const { return PrimitiveType::DateTime; }
        PrimitiveType operator()(std::uint16_t) const { return PrimitiveType::UInt16; }
        PrimitiveType operator()(std::uint32_t) const { return PrimitiveType::UInt32; }
        PrimitiveType operator()(std::uint64_t) const { return PrimitiveType::UInt64; }
    };
    return std::visit(Tag{}, value);
}

std::string_view primitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    // Reached when a number cast to the enum matches none of its names.
    return "unknown";
}

// Tests the number itself because the reader passes raw stream bytes cast to the enum. 4 is no
// type, and Null and String, 17 and 18, lie past the range.
bool isValuePrimitive(PrimitiveType type) {
    const auto t = static_cast<std::uint8_t>(type);
    return t >= 1 && t <= 16 && t != 4;
}

// Int32 is served by the default branch, which also answers for Null, String and unknown numbers;
// callers that need to tell these apart ask isValuePrimitive first, as defaultFor does.
Primitive zeroOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return false;
        case PrimitiveType::Byte: return std::uint8_t{0};
        case PrimitiveType::Char: return Char{};
        case PrimitiveType::Decimal: return Decimal{"0"};
        case PrimitiveType::Double: return 0.0;
        case PrimitiveType::Int16: return std::int16_t{0};
        case PrimitiveType::Int64: return std::int64_t{0};
        case PrimitiveType::SByte: return std::int8_t{0};
        case PrimitiveType::Single: return 0.0f;
        case PrimitiveType::TimeSpan: return TimeSpan{};
        case PrimitiveType::DateTime: return DateTime{};
        case PrimitiveType::UInt16: return std::uint16_t{0};
        case PrimitiveType::UInt32: return std::uint32_t{0};
        case PrimitiveType::UInt64: return std::uint64_t{0};
        default: return std::int32_t{0};
    }
}

// Compares only the fields that the kind uses, so a leftover class name on two Int32 references
// does not make them differ.
bool TypeRef::operator==(const TypeRef& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: return primitive == o.primitive;
        case BinaryType::SystemClass: return className == o.className;
        case BinaryType::Class: return className == o.className && library == o.library;
        default: return true;
    }
}

// True for a class without members, since there is no member that lacks a type.
bool ClassShape::hasTypes() const {
    return std::all_of(members.begin(), members.end(), [](const Member& m) { return m.type.has_value(); });
}

std::string Value::describe() const {
    if (isNull()) return "null";
    if (auto p = primitive()) return std::string(primitiveTypeName(primitiveTypeOf(*p)));
    if (string()) return "String";
    if (auto c = classObject()) return "class " + c->name();
    return "array";
}

// Two string objects with equal text are equal although their pointers differ. Everything else
// goes to the variant, which needs the same alternative on both sides: an Int32 1 differs from an
// Int64 1, and a NaN differs from itself.
bool Value::operator==(const Value& o) const {
    if (auto a = string()) {
        auto b = o.string();
        return b && *a == *b;
    }
    return v_ == o.v_;
}

// Looks no further than the shorter of the two lists, so values may be incomplete. With a repeated
// name the first member wins; an unknown name gives nullptr.
const Value* ClassObject::find(std::string_view member) const {
    for (std::size_t i = 0; i < shape->members.size() && i < values.size(); ++i) {
        if (shape->members[i].name == member) return &values[i];
    }
    return nullptr;
}

Value* ClassObject::find(std::string_view member) { return const_cast<Value*>(std::as_const(*this).find(member)); }

static Value defaultFor(const std::optional<TypeRef>& type) {
    if (type && type->kind == BinaryType::Primitive && isValuePrimitive(type->primitive)) return zeroOf(type->primitive);
    return Null{};
}

// A shape with an Int32 and a String member starts as {0, null}. The shape is moved into the
// object last because the loop still reads its members.
ClassObject& Graph::addClass(std::shared_ptr<const ClassShape> shape) {
    ClassObject& c = classes_.emplace_back();
    c.values.reserve(shape->members.size());
    for (const Member& m : shape->members) c.values.push_back(defaultFor(m.type));
    c.shape = std::move(shape);
    return c;
}

ArrayObject& Graph::addArray(TypeRef elementType, std::size_t length) {
    ArrayObject a;
    a.lengths = {static_cast<std::int32_t>(length)};
    const Value zero = elementType.kind == BinaryType::Primitive ? defaultFor(elementType) : Value(Null{});
    a.elements.assign(length, zero);
    a.elementType = std::move(elementType);
    return arrays_.emplace_back(std::move(a));
}

// Takes the array as given, without checks: the number of elements must already match the product
// of the lengths.
ArrayObject& Graph::addArray(ArrayObject array) { return arrays_.emplace_back(std::move(array)); }

}  // namespace nrbf
