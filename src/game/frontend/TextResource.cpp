/*
 * Registers the loader that reads a text asset through the database and wraps its content in a
 * shared TextResource.
 */
#include "game/frontend/TextResource.h"

#include <memory>

#include "platform/assets/AssetDatabase.h"

void registerTextResources(AssetDatabase& assets) {
    assets.registerLoader<TextResource>([](AssetDatabase& db, const std::string& path) {
        auto resource = std::make_shared<TextResource>();
        resource->text = db.readText(path);
        return resource;
    });
}
