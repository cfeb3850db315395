/*
 * Parses a .NET binary object stream into a Graph in one forward pass. run() checks the header and
 * takes record after record until the message end; nested objects recurse between recordItem() and
 * readObject(), sharing the read position, the id tables and the depth counter. References are
 * only noted on the way and are filled in by finish(), once the ids are all known, so forward and
 * cyclic ones need no special care. Sizes read from the stream are held against the bytes left or
 * a slot budget before memory is taken for them. Bad input ends the pass with a FormatError.
 */
#include "platform/serialization/NrbfReader.h"
#include "platform/core/StdCompat.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace nrbf {

// The offset is kept beside the message so that a caller can use it without parsing the text.
FormatError::FormatError(std::size_t offset, const std::string& what)
    : std::runtime_error(fmt::format("damaged binary stream at byte {}: {}", offset, what)), offset_(offset) {}

namespace {

// Also the highest rank a .NET array can have.
constexpr std::int32_t kMaxRank = 32;

// Takes the raw byte, not the enum, because error messages also name types that match no record.
std::string_view recordName(std::uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
        case RecordType::ClassWithId: return "ClassWithId";
        case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
        case RecordType::ClassWithMembers: return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString: return "BinaryObjectString";
        case RecordType::BinaryArray: return "BinaryArray";
        case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
        case RecordType::MemberReference: return "MemberReference";
        case RecordType::ObjectNull: return "ObjectNull";
        case RecordType::MessageEnd: return "MessageEnd";
        case RecordType::BinaryLibrary: return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject: return "ArraySingleObject";
        case RecordType::ArraySingleString: return "ArraySingleString";
        case RecordType::MethodCall: return "MethodCall";
        case RecordType::MethodReturn: return "MethodReturn";
    }
    return "unknown";
}

// What one record in a member or element position stands for.
struct Item {
    // Meaningful only while the two fields below are zero; at most one of them is set.
    Value value;
    std::int32_t reference = 0;  // a MemberReference still to be resolved
    std::size_t nulls = 0;       // a run of nulls (arrays only)
};

// Good for one run() only, which moves the graph out. The bytes and the options are not copied and
// must outlive the reader.
class Reader {
public:
    // A few bytes can announce a run of two thousand million nulls, so the stream's size alone
    // does not bound its arrays. The budget does, for all arrays together: 100 bytes with an
    // allowance of 1000 permit 1100 slots in total.
    Reader(std::span<const std::uint8_t> data, const ReadOptions& options)
        : data_(data), options_(options), slotBudget_(data.size() + options.nullRunAllowance) {}

