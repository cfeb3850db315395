#include "game/frontend/TextResource.h"

#include "platform/assets/AssetDatabase.h"

#include <memory>

void registerTextResources(AssetDatabase& assets) {
    assets.registerLoader<TextResource>([](AssetDatabase& db, const std::string& path) {
        auto resource = std::make_shared<TextResource>();
        resource->text = db.readText(path);
        return resource;
    });
}
