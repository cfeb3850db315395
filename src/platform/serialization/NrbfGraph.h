// The object graph of one binary stream: classes with named members, arrays,
// strings and primitives. The reader produces one; the writer stores one.
#pragma once

#include "platform/serialization/NrbfTypes.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace nrbf {

struct ClassObject;
struct ArrayObject;

struct Null {
    bool operator==(const Null&) const = default;
};

// One member value or array element. Objects are not owned: the Graph owns them,
// so shared and cyclic references are fine.
class Value {
public:
    Value() = default;
    Value(Null) {}
    Value(Primitive p) : v_(std::move(p)) {}
    Value(std::string s) : v_(std::make_shared<const std::string>(std::move(s))) {}
    Value(const char* s) : Value(std::string(s)) {}
    // Strings are shared, not copied, when many members refer to one string object.
    Value(std::shared_ptr<const std::string> s) : v_(std::move(s)) {}
    Value(ClassObject* c) : v_(c) {}
    Value(ArrayObject* a) : v_(a) {}
    // Avoid the bool/int conversions that a Primitive would take silently.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_same_v<T, Char> || std::is_same_v<T, Decimal> || std::is_same_v<T, TimeSpan> ||
        std::is_same_v<T, DateTime>
        Value(T p) : v_(Primitive(p)) {}

    bool isNull() const { return std::holds_alternative<Null>(v_); }
    const Primitive* primitive() const { return std::get_if<Primitive>(&v_); }
    const std::string* string() const {
        auto p = std::get_if<std::shared_ptr<const std::string>>(&v_);
        return p ? p->get() : nullptr;
    }
    const std::shared_ptr<const std::string>* sharedString() const { return std::get_if<std::shared_ptr<const std::string>>(&v_); }
    ClassObject* classObject() const {
        auto p = std::get_if<ClassObject*>(&v_);
        return p ? *p : nullptr;
    }
    ArrayObject* arrayObject() const {
        auto p = std::get_if<ArrayObject*>(&v_);
        return p ? *p : nullptr;
    }
    template <class T>
    const T* as() const {
        auto p = primitive();
        return p ? std::get_if<T>(p) : nullptr;
    }

    // A short description for error messages: "Int32", "null", "class GameData".
    std::string describe() const;

    // Strings compare by text, objects by identity.
    bool operator==(const Value& o) const;

private:
    std::variant<Null, Primitive, std::shared_ptr<const std::string>, ClassObject*, ArrayObject*> v_;
};

struct Member {
    std::string name;
    // Absent for classes written without member type information.
    std::optional<TypeRef> type;
    bool operator==(const Member& o) const = default;
};

// A class's name, library and members; shared by every object of the class.
struct ClassShape {
    std::string name;
    // The library's display name; empty for the system library (mscorlib).
    std::string library;
    std::vector<Member> members;

    bool isSystem() const { return library.empty(); }
    bool hasTypes() const;
    bool operator==(const ClassShape&) const = default;
};

struct ClassObject {
    std::shared_ptr<const ClassShape> shape;
    std::vector<Value> values;  // one per member, in member order
    std::int32_t id = 0;        // as found in the stream; the writer numbers on its own

    const std::string& name() const { return shape->name; }
    const Value* find(std::string_view member) const;
    Value* find(std::string_view member);
};

struct ArrayObject {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths{0};
    std::vector<std::int32_t> lowerBounds;  // only for the *Offset array types
    TypeRef elementType;
    std::vector<Value> elements;  // row-major
    std::int32_t id = 0;

    // A one-dimensional, zero-based array.
    bool isSingle() const { return arrayType == BinaryArrayType::Single && lengths.size() == 1; }
};

class Graph {
public:
    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;

    // A new object of the shape with every value null (or zero for primitive members).
    ClassObject& addClass(std::shared_ptr<const ClassShape> shape);
    // A new one-dimensional array of `length` nulls (or zeros for primitive elements).
    ArrayObject& addArray(TypeRef elementType, std::size_t length);
    ArrayObject& addArray(ArrayObject array);

    Value root;

    std::size_t objectCount() const { return classes_.size() + arrays_.size(); }

private:
    std::deque<ClassObject> classes_;
    std::deque<ArrayObject> arrays_;
};

// The zero value of a primitive type (false, 0, 0.0, the empty decimal "0", tick 0).
Primitive zeroOf(PrimitiveType type);

}  // namespace nrbf
