// The reader against the reference streams and against hand-made records of every
// kind a conforming writer emits.
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace nrbf;

namespace {

// Tests the stream reader from three sides: stored reference files loaded by fixture(), streams
// put together by hand with Bytes, and damaged or oversized input that has to end in a
// FormatError. Reading gives a Graph whose root value leads to classes, arrays and strings, and
// the tests follow it by member name and element index. Several tests pass the graph on to the
// writer and compare the bytes, which also checks details the values alone do not show, such as
// record order and reuse of ids.
std::vector<std::uint8_t> fixture(const std::string& name) {
    std::ifstream in(std::string(BR_TEST_FIXTURES) + "/nrbf/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// Builds a stream byte by byte, so the reader is checked against the format and not
// only against our own writer.
struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        // Writes the lowest byte first. The shift is done on the unsigned value, so negative
        // numbers keep their bit pattern: -2 becomes FE FF FF FF.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& raw(std::initializer_list<std::uint8_t> v) {
        b.insert(b.end(), v);
        return *this;
    }
    // Writes the length as a single byte, so the text has to stay below 128 bytes; from there on
    // the format spreads the length over several bytes.
    Bytes& str(const std::string& s) {
        u8(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Record 0 holds the root id, a header id of -1 and version 1.0, 17 bytes in all. The root id
    // has to match an object further on.
    Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& end() { return u8(11); }
};

// For values that must hold a class; on a mismatch the message tells what the value held instead.
// The result refers to the object itself, so the Graph has to outlive it.
const ClassObject& asClass(const Value& v) {
    EXPECT_NE(v.classObject(), nullptr) << v.describe();
    return *v.classObject();
}

}  // namespace

TEST(NrbfReader, ReadsTheReferenceProgressStream) {
    const auto bytes = fixture("save_progress.dat");
    const Graph g = read(bytes);
    const ClassObject& root = asClass(g.root);
    EXPECT_EQ(root.name(), "GameData");
    EXPECT_EQ(root.shape->library, "Brambel.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(*root.find("levelcomplete")->as<std::int32_t>(), 7);
    EXPECT_EQ(*root.find("tutorialComplete")->as<bool>(), true);

    const ClassObject& list = asClass(*root.find("LevelsData"));
    EXPECT_TRUE(list.shape->isSystem());
    EXPECT_EQ(*list.find("_size")->as<std::int32_t>(), 3);
    const ArrayObject& items = *list.find("_items")->arrayObject();
    // This is the capacity of the list and not its count: _size says 3, and the fourth slot is an
    // unused null.
    ASSERT_EQ(items.elements.size(), 4u);
    EXPECT_EQ(items.elementType, TypeRef::ofClass("LevelData", root.shape->library));
    EXPECT_TRUE(items.elements[3].isNull());

    // The second and third entries reuse the first one's class metadata.
    const ClassObject& second = asClass(items.elements[1]);
    EXPECT_EQ(second.shape, asClass(items.elements[0]).shape);
    EXPECT_FLOAT_EQ(*second.find("displaySeconds")->as<float>(), 42.0f);
    const DateTime date = *second.find("datebeat")->as<DateTime>();
    EXPECT_EQ(date.kind, DateTimeKind::Local);
    EXPECT_EQ(date.date(), (CalendarDate{2024, 3, 6}));
    EXPECT_EQ(date.timeOfDay(), 0);
}

TEST(NrbfReader, ReadsARootString) { EXPECT_EQ(*read(fixture("root_is_string.dat")).root.string(), "not a save"); }

TEST(NrbfReader, StopsAtTheMessageEnd) {
    const auto bytes = fixture("save_trailing_bytes.dat");
    std::size_t used = 0;
    const Graph g = read(bytes, &used);
    // Both files hold the same message length, so the bytes added after the message end must not
    // be counted as used.
    EXPECT_EQ(used, fixture("save_null_lists.dat").size());
    EXPECT_TRUE(asClass(g.root).find("LevelsData")->isNull());
}

// Reading and writing again gives the reference writer's bytes exactly: same record
// kinds, order, ids, metadata reuse and null records.
TEST(NrbfReader, RewritesEveryReferenceStreamByteForByte) {
    for (const char* name : {"save_new_game.dat", "save_progress.dat", "save_null_lists.dat", "root_is_string.dat", "gamesave_fresh.dat",
                             "settings_default.dat", "settings_custom.dat"}) {
        const auto bytes = fixture(name);
        // The temporary Graph lives until the end of the whole expression, so the objects behind
        // root still exist while write() runs.
        EXPECT_EQ(write(read(bytes).root), bytes) << name;
    }
}

TEST(NrbfReader, RefusesDamagedStreamsWithTheirOffset) {
    for (const char* name : {"save_truncated.dat", "not_a_stream.dat"}) {
        try {
            read(fixture(name));
            // Reached only when read() returned normally; the loop then goes on with the next
            // file.
            ADD_FAILURE() << name << " was read";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("damaged binary stream at byte"), std::string::npos) << e.what();
        }
    }
}

// Every cut of a stream and every single-byte change either reads or fails with a
// FormatError; the sanitizer build turns any stray read into a failure.
TEST(NrbfReader, SurvivesEveryTruncationAndByteChange) {
    const auto bytes = fixture("save_progress.dat");
    // Runs from the empty stream to one byte short of the whole. Even the longest cut lacks the
    // message end, so each must throw.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_THROW(read(std::span(bytes.data(), n)), FormatError) << "cut at " << n;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (std::uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            auto damaged = bytes;
            damaged[i] = v;
            // A change may leave a readable stream, for instance when the new value equals the old
            // byte, so no throw is demanded. An exception of another type gets past the catch and
            // fails the test.
            try {
                read(damaged);
            } catch (const FormatError&) {
            }
        }
    }
}

