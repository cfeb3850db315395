/*
 * Builds the skins collection from its JSON document and checks it as it goes. Faults gather in
 * the load context with their JSON paths, so one failed load reports them together in a single
 * AssetError. A root that is not an object throws at once, since nothing below it could be read.
 */
#include "game/data/SkinsCollecion.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/LoadContext.h"
#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <set>

namespace Brambel::ScriptableObjects {

namespace {

// A missing field leaves out as it was, which for a new Skin is the struct's default.
template <class T>
void readField(T& out, const Json& object, const char* name, LoadContext& ctx, const std::string& path) {
    auto it = object.find(name);
    if (it == object.end()) return;  // the zero value, as a new record has it
    FieldCodec<T>::read(out, *it, ctx, jsonPathJoin(path, name));
}

// Reporting unknown keys keeps a misspelled field from passing as a missing one and quietly taking
// its default.
void checkKeys(const Json& object, std::initializer_list<std::string_view> keys, LoadContext& ctx, const std::string& path) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) ctx.fault(jsonPathJoin(path, key), "unknown field");
    }
}

std::shared_ptr<SkinsCollecion> loadSkins(AssetDatabase& assets, const std::string& file) {
    const std::shared_ptr<const Json> doc = assets.jsonDocument(file);
    LoadContext ctx(Engine::current(), assets);
    ctx.setFile(file);
    auto skins = std::make_shared<SkinsCollecion>();

    if (!doc->is_object()) throw AssetError(file + ": expected an object with currentSkin and Skins");
    checkKeys(*doc, {"currentSkin", "Skins"}, ctx, "");
    readField(skins->currentSkin, *doc, "currentSkin", ctx, "");
    const auto list = doc->find("Skins");
    if (list != doc->end() && !list->is_array()) ctx.fault("/Skins", "expected a list of skins");
    std::set<int> ids;
    // The end and array tests come before size(), so a missing or wrongly typed list gives no
    // turns.
    for (std::size_t i = 0; list != doc->end() && list->is_array() && i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string path = jsonPathJoin("/Skins", i);
        // Added before the entry is checked, so positions match the JSON and a bad entry does not
        // also put currentSkin out of range.
        Model::Skin& skin = skins->Skins.emplace_back();
        if (!entry.is_object()) {
            ctx.fault(path, "expected a skin object");
            continue;
        }
        checkKeys(entry, {"id", "SkinTemplate", "spritePortraid", "Unlock", "audioClipsJump"}, ctx, path);
        readField(skin.id, entry, "id", ctx, path);
        readField(skin.SkinTemplate, entry, "SkinTemplate", ctx, path);
        readField(skin.spritePortraid, entry, "spritePortraid", ctx, path);
        readField(skin.Unlock, entry, "Unlock", ctx, path);
        readField(skin.audioClipsJump, entry, "audioClipsJump", ctx, path);
        // Save entries find their skin by id, so ids must differ. An entry without one counts as
        // 0: two such entries clash.
        if (!ids.insert(skin.id).second) ctx.fault(jsonPathJoin(path, "id"), fmt::format("id {} is used twice", skin.id));
        if (!skin.spritePortraid.empty() && !assets.exists(skin.spritePortraid)) {
            ctx.fault(jsonPathJoin(path, "spritePortraid"), "no file '" + skin.spritePortraid + "'");
        }
        if (skin.audioClipsJump.size() == 1) {
            ctx.fault(jsonPathJoin(path, "audioClipsJump"), "needs two clips or none (a jump picks clip 0 or 1)");
        }
    }
    // With three skins 0 to 2 pass and 3 is a fault. An empty list fails even for 0, so a loaded
    // collection has at least one skin for current() to return.
    if (skins->currentSkin < 0 || static_cast<std::size_t>(skins->currentSkin) >= skins->Skins.size()) {
        ctx.fault("/currentSkin",
                  fmt::format("{} is not the index of a skin (0 to {})", skins->currentSkin, static_cast<int>(skins->Skins.size()) - 1));
    }
    if (ctx.failed()) {
        std::string message;
        for (const LoadFault& f : ctx.faults()) message += (message.empty() ? "" : "; ") + f.text();
        throw AssetError(message);
    }
    return skins;
}

}  // namespace

void registerSkinsAsset(AssetDatabase& assets) { assets.registerLoader<SkinsCollecion>(&loadSkins); }

}  // namespace Brambel::ScriptableObjects
