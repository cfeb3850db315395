// The records against the reference streams: read to the expected values, and
// written back to the very same bytes.
#include "game/data/RecordStreams.h"

#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

using Brambel::ScriptableObjects::Model::SkinSave;
using nrbf::CalendarDate;
using nrbf::DateTime;

namespace {

// A file that cannot be opened is reported by name and gives no bytes. The check is an EXPECT
// because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
std::vector<std::uint8_t> fixture(const std::string& name) {
    std::ifstream in(std::string(BR_TEST_FIXTURES) + "/nrbf/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// The date's kind matters as well as its day: the format stores both in one value, so another kind
// would change the bytes that are compared.
LevelData level(int id, float minutes, float seconds, CalendarDate date) {
    LevelData l;
    l.id = id;
    l.displayMinutes = minutes;
    l.displaySeconds = seconds;
    l.datebeat = DateTime::fromDate(date, nrbf::DateTimeKind::Local);
    return l;
}

// Has to agree with save_progress.dat in every value, as tests compare it with what is read from
// that file and compare its written form with the file's bytes.
GameData progress() {
    GameData d(7, 3, true);
    d.LevelsData = {level(1, 1, 5, {2024, 3, 5}), level(2, 0, 42, {2024, 3, 6}), level(3, 12, 0, {2025, 12, 31})};
    d.SkinSave = {{0, true}, {10, false}, {20, true}};
    return d;
}

// Lists that are absent, which the format records as null and not as a list of no entries.
GameData nullLists() {
    GameData d(2, 2, true);
    d.LevelsData.reset();
    d.SkinSave.reset();
    return d;
}

}  // namespace

TEST(RecordStreams, ReferenceSavesReadAndWriteBackExactly) {
    const struct {
        const char* file;
        GameData expected;
    } cases[] = {
        {"save_new_game.dat", GameData(1, 1, false)},
        {"save_progress.dat", progress()},
        {"save_null_lists.dat", nullLists()},
    };
    // The bytes are written from the hand-built value and not from the one just read, so a mistake
    // in the reader cannot cancel out one in the writer.
    for (const auto& c : cases) {
        const auto bytes = fixture(c.file);
        EXPECT_EQ(readGameData(bytes), c.expected) << c.file;
        EXPECT_EQ(writeGameData(c.expected), bytes) << c.file;
    }
}

TEST(RecordStreams, ReferencePlayTimeAndSettingsReadAndWriteBackExactly) {
    const auto fresh = fixture("gamesave_fresh.dat");
    EXPECT_EQ(readGameSave(fresh), GameSave{});
    EXPECT_EQ(writeGameSave(GameSave{}), fresh);

    const struct {
        const char* file;
        GameSettings expected;
    } cases[] = {
        {"settings_default.dat", GameSettings{}},
        {"settings_custom.dat", GameSettings{0, 1, -20.0f, -5.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        const auto bytes = fixture(c.file);
        EXPECT_EQ(readGameSettings(bytes), c.expected) << c.file;
        EXPECT_EQ(writeGameSettings(c.expected), bytes) << c.file;
    }
}

TEST(RecordStreams, TrailingBytesAfterTheMessageEndAreIgnored) { EXPECT_EQ(readGameData(fixture("save_trailing_bytes.dat")), nullLists()); }

TEST(RecordStreams, AnyLibraryNameIsAccepted) {
    auto bytes = fixture("save_progress.dat");
    const std::string from = "Brambel.Game, Version=0.0.0.0";
    const std::string to = "Other.Build!, Version=9.8.7.6";  // same length: the stream stays well formed
    std::string text(bytes.begin(), bytes.end());
    // Every occurrence is replaced. The search resumes at the replaced text, which no longer
    // matches, so the loop moves on and ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.replace(at, from.size(), to);
    ASSERT_EQ(text.find(from), std::string::npos);
    EXPECT_EQ(readGameData(std::vector<std::uint8_t>(text.begin(), text.end())), progress());
}

TEST(RecordStreams, ListsKeepDotNetCapacityAndOrder) {
    GameData d(22, 22, true);
    d.LevelsData.emplace();
    for (int i = 1; i <= 22; ++i) {
        // For i from 1 to 22 the day runs from 2 to 23, so each date exists and differs from the
        // others, and an entry out of order would show in the comparison.
        d.LevelsData->push_back(level(i, static_cast<float>(i % 7), static_cast<float>(i), {2025, 1, 1u + i % 28u}));
    }
    d.SkinSave = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}, {5, false}};
    const auto bytes = writeGameData(d);
    EXPECT_EQ(readGameData(bytes), d);

    // Read as a plain graph because the records show only the entries, not the spare room in the
    // arrays behind them.
    const nrbf::Graph g = nrbf::read(bytes);
    const nrbf::ClassObject& list = *g.root.classObject()->find("LevelsData")->classObject();
    // A .NET list that grows by adding starts at 4 slots and doubles when full: 22 entries need 4,
    // 8, 16, 32 and the 6 skins below need 4, 8.
    EXPECT_EQ(list.find("_items")->arrayObject()->elements.size(), 32u);
    const nrbf::ClassObject& skins = *g.root.classObject()->find("SkinSave")->classObject();
    EXPECT_EQ(skins.find("_items")->arrayObject()->elements.size(), 8u);
}

// The streams are readable in themselves but hold another root, so the refusal has to come from
// the record layer and carry its error type.
TEST(RecordStreams, AnotherRecordIsARecordError) {
    const auto save = fixture("save_progress.dat");
    const auto settings = fixture("settings_default.dat");
    EXPECT_THROW(readGameData(fixture("root_is_string.dat")), RecordError);
    EXPECT_THROW(readGameData(settings), RecordError);
    EXPECT_THROW(readGameSettings(save), RecordError);
    EXPECT_THROW(readGameSave(save), RecordError);
    // The EXPECT_THROW on the same file has already shown that this throws; here only the wording
    // is checked.
    try {
        readGameData(fixture("root_is_string.dat"));
    } catch (const RecordError& e) {
        EXPECT_STREQ(e.what(), "the stream's root is String, not a GameData");
    }
}

// Well-formed streams whose GameData does not hold what the game expects.
TEST(RecordStreams, MalformedRecordsAreRecordErrors) {
    using namespace nrbf;
    // Must outlive the loop: the damaged copies still point to objects of this graph wherever a
    // case did not replace them.
    const Graph reference = read(fixture("save_progress.dat"));
    const ClassObject& root = *reference.root.classObject();

    struct Case {
        const char* what;
        std::function<void(Graph&, ClassObject&)> damage;
    };
    // Each case spoils one thing in a copy of a good save. The values are reached by index: 0 is
    // levelcomplete, 2 tutorialComplete, 3 LevelsData and 4 SkinSave.
    const Case cases[] = {
        {"levelcomplete as Int64",
         [](Graph&, ClassObject& c) {
             // The shape is shared with the reference graph, so it is copied before it is changed;
             // otherwise the damage would carry over into the cases that follow.
             auto s = std::make_shared<ClassShape>(*c.shape);
             s->members[0].type = TypeRef::ofPrimitive(PrimitiveType::Int64);
             c.shape = s;
             // The value changes along with the declared type, so the stream stays consistent and
             // only the record's expectation is broken.
             c.values[0] = std::int64_t{7};
         }},
        {"no tutorialComplete member",
         [](Graph&, ClassObject& c) {
             auto s = std::make_shared<ClassShape>(*c.shape);
             s->members[2].name = "somethingElse";
             c.shape = s;
         }},
        {"LevelsData is a string",
         [](Graph&, ClassObject& c) {
             auto s = std::make_shared<ClassShape>(*c.shape);
             s->members[3].type = TypeRef::ofString();
             c.shape = s;
             c.values[3] = "levels";
         }},
        {"list size beyond its array",
         [](Graph& g, ClassObject& c) {
             ClassObject& list = g.addClass(c.values[3].classObject()->shape);
             // A list's values are its array, its size and its version. The real array is kept and
             // only the size is wrong, 99 for three levels.
             list.values = {c.values[3].classObject()->values[0], 99, 1};
             c.values[3] = &list;
         }},
        {"null entry inside the list size",
         [](Graph& g, ClassObject& c) {
             ArrayObject& items = g.addArray(TypeRef::ofClass("LevelData", std::string(kGameLibrary)), 4);
             ClassObject& list = g.addClass(c.values[3].classObject()->shape);
             // The size of 1 makes the first slot count as an entry, though nothing was put in it.
             list.values = {&items, 1, 1};
             c.values[3] = &list;
         }},
        {"skin entry of another class",
         [](Graph& g, ClassObject& c) {
             // An array of plain objects may hold any class, so the levels list can stand where a
             // skin entry belongs without making the stream itself invalid.
             ArrayObject& items = g.addArray(TypeRef::ofObject(), 1);
             items.elements[0] = c.values[3];
             ClassObject& list = g.addClass(c.values[4].classObject()->shape);
             list.values = {&items, 1, 1};
             c.values[4] = &list;
         }},
    };
    for (const Case& k : cases) {
        // A new graph for each case keeps the damage apart. Copying the values copies references,
        // so a case must build a new list and not edit the one it finds.
        Graph g;
        ClassObject& copy = g.addClass(root.shape);
        copy.values = root.values;
        k.damage(g, copy);
        // The type is part of the check: an error of another type, such as one from the stream
        // reader, would fail the case.
        EXPECT_THROW(readGameData(write(&copy)), RecordError) << k.what;
    }
}