TEST(NrbfReader, ReadsEveryPrimitiveEncoding) {
    // One untyped class (ClassWithMembers) holding a MemberPrimitiveTyped of each type.
    Bytes s;
    s.header().u8(12).i32(2).str("Lib");
    // Record 3 gives member names but no types, so each value has to bring its own. There are
    // fifteen: type codes 1 to 16 without 4, which the format leaves unused.
    s.u8(3).i32(1).str("All").i32(15);
    for (int i = 0; i < 15; ++i) s.str("m" + std::to_string(i));
    // The library id follows the member names and must be the 2 given to "Lib" above.
    s.i32(2);
    s.u8(8).u8(1).u8(1);                                                   // Boolean true
    s.u8(8).u8(2).u8(200);                                                 // Byte
    s.u8(8).u8(3).raw({0xE2, 0x82, 0xAC});                                 // Char U+20AC in UTF-8
    s.u8(8).u8(5).str("-12.50");                                           // Decimal as text
    s.u8(8).u8(6).raw({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});                     // Double 1.5
    s.u8(8).u8(7).raw({0xFE, 0xFF});                                       // Int16 -2
    s.u8(8).u8(9).raw({1, 0, 0, 0, 0, 0, 0, 0x80});                        // Int64 min + 1
    s.u8(8).u8(10).u8(0x80);                                               // SByte -128
    s.u8(8).u8(11).raw({0, 0, 0x20, 0xC1});                                // Single -10
    s.u8(8).u8(12).raw({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01});  // TimeSpan 2^56 ticks
    // The top two bits hold the kind and the other 62 the ticks: a last byte of 0x40 sets only bit
    // 62, which means UTC with zero ticks.
    s.u8(8).u8(13).raw({0, 0, 0, 0, 0, 0, 0, 0x40});                       // DateTime 0001-01-01 UTC
    s.u8(8).u8(14).raw({0xFF, 0xFF});                                      // UInt16
    s.u8(8).u8(15).raw({0xFF, 0xFF, 0xFF, 0xFF});                          // UInt32
    s.u8(8).u8(16).raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});  // UInt64
    s.u8(8).u8(8).i32(-7);                                                 // Int32
    s.end();

    const Graph g = read(s.b);
    const ClassObject& c = asClass(g.root);
    EXPECT_FALSE(c.shape->hasTypes());
    // Listed in the order of the records, with Int32 last, and each with its exact width, since a
    // Byte of 200 is not the same primitive as an Int32 of 200.
    const std::vector<Primitive> expected = {true,
                                             std::uint8_t{200},
                                             Char{0x20AC},
                                             Decimal{"-12.50"},
                                             1.5,
                                             std::int16_t{-2},
                                             std::int64_t{INT64_MIN + 1},
                                             std::int8_t{-128},
                                             -10.0f,
                                             TimeSpan{std::int64_t{1} << 56},
                                             DateTime{0, DateTimeKind::Utc},
                                             std::uint16_t{0xFFFF},
                                             std::uint32_t{0xFFFFFFFF},
                                             UINT64_MAX,
                                             -7};
    ASSERT_EQ(c.values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(*c.values[i].primitive(), expected[i]) << "member " << i;
}

