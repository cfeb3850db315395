/*
 * Converts the three record structs to and from the binary object streams of .NET. To write, an
 * nrbf::Graph is filled with objects whose layouts come from one shared table, and the stream is
 * made from its root. To read, members are looked up by name in the parsed graph, their types are
 * checked, and the values are copied into a plain struct. The class and member names are therefore
 * part of the file format: one renamed or retyped here no longer matches files already saved.
 */
#include "game/data/RecordStreams.h"

#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <fmt/format.h>

#include <bit>
#include <memory>

using nrbf::ClassShape;
using nrbf::PrimitiveType;
using nrbf::TypeRef;
using nrbf::Value;
using SkinSaveRecord = Brambel::ScriptableObjects::Model::SkinSave;

namespace {

constexpr std::string_view kLevelDataClass = "LevelData";
// Spelled the .NET way, with dots between namespaces. The text goes into the files and is compared
// on reading, so it must not follow a renaming of the C++ type.
constexpr std::string_view kSkinSaveClass = "Brambel.ScriptableObjects.Model.SkinSave";
// The 1 is .NET's count of type parameters, and the double bracket opens the type argument that
// listClass completes and closes. listFrom uses the same prefix to recognise a list.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

std::string listClass(std::string_view element) { return fmt::format("{}{}, {}]]", kListPrefix, element, kGameLibrary); }

nrbf::Member member(std::string name, TypeRef type) { return {std::move(name), std::move(type)}; }
TypeRef int32() { return TypeRef::ofPrimitive(PrimitiveType::Int32); }
TypeRef single() { return TypeRef::ofPrimitive(PrimitiveType::Single); }
TypeRef boolean() { return TypeRef::ofPrimitive(PrimitiveType::Boolean); }

// One constant layout serves all objects of its class; addClass is given the shared pointer
// instead of a new layout for each list entry.
std::shared_ptr<const ClassShape> shape(std::string_view name, std::string library, std::vector<nrbf::Member> members) {
    return std::make_shared<const ClassShape>(ClassShape{std::string(name), std::move(library), std::move(members)});
}

// The class layouts, built once: they are constant.
struct Shapes {
    // The members stand in the order in which levelValue fills its values, because the two lists
    // pair up by position. A member added or moved here has to be added or moved there too; the
    // same holds for each layout below and its writer.
    std::shared_ptr<const ClassShape> levelData =
        shape(kLevelDataClass, std::string(kGameLibrary),
              {member("id", int32()), member("displaySeconds", single()), member("displayMinutes", single()),
               member("datebeat", TypeRef::ofPrimitive(PrimitiveType::DateTime))});
    std::shared_ptr<const ClassShape> skinSave =
        shape(kSkinSaveClass, std::string(kGameLibrary), {member("id", int32()), member("Unlock", boolean())});
    std::shared_ptr<const ClassShape> levelList = listShape(kLevelDataClass);
    std::shared_ptr<const ClassShape> skinList = listShape(kSkinSaveClass);
    // The lists are declared as system classes because List belongs to .NET itself, while the
    // element named inside the brackets comes from the game's library.
    std::shared_ptr<const ClassShape> gameData =
        shape("GameData", std::string(kGameLibrary),
              {member("levelcomplete", int32()), member("CurrentLevel", int32()), member("tutorialComplete", boolean()),
               member("LevelsData", TypeRef::ofSystemClass(listClass(kLevelDataClass))),
               member("SkinSave", TypeRef::ofSystemClass(listClass(kSkinSaveClass)))});
    std::shared_ptr<const ClassShape> gameSave =
        shape("GameSave", std::string(kGameLibrary),
              {member("LevelData", TypeRef::ofSystemClass(listClass(kLevelDataClass))), member("Playedhours", int32()),
               member("Playedminutes", int32()), member("Playedsecs", int32())});
    std::shared_ptr<const ClassShape> gameSettings =
        shape(kGameSettingsClass, std::string(kGameLibrary),
              {member("Graphics", int32()), member("ShadowType", int32()), member("masterVolumen", single()),
               member("musicVolumen", single()), member("effectsVolumen", single())});

