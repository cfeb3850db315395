// The stored unlock state of one skin of the skins data asset.
#pragma once

namespace Brambel::ScriptableObjects::Model {

struct SkinSave {
    int id = 0;  // the skin's id in SkinsCollecion
    bool Unlock = false;

    bool operator==(const SkinSave&) const = default;
};

}  // namespace Brambel::ScriptableObjects::Model