TEST(NrbfReader, ReadsArraysOfEveryForm) {
    Bytes s;
    // The slots add up as 1 + 3 + 1 + 1 + 300 = 306: the integers at 0, nulls at 1 to 3, the
    // strings at 4, the grid at 5 and nulls from 6 to 305. Ids 2 to 4 are used here before their
    // records appear, so the reader has to fill them in later.
    s.header().u8(16).i32(1).i32(306);                                 // ArraySingleObject, 306 elements:
    s.u8(9).i32(2);                                                    //   a reference to the primitive array below
    s.u8(13).u8(3);                                                    //   three nulls
    s.u8(9).i32(3);                                                    //   the string array
    s.u8(9).i32(4);                                                    //   the rectangular array
    s.u8(14).i32(300);                                                 //   300 nulls, long form
    s.u8(15).i32(2).i32(3).u8(8).i32(10).i32(20).i32(30);              // ArraySinglePrimitive Int32
    s.u8(17).i32(3).i32(3).u8(6).i32(5).str("x").u8(9).i32(5).u8(10);  // strings: "x", the same again, null
    s.u8(7).i32(4).u8(5).i32(2).i32(2).i32(1).i32(-1).i32(3);          // RectangularOffset 2x1, bounds (-1, 3), of Int16
    // Element kind 0 is primitive and type 7 is Int16; the values follow without record bytes, 2 x
    // 1 = 2 of them.
    s.u8(0).u8(7).raw({1, 0, 2, 0});
    s.end();

    const Graph g = read(s.b);
    const ArrayObject& outer = *g.root.arrayObject();
    ASSERT_EQ(outer.elements.size(), 306u);
    // The whole short run, then the first and last slot of the long one, where a miscount would
    // show.
    for (int i : {1, 2, 3, 6, 305}) EXPECT_TRUE(outer.elements[i].isNull());
    const ArrayObject& ints = *outer.elements[0].arrayObject();
    EXPECT_EQ(ints.elements, (std::vector<Value>{10, 20, 30}));
    const ArrayObject& strings = *outer.elements[4].arrayObject();
    EXPECT_EQ(strings.elements, (std::vector<Value>{"x", "x", Null{}}));
    const ArrayObject& grid = *outer.elements[5].arrayObject();
    EXPECT_EQ(grid.arrayType, BinaryArrayType::RectangularOffset);
    EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(grid.lowerBounds, (std::vector<std::int32_t>{-1, 3}));
    EXPECT_EQ(grid.elements, (std::vector<Value>{std::int16_t{1}, std::int16_t{2}}));

    // And the writer keeps every form.
    EXPECT_EQ(write(g.root), s.b);
}

