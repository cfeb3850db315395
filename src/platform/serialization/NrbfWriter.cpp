/*
 * Serialises a value graph into an MS-NRBF byte stream, appending everything to one in-memory
 * buffer. The root gets an id and goes into a queue; writing an object queues the objects it
 * refers to, and the loop runs until the queue is empty. Nested objects therefore appear as
 * references inside their owner and as full records later, while strings are written in place on
 * first use. Objects, strings and libraries draw ids from one shared counter. Library records must
 * go out before the class or array record that names them. Values that contradict their declared
 * type or shape raise WriteError.
 */
#include "platform/serialization/NrbfWriter.h"
#include "platform/core/StdCompat.h"

#include <fmt/format.h>

#include <bit>
#include <deque>
#include <limits>
#include <unordered_map>

namespace nrbf {

namespace {

// Where a value sits, spelt out only when it is wrong.
struct Where {
    // Both views borrow their text, so a Where must not outlive the class shape it was built from.
    std::string_view member;  // empty: an array element
    std::string_view owner;
    std::string text() const { return member.empty() ? std::string("array element") : fmt::format("member {} of {}", member, owner); }
};

// Holds the state of a single stream: the buffer, the id counter and the tables of what has
// already been written. It serves one run, because run moves the buffer out and leaves the tables
// filled.
class Writer {
public:
    std::vector<std::uint8_t> run(const Value& root) {
        u8(RecordType::SerializedStreamHeader);
        // The root id is written before any id is handed out. It holds because nextId_ starts at 1
        // and the root takes the first id in both branches below.
        i32(1);   // root id
        i32(-1);  // header id
        i32(1);   // major version
        i32(0);   // minor version

        if (root.string()) {
            u8(RecordType::BinaryObjectString);
            i32(nextId_++);
            string(*root.string());
        } else if (root.classObject() || root.arrayObject()) {
            reference(root);
            while (!queue_.empty()) {
                // Copied before the pop because the pop destroys the queued element, and writing
                // may push more. The copy must still yield the same object address, since
                // writeClass and writeArray look their id up by it.
                const Value next = queue_.front();
                queue_.pop_front();
                if (auto c = next.classObject()) writeClass(*c);
                else writeArray(*next.arrayObject());
            }
        } else {
            // Null and bare primitives end up here, as neither has an id that the header could
            // point to.
            throw WriteError("the root of a stream must be a class object, an array or a string, not " + root.describe());
        }
        u8(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    void u8(std::uint8_t b) { out_.push_back(b); }
    void u8(RecordType r) { out_.push_back(static_cast<std::uint8_t>(r)); }
    template <class T>
    void little(T v) {
        // Going through the unsigned type makes the shifts work on the two's complement bits: -1
        // as an int32 becomes FF FF FF FF, and 300 becomes 2C 01 00 00.
        auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void i32(std::int32_t v) { little(v); }

    void string(std::string_view s) {
        if (s.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) throw WriteError("string too long");
        auto n = static_cast<std::uint32_t>(s.size());
        // The length prefix goes out seven bits at a time, lowest first, with the high bit set
        // while more follows. A length of 300 gives AC 02. The do-while makes an empty string
        // still write its single 00 byte. The length counts bytes, not characters.
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            out_.push_back(b);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    void utf8(char32_t c) {
        // Surrogates and values past 10FFFF have no UTF-8 form, so they are refused before any
        // byte of the character is written. As an example of the branches below, U+20AC takes the
        // three-byte one and gives E2 82 AC.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) throw WriteError("a Char value that is not a Unicode scalar");
        if (c < 0x80) {
            u8(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            u8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            u8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            u8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            u8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            u8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            u8(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
            u8(static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F)));
            u8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            u8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }

    void primitive(const Primitive& p) {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // bool and the floating types need their own branches because std::make_unsigned
                // in little accepts neither. The floating types go out as their bit patterns, and
                // the final branch takes the plain integers.
                if constexpr (std::is_same_v<T, bool>) u8(v ? 1 : 0);
                else if constexpr (std::is_same_v<T, Char>) utf8(v.code);
                else if constexpr (std::is_same_v<T, Decimal>) string(v.text);
                else if constexpr (std::is_same_v<T, double>) little(compat::bitCast<std::uint64_t>(v));
                else if constexpr (std::is_same_v<T, float>) little(compat::bitCast<std::uint32_t>(v));
                else if constexpr (std::is_same_v<T, TimeSpan>) little(v.ticks);
                else if constexpr (std::is_same_v<T, DateTime>) little(v.toBinary());
                else little(v);
            },
            p);
    }

    // A primitive stored raw, as a member or element of that primitive type.
    void rawPrimitive(const Value& v, PrimitiveType type, const Where& where) {
        // Raw values carry no tag, so the type must match exactly, with no widening. An Int64 in
        // an Int32 member would write eight bytes where a reader takes four, shifting everything
        // after it. Null is refused too, as a raw slot cannot express it.
        const Primitive* p = v.primitive();
        if (!p || primitiveTypeOf(*p) != type) {
            throw WriteError(fmt::format("{} holds {} where {} is declared", where.text(), v.describe(), primitiveTypeName(type)));
        }
        primitive(*p);
    }

    void ensureLibrary(const std::string& name) {
        // An empty name means there is no library to declare, and a known name keeps its first id.
        // Otherwise a whole record is emitted, so this must not be called once a class or array
        // record has been started.
        if (name.empty() || libraryIds_.contains(name)) return;
        const std::int32_t id = nextId_++;
        libraryIds_.emplace(name, id);
        u8(RecordType::BinaryLibrary);
        i32(id);
        string(name);
    }

    void ensureLibraries(const TypeRef& t) {
        if (t.kind == BinaryType::Class) ensureLibrary(t.library);
    }

    void typeInfo(const std::vector<const TypeRef*>& types) {
        // All kind bytes come first, then all the extra details, not interleaved. A String member
        // followed by an Int32 one gives 01 00 and then 08, since String adds no detail.
        for (const TypeRef* t : types) u8(static_cast<std::uint8_t>(t->kind));
        for (const TypeRef* t : types) additionalInfo(*t);
    }

    void additionalInfo(const TypeRef& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!isValuePrimitive(t.primitive)) throw WriteError("a primitive member type that holds no value");
                u8(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass: string(t.className); break;
            case BinaryType::Class:
                string(t.className);
                // Relies on ensureLibraries having registered this type's library before the
                // enclosing record began.
                i32(libraryIds_.at(t.library));
                break;
            default: break;
        }
    }

    // Objects get their id the first time something refers to them, and are written in that order.
    std::int32_t reference(const Value& v) {
        // The key is the object's address, so identity decides, not equal content. A shared object
        // is queued once, and a cycle ends because its second visit finds the id already there.
        const void* key = v.classObject() ? static_cast<const void*>(v.classObject()) : v.arrayObject();
        auto [it, fresh] = ids_.try_emplace(key, 0);
        if (fresh) {
            it->second = nextId_++;
            queue_.push_back(v);
        }
        return it->second;
    }

    // A member or element value written as a record of its own.
    void item(const Value& v, const TypeRef* declared, const Where& where) {
        // No declared type means the class shape is untyped: nothing is checked, and a primitive
        // is still readable because its type tag goes with it.
        if (declared) checkFits(v, *declared, where);
        if (v.isNull()) {
            u8(RecordType::ObjectNull);
        } else if (const Primitive* p = v.primitive()) {
            u8(RecordType::MemberPrimitiveTyped);
            u8(static_cast<std::uint8_t>(primitiveTypeOf(*p)));
            primitive(*p);
        } else if (const std::string* s = v.string()) {
            // Strings are matched by content, unlike objects. The first "abc" is written here in
            // full with a new id, and each later "abc" becomes a reference to that id.
            auto [it, fresh] = stringIds_.try_emplace(*s, 0);
            if (fresh) {
                it->second = nextId_++;
                u8(RecordType::BinaryObjectString);
                i32(it->second);
                string(*s);
            } else {
                u8(RecordType::MemberReference);
                i32(it->second);
            }
        } else {
            const std::int32_t id = reference(v);
            u8(RecordType::MemberReference);
            i32(id);
        }
    }

    static void checkFits(const Value& v, const TypeRef& t, const Where& where) {
        // Null fits every kind that reaches this check, and Object accepts any value. Primitive
        // kinds are handled by rawPrimitive instead, so they have no case below.
        if (v.isNull() || t.kind == BinaryType::Object) return;
        bool fits = false;
        switch (t.kind) {
            case BinaryType::String: fits = v.string() != nullptr; break;
            case BinaryType::SystemClass:
            case BinaryType::Class: fits = v.classObject() || v.arrayObject(); break;
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
            case BinaryType::PrimitiveArray: fits = v.arrayObject() != nullptr; break;
            default: break;
        }
        if (!fits) throw WriteError(fmt::format("{} holds {}, which its type cannot carry", where.text(), v.describe()));
    }

    void writeClass(const ClassObject& c) {
        const ClassShape& shape = *c.shape;
        // The record stores no separate value count; a reader goes by the member list. A mismatch
        // would misalign the stream, and the loop below indexes values by member.
        if (c.values.size() != shape.members.size()) {
            throw WriteError(fmt::format("class {} has {} values for {} members", shape.name, c.values.size(), shape.members.size()));
        }
        const bool typed = shape.hasTypes();
        // Library records are complete records of their own, so every one this class needs goes
        // out before its first byte.
        ensureLibrary(shape.library);
        if (typed) {
            for (const Member& m : shape.members) ensureLibraries(*m.type);
        }

        const std::int32_t id = ids_.at(&c);
        // Zero can stand for "none" because ids start at 1. On a hit, the short record names the
        // earlier object's id and omits the names and types, so ten objects of one shape describe
        // it once.
        if (const std::int32_t metadataId = writtenMetadata(shape)) {
            u8(RecordType::ClassWithId);
            i32(id);
            i32(metadataId);
        } else {
            metadata_.push_back({&shape, id});
            if (typed) u8(shape.isSystem() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            else u8(shape.isSystem() ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
            i32(id);
            string(shape.name);
            i32(static_cast<std::int32_t>(shape.members.size()));
            for (const Member& m : shape.members) string(m.name);
            if (typed) {
                std::vector<const TypeRef*> types;
                for (const Member& m : shape.members) types.push_back(&*m.type);
                typeInfo(types);
            }
            // The library id closes the metadata, after the type information, and system classes
            // have none.
            if (!shape.isSystem()) i32(libraryIds_.at(shape.library));
        }

        for (std::size_t i = 0; i < shape.members.size(); ++i) {
            const Member& m = shape.members[i];
            const Where where{m.name, shape.name};
            if (m.type && m.type->kind == BinaryType::Primitive) rawPrimitive(c.values[i], m.type->primitive, where);
            else item(c.values[i], m.type ? &*m.type : nullptr, where);
        }
    }

    // The id of an earlier class record with the same metadata, or 0.
    std::int32_t writtenMetadata(const ClassShape& shape) const {
        for (const auto& [written, id] : metadata_) {
            // The address comparison is a shortcut for objects sharing a shape; separate shapes
            // that compare equal also match.
            if (written == &shape || *written == shape) return id;
        }
        return 0;
    }

    void writeArray(const ArrayObject& a) {
        // The slot count is the product of the lengths: {2, 3} needs 6 elements, any zero length
        // needs none, and so does an array without dimensions.
        std::size_t slots = a.lengths.empty() ? 0 : 1;
        for (std::int32_t l : a.lengths) {
            if (l < 0) throw WriteError("negative array length");
            slots *= static_cast<std::size_t>(l);
        }
        if (slots != a.elements.size()) {
            throw WriteError(fmt::format("array declares {} elements and holds {}", slots, a.elements.size()));
        }
        const bool offset = a.arrayType == BinaryArrayType::SingleOffset || a.arrayType == BinaryArrayType::JaggedOffset ||
                            a.arrayType == BinaryArrayType::RectangularOffset;
        if (offset && a.lowerBounds.size() != a.lengths.size()) throw WriteError("array lower bounds do not match its rank");
        ensureLibraries(a.elementType);

        const std::int32_t id = ids_.at(&a);
        const auto length = static_cast<std::int32_t>(a.elements.size());
        const BinaryType kind = a.elementType.kind;
        // The compact records have no room for a rank, bounds or a class name, so only single
        // arrays of primitives, objects or strings use them. The rest take the general BinaryArray
        // form.
        if (a.isSingle() && kind == BinaryType::Primitive) {
            u8(RecordType::ArraySinglePrimitive);
            i32(id);
            i32(length);
            additionalInfo(a.elementType);
        } else if (a.isSingle() && (kind == BinaryType::Object || kind == BinaryType::String)) {
            u8(kind == BinaryType::Object ? RecordType::ArraySingleObject : RecordType::ArraySingleString);
            i32(id);
            i32(length);
        } else {
            u8(RecordType::BinaryArray);
            i32(id);
            u8(static_cast<std::uint8_t>(a.arrayType));
            i32(static_cast<std::int32_t>(a.lengths.size()));
            for (std::int32_t l : a.lengths) i32(l);
            if (offset) {
                for (std::int32_t b : a.lowerBounds) i32(b);
            }
            typeInfo({&a.elementType});
        }

        // Primitive elements are packed back to back without records, so the null runs below do
        // not apply to them.
        if (kind == BinaryType::Primitive) {
            for (const Value& v : a.elements) rawPrimitive(v, a.elementType.primitive, Where{});
            return;
        }
        for (std::size_t i = 0; i < a.elements.size();) {
            std::size_t nulls = 0;
            while (i + nulls < a.elements.size() && a.elements[i + nulls].isNull()) ++nulls;
            if (nulls == 0) {
                item(a.elements[i++], &a.elementType, Where{});
                continue;
            }
            // Consecutive nulls collapse into the smallest record that holds the count: one null
            // takes a single byte, 5 give 0D 05, and 300 give 0E followed by a four-byte count.
            // 255 is the most the one-byte count can carry.
            if (nulls == 1) {
                u8(RecordType::ObjectNull);
            } else if (nulls < 256) {
                u8(RecordType::ObjectNullMultiple256);
                u8(static_cast<std::uint8_t>(nulls));
            } else {
                u8(RecordType::ObjectNullMultiple);
                i32(static_cast<std::int32_t>(nulls));
            }
            i += nulls;
        }
    }

    std::vector<std::uint8_t> out_;
    std::int32_t nextId_ = 1;
    std::unordered_map<const void*, std::int32_t> ids_;
    std::unordered_map<std::string, std::int32_t> libraryIds_;
    std::unordered_map<std::string, std::int32_t> stringIds_;
    // Points at the shapes without owning them, so they must stay alive until the run ends. The id
    // is that of the first object written with the shape.
    std::vector<std::pair<const ClassShape*, std::int32_t>> metadata_;
    std::deque<Value> queue_;
};

}  // namespace

// Each call uses a fresh Writer, so ids restart at 1 and nothing carries over between streams.
std::vector<std::uint8_t> write(const Value& root) { return Writer().run(root); }

}  // namespace nrbf
