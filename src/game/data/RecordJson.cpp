/*
 * Turns a record stream into JSON for people, and such JSON back into a stream. Going out, the
 * root's class name picks the record type, and the struct read from the graph is listed key by
 * key. Coming in, the "class" key picks the type, small typed getters check and fetch the values,
 * and the filled struct goes to the stream writer. The getters are handed a path that grows as
 * they descend, such as record.LevelsData[2].id, so an error points at the exact value.
 */
#include "game/data/RecordJson.h"

#include "game/data/RecordStreams.h"
#include "platform/serialization/NrbfReader.h"

#include <fmt/format.h>

#include <cmath>
#include <algorithm>
#include <limits>

using Json = nlohmann::ordered_json;
using SkinSaveRecord = Brambel::ScriptableObjects::Model::SkinSave;

namespace {

// Keeps the calendar day only, padded with zeros to the ten characters dateOf expects: year 2024,
// month 3, day 5 gives 2024-03-05. A time of day in the stream does not survive the trip through
// JSON.
std::string dateText(const nrbf::DateTime& d) {
    const nrbf::CalendarDate c = d.date();
    return fmt::format("{:04}-{:02}-{:02}", c.year, c.month, c.day);
}

Json levelJson(const LevelData& l) {
    return Json{
        {"id", l.id}, {"displaySeconds", l.displaySeconds}, {"displayMinutes", l.displayMinutes}, {"datebeat", dateText(l.datebeat)}};
}

Json levelsJson(const std::optional<std::vector<LevelData>>& list) {
    // A missing list becomes null and an empty one becomes [], so listOf can tell the two apart on
    // the way back.
    if (!list) return nullptr;
    Json a = Json::array();
    for (const LevelData& l : *list) a.push_back(levelJson(l));
    return a;
}

// ---- from JSON: strict, so a typing mistake is reported rather than saved ----

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw RecordJsonError(where + ": " + what); }

// Refuses keys that no getter would read, so an extra entry is reported instead of quietly
// dropped. It runs before the getters, which lets them assume an object.
void onlyKeys(const Json& o, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!o.is_object()) fail(where, "expected an object, found " + o.dump());
    for (const auto& [key, value] : o.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) fail(where, "unknown key \"" + key + "\"");
    }
}

// Every key asked for is required: a list that is absent from the record must be written as null,
// not left out. The reference points into o and lasts no longer than o does.
const Json& key(const Json& o, const std::string& where, const char* name) {
    auto it = o.find(name);
    if (it == o.end()) fail(where, fmt::format("missing \"{}\"", name));
    return *it;
}

int intOf(const Json& o, const std::string& where, const char* name) {
    const Json& v = key(o, where, name);
    // The type test comes first because get on a string, say, would throw the JSON library's own
    // exception instead of a RecordJsonError. A number written as 5.0 counts as floating point and
    // is refused here.
    if (!v.is_number_integer() || v.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        v.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        fail(where + "." + name, "expected a 32-bit integer, found " + v.dump());
    }
    return v.get<int>();
}

float floatOf(const Json& o, const std::string& where, const char* name) {
    const Json& v = key(o, where, name);
    // Whole numbers pass as well, so 5 and 5.0 both give 5.0f. JSON text has no NaN or infinity,
    // but a Json value built in code can hold them.
    if (!v.is_number() || !std::isfinite(v.get<double>())) fail(where + "." + name, "expected a number, found " + v.dump());
    return v.get<float>();
}

bool boolOf(const Json& o, const std::string& where, const char* name) {
    const Json& v = key(o, where, name);
    if (!v.is_boolean()) fail(where + "." + name, "expected true or false, found " + v.dump());
    return v.get<bool>();
}

nrbf::DateTime dateOf(const Json& o, const std::string& where, const char* name) {
    const Json& v = key(o, where, name);
    // A value that is not a string becomes empty text, fails the length test below and ends in the
    // same error as a malformed date.
    const std::string text = v.is_string() ? v.get<std::string>() : "";
    // Reads n decimal digits starting at a position, or gives -1 when a sign, space or other
    // character is among them. For 2024-03-05, digits(5, 2) goes 0, then 0 * 10 + 3 = 3. The
    // caller must make sure that the positions lie inside the text.
    auto digits = [&](std::size_t at, std::size_t n) {
        int value = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // The length is tested first, which puts the fixed positions used here and in digits, 0 to 9,
    // inside the text.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
        // An out_of_range from fromDate is swallowed and falls through to the fail below, so a
        // date refused for its numbers gets the same message as one of the wrong form.
        try {
            if (year >= 0 && month >= 0 && day >= 0) {
                return nrbf::DateTime::fromDate({year, static_cast<unsigned>(month), static_cast<unsigned>(day)},
                                                nrbf::DateTimeKind::Local);
            }
        } catch (const std::out_of_range&) {
        }
    }
    fail(where + "." + name, "expected a date \"YYYY-MM-DD\", found " + v.dump());
}