TEST(NrbfReader, ResolvesCyclesAndSharedObjects) {
    Bytes s;
    s.header().u8(12).i32(2).str("Lib");
    // Each of the two members has kind 4, a class, followed by its class name and library id; the
    // final 2 is the library of Node itself.
    s.u8(5).i32(1).str("Node").i32(2).str("next").str("other").raw({4, 4}).str("Node").i32(2).str("Node").i32(2).i32(2);
    s.u8(9).i32(3).u8(9).i32(3);                // root.next and root.other: the same node
    // Record 1 names object 1 as the source of its metadata, so no member names or types are
    // repeated.
    s.u8(1).i32(3).i32(1).u8(9).i32(1).u8(10);  // node 3: next = root, other = null
    s.end();

    const Graph g = read(s.b);
    const ClassObject& root = asClass(g.root);
    ClassObject* next = root.find("next")->classObject();
    // Compares addresses: both members must lead to one object and not to two equal copies.
    EXPECT_EQ(next, root.find("other")->classObject());
    EXPECT_EQ(next->find("next")->classObject(), &root);
    EXPECT_EQ(write(g.root), s.b);
}

TEST(NrbfReader, RefusesHostileStreams) {
    struct Case {
        const char* what;
        Bytes stream;
    };
    std::vector<Case> cases;
    // The null run covers all 2,147,483,647 slots, so length and content agree and the size itself
    // has to be refused.
    cases.push_back({"huge array", Bytes().header().u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end()});
    cases.push_back({"huge primitive array", Bytes().header().u8(15).i32(1).i32(0x10000000).u8(9).end()});
    // Three sides of 65,536 make 2^48 elements, a product that would wrap to 0 in 32 bits.
    cases.push_back(
        {"huge rectangular array", Bytes().header().u8(7).i32(1).u8(2).i32(3).i32(0x10000).i32(0x10000).i32(0x10000).u8(2).end()});
    // Announces over two billion member names, and none follow.
    cases.push_back({"huge member count", Bytes().header().u8(2).i32(1).str("C").i32(0x7FFFFFFF).end()});
    cases.push_back({"null run past the array", Bytes().header().u8(16).i32(1).i32(2).u8(13).u8(3).end()});
    cases.push_back({"empty null run", Bytes().header().u8(16).i32(1).i32(1).u8(13).u8(0).end()});
    cases.push_back({"dangling reference", Bytes().header().u8(16).i32(1).i32(1).u8(9).i32(5).end()});
    cases.push_back({"duplicate id", Bytes().header().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end()});
    // The header asks for object 4, while the stream defines only object 1.
    cases.push_back({"missing root", Bytes().header(4).u8(6).i32(1).str("a").end()});
    cases.push_back({"unknown library", Bytes().header().u8(3).i32(1).str("C").i32(0).i32(42).end()});
    cases.push_back({"unknown metadata", Bytes().header().u8(1).i32(1).i32(7).end()});
    cases.push_back({"unknown record", Bytes().header().u8(42).end()});
    cases.push_back({"remoting message", Bytes().header().u8(21).end()});
    // Type code 18 is String, which is no element type for a primitive array.
    cases.push_back({"string as primitive", Bytes().header().u8(15).i32(1).i32(1).u8(18).end()});
    cases.push_back({"bad version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end()});
    cases.push_back({"no message end", Bytes().header().u8(6).i32(1).str("a")});
    // 0xC3 opens a two-byte character, and 0x41 cannot be its second byte.
    cases.push_back({"bad UTF-8 char", Bytes().header().u8(15).i32(1).i32(1).u8(3).u8(0xC3).u8(0x41).end()});
    // All 62 tick bits are set, about 4.6 x 10^18, while the year 9999 ends near 3.2 x 10^18.
    cases.push_back(
        {"date past 9999", Bytes().header().u8(15).i32(1).i32(1).u8(13).raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F}).end()});
    Bytes deep;
    deep.header().u8(12).i32(2).str("L");
    // Each array has a single element, which is the next array, so a reader that recurses goes one
    // level deeper with each of them.
    for (int i = 0; i < 1000; ++i) deep.u8(16).i32(10 + i).i32(1);  // arrays nested inline
    cases.push_back({"nesting too deep", deep});

    // Only FormatError counts; a failed allocation, for example, would fail the case.
    for (const Case& c : cases) EXPECT_THROW(read(c.stream.b), FormatError) << c.what;
}