    // `consumed` may be null; otherwise it receives the offset just past the message-end record,
    // so the span may hold further data behind it. It is left untouched when reading fails.
    Graph run(std::size_t* consumed) {
        if (data_.empty()) fail("empty stream");
        if (data_[0] != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            fail(fmt::format("not a binary object stream (first byte 0x{:02x})", data_[0]));
        }
        ++pos_;
        const std::int32_t rootId = i32();
        i32();  // header id: carries nothing for a reader
        const std::int32_t major = i32();
        const std::int32_t minor = i32();
        if (major != 1 || minor != 0) fail(fmt::format("unsupported stream version {}.{}", major, minor));

        for (;;) {
            if (pos_ >= data_.size()) fail("stream ends before its message-end record");
            // Taken before the type byte is read, so that the error points at the record and not
            // behind it.
            const std::size_t at = pos_;
            const std::uint8_t type = u8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::MessageEnd: return finish(rootId, consumed);
                case RecordType::BinaryLibrary: readLibrary(); break;
                // The returned value is dropped: readObject has entered the object in objects_,
                // where finish() finds it for references and for the root.
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: readObject(type); break;
                default: failAt(at, fmt::format("unexpected {} record (type {}) between objects", recordName(type), type));
            }
        }
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw FormatError(pos_, what); }
    [[noreturn]] void failAt(std::size_t at, const std::string& what) const { throw FormatError(at, what); }

    std::size_t remaining() const { return data_.size() - pos_; }
    // Compares with what is left instead of adding n to pos_, which could overflow for a huge n.
    // As pos_ moves only after this check, it never passes the end and remaining() cannot wrap.
    void need(std::size_t n) const {
        if (n > remaining()) fail(fmt::format("stream ends early ({} bytes needed, {} left)", n, remaining()));
    }

    std::uint8_t u8() {
        need(1);
        return data_[pos_++];
    }
    // Puts the value together from its lowest byte up, whatever the byte order of the machine: 2C
    // 01 00 00 gives 300. The work is done unsigned and cast at the end, so FE FF FF FF gives -2
    // as an int32.
    template <class T>
    T little() {
        need(sizeof(T));
        std::make_unsigned_t<T> v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::make_unsigned_t<T>>(data_[pos_ + i]) << (8 * i);
        pos_ += sizeof(T);
        return static_cast<T>(v);
    }
    std::int32_t i32() { return little<std::int32_t>(); }

    // Refuses negative numbers here so that callers can cast the result to size_t; -1 would become
    // an enormous size.
    std::int32_t count(std::string_view what) {
        const std::int32_t n = i32();
        if (n < 0) fail(fmt::format("negative {} {}", what, n));
        return n;
    }

    // The length comes in groups of seven bits, lowest first, and a set top bit announces another
    // byte: AC 02 is 0x2C + (2 << 7) = 300.
    std::string lengthPrefixedString() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = u8();
            // The fifth byte has room for three more bits, which makes 2^31 - 1 the longest
            // length. The test also refuses a set top bit, so the loop ends here at the latest.
            if (shift == 28 && b > 0x07) fail("string length out of range");
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // Before the string is built, so that a false length fails instead of allocating up to 2
        // GB.
        need(length);
        std::string s(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    // The lead byte tells how many bytes follow, and each of those adds six bits: E2 82 AC starts
    // with code 2, then 130, then 8364, which is U+20AC. Faults are reported at the lead byte.
    Char utf8Char() {
        const std::size_t at = pos_;
        const std::uint8_t lead = u8();
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) return Char{lead};
        if ((lead & 0xE0) == 0xC0) extra = 1, code = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) extra = 2, code = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) extra = 3, code = lead & 0x07;
        else failAt(at, "invalid UTF-8 in a Char value");
        for (int i = 0; i < extra; ++i) {
            const std::uint8_t b = u8();
            if ((b & 0xC0) != 0x80) failAt(at, "invalid UTF-8 in a Char value");
            code = (code << 6) | (b & 0x3F);
        }
        // The least code that needs each number of extra bytes; a smaller one was written too
        // long, as C0 80 is for 0. Entry 0 only keeps the index simple, since ASCII has returned
        // above. Surrogate halves are refused too.
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            failAt(at, "invalid UTF-8 in a Char value");
        }
        return Char{code};
    }

    // Lets Null and String (17 and 18) pass as known types, so that valuePrimitiveType can refuse
    // them by name instead of calling them unknown.
    PrimitiveType primitiveType() {
        const std::size_t at = pos_;
        const std::uint8_t t = u8();
        if (!isValuePrimitive(static_cast<PrimitiveType>(t)) && t != 17 && t != 18) {
            failAt(at, fmt::format("unknown primitive type {}", t));
        }
        return static_cast<PrimitiveType>(t);
    }
    PrimitiveType valuePrimitiveType() {
        const std::size_t at = pos_;
        const PrimitiveType t = primitiveType();
        if (!isValuePrimitive(t)) failAt(at, fmt::format("primitive type {} cannot hold a value", primitiveTypeName(t)));
        return t;
    }

    // Reads a bare value, without any record byte before it; the type must be known from the
    // class, the array or the record that led here.
    Primitive primitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: {
                const std::uint8_t b = u8();
                return b != 0;
            }
            case PrimitiveType::Byte: return u8();
            case PrimitiveType::Char: return utf8Char();
            case PrimitiveType::Decimal: return Decimal{lengthPrefixedString()};
            // The bits are read as an integer and reinterpreted, not converted, so NaNs and
            // negative zero come through as such.
            case PrimitiveType::Double: return compat::bitCast<double>(little<std::uint64_t>());
            case PrimitiveType::Int16: return little<std::int16_t>();
            case PrimitiveType::Int32: return little<std::int32_t>();
            case PrimitiveType::Int64: return little<std::int64_t>();
            case PrimitiveType::SByte: return static_cast<std::int8_t>(u8());
            case PrimitiveType::Single: return compat::bitCast<float>(little<std::uint32_t>());
            case PrimitiveType::TimeSpan: return TimeSpan{little<std::int64_t>()};
            case PrimitiveType::DateTime: {
                const std::size_t at = pos_;
                // Turns the range error into a FormatError at the start of the value. A stream
                // that ends within the eight bytes raises a FormatError of its own, which this
                // catch does not match.
                try {
                    return DateTime::fromBinary(little<std::uint64_t>());
                } catch (const std::out_of_range&) {
                    failAt(at, "DateTime value beyond year 9999");
                }
            }
            case PrimitiveType::UInt16: return little<std::uint16_t>();
            case PrimitiveType::UInt32: return little<std::uint32_t>();
            case PrimitiveType::UInt64: return little<std::uint64_t>();
            default: break;
        }
        fail(fmt::format("primitive type {} cannot hold a value", primitiveTypeName(type)));
    }

    // The fewest bytes one value can take, by which newArray limits lengths. A figure set too high
    // would refuse valid arrays: three ASCII Chars fill only three bytes.
    std::size_t primitiveSize(PrimitiveType type) const {
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
            case PrimitiveType::Char:     // at least one byte
            case PrimitiveType::Decimal:  // at least the length byte
                return 1;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: return 2;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: return 4;
            default: return 8;
        }
    }

    void readLibrary() {
        const std::size_t at = pos_;
        const std::int32_t id = i32();
        std::string name = lengthPrefixedString();
        if (!libraries_.emplace(id, std::move(name)).second) failAt(at, fmt::format("library id {} defined twice", id));
    }

    // `at` is the offset of the id itself, since pos_ is already behind it when the lookup fails.
    const std::string& library(std::int32_t id, std::size_t at) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) failAt(at, fmt::format("unknown library id {}", id));
        return it->second;
    }

    // Reads what follows a type's kind: a primitive tag, a class name, or a class name with a
    // library id. The last four kinds have nothing more in the stream.
    TypeRef additionalInfo(BinaryType kind) {
        switch (kind) {
            case BinaryType::Primitive: return TypeRef::ofPrimitive(valuePrimitiveType());
            case BinaryType::PrimitiveArray: return TypeRef::ofPrimitiveArray(valuePrimitiveType());
            case BinaryType::SystemClass: return TypeRef::ofSystemClass(lengthPrefixedString());
            case BinaryType::Class: {
                std::string name = lengthPrefixedString();
                // Between name and id, so that an unknown library is reported at its id.
                const std::size_t at = pos_;
                return TypeRef::ofClass(std::move(name), library(i32(), at));
            }
            case BinaryType::String: return TypeRef::ofString();
            case BinaryType::Object: return TypeRef::ofObject();
            case BinaryType::ObjectArray: return TypeRef::ofObjectArray();
            case BinaryType::StringArray: return TypeRef::ofStringArray();
        }
        fail("unknown member type");
    }

    BinaryType binaryType() {
        const std::size_t at = pos_;
        const std::uint8_t t = u8();
        if (t > 7) failAt(at, fmt::format("unknown member type {}", t));
        return static_cast<BinaryType>(t);
    }

    // Checks the id but does not enter it; define() does that later. No other object id is read in
    // between, so the id is still free when define() comes.
    std::int32_t objectId() {
        const std::size_t at = pos_;
        const std::int32_t id = i32();
        if (id == 0) failAt(at, "object id 0");
        if (objects_.contains(id)) failAt(at, fmt::format("object id {} defined twice", id));
        // Kept for newArray, which finds out only after more fields have been read that the array
        // is too long.
        idAt_ = at;
        return id;
    }

    void define(std::int32_t id, Value value) { objects_.emplace(id, std::move(value)); }

    // ClassInfo: object id, name, member names.
    std::pair<std::int32_t, std::shared_ptr<ClassShape>> classInfo() {
        const std::int32_t id = objectId();
        auto shape = std::make_shared<ClassShape>();
        shape->name = lengthPrefixedString();
        const std::int32_t members = count("member count");
        need(static_cast<std::size_t>(members));  // every name takes at least its length byte
        shape->members.resize(static_cast<std::size_t>(members));
        for (Member& m : shape->members) m.name = lengthPrefixedString();
        return {id, std::move(shape)};
    }

    // The stream lists the kinds of all members first and their details afterwards, so the two
    // loops cannot be merged: for an Int32 and a String member it holds two kinds, then the Int32
    // tag alone.
    void memberTypes(ClassShape& shape) {
        need(shape.members.size());
        std::vector<BinaryType> kinds;
        kinds.reserve(shape.members.size());
        for (std::size_t i = 0; i < shape.members.size(); ++i) kinds.push_back(binaryType());
        for (std::size_t i = 0; i < shape.members.size(); ++i) shape.members[i].type = additionalInfo(kinds[i]);
    }

    // Reads one object whose type byte the caller has already taken, enters it under its id and
    // returns the value for the slot it stands in.
    Value readObject(std::uint8_t type) {
        // Lowers the depth again on every way out, exceptions included. The limit keeps a deeply
        // nested stream from exhausting the call stack.
        struct DepthGuard {
            int& d;
            ~DepthGuard() { --d; }
        } guard{++depth_};
        if (depth_ > options_.maxDepth) fail("objects nested too deeply");

        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId: {
                const std::int32_t id = objectId();
                const std::size_t at = pos_;
                // The id of an earlier object of the same class, whose names and types are used
                // again. It must have come before this point in the stream; unlike references, it
                // is not resolved later.
                const std::int32_t metadataId = i32();
                auto it = metadata_.find(metadataId);
                if (it == metadata_.end()) failAt(at, fmt::format("class metadata of object {} not found", metadataId));
                // classValues holds this entry by reference while nested objects add metadata.
                // That works because an unordered_map keeps its elements in place when it grows,
                // and no id is entered twice.
                return classValues(id, it->second);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                const auto rt = static_cast<RecordType>(type);
                auto [id, shape] = classInfo();
                const bool typed = rt == RecordType::SystemClassWithMembersAndTypes || rt == RecordType::ClassWithMembersAndTypes;
                if (typed) memberTypes(*shape);
                // The library id comes after the members and their types. System classes have
                // none, and their empty library is what ClassShape::isSystem() looks at.
                if (rt == RecordType::ClassWithMembers || rt == RecordType::ClassWithMembersAndTypes) {
                    const std::size_t at = pos_;
                    shape->library = library(i32(), at);
                }
                std::shared_ptr<const ClassShape> frozen = std::move(shape);
                // Entered before the values are read, because a member can be of the same class:
                // the second node of a linked list names the first one's metadata while the first
                // is still being read.
                metadata_[id] = frozen;
                return classValues(id, frozen);
            }
            case RecordType::BinaryObjectString: {
                const std::int32_t id = objectId();
                Value v(std::make_shared<const std::string>(lengthPrefixedString()));
                // The table and the slot share one string, as does each reference to it later.
                define(id, v);
                return v;
            }
            case RecordType::BinaryArray: return binaryArray();
            case RecordType::ArraySinglePrimitive: {
                const std::int32_t id = objectId();
                const std::int32_t length = count("array length");
                const PrimitiveType p = valuePrimitiveType();
                ArrayObject& a = newArray(id, TypeRef::ofPrimitive(p), {length}, {});
                readElements(a);
                return &a;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const std::int32_t id = objectId();
                const std::int32_t length = count("array length");
                const bool strings = static_cast<RecordType>(type) == RecordType::ArraySingleString;
                ArrayObject& a = newArray(id, strings ? TypeRef::ofString() : TypeRef::ofObject(), {length}, {});
                readElements(a);
                return &a;
            }
            default: break;
        }
        fail(fmt::format("record {} is not an object", recordName(type)));
    }

    Value classValues(std::int32_t id, const std::shared_ptr<const ClassShape>& shape) {
        need(shape->members.size());  // every value takes at least one byte
        // Nested objects are added to the graph while `c` is in use; the deque does not move it.
        // Its values already have their final number, so slot addresses noted by place() hold as
        // well.
        ClassObject& c = graph_.addClass(shape);
        c.id = id;
        // Before the members, so that a nested object that uses the same id again is refused.
        define(id, &c);
        for (std::size_t i = 0; i < shape->members.size(); ++i) {
            const std::optional<TypeRef>& type = shape->members[i].type;
            // A member declared primitive is a bare value. Any other, and each member of a class
            // without types, is a record of its own, in which a primitive brings its type along.
            if (type && type->kind == BinaryType::Primitive) {
                c.values[i] = primitive(type->primitive);
                continue;
            }
            const std::size_t at = pos_;
            Item item = recordItem();
            // Runs are for arrays; in a class each null member has its own ObjectNull record,
            // which leaves `nulls` at 0.
            if (item.nulls) failAt(at, "a run of nulls among class members");
            place(c.values[i], std::move(item));
        }
        return &c;
    }

    // The fields come in a fixed order: id, kind, rank, one length per dimension, lower bounds for
    // some kinds, element type, then the elements.
    Value binaryArray() {
        const std::int32_t id = objectId();
        const std::size_t at = pos_;
        const std::uint8_t kind = u8();
        if (kind > 5) failAt(at, fmt::format("unknown array kind {}", kind));
        const auto arrayType = static_cast<BinaryArrayType>(kind);
        const std::int32_t rank = count("array rank");
        if (rank < 1 || rank > kMaxRank) failAt(at, fmt::format("array rank {} out of range", rank));
        const bool single = arrayType == BinaryArrayType::Single || arrayType == BinaryArrayType::Jagged ||
                            arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset;
        if (single && rank != 1) failAt(at, fmt::format("one-dimensional array of rank {}", rank));
        std::vector<std::int32_t> lengths, lowerBounds;
        for (std::int32_t i = 0; i < rank; ++i) lengths.push_back(count("array length"));
        // Kinds 3 to 5 are the offset forms, the only ones with lower bounds in the stream. A
        // bound may be negative, so it is not read through count().
        if (kind >= 3) {
            for (std::int32_t i = 0; i < rank; ++i) lowerBounds.push_back(i32());
        }
        const BinaryType elementKind = binaryType();
        TypeRef element = additionalInfo(elementKind);
        ArrayObject& a = newArray(id, std::move(element), std::move(lengths), std::move(lowerBounds));
        a.arrayType = arrayType;
        readElements(a);
        return &a;
    }

    // Works out the number of slots, refuses what the stream cannot fill, and enters the array in
    // the graph and under its id with its slots null. No dimensions, or one of length 0, give an
    // empty array.
    ArrayObject& newArray(std::int32_t id, TypeRef element, std::vector<std::int32_t> lengths, std::vector<std::int32_t> lowerBounds) {
        std::size_t slots = 1;
        for (std::int32_t l : lengths) {
            // Divides before multiplying so that the product cannot overflow; budget + 1 stands
            // for too many. With a budget of 1000 and lengths 50 and 30, 50 exceeds 1000 / 30 =
            // 33, so slots becomes 1001 and is refused below.
            if (l != 0 && slots > slotBudget_ / static_cast<std::size_t>(l)) slots = slotBudget_ + 1;
            else slots *= static_cast<std::size_t>(l);
        }
        if (lengths.empty()) slots = 0;
        // Primitive elements have no runs, so each needs its bytes: with 100 bytes left, an Int32
        // array can have 25 elements at most.
        if (element.kind == BinaryType::Primitive) {
            const std::size_t size = primitiveSize(element.primitive);
            if (slots > remaining() / size) failAt(idAt_, "array longer than the rest of the stream");
        }
        if (slots > slotBudget_) failAt(idAt_, "array longer than the rest of the stream");
        // Never given back, so many small arrays cannot add up to more than one large one could
        // have.
        slotBudget_ -= slots;

        ArrayObject array;
        array.id = id;
        array.lengths = std::move(lengths);
        array.lowerBounds = std::move(lowerBounds);
        array.elements.resize(slots);
        array.elementType = std::move(element);
        // Moved into the graph before its elements are read, since fixups keep the addresses of
        // the slots.
        ArrayObject& a = graph_.addArray(std::move(array));
        define(id, &a);
        return a;
    }

    // Primitive elements follow one another as bare values; others are records, of which one may
    // cover several slots.
    void readElements(ArrayObject& a) {
        if (a.elementType.kind == BinaryType::Primitive) {
            for (Value& v : a.elements) v = primitive(a.elementType.primitive);
            return;
        }
        for (std::size_t i = 0; i < a.elements.size();) {
            const std::size_t at = pos_;
            Item item = recordItem();
            if (item.nulls) {
                // `i` is below the size here, so the difference cannot wrap. With 5 slots and i at
                // 3, a run of 2 fits and a run of 3 fails.
                if (item.nulls > a.elements.size() - i) failAt(at, "run of nulls past the end of its array");
                i += item.nulls;  // elements start out null
                continue;
            }
            place(a.elements[i++], std::move(item));
        }
    }

    // Notes a reference for finish(), even if its target is already known, and leaves the slot
    // null until then. The slot must not move in the meantime.
    void place(Value& slot, Item item) {
        if (item.reference) fixups_.push_back({&slot, item.reference, pos_});
        else slot = std::move(item.value);
    }

    // One record in a member or element position.
    Item recordItem() {
        // A library record may stand before the object that needs it. It fills no slot, so the
        // loop goes on to the next record.
        for (;;) {
            const std::size_t at = pos_;
            const std::uint8_t type = u8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary: readLibrary(); continue;
                case RecordType::ObjectNull: return Item{Null{}, 0, 0};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    const bool shortRun = static_cast<RecordType>(type) == RecordType::ObjectNullMultiple256;
                    const std::int32_t n = shortRun ? u8() : count("null count");
                    // In an Item 0 means that there is no run, so an empty one would pass for a
                    // single null and take up a slot.
                    if (n == 0) failAt(at, "empty run of nulls");
                    return Item{Null{}, 0, static_cast<std::size_t>(n)};
                }
                case RecordType::MemberReference: {
                    const std::int32_t id = i32();
                    // Likewise, 0 in an Item means no reference.
                    if (id == 0) failAt(at, "reference to object id 0");
                    return Item{Null{}, id, 0};
                }
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType p = valuePrimitiveType();
                    return Item{primitive(p), 0, 0};
                }
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: return Item{readObject(type), 0, 0};
                default: failAt(at, fmt::format("unexpected {} record (type {}) inside an object", recordName(type), type));
            }
        }
    }

    // Copies each target into its waiting slot: a pointer for a class or array, a shared string
    // otherwise, so references to one id lead to one object. The table holds finished values,
    // never references, so a single pass is enough.
    Graph finish(std::int32_t rootId, std::size_t* consumed) {
        for (const Fixup& f : fixups_) {
            auto it = objects_.find(f.id);
            if (it == objects_.end()) failAt(f.at, fmt::format("reference to object {} that the stream never defines", f.id));
            *f.slot = it->second;
        }
        auto root = objects_.find(rootId);
        if (root == objects_.end()) fail(fmt::format("root object {} is not in the stream", rootId));
        graph_.root = root->second;
        if (consumed) *consumed = pos_;
        // Moving the deques hands over their storage without moving the objects, so the pointers
        // inside the values remain valid.
        return std::move(graph_);
    }

    struct Fixup {
        Value* slot;
        std::int32_t id;
        // Just past the reference record, for the message when the target is missing.
        std::size_t at;
    };

    std::span<const std::uint8_t> data_;
    const ReadOptions& options_;
    std::size_t pos_ = 0;
    std::size_t idAt_ = 0;
    // Array slots that may still be created.
    std::size_t slotBudget_;
    int depth_ = 0;
    Graph graph_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // By the id of the object that brought the class description.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassShape>> metadata_;
    // Classes, arrays and strings met so far; also the check against repeated ids.
    std::unordered_map<std::int32_t, Value> objects_;
    std::vector<Fixup> fixups_;
};

}  // namespace

// The reader is gone when the call ends, so holding the caller's bytes and options by reference is
// enough. The graph keeps neither.
Graph read(std::span<const std::uint8_t> bytes, std::size_t* consumed, const ReadOptions& options) {
    return Reader(bytes, options).run(consumed);
}

}  // namespace nrbf
