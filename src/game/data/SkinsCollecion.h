// The skins data asset: every playable character in browsing order, and the chosen
// one. Authored as a JSON asset (assets/data/Skins.json), loaded once per run through
// the asset database; changes made while playing are never written back.
//
//   {"currentSkin": 0,
//    "Skins": [{"id": 0, "SkinTemplate": "skins/Pip", "spritePortraid": "textures/portrait_pip.png",
//               "Unlock": true, "audioClipsJump": ["audio/jump_1.wav", "audio/jump_2.wav"]}, ...]}
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TemplateRef.h"
#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

class AssetDatabase;

namespace Brambel::ScriptableObjects::Model {

struct Skin {
    int id = 0;                  // matched against SkinSave.id in the save file
    TemplateRef SkinTemplate;    // the playable character
    std::string spritePortraid;  // texture asset path of the portrait, as an Image takes it
    bool Unlock = false;         // authored: the state of a new game; then the run's state
    // Jump sounds for the character controller: none, or at least two.
    std::vector<AssetRef<AudioClip>> audioClipsJump;
};

}  // namespace Brambel::ScriptableObjects::Model

namespace Brambel::ScriptableObjects {

struct SkinsCollecion {
    static constexpr const char* kAssetPath = "data/Skins.json";

    int currentSkin = 0;  // index into Skins of the chosen skin
    std::vector<Model::Skin> Skins;

    Model::Skin& current() { return Skins.at(static_cast<std::size_t>(currentSkin)); }
};

// Lets the asset database load SkinsCollecion assets (AssetRef<SkinsCollecion> fields,
// or assets.load<SkinsCollecion>(SkinsCollecion::kAssetPath)). A bad file is refused
// with an AssetError naming the file and each fault's JSON path.
void registerSkinsAsset(AssetDatabase& assets);

}  // namespace Brambel::ScriptableObjects