// The calls name T, since it appears only in the result, and F is deduced. The element function
// gets each entry together with its own path, so a fault in the second level is reported under
// record.LevelsData[1].
template <class T, class F>
std::optional<std::vector<T>> listOf(const Json& o, const std::string& where, const char* name, F&& element) {
    const Json& v = key(o, where, name);
    if (v.is_null()) return std::nullopt;
    if (!v.is_array()) fail(where + "." + name, "expected a list or null, found " + v.dump());
    std::vector<T> out;
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(element(v[i], fmt::format("{}.{}[{}]", where, name, i)));
    return out;
}

LevelData levelOf(const Json& o, const std::string& where) {
    onlyKeys(o, where, {"id", "displaySeconds", "displayMinutes", "datebeat"});
    LevelData l;
    l.id = intOf(o, where, "id");
    l.displaySeconds = floatOf(o, where, "displaySeconds");
    l.displayMinutes = floatOf(o, where, "displayMinutes");
    l.datebeat = dateOf(o, where, "datebeat");
    return l;
}

}  // namespace

Json recordStreamToJson(std::span<const std::uint8_t> stream) {
    const nrbf::Graph g = nrbf::read(stream);
    // A root that is no class object leaves the name empty, matches neither test below and ends in
    // gameDataFrom, which throws the RecordError.
    const nrbf::ClassObject* root = g.root.classObject();
    const std::string name = root ? root->name() : "";
    if (name == "GameSave") {
        const GameSave s = gameSaveFrom(g.root);
        return Json{{"class", "GameSave"},
                    {"LevelData", levelsJson(s.LevelData)},
                    {"Playedhours", s.Playedhours},
                    {"Playedminutes", s.Playedminutes},
                    {"Playedsecs", s.Playedsecs}};
    }
    if (name == kGameSettingsClass) {
        const GameSettings s = gameSettingsFrom(g.root);
        return Json{{"class", kGameSettingsClass},      {"Graphics", s.Graphics},         {"ShadowType", s.ShadowType},
                    {"masterVolumen", s.masterVolumen}, {"musicVolumen", s.musicVolumen}, {"effectsVolumen", s.effectsVolumen}};
    }
    const GameData d = gameDataFrom(g.root);  // names the root's class when it is none of the three
    // Stays null when the record has no skin list, in step with levelsJson.
    Json skins = nullptr;
    if (d.SkinSave) {
        skins = Json::array();
        for (const SkinSaveRecord& s : *d.SkinSave) skins.push_back(Json{{"id", s.id}, {"Unlock", s.Unlock}});
    }
    return Json{{"class", "GameData"},
                {"levelcomplete", d.levelcomplete},
                {"CurrentLevel", d.CurrentLevel},
                {"tutorialComplete", d.tutorialComplete},
                {"LevelsData", levelsJson(d.LevelsData)},
                {"SkinSave", skins}};
}

std::vector<std::uint8_t> recordStreamFromJson(const Json& json) {
    const std::string where = "record";
    if (!json.is_object()) fail(where, "expected an object, found " + json.dump());
    const Json& cls = key(json, where, "class");
    // A class that is not a string also ends in the fail at the bottom, which shows the value that
    // was found.
    const std::string name = cls.is_string() ? cls.get<std::string>() : "";
    if (name == "GameData") {
        // The names here and in the getters must stay the same as those recordStreamToJson puts
        // out; otherwise its own output would be refused for an unknown or missing key.
        onlyKeys(json, where, {"class", "levelcomplete", "CurrentLevel", "tutorialComplete", "LevelsData", "SkinSave"});
        GameData d(intOf(json, where, "levelcomplete"), intOf(json, where, "CurrentLevel"), boolOf(json, where, "tutorialComplete"));
        d.LevelsData = listOf<LevelData>(json, where, "LevelsData", levelOf);
        d.SkinSave = listOf<SkinSaveRecord>(json, where, "SkinSave", [](const Json& o, const std::string& at) {
            onlyKeys(o, at, {"id", "Unlock"});
            return SkinSaveRecord{intOf(o, at, "id"), boolOf(o, at, "Unlock")};
        });
        return writeGameData(d);
    }
    if (name == "GameSave") {
        onlyKeys(json, where, {"class", "LevelData", "Playedhours", "Playedminutes", "Playedsecs"});
        GameSave s;
        s.LevelData = listOf<LevelData>(json, where, "LevelData", levelOf);
        s.Playedhours = intOf(json, where, "Playedhours");
        s.Playedminutes = intOf(json, where, "Playedminutes");
        s.Playedsecs = intOf(json, where, "Playedsecs");
        return writeGameSave(s);
    }
    if (name == kGameSettingsClass) {
        onlyKeys(json, where, {"class", "Graphics", "ShadowType", "masterVolumen", "musicVolumen", "effectsVolumen"});
        GameSettings s;
        s.Graphics = intOf(json, where, "Graphics");
        s.ShadowType = intOf(json, where, "ShadowType");
        s.masterVolumen = floatOf(json, where, "masterVolumen");
        s.musicVolumen = floatOf(json, where, "musicVolumen");
        s.effectsVolumen = floatOf(json, where, "effectsVolumen");
        return writeGameSettings(s);
    }
    fail(where + ".class", fmt::format("expected \"GameData\", \"GameSave\" or \"{}\", found {}", kGameSettingsClass, cls.dump()));
}