    // Describes the private fields of a .NET List: the backing array, the number of slots in use
    // and the change counter. The array's type is the element's name followed by [], as in
    // LevelData[].
    static std::shared_ptr<const ClassShape> listShape(std::string_view element) {
        return shape(listClass(element), "",
                     {member("_items", TypeRef::ofClass(std::string(element) + "[]", std::string(kGameLibrary))), member("_size", int32()),
                      member("_version", int32())});
    }
};

const Shapes& shapes() {
    static const Shapes s;
    return s;
}

// ---- writing ----

// A List<T> as .NET keeps it: a backing array grown 0, 4, 8, 16... with the unused
// slots null, and a modification counter (one change per element added).
template <class T, class F>
Value listValue(nrbf::Graph& g, const std::shared_ptr<const ClassShape>& listShape, std::string_view element,
                const std::optional<std::vector<T>>& list, F&& elementValue) {
    // Written as a null reference and not as an empty list, so that listFrom gives back nullopt.
    if (!list) return nrbf::Null{};
    const std::size_t size = list->size();
    // The smallest power of two that holds the list, but at least 4 once there is an entry: 3
    // entries give 4 slots, 5 give 8 and 22 give 32, while an empty list gets 0.
    const std::size_t capacity = size == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(size));
    // This reference is still used after elementValue and addClass have added more objects, just
    // as the writers hold on to their root, so the graph must not move its objects as it grows.
    nrbf::ArrayObject& items = g.addArray(TypeRef::ofClass(std::string(element), std::string(kGameLibrary)), capacity);
    for (std::size_t i = 0; i < size; ++i) items.elements[i] = elementValue((*list)[i]);
    nrbf::ClassObject& l = g.addClass(listShape);
    // In the order of listShape. The casts give the Int32 declared there for _size and _version; a
    // list of 5 is written as its array, 5 and 5.
    l.values = {&items, static_cast<std::int32_t>(size), static_cast<std::int32_t>(size)};
    return &l;
}

// The result is a pointer to an object that belongs to the graph, so it can be used only while g
// lives. This is why each writer keeps its Graph until nrbf::write has returned.
Value levelValue(nrbf::Graph& g, const LevelData& level) {
    nrbf::ClassObject& c = g.addClass(shapes().levelData);
    c.values = {level.id, level.displaySeconds, level.displayMinutes, level.datebeat};
    return &c;
}

Value levelList(nrbf::Graph& g, const std::optional<std::vector<LevelData>>& list) {
    return listValue(g, shapes().levelList, kLevelDataClass, list, [&](const LevelData& l) { return levelValue(g, l); });
}

// ---- reading ----

[[noreturn]] void fail(const std::string& what) { throw RecordError(what); }

// A value that holds no class object and one of another class end in the same error; its first
// words name the place, such as GameData.LevelsData entry 2.
const nrbf::ClassObject& expectClass(const Value& v, std::string_view name, std::string_view where) {
    const nrbf::ClassObject* c = v.classObject();
    if (!c || c->name() != name) fail(fmt::format("{} is {}, not a {}", where, v.describe(), name));
    return *c;
}

// Looks the member up by name, so the order of members in a file does not matter and extra ones
// are ignored. A member that is absent is an error, unlike a list member that is present but null.
const Value& field(const nrbf::ClassObject& c, std::string_view name) {
    const Value* v = c.find(name);
    if (!v) fail(fmt::format("{} has no member {}", c.name(), name));
    return *v;
}

template <class T>
T primitiveField(const nrbf::ClassObject& c, std::string_view name) {
    const Value& v = field(c, name);
    // The stored type must be T itself. Nothing is converted, so a number kept as another type is
    // an error and not a rounded value.
    const T* p = v.as<T>();
    if (!p)
        fail(fmt::format("{}.{} holds {}, not a {}", c.name(), name, v.describe(),
                         nrbf::primitiveTypeName(nrbf::primitiveTypeOf(nrbf::Primitive(T{})))));
    return *p;
}

template <class T, class F>
std::optional<std::vector<T>> listFrom(const nrbf::ClassObject& owner, std::string_view memberName, std::string_view element,
                                       F&& elementFrom) {
    const Value& v = field(owner, memberName);
    if (v.isNull()) return std::nullopt;
    const std::string where = fmt::format("{}.{}", owner.name(), memberName);
    const nrbf::ClassObject* list = v.classObject();
    // Ends with the comma after the element's name, so the name must match in full while the
    // library text behind it may differ. Without the comma, a list of a class named LevelDataOld
    // would pass as a list of LevelData.
    const std::string prefix = fmt::format("{}{},", kListPrefix, element);
    if (!list || !list->name().starts_with(prefix)) fail(fmt::format("{} is {}, not a list of {}", where, v.describe(), element));
    const nrbf::ArrayObject* items = field(*list, "_items").arrayObject();
    if (!items || !items->isSingle()) fail(fmt::format("{} has no backing array", where));
    const auto size = primitiveField<std::int32_t>(*list, "_size");
    // The count comes from the file, so it is held against the real array before the reserve and
    // the indexing below rely on it: 5 entries in 8 slots pass, 9 in 8 do not.
    if (size < 0 || static_cast<std::size_t>(size) > items->elements.size()) {
        fail(fmt::format("{} claims {} entries in an array of {}", where, size, items->elements.size()));
    }
    std::vector<T> out;
    out.reserve(static_cast<std::size_t>(size));
    // Stops at the count, so the null slots of the spare capacity are never looked at. A null
    // within the count is refused by expectClass.
    for (std::int32_t i = 0; i < size; ++i) {
        out.push_back(
            elementFrom(expectClass(items->elements[static_cast<std::size_t>(i)], element, fmt::format("{} entry {}", where, i))));
    }
    return out;
}

LevelData levelFrom(const nrbf::ClassObject& c) {
    LevelData l;
    l.id = primitiveField<std::int32_t>(c, "id");
    l.displaySeconds = primitiveField<float>(c, "displaySeconds");
    l.displayMinutes = primitiveField<float>(c, "displayMinutes");
    l.datebeat = primitiveField<nrbf::DateTime>(c, "datebeat");
    return l;
}

SkinSaveRecord skinFrom(const nrbf::ClassObject& c) {
    return SkinSaveRecord{primitiveField<std::int32_t>(c, "id"), primitiveField<bool>(c, "Unlock")};
}

}  // namespace

std::vector<std::uint8_t> writeGameData(const GameData& data) {
    nrbf::Graph g;
    nrbf::ClassObject& root = g.addClass(shapes().gameData);
    // Filled by position, in the member order of the gameData layout. A braced list is evaluated
    // from left to right, so the levels enter the graph before the skins.
    root.values = {data.levelcomplete, data.CurrentLevel, data.tutorialComplete, levelList(g, data.LevelsData),
                   listValue(g, shapes().skinList, kSkinSaveClass, data.SkinSave, [&](const SkinSaveRecord& s) {
                       nrbf::ClassObject& c = g.addClass(shapes().skinSave);
                       c.values = {s.id, s.Unlock};
                       return Value(&c);
                   })};
    return nrbf::write(&root);
}

std::vector<std::uint8_t> writeGameSave(const GameSave& save) {
    nrbf::Graph g;
    nrbf::ClassObject& root = g.addClass(shapes().gameSave);
    root.values = {levelList(g, save.LevelData), save.Playedhours, save.Playedminutes, save.Playedsecs};
    return nrbf::write(&root);
}

std::vector<std::uint8_t> writeGameSettings(const GameSettings& s) {
    nrbf::Graph g;
    nrbf::ClassObject& root = g.addClass(shapes().gameSettings);
    root.values = {s.Graphics, s.ShadowType, s.masterVolumen, s.musicVolumen, s.effectsVolumen};
    return nrbf::write(&root);
}

// Takes a parsed root instead of bytes, so that recordStreamToJson can look at the class name
// first and convert the same graph without parsing twice.
GameData gameDataFrom(const Value& root) {
    const nrbf::ClassObject& c = expectClass(root, "GameData", "the stream's root");
    GameData d;
    d.levelcomplete = primitiveField<std::int32_t>(c, "levelcomplete");
    d.CurrentLevel = primitiveField<std::int32_t>(c, "CurrentLevel");
    d.tutorialComplete = primitiveField<bool>(c, "tutorialComplete");
    // A null list replaces the empty one that GameData starts with, which keeps a missing list
    // apart from an empty one.
    d.LevelsData = listFrom<LevelData>(c, "LevelsData", kLevelDataClass, levelFrom);
    d.SkinSave = listFrom<SkinSaveRecord>(c, "SkinSave", kSkinSaveClass, skinFrom);
    return d;
}

GameSave gameSaveFrom(const Value& root) {
    const nrbf::ClassObject& c = expectClass(root, "GameSave", "the stream's root");
    GameSave s;
    s.LevelData = listFrom<LevelData>(c, "LevelData", kLevelDataClass, levelFrom);
    s.Playedhours = primitiveField<std::int32_t>(c, "Playedhours");
    s.Playedminutes = primitiveField<std::int32_t>(c, "Playedminutes");
    s.Playedsecs = primitiveField<std::int32_t>(c, "Playedsecs");
    return s;
}

// The class name expected is the one .NET gives the nested class, not the name of the C++ struct.
// Only types are checked: numbers such as Graphics are passed on as stored.
GameSettings gameSettingsFrom(const Value& root) {
    const nrbf::ClassObject& c = expectClass(root, kGameSettingsClass, "the stream's root");
    GameSettings s;
    s.Graphics = primitiveField<std::int32_t>(c, "Graphics");
    s.ShadowType = primitiveField<std::int32_t>(c, "ShadowType");
    s.masterVolumen = primitiveField<float>(c, "masterVolumen");
    s.musicVolumen = primitiveField<float>(c, "musicVolumen");
    s.effectsVolumen = primitiveField<float>(c, "effectsVolumen");
    return s;
}

// The temporary graph lives until the end of the full expression, long enough for gameDataFrom to
// copy the values out; the returned record keeps no pointer into it. The two readers below work
// the same way.
GameData readGameData(std::span<const std::uint8_t> bytes) { return gameDataFrom(nrbf::read(bytes).root); }
GameSave readGameSave(std::span<const std::uint8_t> bytes) { return gameSaveFrom(nrbf::read(bytes).root); }
GameSettings readGameSettings(std::span<const std::uint8_t> bytes) { return gameSettingsFrom(nrbf::read(bytes).root); }
